#pragma once

#include "windows/framework/ChartParts.h"
#include "windows/framework/DrawChart.h"

#include <QFont>
#include <QString>

class TCons;

// A chart of a consultation view from the left margin at y, with the
// window's graph options, the legend font and the highlight colours of the
// settings; y ends a line below the chart. backgroundFile: the picture
// behind the bars, empty for none.
void DrawConsChart(TCons& window, platform::TCanvas& canvas, const std::vector<TChaine>& labels,
                   const TChartValues& values, TAxe axis, bool percentages,
                   const QString& backgroundFile, int& y);
// The legend font of the settings, which the chart writes its values in.
QFont ConsChartFont(const TCons& window);
// The axis of such a chart: one line per item, the largest value ten lines
// high.
TAxe ConsChartAxis(const TCons& window, double largest);
