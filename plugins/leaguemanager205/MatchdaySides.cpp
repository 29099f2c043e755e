#include "MatchdaySides.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <set>
#include <utility>

namespace leaguemanager205 {

namespace {

using Pairing = std::pair<int, int>;

// Whether each pair of the `teams` teams meets once at each home over `days`.
bool doubleRound(const std::vector<std::vector<Game>>& days, int teams) {
    return teams >= 2 && teams % 2 == 0 && int(days.size()) == 2 * (teams - 1);
}

// The places (matchday and slot, from 1) of the games of `days` holding
// `pairing`, home and away, but those `skipped` and, without `damagedToo`,
// those read from a damaged record.
std::vector<Pairing> meetingPlaces(const std::vector<std::vector<Game>>& days, Pairing pairing,
                                   std::initializer_list<const Game*> skipped,
                                   bool damagedToo = true) {
    std::vector<Pairing> places;
    for (std::size_t day = 0; day < days.size(); ++day)
        for (std::size_t slot = 0; slot < days[day].size(); ++slot) {
            const Game& game = days[day][slot];
            if (game.home == pairing.first && game.away == pairing.second &&
                (damagedToo || !game.damaged) &&
                std::find(skipped.begin(), skipped.end(), &game) == skipped.end())
                places.emplace_back(int(day) + 1, int(slot) + 1);
        }
    return places;
}

int meetings(const std::vector<std::vector<Game>>& days, Pairing pairing,
             std::initializer_list<const Game*> skipped) {
    return int(meetingPlaces(days, pairing, skipped).size());
}

// A game of a damaged record whose teams meet the way it reads them in a
// record read soundly, and nowhere the other way, turned round: its team
// lines may have been swapped unseen.
void turnByTheOtherMeeting(const std::vector<std::vector<Game>>& days, Game& game) {
    if (!game.damaged || game.home == 0 || game.away == 0)
        return;
    const std::vector<Pairing> same = meetingPlaces(days, {game.home, game.away}, {&game}, false);
    if (same.empty() || meetings(days, {game.away, game.home}, {&game}) > 0)
        return;
    std::swap(game.home, game.away);
    std::swap(game.sideAsRead[0], game.sideAsRead[1]);
    game.turnedAs = same.front();
}

// The games each team of `day` has but `skipped`, its sides read.
std::vector<int> gamesOfEach(const std::vector<Game>& day, const Game* skipped, int teams) {
    std::vector<int> games(std::size_t(teams) + 1, 0);
    for (const Game& game : day)
        if (&game != skipped)
            for (const int team : {game.home, game.away})
                if (team >= 1 && team <= teams)
                    ++games[std::size_t(team)];
    return games;
}

void take(Game& game, Pairing pairing, SidesTaken how) {
    game.home = pairing.first;
    game.away = pairing.second;
    game.sidesTaken = how;
}

// The one of `both` (a pairing and its reverse) that the first of `game`'s
// readings to fit either gives, a side it leaves unread fitting any team.
Pairing firstRead(const Game& game, const std::array<Pairing, 2>& both) {
    for (const auto& reading : game.teamReadings)
        for (const Pairing& pairing : both)
            if ((!reading[0] || *reading[0] == pairing.first) &&
                (!reading[1] || *reading[1] == pairing.second))
                return pairing;
    return both.front();
}

// A game of `day` its damaged record left without both sides.
void settleReadings(const std::vector<std::vector<Game>>& days, const std::vector<Game>& day,
                    Game& game, int teams) {
    const std::vector<int> others = gamesOfEach(day, &game, teams);
    std::set<Pairing> pairings;
    for (const auto& reading : game.teamReadings)
        for (int home = 1; home <= teams; ++home)
            for (int away = 1; away <= teams; ++away)
                if (home != away && others[std::size_t(home)] == 0 &&
                    others[std::size_t(away)] == 0 && (!reading[0] || *reading[0] == home) &&
                    (!reading[1] || *reading[1] == away))
                    pairings.insert({home, away});
    if (pairings.size() == 1) {
        take(game, *pairings.begin(), SidesTaken::freeTeams);
        return;
    }
    if (pairings.size() != 2)
        return;
    const Pairing one = *pairings.begin(), other = *pairings.rbegin();
    if (one.first != other.second || one.second != other.first)
        return;
    if (doubleRound(days, teams)) {
        const bool oneElsewhere = meetings(days, one, {&game}) > 0;
        const bool otherElsewhere = meetings(days, other, {&game}) > 0;
        if (oneElsewhere != otherElsewhere) {
            take(game, oneElsewhere ? other : one, SidesTaken::otherMeeting);
            return;
        }
    }
    // The two teams are proven, which of them was at home is not: the
    // damage may have moved the team lines.
    const Pairing read = firstRead(game, {one, other});
    game.home = read.first;
    game.away = read.second;
    game.sidesUnproven = true;
}

// Where nothing places the team without a game (`without`) at one of the
// sides of `holding` read as `twice`, a matchday holding a played game
// among them keeps each game of those sides, neither with its result: the
// first side as read, the other taken as the team without a game.
void keepTeamUnproven(std::vector<Game>& day, const std::vector<Game*>& holding, int twice,
                      int without) {
    if (std::none_of(holding.begin(), holding.end(), [](const Game* game) { return game->played; }))
        return;
    Game& later = *holding.back();
    (later.away == twice ? later.away : later.home) = without;
    for (std::size_t i = 0; i < holding.size(); ++i) {
        Game& game = *holding[i];
        game.teamReplaced = twice;
        game.teamTaken = without;
        game.teamUnprovenWith = int(holding[holding.size() - 1 - i] - day.data()) + 1;
    }
}

// A matchday where one team has two games, or one game against itself, and
// one team none.
void settleTeamTwice(const std::vector<std::vector<Game>>& days, std::vector<Game>& day, int teams,
                     bool rounds) {
    const std::vector<int> games = gamesOfEach(day, nullptr, teams);
    int twice = 0, without = 0;
    for (int team = 1; team <= teams; ++team) {
        const int count = games[std::size_t(team)];
        if (count > 2 || (count == 2 && twice != 0) || (count == 0 && without != 0))
            return;
        if (count == 2)
            twice = team;
        else if (count == 0)
            without = team;
    }
    if (twice == 0 || without == 0)
        return;
    // Every game of the day holds two teams.
    std::vector<Game*> holding;
    for (Game& game : day) {
        if (game.home < 1 || game.away < 1)
            return;
        if (game.home == twice || game.away == twice)
            holding.push_back(&game);
    }
    // The ways to place the team without a game: at the side where a game
    // holds `twice`, its other games kept as read.
    struct Way {
        Game* game;
        Pairing pairing;
        const Game* kept;
    };
    std::vector<Way> ways;
    if (holding.size() == 2)
        for (std::size_t i = 0; i < 2; ++i) {
            Game* game = holding[i];
            ways.push_back(
                {game,
                 game->home == twice ? Pairing{without, game->away} : Pairing{game->home, without},
                 holding[1 - i]});
        }
    else if (holding.size() == 1 && holding.front()->home == holding.front()->away)
        ways = {{holding.front(), {without, twice}, nullptr},
                {holding.front(), {twice, without}, nullptr}};
    else
        return;
    const auto asRead = [](const Game* game) { return Pairing{game->home, game->away}; };
    std::vector<const Way*> fitting;
    if (rounds)
        for (const Way& way : ways)
            if (meetings(days, way.pairing, {holding.front(), holding.back()}) == 0 &&
                (!way.kept ||
                 meetings(days, asRead(way.kept), {holding.front(), holding.back()}) == 0))
                fitting.push_back(&way);
    if (fitting.size() != 1) {
        keepTeamUnproven(day, holding, twice, without);
        return;
    }
    Game& game = *fitting.front()->game;
    const bool itself = game.home == game.away;
    take(game, fitting.front()->pairing, itself ? SidesTaken::teamItself : SidesTaken::teamTwice);
    game.teamReplaced = twice;
    game.teamTaken = without;
    // The damaged team line may have been swapped with the home goals.
    game.homeGoals = game.awayGoals = -1;
    game.goals = {};
}

} // namespace

void SettleSides(std::vector<std::vector<Game>>& days, int teams) {
    const bool rounds = doubleRound(days, teams);
    if (rounds)
        for (std::vector<Game>& day : days)
            for (Game& game : day)
                turnByTheOtherMeeting(days, game);
    for (std::vector<Game>& day : days)
        for (Game& game : day)
            if (game.home == 0 && game.away == 0 && !game.teamReadings.empty())
                settleReadings(days, day, game, teams);
    for (std::vector<Game>& day : days)
        settleTeamTwice(days, day, teams, rounds);
}

} // namespace leaguemanager205
