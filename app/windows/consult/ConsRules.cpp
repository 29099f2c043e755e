/*
 * Pure rules the consultation window applies to a matchday: which matchday closes the first leg,
 * which statistics bin a goal falls in, which team is exempt, and how games, goals and cards are
 * ordered. Each function works only on its arguments. The lists it reorders or fills belong to the
 * caller, and the callbacks of OrderGames are asked about the game numbers stored in order.
 */
#include "ConsRules.h"

#include <algorithm>

namespace consrules {

int FirstLegHalf(int calendarDays) {
    int half = calendarDays / 2;
    // Only an odd calendar with at least two matchdays loses one: 39 gives 19 and then 18, while 1
    // gives 0 and stays 0.
    if (calendarDays % 2 == 1 && half > 0)
        --half;
    return half;
}

int GoalBin(int minute, int added, int gameLength) {
    // A 90-minute game gives periods of 15: minute 15 falls in bin 1, minute 16 in bin 2 and
    // minute 90 in bin 6. A length under 6 gives period 0, so every goal lands in bin 0.
    const int period = gameLength / 6;
    if (period <= 0 || minute < 1 || minute > 6 * period)
        return 0;
    if (added == 0)
        return (minute - 1) / period + 1;
    // With added minutes only the minute decides: 45 in a 90-minute game is first-half added time,
    // any other minute bin 8. The range check above still applies first.
    return minute == gameLength / 2 ? 7 : 8;
}

int ExemptTeam(int teamCount, const std::vector<std::pair<int, int>>& games) {
    for (int team = 1; team <= teamCount; ++team) {
        const bool plays = std::any_of(games.begin(), games.end(), [team](const auto& game) {
            return game.first == team || game.second == team;
        });
        if (!plays)
            return team;
    }
    return 0;
}

void OrderGames(std::vector<int>& order, const std::function<bool(int)>& scored,
                const std::function<long long(int)>& day,
                const std::function<bool(int)>& withdrawn) {
    // Position 0 is unused, so count is the number of games. With fewer than two games no pass
    // runs.
    const int count = static_cast<int>(order.size()) - 1;
    auto at = [&order](int k) -> int& { return order[std::size_t(k)]; };
    for (int pass = 1; pass < count; ++pass)
        for (int k = 1; k <= count - pass; ++k)
            if (!scored(at(k)))
                std::swap(at(k), at(k + 1));
    // This pass swaps only on a strictly earlier day, so it keeps the previous order among games
    // of one day. The result is that unscored games end last within their own day.
    for (int pass = 1; pass < count; ++pass)
        for (int k = 1; k <= count - pass; ++k)
            if (day(at(k + 1)) < day(at(k)))
                std::swap(at(k), at(k + 1));
    std::stable_partition(order.begin() + 1, order.end(),
                          [&withdrawn](int game) { return !withdrawn(game); });
}

void OrderGoals(std::vector<TConsGoal>& goals) {
    std::stable_sort(goals.begin(), goals.end(),
                     [](const TConsGoal& a, const TConsGoal& b) { return a.minute < b.minute; });
    std::vector<TConsGoal> grouped;
    std::vector<bool> written(goals.size(), false);
    for (std::size_t first = 0; first < goals.size(); ++first) {
        if (written[first])
            continue;
        // Each goal not yet written opens a group of all later goals by the same scorer: A 10, B
        // 20, A 30 becomes A 10, A 30, B 20.
        for (std::size_t n = first; n < goals.size(); ++n)
            if (!written[n] && goals[n].scorer == goals[first].scorer) {
                grouped.push_back(goals[n]);
                written[n] = true;
            }
    }
    goals = std::move(grouped);
}

void AddCard(std::vector<TConsCard>& yellow, std::vector<TConsCard>& red, const TConsCard& card,
             int kind, int& yellowCount, int& redCount) {
    TConsCard entry = card;
    if (kind == TConsData::Yellow) {
        const bool second =
            std::any_of(yellow.begin(), yellow.end(), [&card](const TConsCard& earlier) {
                return earlier.player == card.player;
            });
        // A second yellow adds a red entry with flag false, which tells it apart from a straight
        // red. The yellow entry has flag true only for a first yellow, and the yellow-card view
        // relies on that to list first yellows alone. Kinds other than Yellow and Red add nothing.
        if (second) {
            ++redCount;
            entry.flag = false;
            red.push_back(entry);
        } else {
            ++yellowCount;
        }
        entry.flag = !second;
        yellow.push_back(entry);
    } else if (kind == TConsData::Red) {
        ++redCount;
        entry.flag = true;
        red.push_back(entry);
    }
}

void OrderCards(std::vector<TConsCard>& cards) {
    // Exchange passes: a card without a minute is never passed, so cards are
    // ordered only between such cards.
    const std::size_t count = cards.size();
    for (std::size_t pass = 1; pass < count; ++pass)
        for (std::size_t k = 0; k + pass < count; ++k) {
            const TConsCard& next = cards[k + 1];
            const TConsCard& card = cards[k];
            if (next.minute > 0 && (next.minute < card.minute ||
                                    (next.minute == card.minute && next.added < card.added)))
                std::swap(cards[k], cards[k + 1]);
        }
}

} // namespace consrules
