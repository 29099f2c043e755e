#pragma once

#include "LeagueDataTemplate.h"
#include "LeagueFileLayout.h"

#include <cstdint>
#include <QString>
#include <string>
#include <vector>

// What the data library's dialogs read of a league's names. Teams in their
// lists are known by their shown names.
namespace leaguenames {

inline constexpr char PlayerDeleted[] = "PLAYERDELETED";
inline constexpr char RefereeDeleted[] = "REFEREEDELETED";
// The longest team name a league file keeps: the name fields hold no more,
// so that what the user typed is what is saved.
inline constexpr int TeamNameLength = data::header::TeamNameCapacity;
// Likewise the longest league name, country as stored and player name.
inline constexpr int LeagueNameLength = data::header::CountryCapacity;
inline constexpr int CountryNameLength = data::header::CountryCapacity;
inline constexpr int PlayerNameLength = data::LeagueFileLayout::NameCapacity;

QString TeamText(data::TLeagueDataTemplate& league, int team);
// The first team, from team 1 upward, whose name shows as the text; 0 when none.
std::int16_t TeamOfText(data::TLeagueDataTemplate& league, const QString& text);

struct PlayerEntry {
    std::int16_t number = 0;
    std::uint8_t position = 0;
    std::string name;
};
// The team's players in entry order up to the first empty name, deleted
// entries left out.
std::vector<PlayerEntry> TeamPlayers(data::TLeagueDataTemplate& league, int team);
// The league's referees in entry order up to the first empty name, deleted
// entries left out: their entries and names, or their names alone.
struct RefereeEntry {
    std::int16_t number = 0;
    std::string name;
};
std::vector<RefereeEntry> RefereeEntries(data::TLeagueDataTemplate& league);
std::vector<std::string> RefereeNames(data::TLeagueDataTemplate& league);

// Whether the list holds the name, letter case aside.
bool HoldsName(const std::vector<std::string>& names, const std::string& name);

} // namespace leaguenames
