/*
 * Shows the crowd of each played matchday in two ways: drawn as a chart by the shared championship
 * chart routine, and written as an HTML table with one row per matchday. Both outputs read only
 * the first L entries of CrowdsPerDay.
 */
#include "CrowdsPerDayPage.h"

#include "binding/Language.h"
#include "ChampionshipChart.h"
#include "StatistiquesChampionnat.h"
#include "ValueExtremes.h"

#include <algorithm>

void TCrowdsPerDayPage::Paint(TCanvas& canvas, int&, int& y) {
    TStatistiquesChampionnat& w = Window();
    std::vector<TChaine> labels;
    TChartValues values;
    // Each label is the matchday number as text; the horizontal offset passed in is not used.
    for (int d = 1; d <= Stats().L; ++d) {
        labels.push_back({QString::number(d), {}, 0, 0});
        values.push_back(Stats().CrowdsPerDay[std::size_t(d - 1)]);
    }
    TChampionshipChartSetUp setUp;
    setUp.step = TChampionshipChartSetUp::Step::TenthUpTo10000;
    DrawChampionshipChart(w, canvas, labels, values, setUp, y);
}

void TCrowdsPerDayPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    for (const char* name :
         {"clsTableCrowdsMax", "clsTableCrowdsMin", "clsTableCrowds", "clsTableDay"})
        w.AddHTMLClass(name);
    w.WriteOutput(w.TableTag());
    // Extremes are taken over the played matchdays only, and ClassOf's result indexes the classes
    // registered just above.
    const TValueExtremes extremes(
        std::vector<int>(s.CrowdsPerDay.begin(), s.CrowdsPerDay.begin() + s.L));
    for (int d = 1; d <= s.L; ++d) {
        const int crowd = s.CrowdsPerDay[std::size_t(d - 1)];
        w.WriteOutput("<tr><td " + w.HTMLClass(3) + ">&nbsp;" + w.EncodeHTML(w.DayText(d)) +
                      "&nbsp;</td><td " + w.HTMLClass(extremes.ClassOf(crowd, 0)) + ">&nbsp;" +
                      w.EncodeHTML(w.Language().FormatThousands(crowd)) + "&nbsp;</td></tr>");
    }
    w.WriteOutput("</table>");
}
