/*
 * Fills TTeamStatistics from the league data one game at a time, then derives totals and rankings.
 * Each count is written twice: to index 0 for all games and to the game's venue index. CountGame
 * fills the playing spans that CountCard shortens on a red card. Marks and referees are gathered
 * in the walk's own members and reach the statistics only in Finish. Finish also sums goals,
 * averages marks and ranks players, so it must run after the last game.
 */
#include "TeamPlayersWalk.h"

#include "binding/DataInterface.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <cmath>

namespace {
// The data model's limits: cards, line-up places, substitutions and missed
// penalties per side, minutes of a game.
constexpr std::uint16_t cardsLimit = 2;
constexpr std::uint16_t lineUpLimit = 4;
constexpr std::uint16_t substitutionLimit = 5;
constexpr std::uint16_t missedPenaltyLimit = 6;
constexpr std::uint16_t gameLengthLimit = 11;
// Card kinds; kind - 1 indexes the card arrays, whose index 2 counts both kinds.
constexpr int yellowCard = 1;
constexpr int redCard = 2;
// Goal kinds as given in GoalEntry::kind.
constexpr int penaltyGoal = 1;
constexpr int ownGoal = 2;
// Mark value that stands for no mark in a game.
constexpr int noMark = 65535;
// Value of the second average-rule setting that switches the rule off.
constexpr int noAverageRule = 255;
} // namespace

TTeamPlayersWalk::TTeamPlayersWalk(TTeamStatistics& statistics, const TLeagueDataExpanded& league)
    : s_(statistics), league_(league) {
    TDataInterface& data = GetDataInterface();
    lineUp_ = data.GetUpperLimit(lineUpLimit);
    substitutions_ = data.GetUpperLimit(substitutionLimit);
    missedPenalties_ = data.GetUpperLimit(missedPenaltyLimit);
    cards_ = data.GetUpperLimit(cardsLimit);
    gameLength_ = data.GetUpperLimit(gameLengthLimit);
    // Settings of the average rule. marks_ gets one empty list per player for each of the three
    // venues.
    averageGames_ = league.GetAverageMarkPlayer(1);
    averagePer_ = league.GetAverageMarkPlayer(2);
    for (auto& marks : marks_)
        marks.assign(std::size_t(s_.P), {});
}

void TTeamPlayersWalk::RecordReferee(int matchday, int game, bool home) {
    const int referee = league_.GetRefereeMatch(std::int16_t(matchday), std::int16_t(game));
    // Games without a referee are not recorded.
    if (referee == 0)
        return;
    auto found = std::find_if(referees_.begin(), referees_.end(),
                              [referee](const RefereeDays& r) { return r.referee == referee; });
    // A referee's first game adds an entry with one slot per matchday, all set to 0.
    if (found == referees_.end()) {
        referees_.push_back({referee, std::vector<int>(std::size_t(s_.L), 0)});
        found = referees_.end() - 1;
    }
    // A later game on the same matchday overwrites the slot.
    found->venues[std::size_t(matchday - 1)] = home ? 2 : 3;
}

void TTeamPlayersWalk::CountGame(int matchday, int game, int side, int venue) {
    const auto d = std::int16_t(matchday);
    const auto g = std::int16_t(game);
    const auto sd = std::int16_t(side);
    const auto day = std::size_t(matchday - 1);
    // Runs update for index 0 (all games) and for the game's venue index.
    const auto both = [venue](auto&& update) {
        update(std::size_t(0));
        update(std::size_t(venue - 1));
    };
    const auto isPlayer = [this](int p) { return p >= 1 && p <= s_.P; };

    // Line-up slots are read until the first empty one, and numbers outside 1..P are skipped
    // without ending the list. Each starter gets a start and a span from minute 1 to the game
    // length.
    for (int i = 1; i <= lineUp_; ++i) {
        const int p = league_.GetFullPlayer(d, g, sd, std::int16_t(i));
        if (p <= 0)
            break;
        if (!isPlayer(p))
            continue;
        both([&](std::size_t v) {
            ++s_.Appearances[v][std::size_t(p - 1)][0];
            s_.PlayingTime[v][std::size_t(p - 1)][day] = {1, gameLength_};
        });
    }
    // Every substitution slot is read, and one missing either player is skipped. The minute,
    // capped at the game length, ends the replaced player's span and starts the new one's. With
    // length 90 and minute 60, this gives {1, 60} and {60, 90}. The line-up loop runs first, so a
    // replaced starter's span exists before its out is overwritten.
    for (int i = 1; i <= substitutions_; ++i) {
        std::int16_t on = 0;
        std::int16_t off = 0;
        std::int16_t minute = 0;
        std::int16_t added = 0;
        league_.GetSubstitute(d, g, sd, std::int16_t(i), on, off, minute, added);
        if (!isPlayer(on) || !isPlayer(off))
            continue;
        const int m = std::min<int>(minute, gameLength_);
        both([&](std::size_t v) {
            ++s_.Appearances[v][std::size_t(on - 1)][1];
            ++s_.SubstitutionPairs[v][std::size_t(off - 1)][std::size_t(on - 1)];
            s_.PlayingTime[v][std::size_t(on - 1)][day] = {m, gameLength_};
            s_.PlayingTime[v][std::size_t(off - 1)][day].out = m;
        });
    }
    // Empty missed-penalty slots are skipped rather than ending the loop. Only the matchday flag
    // and the total are kept, with no player.
    for (int i = 1; i <= missedPenalties_; ++i) {
        if (league_.GetMissedPenaltyName(d, g, sd, std::int16_t(i)) <= 0)
            continue;
        both([&](std::size_t v) {
            s_.MissedPenaltyDays[v][day] = true;
            ++s_.MissedPenalties[v];
        });
    }
    // Assist slots, up to A, end at the first empty one.
    for (int i = 1; i <= s_.A; ++i) {
        const int p = league_.GetPasseName(d, g, sd, std::int16_t(i));
        if (p <= 0)
            break;
        if (isPlayer(p))
            both([&](std::size_t v) { ++s_.Assists[v][std::size_t(p - 1)]; });
    }
    // The matchday's card counts are reset and the yellow list is cleared per game, so a yellow
    // from an earlier game never turns into a red.
    s_.DayCards[day] = {0, 0};
    yellowCarded_.clear();
    for (int i = 1; i <= cards_; ++i) {
        const int p = league_.GetCardName(d, g, sd, std::int16_t(i));
        if (p <= 0)
            break;
        if (!isPlayer(p))
            continue;
        std::int16_t minute = 0;
        std::int16_t added = 0;
        league_.GetCardMinute(d, g, sd, std::int16_t(i), minute, added);
        int kind = league_.GetCardType(d, g, sd, std::int16_t(i));
        // A player's second yellow in the same game is counted as a red card; kinds other than
        // yellow and red are dropped.
        if (kind == yellowCard) {
            if (std::find(yellowCarded_.begin(), yellowCarded_.end(), p) != yellowCarded_.end())
                kind = redCard;
            else
                yellowCarded_.push_back(p);
        }
        if (kind == yellowCard || kind == redCard)
            CountCard(matchday, p, minute, kind, venue);
    }
}

void TTeamPlayersWalk::CountCard(int matchday, int player, int minute, int kind, int venue) {
    const auto day = std::size_t(matchday - 1);
    const auto total = std::size_t(s_.L);
    const auto p = std::size_t(player - 1);
    // Rows 0..L-1 of a player's cards are matchdays and row L holds the season totals; column k is
    // the kind and column 2 counts all cards.
    const auto k = std::size_t(kind - 1);
    for (const std::size_t v : {std::size_t(0), std::size_t(venue - 1)}) {
        auto& cards = s_.PlayerCards[v][p];
        ++cards[day][k];
        ++cards[total][k];
        ++cards[day][2];
        ++cards[total][2];
        // A red card ends the span at the card minute when that is earlier. For example, {1, 90}
        // with a red at 70 becomes {1, 70}; a later minute leaves the span unchanged.
        if (kind == redCard) {
            TTeamStatistics::PlayingSpan& span = s_.PlayingTime[v][p][day];
            if (span.out > minute)
                span.out = minute;
        }
    }
    // Matchday and team totals keep yellow and red only, with no combined count.
    ++s_.DayCards[day][k];
    ++s_.CardTotals[0][k];
    ++s_.CardTotals[std::size_t(venue - 1)][k];
}

void TTeamPlayersWalk::CountScorers(int matchday, const GoalEntry& team, const GoalEntry& opponent,
                                    int venue) {
    const auto day = std::size_t(matchday - 1);
    const auto both = {std::size_t(0), std::size_t(venue - 1)};
    // An entry counts only with a minute above 0 and a player number in 1..P.
    const auto listed = [this](const GoalEntry& entry) {
        return entry.minute > 0 && entry.player >= 1 && entry.player <= s_.P;
    };
    // An opponent's penalty goal counts as a penalty the team conceded.
    if (listed(opponent) && opponent.kind == penaltyGoal)
        for (const std::size_t v : both)
            ++s_.PenaltiesConceded[v];
    // Own goals in the team's entry are credited to no player.
    if (!listed(team) || team.kind == ownGoal)
        return;
    const auto player = std::size_t(team.player - 1);
    const int position = s_.PlayerPositions[player];
    for (const std::size_t v : both) {
        if (position >= 1 && position <= 4)
            ++s_.GoalsByPosition[v][std::size_t(position - 1)];
        // Each goal is kept with its minute and kind under its matchday; Finish counts these lists
        // for the totals.
        s_.PlayerGoals[v][player][day].push_back({team.minute, team.kind});
        if (team.kind == penaltyGoal) {
            ++s_.PenaltyGoals[v];
            ++s_.PlayerPenaltyGoals[v][player][day];
        }
    }
}

void TTeamPlayersWalk::CountMarks(int matchday, int game, int side, int venue) {
    const int entry = league_.GetMarkPlayer(2);
    // A setting of 0 or less means the league keeps no marks, so none are collected.
    if (entry <= 0)
        return;
    const int scale = league_.GetMarkPlayer(1);
    const auto d = std::int16_t(matchday);
    const auto g = std::int16_t(game);
    const auto sd = std::int16_t(side);
    const auto take = [&](int p, int mark) {
        if (p < 1 || p > s_.P || mark == noMark || mark < 0)
            return;
        // With entry above 1 the mark is rescaled to scale * mark / (entry - 1); for example,
        // scale 10, entry 5 and mark 2 give 5. Otherwise the raw mark is kept.
        const double value = entry > 1 ? double(scale) * mark / (entry - 1) : double(mark);
        marks_[0][std::size_t(p - 1)].push_back(value);
        marks_[std::size_t(venue - 1)][std::size_t(p - 1)].push_back(value);
    };
    // Starters' marks are in slots 1..lineUp_. Substitutes' marks follow at lineUp_ + i and are
    // read only for slots that name a replaced player.
    for (int i = 1; i <= lineUp_; ++i)
        take(league_.GetFullPlayer(d, g, sd, std::int16_t(i)),
             league_.GetMarkPlayerMatch(d, g, sd, std::int16_t(i)));
    for (int i = 1; i <= substitutions_; ++i) {
        std::int16_t on = 0;
        std::int16_t off = 0;
        std::int16_t minute = 0;
        std::int16_t added = 0;
        league_.GetSubstitute(d, g, sd, std::int16_t(i), on, off, minute, added);
        if (off != 0)
            take(on, league_.GetMarkPlayerMatch(d, g, sd, std::int16_t(lineUp_ + i)));
    }
}

void TTeamPlayersWalk::AverageMarks(const TTeamStatistics::ByVenue<int>& gameCounts) {
    // The rule is on only when both settings are nonzero and the second is not the off value.
    const bool rule = averageGames_ != 0 && averagePer_ != noAverageRule && averagePer_ != 0;
    for (std::size_t v = 0; v < 3; ++v) {
        const int games = gameCounts[v];
        // For example, marks in 2 games of 3 with 10 games played give ceil(6.67) = 7 needed.
        const int needed =
            rule ? int(std::ceil(double(averageGames_) * games / double(averagePer_))) : 0;
        for (std::size_t p = 0; p < std::size_t(s_.P); ++p) {
            const std::vector<double>& marks = marks_[v][p];
            const int count = int(marks.size());
            // When games ≤ averageGames_, a player needs a mark in every game; otherwise at least
            // needed. Without the rule any mark qualifies and the stored value is the sum, not the
            // mean. Players who do not qualify get -1.
            const bool qualifies =
                count > 0 && (!rule || (games <= averageGames_ ? count == games : count >= needed));
            if (!qualifies) {
                s_.PlayerMarks[v][p] = -1.0;
                continue;
            }
            s_.HasPlayerMarks[v] = true;
            double sum = 0.0;
            for (double mark : marks)
                sum += mark;
            s_.PlayerMarks[v][p] = rule ? sum / count : sum;
        }
    }
}

// A stable ranking, greater values first, whose runs of equal values are put
// into name order unless the run reaches the last rank.
void TTeamPlayersWalk::Rank(std::vector<int>& order, const std::vector<double>& values) const {
    // order holds player numbers, and the stable sort keeps number order among equal values before
    // the name pass.
    std::stable_sort(order.begin(), order.end(), [&values](int a, int b) {
        return values[std::size_t(a - 1)] > values[std::size_t(b - 1)];
    });
    const auto value = [&](std::size_t rank) { return values[std::size_t(order[rank] - 1)]; };
    std::size_t start = 0;
    while (start < order.size()) {
        std::size_t end = start + 1;
        while (end < order.size() && value(end) == value(start))
            ++end;
        // For example, with values 5, 3, 3 for players 1..3, the run of 3s reaches the last rank,
        // so players 2 and 3 stay in number order. With 5, 5, 3, players 1 and 2 are put into name
        // order.
        if (end - start >= 2 && end < order.size()) {
            std::stable_sort(order.begin() + std::ptrdiff_t(start),
                             order.begin() + std::ptrdiff_t(end), [this](int a, int b) {
                                 return AccentInsensitiveGreater(
                                     s_.PlayerNames[std::size_t(b - 1)],
                                     s_.PlayerNames[std::size_t(a - 1)]);
                             });
        }
        start = end;
    }
}

void TTeamPlayersWalk::Finish(const TTeamStatistics::ByVenue<int>& gameCounts) {
    const auto players = std::size_t(s_.P);
    for (std::size_t v = 0; v < 3; ++v) {
        // A player counts as used with at least one start or one appearance as substitute.
        s_.PlayersUsed[v] =
            int(std::count_if(s_.Appearances[v].begin(), s_.Appearances[v].end(),
                              [](const std::array<int, 2>& a) { return a[0] > 0 || a[1] > 0; }));
        for (std::size_t p = 0; p < players; ++p) {
            int goals = 0;
            int penalties = 0;
            // Goal and penalty totals are summed over all L matchdays.
            for (std::size_t d = 0; d < std::size_t(s_.L); ++d) {
                goals += int(s_.PlayerGoals[v][p][d].size());
                penalties += s_.PlayerPenaltyGoals[v][p][d];
            }
            s_.PlayerGoalTotals[v][p] = goals;
            s_.PlayerPenaltyTotals[v][p] = penalties;
        }
    }
    // Marks are averaged before ranking, because MarkOrder ranks PlayerMarks.
    AverageMarks(gameCounts);
    const auto asReal = [](const std::vector<int>& values) {
        return std::vector<double>(values.begin(), values.end());
    };
    for (std::size_t v = 0; v < 3; ++v) {
        Rank(s_.MarkOrder[v], s_.PlayerMarks[v]);
        Rank(s_.AssistOrder[v], asReal(s_.Assists[v]));
        Rank(s_.GoalOrder[v], asReal(s_.PlayerGoalTotals[v]));
        Rank(s_.PenaltyOrder[v], asReal(s_.PlayerPenaltyTotals[v]));
        // Card rankings per kind (0 yellow, 1 red, 2 all) use the season row L.
        for (std::size_t k = 0; k < 3; ++k) {
            std::vector<double> cards(players);
            for (std::size_t p = 0; p < players; ++p)
                cards[p] = s_.PlayerCards[v][p][std::size_t(s_.L)][k];
            Rank(s_.CardOrder[v][k], cards);
        }
    }
    // Each referee's slots become a game count, a home/away split, and the matchdays with their
    // venues in matchday order.
    for (const RefereeDays& days : referees_) {
        TTeamStatistics::Referee referee;
        league_.GetRefereeName(std::uint8_t(days.referee), referee.name);
        for (std::size_t d = 0; d < days.venues.size(); ++d) {
            const int venue = days.venues[d];
            if (venue == 0)
                continue;
            ++referee.games;
            ++(venue == 2 ? referee.homeGames : referee.awayGames);
            referee.matchdays.push_back(int(d + 1));
            referee.venues.push_back(venue);
        }
        s_.Referees.push_back(std::move(referee));
    }
}
