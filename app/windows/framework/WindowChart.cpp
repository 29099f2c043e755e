/*
 * Helpers shared by chart windows: the legend font from the settings, a line-based axis,
 * value-step and gap-range rounding, and drawing a chart at the window's current y so the next
 * content follows below it.
 */
#include "WindowChart.h"

#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "FenetreMDI.h"

#include <algorithm>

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
    // For example, with lineHeight 12 and largest 50, YScale is 2.4 pixels per unit, so 50 reaches
    // 120 pixels, ten lines.
    axis.YScale = largest > 0 ? lineHeight * 10.0 / largest : lineHeight * 10.0;
    return axis;
}

int ChartValueStep(int largest, double scale, int textHeight, int largestBase) {
    const int tenth = largest / 10;
    int unit = 1;
    // For example, largest 5000 gives tenth 500, and unit grows 1, 10, 100. If scale is 0.1 and
    // textHeight is 12, step 100 gives 10 pixels, which is below 14, so step becomes 200.
    while (unit < largestBase && tenth >= unit * 10)
        unit *= 10;
    if (scale <= 0)
        return unit;
    int step = unit;
    while (step * scale < textHeight + 2)
        step += unit;
    return step;
}

int CrowdChartStep(int largestCrowd, double scale, int textHeight) {
    return ChartValueStep(largestCrowd, scale, textHeight, 10000);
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
    // y moves one line below the chart's bottom.
    y = area.Bottom + window.LineHeight();
    window.ExtendContent(area.Right, y);
    canvas.SetTextAlignment(platform::TCanvas::AlignLeft);
}

TGapRange GapRange(const std::vector<int>& gaps, int step) {
    step = std::max(1, step);
    TGapRange range;
    for (int gap : gaps) {
        range.top = std::max(range.top, gap);
        range.bottom = std::min(range.bottom, gap);
    }
    // Integer division truncates toward zero. So top rounds up by adding a step, and bottom (never
    // above 0) rounds down by subtracting one. With step 5, gaps {7, -3} give top 10 and bottom
    // -5.
    if (range.top % step != 0)
        range.top = (range.top / step + 1) * step;
    if (range.bottom % step != 0)
        range.bottom = (range.bottom / step - 1) * step;
    // With no gaps, or all gaps zero, the range is still one step each way.
    if (range.top == 0)
        range.top = step;
    if (range.bottom == 0)
        range.bottom = -step;
    return range;
}
