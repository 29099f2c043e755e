#include "WindowChart.h"

#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "FenetreMDI.h"

namespace {
constexpr int legendFont = 3;
} // namespace

QFont SettingsLegendFont(const TPrmSoftwareBase& settings) {
    QFont font;
    TLegende::SetFont(font, settings.GetFontName(legendFont), settings.GetFontSize(legendFont),
                      settings.GetFontBold(legendFont), settings.GetFontItalic(legendFont), false,
                      false);
    return font;
}

TAxe LineHeightAxis(int lineHeight, double largest) {
    TAxe axis;
    axis.XStep = lineHeight;
    axis.YScale = largest > 0 ? lineHeight * 10.0 / largest : lineHeight * 10.0;
    return axis;
}

int CrowdChartStep(int largestCrowd, double scale, int textHeight) {
    const int tenth = largestCrowd / 10;
    const int unit = tenth <= 9      ? 1
                     : tenth < 100   ? 10
                     : tenth < 1000  ? 100
                     : tenth <= 9999 ? 1000
                                     : 10000;
    int step = unit;
    while (step * scale < textHeight + 2)
        step += unit;
    return step;
}

void DrawWindowChart(TFenetreMDI& window, platform::TCanvas& canvas,
                     const std::vector<TChaine>& labels, const TChartValues& values, TCourbe& curve,
                     const TLegende& legend, TAxe axis, int& y) {
    if (values.empty())
        return;
    TChartArea area;
    area.Left = window.Margin();
    area.Top = y;
    DrawChart(canvas, labels, values, curve, legend, axis, area, window.Language());
    y = area.Bottom + window.LineHeight();
    window.ExtendContent(area.Right, y);
    canvas.SetTextAlignment(platform::TCanvas::AlignLeft);
}
