/*
 * Finds the games whose calendar or result breaks the league's rules, and words them for the user.
 * FindBreaches goes matchday by matchday in two passes: first it counts how often each team
 * appears that day, then it gives each game at most one breach. A team against itself comes first,
 * then a team playing twice, then a score past the limit. BreachText turns the list into lines
 * filled from the language texts.
 */
#include "LeagueBreaches.h"

#include <FormatText.h>
#include <LangMgr.h>
#include <ListedItems.h>

namespace leaguerules {
namespace {

// Every table keeps the placeholders of these texts in this order.
constexpr int teamTwiceText = 63790;
constexpr int againstItselfText = 63791;
constexpr int scoreBeyondLimitText = 63792;
constexpr int moreBreachesText = 63795;

} // namespace

std::vector<Breach> FindBreaches(const LeagueView& league) {
    std::vector<Breach> breaches;
    const auto isTeam = [&league](int team) { return team >= 1 && team <= league.teams; };
    for (int day = 1; day <= league.days; ++day) {
        // Index 0 stays unused, so team numbers index directly; the counts restart for each
        // matchday.
        std::vector<int> seen(std::size_t(league.teams) + 1, 0);
        for (int game = 1; game <= league.games; ++game) {
            const auto [home, away] = league.calendar(day, game);
            // A team against itself is counted twice here, so its other games that day are caught
            // as TeamTwice.
            for (const int team : {home, away})
                if (isTeam(team))
                    ++seen[std::size_t(team)];
        }
        for (int game = 1; game <= league.games; ++game) {
            const auto [home, away] = league.calendar(day, game);
            // This is checked before TeamTwice, because its count of 2 would otherwise name it as
            // playing twice.
            if (home == away && isTeam(home)) {
                breaches.push_back({day, game, BreachKind::AgainstItself, home});
                continue;
            }
            // Every game of a team seen more than once is named, the home side first. With team 4
            // in games 1 and 3, both get TeamTwice naming 4.
            const int twice = isTeam(home) && seen[std::size_t(home)] > 1   ? home
                              : isTeam(away) && seen[std::size_t(away)] > 1 ? away
                                                                            : 0;
            if (twice) {
                breaches.push_back({day, game, BreachKind::TeamTwice, twice});
                continue;
            }
            // Scores are checked only for games that pass the calendar's rule. With highestScore
            // 9, a result of 10-2 is a breach.
            const std::optional<std::pair<int, int>> goals = league.result(day, game);
            if (goals &&
                (goals->first > league.highestScore || goals->second > league.highestScore))
                breaches.push_back(
                    {day, game, BreachKind::ScoreBeyondLimit, 0, goals->first, goals->second});
        }
    }
    return breaches;
}

QString BreachText(const TLangMgr& texts, const QString& heading,
                   const std::vector<Breach>& breaches, const LeagueView& league,
                   const QString& file, int shown) {
    QStringList lines;
    for (const Breach& breach : breaches) {
        const QString day = QString::number(breach.day);
        const QString game = QString::number(breach.game);
        switch (breach.kind) {
        case BreachKind::TeamTwice:
        case BreachKind::AgainstItself:
            // Both calendar texts take the same placeholders: day, game, file and team name.
            lines << FormatText(texts.GetString(breach.kind == BreachKind::TeamTwice
                                                    ? teamTwiceText
                                                    : againstItselfText),
                                {day, game, file, league.teamName(breach.team)});
            break;
        // The score text also takes both goal counts and the league's limit.
        case BreachKind::ScoreBeyondLimit:
            lines << FormatText(texts.GetString(scoreBeyondLimitText),
                                {day, game, file, QString::number(breach.homeGoals),
                                 QString::number(breach.awayGoals),
                                 QString::number(league.highestScore)});
            break;
        }
    }
    // The lines beyond `shown`, which defaults to 12, are left to the text for more.
    return ListedItems(heading, lines, texts.GetString(moreBreachesText), shown);
}

} // namespace leaguerules
