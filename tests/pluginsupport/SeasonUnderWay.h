#pragma once

#include "DataInterface.h"

#include <QString>
#include <QStringList>

namespace plugintest {

// Of the sample season 2026/27 as WriteSeasonUnderWay plays and plans it:
// matchdays 1-3 get results, 4-19 keep their games without one, 20-38 are
// not planned.
constexpr int underWayLastPlayed = 3;
constexpr int underWayLastPlanned = 19;

// The sample season 2026/27 copied to `file` (a league file of the data
// folder of `data`), played and planned as above; false when it cannot be.
bool WriteSeasonUnderWay(plugin::TDataInterface& data, const QString& file);

// Every game slot's teams and score of the league file, and the league's
// sizes and last played matchday; the dates are left out, as two of the
// foreign formats hold none.
QStringList CalendarAndResults(plugin::TDataInterface& data, const QString& file);

} // namespace plugintest
