/*
 * Loads one matchday of a league into the arrays the consultation views read; every array is
 * indexed from 1 and element 0 is unused. Gather runs the load in a fixed order. It sizes every
 * array, reads the mark scales and team states, then fills the slots: two per game, home odd and
 * away even, plus a last slot for a team without a game. It then reads the dates, the first leg
 * and the per-slot status flags. Once the matchday is played it also reads scores, per-game
 * details, marks and line-ups. It ends by ordering the games for display and counting results.
 * TConsLimits sets the array sizes and takes the data library's upper limits when they fall in a
 * sensible range.
 */
#include "ConsData.h"

#include "binding/DataInterface.h"
#include "ConsRules.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <limits>

namespace {

using i16 = std::int16_t;

// The data library's upper-limit kinds.
constexpr std::uint16_t cardLimitKind = 2;
constexpr std::uint16_t playerLimitKind = 3;
constexpr std::uint16_t lineUpLimitKind = 4;
constexpr std::uint16_t substituteLimitKind = 5;
constexpr std::uint16_t goalLimitKind = 9;
constexpr std::uint16_t passLimitKind = 10;
constexpr std::uint16_t gameLengthKind = 11;
// A game length or event count above this is not one of a soccer league.
constexpr int sensibleLimit = 250;

// A value of zero or less, or above sensibleLimit, is ignored and the default already in limit is
// kept; for example, 300 leaves it unchanged.
void ReadLimit(const TDataInterface& data, std::uint16_t kind, int& limit) {
    const int value = data.GetUpperLimit(kind);
    if (value > 0 && value <= sensibleLimit)
        limit = value;
}

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

TConsLimits TConsLimits::FromDataLibrary() {
    TConsLimits limits;
    const TDataInterface& data = GetDataInterface();
    ReadLimit(data, cardLimitKind, limits.card);
    ReadLimit(data, playerLimitKind, limits.player);
    ReadLimit(data, lineUpLimitKind, limits.lineUp);
    ReadLimit(data, substituteLimitKind, limits.substitute);
    ReadLimit(data, goalLimitKind, limits.goal);
    ReadLimit(data, passLimitKind, limits.pass);
    ReadLimit(data, gameLengthKind, limits.gameLength);
    return limits;
}

int TConsData::PartnerSlot(int slot) const {
    // A slot beyond those of the games, such as the slot of a team without a game, has no partner
    // and gives 0. Otherwise slot 3 pairs with 4 and slot 4 with 3.
    if (slot > 2 * GameCount)
        return 0;
    return slot % 2 == 1 ? slot + 1 : slot - 1;
}

bool TConsData::WithdrawnNow(int team) const {
    // A team number out of range is never withdrawn.
    if (team < 1 || team > TeamCount)
        return false;
    const TConsTeamState& state = TeamStates[at(team)];
    // The team counts as withdrawn when its state is not 255 and the matchday has reached its
    // fromDay.
    return state.state != 255 && Matchday >= state.fromDay;
}

double TConsData::MarkValue(int storedMark) const {
    // Fewer than two steps would divide by zero or by a negative number, so the result is 0.0, as
    // it is for a negative stored mark.
    if (storedMark < 0 || PlayerMarkSteps < 2)
        return 0.0;
    // Stored steps 0 to PlayerMarkSteps - 1 span 0 to PlayerMarkHighest. With 11 steps and a
    // highest mark of 10, a stored 7 gives 7 * 10 / 10 = 7.0.
    return double(storedMark) * PlayerMarkHighest / (PlayerMarkSteps - 1);
}

void TConsData::Allocate() {
    // Slot arrays get one entry per team and game arrays one per game, each plus the unused
    // element 0. Every array is refilled, so no value from an earlier load survives.
    const std::size_t slotCount = at(TeamCount) + 1;
    const std::size_t games = at(GameCount) + 1;
    SlotTeam.assign(slotCount, 0);
    DisplayOrder.assign(slotCount, 0);
    Score.assign(slotCount, NoScore);
    HalfTimeScore.assign(slotCount, 0);
    TeamExcluded.assign(slotCount, false);
    GameForfeited.assign(slotCount, false);
    GameOverturned.assign(slotCount, false);
    FirstLegTeams.assign(slotCount, 0);
    FirstLegScore.assign(slotCount, NoScore);
    Goals.assign(slotCount, {});
    Cards.assign(slotCount, {});
    // Pass, line-up and substitute lists per slot are numbered from 1 up to their limit.
    Passes.assign(slotCount, std::vector<std::string>(at(Limits.pass) + 1));
    TeamStates.assign(slotCount, {});
    CityNames.assign(slotCount, {});
    StadiumNames.assign(slotCount, {});
    LineUp.assign(slotCount, std::vector<TConsLineUpEntry>(at(Limits.lineUp) + 1));
    Substitutions.assign(slotCount, std::vector<TConsSubstitution>(at(Limits.substitute) + 1));
    GameOrder.assign(games, 0);
    GameDate.assign(games, {});
    GameYear.assign(games, 0);
    Crowds.assign(games, 0);
    GameMark.assign(games, 0.0);
    RefereeNames.assign(games, {});
    AddedTime.assign(games, {0, 0});
    EventsMatchScore.assign(games, false);
}

void TConsData::Gather(const TLeagueDataExpanded& league,
                       const std::vector<std::string>& teamNames) {
    // Allocate comes first because every reader below writes into the arrays it sizes.
    Allocate();
    MarkHighest = league.GetMarkGame(1);
    PlayerMarkHighest = league.GetMarkPlayer(1);
    PlayerMarkSteps = league.GetMarkPlayer(2);
    HasAddedTime = league.GetExpandedTime();
    for (int team = 1; team <= TeamCount; ++team) {
        TConsTeamState& state = TeamStates[at(team)];
        league.GetWithdrawal(std::uint8_t(team), state.state, state.ownScore, state.withdrawalDay,
                             state.fromDay);
        league.GetCitieName(std::uint8_t(team), CityNames[at(team)]);
        league.GetStadiumName(std::uint8_t(team), StadiumNames[at(team)]);
    }
    // ReadSlots must run before ReadFirstLeg, which looks for the reversed pairing of the teams in
    // slots 1 and 2. It must also run before ReadGame, which reads teams by slot.
    ReadSlots(league);
    for (int game = 1; game <= GameCount; ++game) {
        GameOrder[at(game)] = game;
        std::uint8_t day = 0;
        std::uint8_t month = 0;
        i16 year = 0;
        league.GetMatchDay(i16(Matchday), i16(game), day, month, year);
        GameYear[at(game)] = year;
        // A day or month left at zero gives an invalid QDate, which OrderGames treats as day 0.
        GameDate[at(game)] = QDate(year, month, day);
    }
    ReadFirstLeg(league);
    ReadStatuses(league);
    if (Played()) {
        // Starting at the largest int lets the first crowd that ReadGame reads become the minimum.
        MinCrowd = std::numeric_limits<int>::max();
        for (int game = 1; game <= GameCount; ++game) {
            int home = NoScore;
            int away = NoScore;
            league.GetFixtures(i16(Matchday), i16(game), home, away);
            // A negative score from the library is stored as NoScore, so later code tests a single
            // value for an unplayed game.
            Score[at(2 * game - 1)] = home < 0 ? NoScore : home;
            Score[at(2 * game)] = away < 0 ? NoScore : away;
        }
        for (int game = 1; game <= GameCount; ++game)
            ReadGame(league, game);
        ReadMarks(league, teamNames);
        SortLineUps();
    }
    // Ordering and counting run whether or not the matchday was played; unplayed scores stay
    // NoScore from Allocate.
    OrderGames();
    CountResults();
}

void TConsData::ReadSlots(const TLeagueDataExpanded& league) {
    std::vector<std::pair<int, int>> games;
    for (int game = 1; game <= GameCount; ++game) {
        std::uint8_t home = 0;
        std::uint8_t away = 0;
        league.GetCalendarMatch(i16(Matchday), i16(game), home, away);
        games.emplace_back(home, away);
    }
    for (int slot = 1; slot <= TeamCount; ++slot) {
        // Until OrderGames runs, each slot is displayed in its own place.
        DisplayOrder[at(slot)] = slot;
        const int game = GameOfSlot(slot);
        // Slot 2g-1 holds the home team and slot 2g the away team of game g. A slot past the last
        // game gets the team that ExemptTeam finds from the calendar pairs.
        if (game <= GameCount)
            SlotTeam[at(slot)] = league.GetGameTeam(Matchday, game, slot % 2 == 1 ? 1 : 2);
        else
            SlotTeam[at(slot)] = consrules::ExemptTeam(TeamCount, games);
    }
}

void TConsData::ReadFirstLeg(const TLeagueDataExpanded& league) {
    FirstLegKnown = false;
    const int half = consrules::FirstLegHalf(CalendarDays);
    // Nothing is looked up when the half is below 2, the matchday still lies within it, or there
    // is no game.
    if (half < 2 || Matchday <= half || GameCount < 1)
        return;
    for (int day = 1; day <= half; ++day)
        for (int game = 1; game <= GameCount; ++game) {
            // The first-leg day is the one where the teams of slots 1 and 2 met with home and away
            // swapped.
            if (league.GetGameTeam(day, game, 2) != SlotTeam[1] ||
                league.GetGameTeam(day, game, 1) != SlotTeam[2])
                continue;
            // If that day is not yet played, FirstLegKnown stays false and the first-leg arrays
            // keep the values Allocate gave them.
            if (day > LastPlayedDay)
                return;
            // The whole first-leg day is copied in calendar order, game g into slots 2g-1 and 2g,
            // with negative scores turned into NoScore.
            for (int g = 1; g <= GameCount; ++g) {
                std::uint8_t home = 0;
                std::uint8_t away = 0;
                league.GetCalendarMatch(i16(day), i16(g), home, away);
                int homeGoals = NoScore;
                int awayGoals = NoScore;
                league.GetFixtures(i16(day), i16(g), homeGoals, awayGoals);
                FirstLegTeams[at(2 * g - 1)] = home;
                FirstLegTeams[at(2 * g)] = away;
                FirstLegScore[at(2 * g - 1)] = homeGoals < 0 ? NoScore : homeGoals;
                FirstLegScore[at(2 * g)] = awayGoals < 0 ? NoScore : awayGoals;
            }
            FirstLegKnown = true;
            return;
        }
}

bool TConsData::KeepsEvents(const TLeagueDataExpanded& league, int game) const {
    const int home = SlotTeam[at(2 * game - 1)];
    const int away = SlotTeam[at(2 * game)];
    // A game keeps events when it has a home score, two non-zero teams and neither team excluded;
    // overturned and forfeited games still pass this test.
    return Score[at(2 * game - 1)] != NoScore && home != 0 && away != 0 &&
           !league.IsTeamExcluded(home) && !league.IsTeamExcluded(away);
}

bool TConsData::NormallyPlayed(const TLeagueDataExpanded& league, int game) const {
    // Adds the condition that the game is neither overturned nor forfeited.
    return KeepsEvents(league, game) && !league.GetOverturnedGame(i16(Matchday), i16(game)) &&
           !league.GetWithdrawalGame(i16(Matchday), i16(game));
}

void TConsData::ReadGame(const TLeagueDataExpanded& league, int game) {
    const bool scored = Score[at(2 * game - 1)] != NoScore;
    const bool overturned = league.GetOverturnedGame(i16(Matchday), i16(game));
    const bool forfeited = league.GetWithdrawalGame(i16(Matchday), i16(game));
    // Only a scored game that is neither overturned nor forfeited gets its referee name and a
    // mark.
    const bool regular = scored && !overturned && !forfeited;
    const i16 referee = league.GetRefereeMatch(i16(Matchday), i16(game));
    if (regular && referee != 0)
        league.GetRefereeName(std::uint8_t(referee), RefereeNames[at(game)]);

    Roster rosters[2];
    for (int side = 0; side < 2; ++side) {
        const int team = SlotTeam[at(2 * game - 1 + side)];
        Roster& roster = rosters[side];
        // Each roster holds players 1 to Limits.player as a name and position pair. A slot without
        // a team keeps an empty roster, and a team with more players than the limit is cut down to
        // it.
        roster.assign(at(Limits.player) + 1, {});
        if (team < 1)
            continue;
        const int players =
            std::min<int>(league.GetPlayerNumber(std::uint8_t(team)), Limits.player);
        for (int player = 1; player <= players; ++player) {
            std::uint8_t position = 0;
            league.GetPlayerName(std::uint8_t(team), std::uint8_t(player), position,
                                 roster[at(player)].first);
            roster[at(player)].second = position;
        }
    }

    // An unmarked game, and one of a league whose marks would divide by zero.
    const int highest = MarkHighest;
    const int steps = league.GetMarkGame(2);
    // highest + 1 stands for an unmarked game, and a stored mark equal to it stays unmarked. With
    // a highest mark of 20 and 41 steps, a stored 30 becomes 30 * 20 / 40 = 15.
    GameMark[at(game)] = highest + 1;
    if (regular && highest != 0 && steps >= 2) {
        const int mark = league.GetMarkMatch(i16(Matchday), i16(game));
        if (mark != highest + 1)
            GameMark[at(game)] = double(mark) * highest / (steps - 1);
    }

    // Only normally played games set HasPlayedGames and read line-ups.
    if (NormallyPlayed(league, game)) {
        HasPlayedGames = true;
        ReadLineUps(league, game, rosters);
    }
    if (!KeepsEvents(league, game))
        return;
    // Overturned and forfeited games keep a crowd of 0, so they stay out of CrowdGameCount, the
    // minimum and the maximum.
    const int crowd = overturned || forfeited ? 0 : league.GetCrowds(i16(Matchday), i16(game));
    Crowds[at(game)] = crowd;
    if (crowd > 0) {
        ++CrowdGameCount;
        MinCrowd = std::min(MinCrowd, crowd);
        MaxCrowd = std::max(MaxCrowd, crowd);
    }
    // The added time of each half is read only when the league records added time.
    if (HasAddedTime)
        AddedTime[at(game)] = {league.GetAdditionnalTime(i16(Matchday), i16(game), 1),
                               league.GetAdditionnalTime(i16(Matchday), i16(game), 2)};
    // Goals and cards, which are read against the rosters, are skipped for overturned and
    // forfeited games.
    if (overturned || forfeited)
        return;
    ReadGoals(league, game, rosters);
    ReadCards(league, game, rosters);
}

void TConsData::ReadStatuses(const TLeagueDataExpanded& league) {
    for (int game = 1; game <= GameCount; ++game) {
        std::uint8_t home = 0;
        std::uint8_t away = 0;
        league.GetCalendarMatch(i16(Matchday), i16(game), home, away);
        const bool overturned = league.GetOverturnedGame(i16(Matchday), i16(game));
        const bool forfeited = league.GetWithdrawalGame(i16(Matchday), i16(game));
        // Exclusion is stored per slot, and the game's overturned and forfeited flags are stored
        // on both of its slots, so a view can test any slot on its own.
        TeamExcluded[at(2 * game - 1)] = league.IsTeamExcluded(home);
        TeamExcluded[at(2 * game)] = league.IsTeamExcluded(away);
        for (int slot : {2 * game - 1, 2 * game}) {
            GameOverturned[at(slot)] = overturned;
            GameForfeited[at(slot)] = forfeited;
        }
    }
}

void TConsData::OrderGames() {
    // A team counts as leaving when its state is 254, or when its state is at most 127 and its
    // fromDay has been reached; a team out of range never leaves.
    const auto leaves = [this](int team) {
        if (team < 1 || team > TeamCount)
            return false;
        const TConsTeamState& state = TeamStates[at(team)];
        return state.state == 254 || (state.state <= 127 && state.fromDay <= Matchday);
    };
    // The rules sort a copy using three callbacks: whether the game has a home score, its date as
    // a Julian day (0 when invalid), and whether either team leaves.
    std::vector<int> order(GameOrder);
    consrules::OrderGames(
        order, [this](int game) { return Score[at(2 * game - 1)] != NoScore; },
        [this](int game) {
            const QDate& date = GameDate[at(game)];
            return date.isValid() ? date.toJulianDay() : 0;
        },
        [this, &leaves](int game) {
            return leaves(SlotTeam[at(2 * game - 1)]) || leaves(SlotTeam[at(2 * game)]);
        });
    GameOrder = order;
    // Display position p shows the two slots of game order[p]: if order[1] is 3, DisplayOrder[1]
    // and [2] become 5 and 6. A slot past the last game keeps its own number from ReadSlots.
    for (int position = 1; position <= GameCount; ++position) {
        DisplayOrder[at(2 * position - 1)] = 2 * order[at(position)] - 1;
        DisplayOrder[at(2 * position)] = 2 * order[at(position)];
    }
}

void TConsData::CountResults() {
    for (int game = 1; game <= GameCount; ++game) {
        const int home = Score[at(2 * game - 1)];
        const int away = Score[at(2 * game)];
        // A game without a score, or one that was forfeited, adds nothing to goals or results.
        if (home == NoScore || GameForfeited[at(2 * game - 1)]) {
            const auto waiting = [this](int team) {
                if (team < 1 || team > TeamCount)
                    return true;
                const TConsTeamState& state = TeamStates[at(team)];
                // A team out of range counts as waiting, and so does one whose state is 255 or
                // whose fromDay is after the matchday.
                return state.state == 255 || state.fromDay > Matchday;
            };
            // Such a game counts as postponed only when the home score is missing and both teams
            // pass the waiting test.
            if (home == NoScore && waiting(SlotTeam[at(2 * game - 1)]) &&
                waiting(SlotTeam[at(2 * game)]))
                ++PostponedGames;
            continue;
        }
        // For example, a 2-1 game adds 3 to TotalGoals, 2 to HomeGoals and one to HomeWins.
        TotalGoals += home + away;
        HomeGoals += home;
        if (home > away)
            ++HomeWins;
        else if (home == away)
            ++Draws;
        else
            ++AwayWins;
    }
}
