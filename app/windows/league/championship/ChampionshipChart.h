#pragma once

#include "windows/framework/ChartParts.h"
#include "windows/framework/DrawChart.h"

#include "Canvas.h"

class TStatistiquesChampionnat;

// How a chart page of the championship window sets its chart up: the
// picture behind the bars, the colours and contents of the value labels and
// the step between the value axis's labels.
struct TChampionshipChartSetUp {
    enum class Step {
        TenthUpTo100,   // a tenth of the largest value on a base of 1, 10 or 100
        TenthUpTo10000, // the same on a base up to 10000
        Tenth,          // a tenth of the largest value
        Two,
    };
    bool pictureSwitchOn = false;  // the picture switch on whatever the option
    bool highlightExtremes = true; // smallest and largest values in colour
    bool alwaysShowValues = false; // values written whatever the option
    bool percentages = false;      // each value's share of the total too
    Step step = Step::Tenth;
};

// Draws a chart of the page from the margin at y, the largest value ten
// lines high, and leaves y a line below it. A chart without a value above
// 0 has no scale: nothing is drawn and y stays.
void DrawChampionshipChart(TStatistiquesChampionnat& window, platform::TCanvas& canvas,
                           const std::vector<TChaine>& labels, const TChartValues& values,
                           const TChampionshipChartSetUp& setUp, int& y);
