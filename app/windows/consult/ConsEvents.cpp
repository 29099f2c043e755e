/*
 * Reads one game's events from the league into the per-slot and per-team tables of TConsData and
 * folds them into the matchday totals. Each reader loops over the league's numbered records for
 * both sides. It drops records whose player number falls outside 1..the player limit and turns
 * numbers into names through the game's two rosters, which are indexed by number. Goals and cards
 * are ordered by the rules module only after all of a game's records are in. ReadMarks stores
 * marks by the league's entry index, which fits the players only before SortLineUps reorders the
 * line-ups.
 */
#include "ConsData.h"

#include "binding/LeagueData.h"
#include "ConsRules.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {

using i16 = std::int16_t;

// Converts an int index into the size type the vectors are indexed with.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

void TConsData::ReadLineUps(const TLeagueDataExpanded& league, int game, const Roster rosters[2]) {
    // Only numbers in 1..the player limit name a roster entry; any other number, including 0 for
    // an empty record, is skipped.
    const auto known = [this](int player) { return player >= 1 && player <= Limits.player; };
    for (int n = 1; n <= Limits.lineUp; ++n)
        for (int side = 1; side <= 2; ++side) {
            const int player = league.GetFullPlayer(i16(Matchday), i16(game), i16(side), i16(n));
            if (!known(player))
                continue;
            const auto& [name, position] = rosters[side - 1][at(player)];
            // Side 1 maps to slot 2g - 1 and side 2 to slot 2g, and the entry goes to that slot's
            // team at the league's own line-up index n.
            TConsLineUpEntry& entry = LineUp[at(SlotTeam[at(2 * game - 2 + side)])][at(n)];
            entry.name = name;
            entry.position = position;
            entry.number = player;
        }
    for (int n = 1; n <= Limits.substitute; ++n)
        for (int side = 1; side <= 2; ++side) {
            i16 playerIn = 0;
            i16 playerOut = 0;
            i16 minute = 0;
            i16 added = 0;
            league.GetSubstitute(i16(Matchday), i16(game), i16(side), i16(n), playerIn, playerOut,
                                 minute, added);
            // A substitution is kept only when both the incoming and the outgoing number are
            // valid; its position is the incoming player's roster position.
            if (!known(playerIn) || !known(playerOut))
                continue;
            const Roster& roster = rosters[side - 1];
            TConsSubstitution& entry = Substitutions[at(SlotTeam[at(2 * game - 2 + side)])][at(n)];
            entry.playerIn = roster[at(playerIn)].first;
            entry.playerOut = roster[at(playerOut)].first;
            entry.minute = minute;
            entry.added = added;
            entry.position = roster[at(playerIn)].second;
            entry.number = playerIn;
        }
    for (int n = 1; n <= Limits.pass; ++n)
        for (int side = 1; side <= 2; ++side) {
            const int player = league.GetPasseName(i16(Matchday), i16(game), i16(side), i16(n));
            // 0 marks an empty pass record; a nonzero number outside the player range is still
            // stored, under a fixed text instead of a name.
            if (player == 0)
                continue;
            Passes[at(2 * game - 2 + side)][at(n)] =
                known(player) ? rosters[side - 1][at(player)].first : std::string("Erreur");
        }
}

void TConsData::ReadGoals(const TLeagueDataExpanded& league, int game, const Roster rosters[2]) {
    // With a game length of 90, half is 45: a goal belongs to the first half when its minute is at
    // most 45, whatever its added minutes.
    const int half = Limits.gameLength / 2;
    int credited[2] = {0, 0};
    // Up to twice the kept goal limit is read per side, so these records all feed the totals even
    // though each slot keeps at most Limits.goal goals.
    for (int n = 1; n <= 2 * Limits.goal; ++n)
        for (int side = 0; side < 2; ++side) {
            const i16 leagueSide = i16(side + 1);
            const int scorer = league.GetScorerName(i16(Matchday), i16(game), leagueSide, i16(n));
            i16 minute = 0;
            i16 added = 0;
            league.GetScorerMinute(i16(Matchday), i16(game), leagueSide, i16(n), minute, added);
            const int kind = league.GetScorerType(i16(Matchday), i16(game), leagueSide, i16(n));
            // An own goal (kind 2) is credited to the other side: its slot is the opponent's,
            // while the scorer's name still comes from the roster of the side that recorded it.
            const int creditedSide = kind == 2 ? 1 - side : side;
            const int slot = 2 * game - 1 + creditedSide;
            const int bin = consrules::GoalBin(minute, added, Limits.gameLength);
            // Only records with a scorer and a nonzero bin from consrules::GoalBin count toward
            // the score check, the half-time score and the timing totals; the matchday totals add
            // up over every game read.
            if (scorer != 0 && bin != 0) {
                ++credited[creditedSide];
                if (minute <= half) {
                    ++FirstHalfGoals;
                    ++HalfTimeScore[at(slot)];
                    if (creditedSide == 0)
                        ++FirstHalfHomeGoals;
                }
                ++GoalBins[at(bin)];
                HasGoalTimes = true;
            }
            // Listing a goal needs a minute and a scorer number in range; the penalty count grows
            // even when the slot's list is already full.
            if (minute == 0 || scorer < 1 || scorer > Limits.player)
                continue;
            HasScorers = true;
            if (kind == 1)
                ++PenaltyGoalCount;
            std::vector<TConsGoal>& goals = Goals[at(slot)];
            if (static_cast<int>(goals.size()) < Limits.goal)
                goals.push_back({rosters[side][at(scorer)].first, minute, added, kind});
        }
    // The events match the score only when the credited counts equal both sides' scores; the game
    // report shows a half-time score only in that case.
    EventsMatchScore[at(game)] =
        credited[0] == Score[at(2 * game - 1)] && credited[1] == Score[at(2 * game)];
    // Ordering waits until both sides' records are in, because an own goal from either side can
    // land in either slot's list.
    consrules::OrderGoals(Goals[at(2 * game - 1)]);
    consrules::OrderGoals(Goals[at(2 * game)]);
}

void TConsData::ReadCards(const TLeagueDataExpanded& league, int game, const Roster rosters[2]) {
    for (int n = 1; n <= Limits.card; ++n)
        for (int side = 0; side < 2; ++side) {
            const i16 leagueSide = i16(side + 1);
            const int player = league.GetCardName(i16(Matchday), i16(game), leagueSide, i16(n));
            const int kind = league.GetCardType(i16(Matchday), i16(game), leagueSide, i16(n));
            // Records with a player outside 1..the player limit, or with a kind other than Yellow
            // or Red, are dropped before their minute is read.
            if (player < 1 || player > Limits.player || (kind != Yellow && kind != Red))
                continue;
            i16 minute = 0;
            i16 added = 0;
            league.GetCardMinute(i16(Matchday), i16(game), leagueSide, i16(n), minute, added);
            // Cards stay on the slot of the side that recorded them; consrules::AddCard receives
            // that slot's two lists, the kind and the matchday card counters.
            auto& lists = Cards[at(2 * game - 1 + side)];
            consrules::AddCard(lists[Yellow], lists[Red],
                               {rosters[side][at(player)].first, false, minute, added, player},
                               kind, YellowCardCount, RedCardCount);
        }
    // Each of the game's four lists is ordered only after all of its cards have been added.
    for (int slot : {2 * game - 1, 2 * game})
        for (int list : {Yellow, Red})
            consrules::OrderCards(Cards[at(slot)][at(list)]);
}

void TConsData::ReadMarks(const TLeagueDataExpanded& league,
                          const std::vector<std::string>& teamNames) {
    std::vector<int> games;
    // Only the games NormallyPlayed accepts get marks and take part in the best-player search.
    for (int game = 1; game <= GameCount; ++game)
        if (NormallyPlayed(league, game))
            games.push_back(game);
    for (int game : games)
        for (int side = 1; side <= 2; ++side) {
            const int team = SlotTeam[at(2 * game - 2 + side)];
            // Mark numbers run past the line-up on into the substitutions: with 11 starters and 3
            // substitutions, n = 12 is substitution 1 and n = 14 is substitution 3. Marks are
            // stored even where the entry has no player.
            for (int n = 1; n <= Limits.lineUp + Limits.substitute; ++n) {
                const int mark =
                    league.GetMarkPlayerMatch(i16(Matchday), i16(game), i16(side), i16(n));
                if (n <= Limits.lineUp)
                    LineUp[at(team)][at(n)].mark = mark;
                else
                    Substitutions[at(team)][at(n - Limits.lineUp)].mark = mark;
            }
        }
    // Each entry with a player, home before away, line-ups before substitutions.
    const auto forEachEntry = [this, &games](const auto& visit) {
        for (int game : games) {
            const int teams[2] = {SlotTeam[at(2 * game - 1)], SlotTeam[at(2 * game)]};
            for (int n = 1; n <= Limits.lineUp; ++n)
                for (int team : teams) {
                    const TConsLineUpEntry& entry = LineUp[at(team)][at(n)];
                    if (!entry.name.empty())
                        visit(entry.name, entry.position, entry.mark, team);
                }
            for (int n = 1; n <= Limits.substitute; ++n)
                for (int team : teams) {
                    const TConsSubstitution& entry = Substitutions[at(team)][at(n)];
                    if (!entry.playerIn.empty())
                        visit(entry.playerIn, entry.position, entry.mark, team);
                }
        }
    };
    // Only positions 1..4 have a best mark.
    const auto valid = [](int position) { return position >= 1 && position <= 4; };
    // The first pass finds the highest stored mark per position, starting from 0, so a mark of 0
    // or none (-1) never becomes the best.
    forEachEntry([this, &valid](const std::string&, int position, int mark, int) {
        if (valid(position) && mark > BestMarks[at(position)])
            BestMarks[at(position)] = mark;
    });
    forEachEntry([this, &valid](const std::string& name, int position, int mark, int team) {
        // The second pass lists every player with that best mark, up to BestPlayersLimit per
        // position; a best mark of 0 lists nobody.
        if (!valid(position) || BestMarks[at(position)] == 0 || mark != BestMarks[at(position)])
            return;
        std::vector<TConsBestPlayer>& list = BestPlayers[at(position)];
        if (static_cast<int>(list.size()) < BestPlayersLimit)
            list.push_back({name, team});
    });
    const auto teamName = [&teamNames](int team) {
        // A team number past the end of teamNames sorts under the empty name.
        return at(team) < teamNames.size() ? teamNames[at(team)] : std::string();
    };
    // Each list ends in ascending accent-insensitive order of team name; the stable sort keeps one
    // team's players in visit order, home before away and starters before substitutes.
    for (std::vector<TConsBestPlayer>& list : BestPlayers)
        std::stable_sort(list.begin(), list.end(),
                         [&teamName](const TConsBestPlayer& a, const TConsBestPlayer& b) {
                             return AccentInsensitiveGreater(teamName(b.team), teamName(a.team));
                         });
}

void TConsData::SortLineUps() {
    for (int game = 1; game <= GameCount; ++game) {
        // Games without a score are left unsorted, as are slots with no team or with an excluded
        // team.
        if (Score[at(2 * game - 1)] == NoScore)
            continue;
        for (int slot : {2 * game - 1, 2 * game}) {
            const int team = SlotTeam[at(slot)];
            if (team < 1 || TeamExcluded[at(slot)])
                continue;
            std::vector<TConsLineUpEntry>& entries = LineUp[at(team)];
            // Entries without a player go behind all others.
            const auto rank = [](const TConsLineUpEntry& entry) {
                return entry.name.empty() ? 5 : entry.position;
            };
            // Entry 0 is unused and stays in place; the stable sort groups players by position
            // while keeping the league's order within a position, and LineUpText relies on this
            // grouping for its separators.
            std::stable_sort(entries.begin() + 1, entries.end(),
                             [&rank](const TConsLineUpEntry& a, const TConsLineUpEntry& b) {
                                 return rank(a) < rank(b);
                             });
        }
    }
}
