#pragma once

#include <cstdint>
#include <QString>

class QObject;

namespace bench {

// A league of 22 teams with all 44 matchdays played and every kind of event
// in every game (players, line-ups, substitutions, marks, goals, cards,
// passes, missed penalties, absent players, crowds, referees, added time),
// saved once in a private folder that is also the data folder.
const QString& fullLeagueFile();

constexpr int BenchTeams = 22;
constexpr int BenchDays = 44;

// The crowd of each game of the full league, and the crowds of all its games.
constexpr std::int32_t fullLeagueCrowd(int game) {
    return 20000 + game;
}
constexpr std::int64_t FullLeagueCrowds = [] {
    std::int64_t total = 0;
    for (int game = 1; game <= BenchTeams / 2; ++game)
        total += fullLeagueCrowd(game);
    return total * BenchDays;
}();

// A season of 20 teams in a double round of 38 matchdays, the first 19
// played (every goal with its scorer, a player of his team), the others not
// planned, saved once in a private folder that is also the data folder.
const QString& halfSeasonFile();

constexpr int HalfSeasonTeams = 20;
constexpr int HalfSeasonPlayed = 19;

// A private folder of 2,000 leagues of 10 to 20 teams, each with a season
// played up to a random matchday, as a user's data folder holds them; made
// once, when it also becomes the data folder.
const QString& leagueFolder();

constexpr int FolderLeagues = 2000;

// The host's application object (made on the first call) and a window of
// its that takes the scan's progress messages.
QObject* hostWindow();

} // namespace bench
