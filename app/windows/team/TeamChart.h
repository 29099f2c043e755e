#pragma once

#include "windows/framework/ChartParts.h"
#include "windows/framework/DrawChart.h"

#include "Canvas.h"

class TPrmSoftwareBase;

class TStatistiquesEquipe;

// How a chart of the team window is drawn beyond the framework's defaults.
struct TTeamChartStyle {
    // Line or bars, background picture and gradient of the window's graph items.
    bool graphOptions = false;
    // Low values in the team window's loss colour, high ones in its win colour.
    bool resultColours = false;
    bool values = true;
    bool percentages = false;
    // Real values up to this fixed maximum; 0: whole numbers, no fixed maximum.
    double realMaximum = 0;
};

// Draws the chart at the left margin from y; y ends a line below it and the
// page reaches its right edge. Nothing without a value.
void DrawTeamChart(TStatistiquesEquipe& window, platform::TCanvas& canvas,
                   const std::vector<TChaine>& labels, const TChartValues& values, TAxe axis,
                   const TTeamChartStyle& style, int& y);

// The pen of a curve drawn straight on the canvas: the settings' line style
// of the curve (1 or 2) and their curve thickness.
void SetCurvePen(platform::TCanvas& canvas, const TPrmSoftwareBase& settings, int curve,
                 const QColor& colour);
