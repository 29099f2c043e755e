#pragma once

#include "ChartParts.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

class TCourbe;
class TLanguage;
namespace platform {
class TCanvas;
}

// The values of a chart, one per label, in the same order; whole numbers
// unless the curve says the values are reals.
using TChartValues = std::vector<double>;

// Where a chart goes, as DrawChart works it out before drawing: the plot's
// size and corner, the value range and the rectangles of the bars.
struct TChartLayout {
    int plotWidth = 0;  // W
    int plotHeight = 0; // H
    int left = 0;       // the plot's left edge, past the value-axis labels
    int top = 0;        // the plot's top, below the value labels
    double sum = 0;
    double average = 0; // rounded for integer charts
    double smallest = 0;
    double largest = 0;
    double gridTop = 0; // the last grid line is at or below it
    int valueLabelWidth = 0;
    std::vector<QRect> bars; // histograms: one per category, empty for a zero value
};

// Lays the chart out: moves the area's corner to the plot and may enlarge
// the axis steps, as DrawChart does. Needs at least one value.
TChartLayout LayoutChart(platform::TCanvas& canvas, const std::vector<TChaine>& labels,
                         const TChartValues& values, const TCourbe& curve, const TLegende& legend,
                         TAxe& axis, TChartArea& area, const TLanguage& language);

// Draws a whole chart from the area's corner and gives back its right and
// bottom edges there. Needs at least one value; draws nothing without one.
// Leaves the canvas with right-aligned text and a black font.
void DrawChart(platform::TCanvas& canvas, const std::vector<TChaine>& labels,
               const TChartValues& values, TCourbe& curve, const TLegende& legend, TAxe& axis,
               TChartArea& area, const TLanguage& language);

// 256 bands from the start colour at the top to the end colour at the bottom.
void FillGradient(QImage& image, const QColor& start, const QColor& end, const QRect& rectangle);
