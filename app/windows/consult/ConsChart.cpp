#include "ConsChart.h"

#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "Cons.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/Courbe.h"

#include <QFile>

namespace {

constexpr int legendFont = 3;

} // namespace

QFont ConsChartFont(const TCons& window) {
    const TPrmSoftwareBase& settings = window.Settings();
    QFont font;
    TLegende::SetFont(font, settings.GetFontName(legendFont), settings.GetFontSize(legendFont),
                      settings.GetFontBold(legendFont), settings.GetFontItalic(legendFont), false,
                      false);
    return font;
}

TAxe ConsChartAxis(const TCons& window, double largest) {
    TAxe axis;
    axis.XStep = window.LineHeight();
    axis.YScale = window.LineHeight() * 10.0 / largest;
    return axis;
}

void DrawConsChart(TCons& window, platform::TCanvas& canvas, const std::vector<TChaine>& labels,
                   const TChartValues& values, TAxe axis, bool percentages,
                   const QString& backgroundFile, int& y) {
    const TPrmSoftwareBase& settings = window.Settings();
    TCourbe curve(settings);
    curve.SetScale(window.PrintScale());
    if (!backgroundFile.isEmpty() && QFile::exists(backgroundFile))
        curve.LoadBackgroundImage(backgroundFile);
    curve.SetStyle(window.GraphStyle == 1 ? TCourbe::Line : TCourbe::Histogram);
    curve.SetBackgroundImage(!backgroundFile.isEmpty() && window.GraphBackground == 2);
    curve.SetGradient(window.GraphBackground == 3);
    TLegende legend;
    legend.MaxColor = ColorRefToQColor(settings.GetColor(2, 6));
    legend.MinColor = ColorRefToQColor(settings.GetColor(2, 4));
    legend.ShowValues = window.GraphValues ? 1 : 0;
    legend.ShowPercent = percentages ? 1 : 0;
    legend.ValueFont = ConsChartFont(window);
    legend.AxisFont = legend.ValueFont;
    TChartArea area;
    area.Left = window.Margin();
    area.Top = y;
    DrawChart(canvas, labels, values, curve, legend, axis, area, window.Language());
    y = area.Bottom + window.LineHeight();
    window.ExtendContent(area.Right, y);
    canvas.SetTextAlignment(platform::TCanvas::AlignLeft);
}
