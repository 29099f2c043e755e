/*
 * Tallies, for each referee, games, cards by colour and penalties over the league's matchdays up
 * to a given day, and orders referees for display. Compute first reads referee names up to the
 * first empty one, then walks every game and credits the referee named for it. AverageOf divides a
 * tally by that referee's games. RowOrder sorts referees by name and then, unless only
 * alphabetical order is asked for, by a tally or an average, largest first.
 */
#include "RefereeSeverity.h"

#include "binding/DataInterface.h"
#include "windows/table/LeagueDataExpanded.h"

#include "binding/Language.h"

#include <QString>

#include <algorithm>
#include <set>

namespace {
constexpr std::uint16_t cardLimit = 2;
constexpr std::uint16_t missedPenaltyLimit = 6;
constexpr std::uint16_t goalLimit = 9;
constexpr std::uint16_t refereeLimit = 17;
constexpr int yellowCard = 1;
constexpr int redCard = 2;
constexpr int penaltyGoal = 1;

std::size_t at(int index) {
    return std::size_t(index);
}
} // namespace

void TRefereeSeverity::Compute(const TLeagueDataExpanded& league, int lastDay) {
    const TDataInterface& data = GetDataInterface();
    names_.clear();
    // Names end at the first empty one, so referees listed after it are not counted.
    const int limit = data.GetUpperLimit(refereeLimit);
    for (int referee = 1; referee <= limit; ++referee) {
        std::string name;
        league.GetRefereeName(std::uint8_t(referee), name);
        if (name.empty())
            break;
        names_.push_back(name);
    }
    // Reset on each call, so a second Compute replaces the earlier tallies.
    values_.assign(names_.size(), Values{});
    const int cards = data.GetUpperLimit(cardLimit);
    const int goals = data.GetUpperLimit(goalLimit);
    const int missed = data.GetUpperLimit(missedPenaltyLimit);
    for (int day = 1; day <= lastDay; ++day)
        for (int game = 1; game <= league.GetNumberGames(); ++game) {
            const auto d = std::int16_t(day);
            const auto g = std::int16_t(game);
            const int referee = league.GetRefereeMatch(d, g);
            // Games whose referee is unset or beyond the names read are left out.
            if (referee < 1 || referee > Count())
                continue;
            Values& v = values_[at(referee - 1)];
            // Tallies are indexed by their 1-based value kind, hence the - 1.
            ++v[Games - 1];
            // Each scan ends at the first rank where neither side has one.
            std::set<int> booked[2];
            for (int k = 1; k <= cards; ++k) {
                bool any = false;
                for (int side = 1; side <= 2; ++side) {
                    const auto s = std::int16_t(side);
                    const int player = league.GetCardName(d, g, s, std::int16_t(k));
                    if (player == 0)
                        continue;
                    any = true;
                    int colour = league.GetCardType(d, g, s, std::int16_t(k));
                    // Only yellows enter booked, one set per side, so a player's second yellow in
                    // a game is counted as red.
                    if (colour == yellowCard && !booked[side - 1].insert(player).second)
                        colour = redCard;
                    // Cards counts every card, whatever its colour.
                    ++v[Cards - 1];
                    if (colour == yellowCard)
                        ++v[Yellow - 1];
                    else if (colour == redCard)
                        ++v[Red - 1];
                }
                if (!any)
                    break;
            }
            for (int k = 1; k <= goals; ++k) {
                bool any = false;
                for (std::int16_t side = 1; side <= 2; ++side)
                    if (league.GetScorerName(d, g, side, std::int16_t(k)) != 0) {
                        any = true;
                        // Adds 1 for each goal of the penalty type, on either side.
                        v[Penalties - 1] +=
                            league.GetScorerType(d, g, side, std::int16_t(k)) == penaltyGoal;
                    }
                if (!any)
                    break;
            }
            for (int k = 1; k <= missed; ++k) {
                bool any = false;
                for (std::int16_t side = 1; side <= 2; ++side)
                    if (league.GetMissedPenaltyName(d, g, side, std::int16_t(k)) != 0) {
                        any = true;
                        // Missed penalties add to the same tally, so Penalties counts every
                        // penalty recorded as scored or missed.
                        ++v[Penalties - 1];
                    }
                if (!any)
                    break;
            }
        }
}

double TRefereeSeverity::AverageOf(int referee, int value) const {
    const int games = ValueOf(referee, Games);
    // A referee without games averages 0; for example, 9 cards in 4 games give 2.25.
    return games == 0 ? 0.0 : double(ValueOf(referee, value)) / games;
}

std::vector<int> TRefereeSeverity::RowOrder(int orderingValue, bool sorted, bool average) const {
    std::vector<int> order(names_.size());
    for (std::size_t n = 0; n < order.size(); ++n)
        order[n] = int(n) + 1;
    // The first key is the name, compared case-insensitively after conversion to wide text.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return TLanguage::AnsiToWide(Name(a)).compare(TLanguage::AnsiToWide(Name(b)),
                                                      Qt::CaseInsensitive) < 0;
    });
    if (sorted)
        return order;
    const auto key = [&](int referee) {
        return average ? AverageOf(referee, orderingValue)
                       : double(ValueOf(referee, orderingValue));
    };
    // The sort is stable, so referees with equal values keep their alphabetical order.
    std::stable_sort(order.begin(), order.end(), [&key](int a, int b) { return key(a) > key(b); });
    return order;
}
