/*
 * Builds the league files the benchmarks read, each once on its first call, inside a temporary
 * folder that lives until the program exits. Each builder points the global data settings at its
 * own folder before creating files, so whichever builder ran last decides the current data folder.
 * The full league fills every game of every matchday with the same detailed values. The half
 * season has only results and scorers for its played days. The league folder holds many small
 * empty leagues of random sizes from a fixed seed.
 */
#include "BenchLeague.h"

#include "DataSettings.h"
#include "LeagueData.h"

#include <array>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <random>
#include <string>

namespace bench {
namespace {

// Every game gets identical content: a 2-1 score, eleven players a side with mark 6, and one
// substitution, scorer, assist, card, missed penalty and non-playing entry per side. Only the
// crowd and referee vary, with the game number.
void fillGame(data::TLeagueData& league, std::int16_t day, std::int16_t game) {
    league.SetFixtures(day, game, 2, 1);
    league.SetCrowds(day, game, fullLeagueCrowd(game));
    league.SetRefereeMatch(day, game, game);
    league.SetAdditionnalTime(day, game, 2, 3);
    for (std::int16_t side = 1; side <= 2; ++side) {
        for (std::int16_t i = 1; i <= 11; ++i) {
            league.SetFullPlayer(day, game, side, i, i);
            league.SetMarkPlayerMatch(day, game, side, i, 6);
        }
        league.SetSubstitute(day, game, side, 1, 12, 9, 70);
        league.SetScorerName(day, game, side, 1, 9);
        league.SetScorerMinute(day, game, side, 1, 33);
        // Side 1's scorer gets type 1, side 2's gets 255.
        league.SetScorerType(day, game, side, 1, side == 1 ? 1 : 255);
        league.SetPasseName(day, game, side, 1, 8);
        league.SetCardName(day, game, side, 1, 4);
        league.SetCardMinute(day, game, side, 1, 61);
        league.SetCardType(day, game, side, 1, 1);
        league.SetMissedPenaltyName(day, game, side, 1, 10);
        league.SetMissedPenaltyMinute(day, game, side, 1, 80);
        league.SetPlayerNoPlay(day, game, side, 1, 20);
    }
}

// Names team `team` and its first `players` players.
void nameTeam(data::TLeagueData& league, std::int16_t team, std::int16_t players) {
    league.SetTeamName(team, "Team " + std::to_string(team));
    // The byte argument cycles 2, 3, 4, 1 as the player number rises.
    for (std::int16_t player = 1; player <= players; ++player)
        league.SetPlayerName(team, player, static_cast<std::uint8_t>(1 + player % 4),
                             "Player " + std::to_string(team) + "-" + std::to_string(player));
}

} // namespace

const QString& fullLeagueFile() {
    static QTemporaryDir folder;
    static const QString path = [] {
        data::DataSettings::current().setDataFolder(folder.path());
        data::TLeagueData league;
        QString name = "bench";
        league.CreateFile("Land", "Liga", 2003, 2004, BenchTeams, BenchDays, name);
        league.SetMarkPlayer(1, 10);
        league.SetMarkPlayer(2, 11);
        for (std::int16_t team = 1; team <= BenchTeams; ++team) {
            nameTeam(league, team, 22);
            league.SetStadiumName(team, "Stadium " + std::to_string(team));
        }
        for (std::int16_t referee = 1; referee <= 11; ++referee)
            league.SetRefereeName(referee, "Referee " + std::to_string(referee));
        // The same pairs meet every matchday, team 2g-1 against team 2g, with home and away
        // swapped on even days.
        for (std::int16_t day = 1; day <= BenchDays; ++day) {
            for (std::int16_t game = 1; game <= BenchTeams / 2; ++game) {
                const auto first = static_cast<std::int16_t>(2 * game - 1);
                const auto second = static_cast<std::int16_t>(2 * game);
                league.SetCalendarMatch(day, game, day % 2 ? first : second,
                                        day % 2 ? second : first);
                fillGame(league, day, game);
            }
        }
        league.SaveFile();
        return name;
    }();
    return path;
}

const QString& halfSeasonFile() {
    static QTemporaryDir folder;
    static const QString path = [] {
        data::DataSettings::current().setDataFolder(folder.path());
        data::TLeagueData league;
        QString name = "half";
        constexpr std::int16_t teams = HalfSeasonTeams;
        league.CreateFile("Land", "Liga", 2015, 2016, teams,
                          static_cast<std::int16_t>(2 * (teams - 1)), name);
        for (std::int16_t team = 1; team <= teams; ++team)
            nameTeam(league, team, 11);
        // The first round by the circle: team 20 stays, the others turn.
        for (std::int16_t day = 1; day <= HalfSeasonPlayed; ++day)
            for (std::int16_t game = 1; game <= teams / 2; ++game) {
                // Circle method: position teams - 1 always holds team teams, and the other teams
                // rotate by one seat each day. Game g pairs seat g-1 with seat teams-g. Example:
                // on day 2, seat 0 holds team 2, so game 1 pairs team 2 with team teams.
                const auto seat = [day](int at) {
                    return static_cast<std::int16_t>(
                        at == teams - 1 ? teams : 1 + (at + day - 1) % (teams - 1));
                };
                const std::int16_t one = seat(game - 1), other = seat(teams - game);
                league.SetCalendarMatch(day, game, day % 2 ? one : other, day % 2 ? other : one);
                // Goals come from the day and game numbers: day 3, game 2 gives 5 % 4 = 1 against
                // 6 % 3 = 0.
                const std::array<std::int16_t, 2> goals = {
                    static_cast<std::int16_t>((day + game) % 4),
                    static_cast<std::int16_t>((day * game) % 3)};
                league.SetFixtures(day, game, goals[0], goals[1]);
                league.SetCrowds(day, game, 10000 + 100 * day + game);
                for (std::int16_t side = 1; side <= 2; ++side)
                    for (std::int16_t goal = 1; goal <= goals[std::size_t(side - 1)]; ++goal) {
                        // Each scorer is player goal + 6, at minute 10 × goal + game, all with
                        // type 255.
                        league.SetScorerName(day, game, side, goal,
                                             static_cast<std::int16_t>(goal + 6));
                        league.SetScorerMinute(day, game, side, goal,
                                               static_cast<std::int16_t>(10 * goal + game));
                        league.SetScorerType(day, game, side, goal, 255);
                    }
            }
        // Only the played days count, though the calendar holds 2 × (teams - 1) days.
        league.SetLastDay(HalfSeasonPlayed);
        league.SaveFile();
        return name;
    }();
    return path;
}

const QString& leagueFolder() {
    static QTemporaryDir folder;
    static const QString path = [] {
        data::DataSettings::current().setDataFolder(folder.path());
        // A fixed seed, so every run builds the same leagues.
        std::mt19937 random(2024);
        for (int i = 0; i < FolderLeagues; ++i) {
            // An even team count from 10 to 20, each team playing every other twice.
            const auto teams = static_cast<std::int16_t>(10 + 2 * (random() % 6));
            const auto days = static_cast<std::int16_t>(2 * (teams - 1));
            data::TLeagueData league;
            // Names are zero-padded to four digits: league0000, league0001 and so on.
            QString name = QString("league%1").arg(i, 4, 10, QChar('0'));
            league.CreateFile("Land", "Liga", static_cast<std::uint16_t>(1990 + i % 30),
                              static_cast<std::uint16_t>(1991 + i % 30), teams, days, name);
            // The last played day is anything from 0 to days.
            league.SetLastDay(static_cast<std::int16_t>(random() % (days + 1)));
            league.SaveFile();
        }
        return folder.path();
    }();
    return path;
}

QObject* hostWindow() {
    // argc and argv are static because QCoreApplication keeps referring to them for its whole
    // life.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    // Created on the first call and kept until program exit.
    static QCoreApplication application(argc, argv);
    static QObject window;
    return &window;
}

} // namespace bench
