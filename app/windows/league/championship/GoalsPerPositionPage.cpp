/*
 * Shows the goals scored from each of four positions, read from PositionGoals, as a chart on the
 * canvas and as an HTML table. Paint builds one label and one value per position and passes them
 * to the shared championship chart with percentages. WriteHTML registers five classes, then writes
 * one row per position: the caption, the count in a class picked from the extremes of the four
 * counts, and its share of all goals.
 */
#include "GoalsPerPositionPage.h"

#include "binding/Language.h"
#include "ChampionshipChart.h"
#include "StatistiquesChampionnat.h"
#include "ValueExtremes.h"

#include <algorithm>

namespace {
// The four position captions are consecutive texts from this id on, one for each index 0..3.
constexpr int firstPositionText = 25700;
} // namespace

void TGoalsPerPositionPage::Paint(TCanvas& canvas, int&, int& y) {
    TStatistiquesChampionnat& w = Window();
    std::vector<TChaine> labels;
    TChartValues values;
    for (int p = 0; p < 4; ++p) {
        labels.push_back({w.Text(firstPositionText + p), {}, 0, 0});
        values.push_back(Stats().PositionGoals[std::size_t(p)]);
    }
    TChampionshipChartSetUp setUp;
    setUp.pictureSwitchOn = true;
    setUp.percentages = true;
    setUp.step = TChampionshipChartSetUp::Step::TenthUpTo100;
    DrawChampionshipChart(w, canvas, labels, values, setUp, y);
}

void TGoalsPerPositionPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    for (const char* name : {"clsTableGoalsMax", "clsTableGoalsMin", "clsTableGoals", "clsTableJob",
                             "clsTablePercentage"})
        w.AddHTMLClass(name);
    // Indexes follow the order of the names added above, so cls(3) is the caption class and cls(4)
    // the percentage class; the count's index comes from ClassOf.
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    const auto& goals = s.PositionGoals;
    const TValueExtremes extremes(goals);
    w.WriteOutput("<center>" + w.TableTag());
    for (int p = 0; p < 4; ++p) {
        const int v = goals[std::size_t(p)];
        w.WriteOutput(
            "<tr><td " + cls(3) + ">&nbsp;" + w.EncodeHTML(w.Text(firstPositionText + p)) +
            "&nbsp;</td><td " + cls(extremes.ClassOf(v, 0)) + ">&nbsp;" +
            w.EncodeHTML(w.Language().FormatThousands(v)) + "&nbsp;</td><td " + cls(4) + ">&nbsp;" +
            w.EncodeHTML(w.Language().FormatRealTrimmed(
                5, 2, TChampionshipStatistics::Percentage(v, s.TotalGoals))) +
            "%&nbsp;</td></tr>");
    }
    w.WriteOutput("</table></center>");
}
