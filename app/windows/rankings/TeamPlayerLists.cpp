/*
 * Gathers counts per venue, team and player number through Add, then Close turns them into each
 * team's lists sorted by name, which List and Total read. The count vectors grow on demand per
 * player number, while the outer arrays are sized to the team count at construction. Close adds to
 * the lists without clearing them and reads player names from the league, which has to outlive
 * this object.
 */
#include "TeamPlayerLists.h"

#include "binding/Language.h"
#include "binding/LeagueData.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

// The expelled flags are read once here; later changes to the league's team states do not reach
// them.
TTeamPlayerLists::TTeamPlayerLists(TLeagueDataExpanded& league, int teams)
    : league_(league), teams_(teams) {
    for (int team = 1; team <= teams; ++team)
        expelled_.push_back(league.IsTeamExcluded(team) || league.IsTeamWithdrawnNoScore(team));
    for (int v = 0; v < 3; ++v) {
        counts_[std::size_t(v)].resize(std::size_t(teams));
        lists_[std::size_t(v)].resize(std::size_t(teams));
    }
}

void TTeamPlayerLists::Add(int side, int team, int player, int matchday) {
    // An out-of-range team or player 0 is ignored and leaves Empty() true.
    if (team < 1 || team > teams_ || player < 1)
        return;
    empty_ = false;
    // Every count goes to venue 1 and to side + 1: side 1 adds to home (venue 2), and side 2 adds
    // to away (venue 3).
    for (const int venue : {1, side + 1}) {
        auto& players = counts_[std::size_t(venue - 1)][std::size_t(team - 1)];
        // The vector grows to the player number: player 7 on an empty vector makes 7 entries.
        if (int(players.size()) < player)
            players.resize(std::size_t(player));
        Counted& counted = players[std::size_t(player - 1)];
        // Two counts on matchday 5 give count 2 but matchdays {5}.
        ++counted.count;
        counted.matchdays.insert(matchday);
    }
}

void TTeamPlayerLists::Close(bool bestOnly, bool descending) {
    for (int team = 1; team <= teams_; ++team) {
        // Expelled teams keep empty lists in all three venues.
        if (Expelled(team))
            continue;
        // Players the team does not have are never listed.
        const int players = league_.GetPlayerNumber(std::uint8_t(team));
        for (std::size_t v = 0; v < 3; ++v) {
            const auto& counts = counts_[v][std::size_t(team - 1)];
            int best = 0;
            // Only player numbers up to the league's count for the team are read; counts beyond it
            // are left out.
            for (int p = 1; p <= players && p <= int(counts.size()); ++p)
                best = std::max(best, counts[std::size_t(p - 1)].count);
            if (best == 0)
                continue;
            std::vector<std::string> names;
            std::vector<TListedPlayer> listed;
            for (int p = 1; p <= players && p <= int(counts.size()); ++p) {
                const Counted& counted = counts[std::size_t(p - 1)];
                // With counts 3, 1, 3 and bestOnly, the two players with 3 are kept.
                if (counted.count == 0 || (bestOnly && counted.count != best))
                    continue;
                std::string name;
                std::uint8_t position = 0;
                league_.GetPlayerName(std::uint8_t(team), std::uint8_t(p), position, name);
                names.push_back(name);
                listed.push_back({TLanguage::AnsiToWide(name), counted.count, counted.matchdays});
            }
            std::vector<std::size_t> order;
            SortTextIndex(descending, names, order);
            auto& list = lists_[v][std::size_t(team - 1)];
            // SortTextIndex gives positions from 1 into names; any position outside 1..size is
            // skipped.
            for (const std::size_t i : order)
                if (i >= 1 && i <= listed.size())
                    list.push_back(listed[i - 1]);
        }
    }
}

// There is no range check: venue must be 1..3 and team 1..team count.
const std::vector<TListedPlayer>& TTeamPlayerLists::List(int venue, int team) const {
    return lists_[std::size_t(venue - 1)][std::size_t(team - 1)];
}

int TTeamPlayerLists::Total(int venue) const {
    int total = 0;
    // Only listed players add to the total, so with bestOnly the other players do not count.
    for (const auto& list : lists_[std::size_t(venue - 1)])
        for (const TListedPlayer& player : list)
            total += player.count;
    return total;
}
