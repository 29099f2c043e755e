/*
 * Writes the HTML form of the player goals page as a series of tables: the total with its split by
 * half, the goals by kind, one row per matchday with team cells, counts per kind and a total, and
 * the goals per period. The class names are registered first, in the order of goalsClasses, and
 * cls and kindCls pick them by their position in that list. Totals, kinds and periods come from
 * one CountGoalPeriods call for the current slot. The matchday rows instead count GoalsOf for each
 * day.
 */
#include "PlayerGoalsPage.h"
#include "StatistiquesJoueur.h"

#include <string>

namespace {
constexpr int numberText = 6405;
constexpr int firstHalfText = 6406;
constexpr int secondHalfText = 6407;
constexpr int firstHalfOnlyText = 6408;
constexpr int secondHalfOnlyText = 6410;
constexpr int typesText = 6404;
constexpr int perMatchdayText = 6400;
constexpr int perPeriodText = 6412;
constexpr int extraTimeText = 6415;
constexpr int totalText = 6416;
constexpr int kindTexts[] = {29001, 29002, 29000};
constexpr const char* goalsClasses[] = {
    "clsGoalsTotalTitle",
    "clsGoalsTotalText",
    "clsGoalsHalfTime1stTitle",
    "clsGoalsHalfTime1stText",
    "clsGoalsHalfTime2ndTitle",
    "clsGoalsHalfTime2ndText",
    "clsGoalsTypeTitle",
    "clsGoalsTypeCaption",
    "clsGoalsTypeValue",
    "clsGoalsGamesTitle",
    "clsGoalsGamesDayTitle",
    "clsGoalsGamesTeamHomeTitle",
    "clsGoalsGamesTeamAwayTitle",
    "clsGoalsGamesType%dTitle",
    "clsGoalsGamesTypeOtherTitle",
    "clsGoalsGamesTypeTotalTitle",
    "clsGoalsGamesDay",
    "clsGoalsGamesTeamHomeSelect",
    "clsGoalsGamesTeamHomeOpponent",
    "clsGoalsGamesTeamAwaySelect",
    "clsGoalsGamesTeamAwayOpponent",
    "clsGoalsGamesType%d",
    "clsGoalsGamesTypeOther",
    "clsGoalsGamesTypeTotal",
    "clsGoalsDistributionTitle",
    "clsGoalsDistributionPeriod",
    "clsGoalsDistributionValue",
};
// The two classes formatted with a goal kind.
constexpr int kindTitleClass = 13;
constexpr int kindClass = 21;
} // namespace

void TPlayerGoalsPage::WriteHTML() {
    TStatistiquesJoueur& w = Window();
    for (const char* name : goalsClasses)
        w.AddHTMLClass(name);
    const auto cls = [&w](int position) { return w.HTMLClass(std::size_t(position)); };
    // The kind's class name of position 13 or 21 with the kind number.
    const auto kindCls = [&cls](int position, int kind) {
        std::string name = cls(position);
        // The first %d becomes the kind, so position 13 with kind 2 names clsGoalsGamesType2Title.
        name.replace(name.find("%d"), 2, std::to_string(kind));
        return name;
    };
    const auto text = [&w](int id) { return w.EncodeHTML(w.Text(id)); };
    const TPlayerSeason::GoalPeriods counts = w.Season().CountGoalPeriods(1, w.CurrentSlot());
    // This is 0 for a goalkeeper and 1 otherwise; added to a text id, it picks the next id for
    // other players, as Sentence does on the painted page.
    const int keeper = w.IsGoalkeeper() ? 0 : 1;
    const int second = counts.total - counts.firstHalf;
    std::string total = std::to_string(counts.total);
    // When every goal fell in one half, that half's sentence follows the total instead of a split;
    // with 4 goals all in the first half, second is 0.
    if (second == 0)
        total += " (" + text(firstHalfOnlyText + keeper) + ")";
    else if (counts.firstHalf == 0)
        total += " (" + text(secondHalfOnlyText + keeper) + ")";
    std::string html = w.TableTag() + "<tr><td " + cls(0) + ">" + text(numberText) + "</td><td " +
                       cls(1) + ">&nbsp;" + total + "</td></tr>";
    // Separate half rows appear only when both halves have goals.
    if (counts.firstHalf != 0 && second != 0)
        html += "<tr><td " + cls(2) + ">" + text(firstHalfText) + "</td><td " + cls(3) + ">&nbsp;" +
                std::to_string(counts.firstHalf) + "</td></tr><tr><td " + cls(4) + ">" +
                text(secondHalfText) + "</td><td " + cls(5) + ">&nbsp;" + std::to_string(second) +
                "</td></tr>";
    html += "</table>" + w.ParagraphBreak() + w.TableTag() + "<tr><td " + cls(6) +
            " colspan=\"2\">" + text(typesText) + "</td></tr>";
    // Index 0 is penalty, 1 own goal and 2 other, as in counts.kinds and kindTexts.
    for (std::size_t i = 0; i < 3; ++i)
        html += "<tr><td " + cls(7) + ">&nbsp;" + text(kindTexts[i]) + "</td><td " + cls(8) +
                ">&nbsp;" + std::to_string(counts.kinds[i]) + "</td></tr>";
    html += "</table>" + w.ParagraphBreak() + w.TableTag() + "<tr><td " + cls(9) + ">" +
            text(perMatchdayText + keeper) + "</td></tr></table>";

    html += w.TableTag() + "<tr><td " + cls(10) + ">&nbsp;</td><td " + cls(11) +
            ">&nbsp;</td><td " + cls(12) + ">&nbsp;</td>";
    html += "<td " + kindCls(kindTitleClass, 1) + ">&nbsp;" + text(kindTexts[0]) + "&nbsp;</td>";
    html += "<td " + kindCls(kindTitleClass, 2) + ">&nbsp;" + text(kindTexts[1]) + "&nbsp;</td>";
    html += "<td " + cls(14) + ">&nbsp;" + text(kindTexts[2]) + "&nbsp;</td><td " + cls(15) +
            ">&nbsp;" + text(totalText) + "&nbsp;</td></tr>";
    // Rows run from matchday 1 to the season's last day, one per matchday even when no goal was
    // scored.
    for (int d = 1; d <= w.Season().LastDay(); ++d) {
        int kinds[3] = {0, 0, 0};
        // Goals of any other kind are left out of these three columns and of the row's total.
        for (const TPlayerSeason::Event& goal : GoalsOf(d))
            if (goal.kind == TPlayerSeason::PenaltyGoal)
                ++kinds[0];
            else if (goal.kind == TPlayerSeason::OwnGoal)
                ++kinds[1];
            else if (goal.kind == TPlayerSeason::OrdinaryGoal)
                ++kinds[2];
        // TeamCells takes the four class positions of the home and away cells.
        html += "<tr><td " + cls(16) + ">&nbsp;" + w.EncodeHTML(w.MatchdayLabel(d)) + "</td>" +
                w.TeamCells(d, 17, 18, 19, 20) + "<td " + kindCls(kindClass, 1) + ">&nbsp;" +
                std::to_string(kinds[0]) + "</td><td " + kindCls(kindClass, 2) + ">&nbsp;" +
                std::to_string(kinds[1]) + "</td><td " + cls(22) + ">&nbsp;" +
                std::to_string(kinds[2]) + "</td><td " + cls(23) + ">&nbsp;" +
                std::to_string(kinds[0] + kinds[1] + kinds[2]) + "</td></tr>";
    }
    html += "</table>" + w.ParagraphBreak() + w.TableTag() + "<tr><td " + cls(24) + ">" +
            text(perPeriodText) + "</td></tr></table>" + w.TableTag();
    const int length = w.Season().GetLimits().gameLength;
    for (int k = 1; k <= counts.periodCount; ++k) {
        // Periods 1 to 6 split the game length into sixths: with a length of 90, k 1 gives 1 - 15
        // and k 6 gives 76 - 90; any later period is extra time.
        const std::string period = k <= 6 ? std::to_string((k - 1) * length / 6 + 1) + " - " +
                                                std::to_string(length * k / 6)
                                          : text(extraTimeText);
        html += "<tr><td " + cls(25) + ">&nbsp;" + period + "</td><td " + cls(26) + ">&nbsp;" +
                std::to_string(counts.periods[std::size_t(k - 1)]) + "</td></tr>";
    }
    html += "</table>";
    // The whole page goes out in one WriteOutput call.
    w.WriteOutput(html);
}
