#pragma once

#include <QString>

namespace bench {

// A league of 22 teams with all 44 matchdays played and every kind of event
// in every game (players, line-ups, substitutions, marks, goals, cards,
// passes, missed penalties, absent players, crowds, referees, added time),
// saved once in a private folder that is also the data folder.
const QString& fullLeagueFile();

constexpr int BenchTeams = 22;
constexpr int BenchDays = 44;

} // namespace bench
