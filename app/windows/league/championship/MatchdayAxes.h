#pragma once

#include "Canvas.h"

#include <vector>

class TStatistiquesChampionnat;

// The frame of a chart drawn point by point over the played matchdays: the
// value labels and their ticks left of the value axis, both axes, the
// matchday labels below the base line with their ticks (or a dotted
// vertical grid) and, when the settings ask for it, a dotted horizontal
// grid. The page sets the measures, Draw lays the frame from the page's x
// and y and leaves y on the base line.
struct TMatchdayAxes {
    // Selects the legend font and takes the measures the pages share: the
    // settings' value and matchday steps and horizontal grid, columns of four
    // blanks, a value unit of a line (half a line for a step above 1).
    TMatchdayAxes(TStatistiquesChampionnat& window, platform::TCanvas& canvas, int shownDays);
    // The top: the largest value brought up to a multiple of the step.
    void RoundTop(int largest);

    int spaceWidth = 0;
    int lineHeight = 0;
    int days = 0;        // matchdays shown, 1..days
    int top = 0;         // the value at the top of the value axis
    int step = 1;        // value step between two labels
    int dayStep = 1;     // every dayStep-th matchday is labelled
    int unit = 1;        // pixels per value unit
    int column = 1;      // pixels per matchday
    int pointOffset = 0; // a matchday's point from the start of its column
    int axisColumns = 0; // the matchday axis's length in columns
    int labelShift = 0;  // the value labels end this far left of the axis gap
    int dayLabelGap = 0; // the matchday labels' top below the base line
    int dayTickHalf = 0; // half the length of a matchday tick
    bool valueTicks = true;
    bool firstDayTick = true;
    bool verticalGrid = false;
    bool horizontalGrid = false;

    int left = 0;         // the value axis
    int base = 0;         // the base line
    int lastLabelEnd = 0; // the right end of the last matchday label

    void Draw(platform::TCanvas& canvas, int& x, int& y);
    int X(int day) const { return left + column * (day - 1) + pointOffset; }
    int Y(int value) const { return base - unit * value; }
    // The line through the values of matchdays 1..days in the pen of the
    // settings' curve (colour, line style and width).
    void DrawLine(platform::TCanvas& canvas, const TStatistiquesChampionnat& window, int curve,
                  const std::vector<int>& values) const;
};

// The pen of the settings' curve 1..3: its colour, line style and width.
void UseCurvePen(platform::TCanvas& canvas, const TStatistiquesChampionnat& window, int curve);
