#pragma once

#include "XmlImport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace data {

// Reads the players of a "SoccerTeamPlayers" document into a list of names
// and positions; it touches no league.
class TLeagueDataPlayersXML : public XmlImport {
public:
    explicit TLeagueDataPlayersXML(const TLangMgr& langMgr, ImportMessageSink show = {});

    // True only for a valid document; shows texts 3100 and 3101 otherwise.
    bool LoadFromFile(const QString& fileName);
    // Empties the list and fills it from a validated document; false, the
    // list empty and the box naming them shown, when a name keeps no letter a
    // league file can hold.
    bool ReadPlayers();
    int GetPlayerCount() const { return static_cast<int>(players_.size()); }
    // index from 1; false, the outputs untouched, outside the list.
    bool GetPlayer(int index, std::string& name, std::uint16_t& position) const;

private:
    struct Player {
        std::string name;
        std::uint16_t position = 1;
    };

    std::vector<Player> players_;
};

// Player position words; any other word is a goalkeeper.
std::uint16_t positionCode(const std::optional<std::string>& word);

} // namespace data
