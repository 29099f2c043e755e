/*
 * Writes the player's matches page as HTML after registering its classes. A three-row summary
 * gives games and minutes in all, as starter and as substitute. If he played any minute, a second
 * table follows with one row per matchday: the teams, minutes played, on and off, the minutes of
 * his goals, a goalkeeper's conceded goals and his yellow and red cards. Every class index used
 * here is a position in matchesClasses, in registration order.
 */
#include "PlayerMatchesPage.h"
#include "StatistiquesJoueur.h"

#include <string>

namespace {
constexpr int gamesText = 6300;
constexpr int starterText = 6209;
constexpr int substituteText = 6210;
constexpr int noneText = 6219;
constexpr const char* matchesClasses[] = {
    "clsGamesPlayedTitle",
    "clsGamesPlayedNone",
    "clsGamesPlayedTime",
    "clsGamesPlayedValue",
    "clsTitularTitle",
    "clsTitularNone",
    "clsTitularTime",
    "clsTitularValue",
    "clsSubstituteTitle",
    "clsSubstituteNone",
    "clsSubstituteTime",
    "clsSubstituteValue",
    "clsDay",
    "clsTeamHomeSelect",
    "clsTeamHomeOpponent",
    "clsTeamAwaySelect",
    "clsTeamAwayOpponent",
    "clsPlayedTimeNone",
    "clsTimeBegin",
    "clsTimeEnd",
    "clsPlayedTimeFull",
    "clsGoalsScored",
    "clsGoalsConceived",
    "clsCardYellow",
    "clsCardRed",
};
// Each value is the position of its name in matchesClasses, so the array order and these numbers
// must change together.
enum Class {
    DayClass = 12,
    HomeOwn = 13,
    HomeOpponent = 14,
    AwayOwn = 15,
    AwayOpponent = 16,
    TimeNone = 17,
    TimeBegin = 18,
    TimeEnd = 19,
    TimeFull = 20,
    GoalsScored = 21,
    GoalsConceded = 22,
    YellowCards = 23,
    RedCards = 24,
};
} // namespace

void TPlayerMatchesPage::WriteHTML() {
    TStatistiquesJoueur& w = Window();
    for (const char* name : matchesClasses)
        w.AddHTMLClass(name);
    const auto cls = [&w](int position) { return w.HTMLClass(std::size_t(position)); };
    const auto cell = [&](int position, const std::string& text) {
        return "<td " + cls(position) + ">&nbsp;" + text + "</td>";
    };
    const TPlayerSeason& season = w.Season();
    const auto totals = season.CountPlayedMinutes(1, w.CurrentSlot());
    const int labels[] = {gamesText, starterText, substituteText};
    const int counts[] = {totals.starterGames + totals.substituteGames, totals.starterGames,
                          totals.substituteGames};
    const QString minutes[] = {MinutesText(totals.Total(), true),
                               MinutesText(totals.starterMinutes, false),
                               MinutesText(totals.substituteMinutes, false)};
    std::string html = w.TableTag();
    for (int n = 0; n < 3; ++n) {
        // Each summary row uses four consecutive classes: title at 4n, none at +1, time at +2,
        // value at +3; the starter row therefore starts at class 4.
        const int title = 4 * n;
        html += "<tr><td " + cls(title) + ">" + w.EncodeHTML(w.Text(labels[n])) + "</td>";
        // A row without games writes the none text and an empty time cell, so every row keeps
        // three cells.
        if (counts[n] != 0)
            html += cell(title + 3, std::to_string(counts[n])) +
                    cell(title + 2, w.EncodeHTML(minutes[n]));
        else
            html += cell(title + 1, w.EncodeHTML(w.Text(noneText))) + cell(title + 2, "");
        html += "</tr>";
    }
    html += "</table>";
    if (totals.Total() != 0) {
        const TPlayerSeason::Limits& limits = season.GetLimits();
        // Joins the minutes of events of the given kind with commas; kind 0 takes every event, so
        // minutes 12 and 80 give "12, 80".
        const auto minuteList = [](const std::vector<TPlayerSeason::Event>& events, int kind) {
            std::string list;
            for (const TPlayerSeason::Event& event : events)
                if (kind == 0 || event.kind == kind)
                    list += (list.empty() ? "" : ", ") + std::to_string(event.minute);
            return list;
        };
        html += w.ParagraphBreak() + w.TableTag();
        for (int d = 1; d <= season.LastDay(); ++d) {
            const TPlayerSeason::Day& day = w.Shown().days[std::size_t(d)];
            html += "<tr><td " + cls(DayClass) + ">" + w.EncodeHTML(w.MatchdayLabel(d)) + "</td>";
            // A matchday without an opponent keeps only its label cell.
            if (!w.FixtureOf(d).noOpponent) {
                html += w.TeamCells(d, HomeOwn, HomeOpponent, AwayOwn, AwayOpponent);
                const int played = TPlayerSeason::MinutesOnPitch(day);
                // The full-time class is used only when he played exactly the game length. An
                // appearance with no minutes writes 0, and a day without appearance leaves the
                // cell empty.
                if (day.Appearance(limits) && played != 0)
                    html += cell(played == limits.gameLength ? TimeFull : TimeNone,
                                 std::to_string(played)) +
                            cell(TimeBegin, std::to_string(day.on)) +
                            cell(TimeEnd, std::to_string(day.off));
                else
                    html += cell(TimeNone, day.Appearance(limits) ? "0" : "") +
                            cell(TimeBegin, "") + cell(TimeEnd, "");
                html += cell(GoalsScored, minuteList(day.goals, 0));
                if (w.IsGoalkeeper())
                    html += cell(GoalsConceded, minuteList(day.conceded, 0));
                std::vector<TPlayerSeason::Event> cards;
                // A card with minute 0 is an unused slot and is dropped before the yellow and red
                // lists are built.
                for (const TPlayerSeason::Event& card : day.cards)
                    if (card.minute != 0)
                        cards.push_back({card.minute, card.kind});
                html += cell(YellowCards, minuteList(cards, TPlayerSeason::YellowCard)) +
                        cell(RedCards, minuteList(cards, TPlayerSeason::RedCard));
            }
            html += "</tr>";
        }
        html += "</table>";
    }
    w.WriteOutput(html);
}
