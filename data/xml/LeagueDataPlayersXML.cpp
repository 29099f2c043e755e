/*
 * Imports player names and positions from a SoccerTeamPlayers document through XmlImport.
 * LoadFromFile validates the document against its DTD. ReadPlayers keeps each Player that has a
 * PersonName/Last element, passing each name through texts_. GetPlayer then reads the list by
 * 1-based index.
 */
#include "LeagueDataPlayersXML.h"

#include "XmlWords.h"

namespace data {
namespace {

const QString PlayersDtd = QStringLiteral("SoccerTeamPlayers.dtd");

} // namespace

std::uint16_t positionCode(const std::optional<std::string>& word) {
    // Codes follow the order of xmlwords::Positions from 1: the second word gives 2, and a missing
    // or unknown word gives 1.
    for (std::uint16_t code = 1; code <= std::size(xmlwords::Positions); ++code) {
        if (word == xmlwords::Positions[code - 1])
            return code;
    }
    return 1;
}

TLeagueDataPlayersXML::TLeagueDataPlayersXML(const TLangMgr& langMgr, ImportMessageSink show)
    : XmlImport(langMgr, std::move(show)) {}

bool TLeagueDataPlayersXML::LoadFromFile(const QString& fileName) {
    return load(fileName, "SoccerTeamPlayers", PlayersDtd);
}

bool TLeagueDataPlayersXML::ReadPlayers() {
    players_.clear();
    // A document that is not validated leaves the list empty yet returns true; only refused texts
    // return false.
    if (!validated())
        return true;
    texts_.Clear();
    for (const xmlNode* player : elements("Player")) {
        const xmlNode* last = xmlnodes::child(xmlnodes::child(player, "PersonName"), "Last");
        if (last)
            players_.push_back({texts_.Take({TImportedTexts::Kind::Player, 0, GetPlayerCount() + 1},
                                            xmlnodes::unicodeText(last)),
                                positionCode(xmlnodes::attribute(player, "Position"))});
    }
    if (textsAccepted())
        return true;
    players_.clear();
    return false;
}

bool TLeagueDataPlayersXML::GetPlayer(int index, std::string& name, std::uint16_t& position) const {
    if (index < 1 || index > GetPlayerCount())
        return false;
    name = players_[static_cast<std::size_t>(index - 1)].name;
    position = players_[static_cast<std::size_t>(index - 1)].position;
    return true;
}

} // namespace data
