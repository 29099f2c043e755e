/*
 * Sets up and draws one chart of a championship page. It builds a curve from the window's settings
 * and print scale, a legend whose colours and contents follow the set-up, and a value axis whose
 * label step the set-up selects, then passes all of them to DrawWindowChart. The largest value
 * fixes both the axis height and the step, so a chart with no positive value draws nothing.
 */
#include "ChampionshipChart.h"

#include "binding/PrmSoftwareBase.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/Courbe.h"
#include "windows/framework/WindowChart.h"

#include <algorithm>

namespace {
// These are the settings colour group and items read for the smallest value (item 6) and the
// largest value (item 4) when extremes are highlighted.
constexpr int lowColourGroup = 2;
constexpr int lowColourItem = 6;
constexpr int highColourItem = 4;
} // namespace

void DrawChampionshipChart(TStatistiquesChampionnat& window, platform::TCanvas& canvas,
                           const std::vector<TChaine>& labels, const TChartValues& values,
                           const TChampionshipChartSetUp& setUp, int& y) {
    // An empty value list counts as largest 0, so both an empty list and a list with no value
    // above 0 return before anything is drawn.
    const double largest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    if (largest <= 0)
        return;
    const TPrmSoftwareBase& settings = window.Settings();
    TCourbe curve(settings);
    curve.SetScale(window.PrintScale());
    window.ApplyGraphItems(curve);
    if (setUp.pictureSwitchOn)
        curve.SetBackgroundImage(true);

    TLegende legend;
    if (setUp.highlightExtremes) {
        legend.MinColor = ColorRefToQColor(settings.GetColor(lowColourGroup, lowColourItem));
        legend.MaxColor = ColorRefToQColor(settings.GetColor(lowColourGroup, highColourItem));
    }
    legend.ValueFont = SettingsLegendFont(settings);
    legend.AxisFont = legend.ValueFont;
    // Values are written when the page always shows them or when the window's GraphValues option
    // is on.
    legend.ShowValues = setUp.alwaysShowValues || window.GraphValues ? 1 : 0;
    legend.ShowPercent = setUp.percentages ? 1 : 0;

    TAxe axis = LineHeightAxis(window.LineHeight(), largest);
    // Integer division of the truncated largest value; for example, 57.8 gives 57 and then 5, and
    // any largest value below 10 gives 0.
    const int tenth = int(largest) / 10;
    using Step = TChampionshipChartSetUp::Step;
    if (setUp.step == Step::Two) {
        axis.YIncrement = 2;
    } else if (setUp.step == Step::Tenth) {
        axis.YIncrement = tenth;
    } else {
        // The axis font is set before measuring, so the text height used to choose the step is
        // that of the axis labels.
        canvas.SetFont(legend.AxisFont);
        // The last argument caps the step's base at 100 for TenthUpTo100 and at 10000 for
        // TenthUpTo10000.
        axis.YIncrement = ChartValueStep(int(largest), axis.YScale,
                                         CanvasTextHeight(canvas, QStringLiteral("TEST")),
                                         setUp.step == Step::TenthUpTo100 ? 100 : 10000);
    }
    DrawWindowChart(window, canvas, labels, values, curve, legend, axis, y);
}
