/*
 * Draws a consultation chart in two steps. It first sets up a curve from the settings, the print
 * scale, an optional background picture and the window's graph items. It then builds a legend from
 * two settings colours, the window's value switch, the percentage flag and the settings legend
 * font, used for both values and axis, and hands curve and legend to DrawWindowChart.
 */
#include "ConsChart.h"

#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "Cons.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/Courbe.h"
#include "windows/framework/WindowChart.h"

QFont ConsChartFont(const TCons& window) {
    return SettingsLegendFont(window.Settings());
}

TAxe ConsChartAxis(const TCons& window, double largest) {
    return LineHeightAxis(window.LineHeight(), largest);
}

void DrawConsChart(TCons& window, platform::TCanvas& canvas, const std::vector<TChaine>& labels,
                   const TChartValues& values, TAxe axis, bool percentages,
                   const QString& backgroundFile, int& y) {
    const TPrmSoftwareBase& settings = window.Settings();
    TCourbe curve(settings);
    curve.SetScale(window.PrintScale());
    curve.LoadBackgroundImage(backgroundFile);
    // The window has no picture item: a background picture is used when there
    // is one, the gradient (when chosen) is drawn instead of it.
    window.ApplyGraphItems(curve);
    // This is set after ApplyGraphItems, so this value is the one in force, and it depends only on
    // whether a file name was given.
    curve.SetBackgroundImage(!backgroundFile.isEmpty());
    TLegende legend;
    legend.MaxColor = ColorRefToQColor(settings.GetColor(2, 6));
    legend.MinColor = ColorRefToQColor(settings.GetColor(2, 4));
    legend.ShowValues = window.GraphValues ? 1 : 0;
    legend.ShowPercent = percentages ? 1 : 0;
    legend.ValueFont = ConsChartFont(window);
    legend.AxisFont = legend.ValueFont;
    DrawWindowChart(window, canvas, labels, values, curve, legend, axis, y);
}
