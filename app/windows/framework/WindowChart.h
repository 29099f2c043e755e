#pragma once

#include "ChartParts.h"
#include "DrawChart.h"

#include <QFont>

class TCourbe;
class TFenetreMDI;
class TPrmSoftwareBase;

// The settings' legend font (font 3), which charts write their values and
// axes in.
QFont SettingsLegendFont(const TPrmSoftwareBase& settings);
// One category a line high and the largest value ten lines high (ten lines
// per unit when the largest is 0 or less).
TAxe LineHeightAxis(int lineHeight, double largest);
// The value step of a chart: a multiple of the power of ten (up to
// largestBase) that a tenth of the largest value calls for, that keeps two
// value labels a text height and two pixels apart.
int ChartValueStep(int largest, double scale, int textHeight, int largestBase);
// The value step of a crowd chart: bases up to 10000.
int CrowdChartStep(int largestCrowd, double scale, int textHeight);
// The value range of a chart of gaps around zero: the largest gap (at least
// 0) rounded up and the smallest (at most 0) rounded down to a multiple of
// the step, each at least one step away from zero.
struct TGapRange {
    int top = 0;
    int bottom = 0;
};
TGapRange GapRange(const std::vector<int>& gaps, int step);
// Draws a chart of a window at the left margin from y in the legend's
// fonts: y ends a line below it and the page reaches its right edge. The
// canvas is left with left-aligned text.
void DrawWindowChart(TFenetreMDI& window, platform::TCanvas& canvas,
                     const std::vector<TChaine>& labels, const TChartValues& values, TCourbe& curve,
                     const TLegende& legend, TAxe axis, int& y);
