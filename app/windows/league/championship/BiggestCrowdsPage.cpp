/*
 * Presents Stats().TopCrowds both as a chart and as an HTML table, in stored order, skipping
 * entries with a crowd of 0. Each shown entry gives the crowd, the two teams and the matchday.
 */
#include "BiggestCrowdsPage.h"

#include "binding/Language.h"
#include "ChampionshipChart.h"
#include "StatistiquesChampionnat.h"

void TBiggestCrowdsPage::Paint(TCanvas& canvas, int&, int& y) {
    TStatistiquesChampionnat& w = Window();
    std::vector<TChaine> labels;
    TChartValues values;
    for (const auto& entry : Stats().TopCrowds) {
        if (entry.crowd == 0)
            continue;
        // The label reads "home - away (ordinal matchday)".
        labels.push_back(
            {QStringLiteral("%1 (%2)").arg(w.TeamName(entry.home) + QStringLiteral(" - ") +
                                               w.TeamName(entry.away),
                                           w.MatchdayOrdinal(entry.matchday)),
             {},
             0,
             0});
        values.push_back(entry.crowd);
    }
    TChampionshipChartSetUp setUp;
    // Extremes are not highlighted, and the scale uses the TenthUpTo10000 step.
    setUp.highlightExtremes = false;
    setUp.step = TChampionshipChartSetUp::Step::TenthUpTo10000;
    DrawChampionshipChart(w, canvas, labels, values, setUp, y);
}

void TBiggestCrowdsPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    // Classes are added in this order, and cls(i) uses that position: 0 and 1 for the favourite
    // and other home team, 2 and 3 for the away team, 4 for the crowd, 5 for the separator and 6
    // for the matchday.
    for (const char* name : {"clsTeamHomeLoved", "clsTeamHome", "clsTeamAwayLoved", "clsTeamAway",
                             "clsCrowds", "clsTeamSeparator", "clsDay"})
        w.AddHTMLClass(name);
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    w.WriteOutput(w.TableTag());
    for (const auto& entry : Stats().TopCrowds) {
        if (entry.crowd == 0)
            continue;
        // One row per entry: the thousands-formatted crowd, the home team, a dash, the away team
        // and the matchday in brackets.
        w.WriteOutput("<tr><td " + cls(4) + ">&nbsp;" +
                      w.EncodeHTML(w.Language().FormatThousands(entry.crowd)) + "&nbsp;</td><td " +
                      cls(entry.home == w.FavoriteTeam ? 0 : 1) + ">&nbsp;" +
                      w.EncodeHTML(w.TeamName(entry.home)) + "</td><td " + cls(5) + ">-</td><td " +
                      cls(entry.away == w.FavoriteTeam ? 2 : 3) + ">" +
                      w.EncodeHTML(w.TeamName(entry.away)) + "&nbsp;</td><td " + cls(6) + ">(" +
                      w.EncodeHTML(w.DayText(entry.matchday)) + ")&nbsp;</td></tr>");
    }
    w.WriteOutput("</table>");
}
