#pragma once

#include "Season.h"

#include <QString>

// Reads a title line ("= Primera División 2015/16", or with the country
// first, "= Spain | Primera División 2025/26") into the season's
// competition and years; false when the line is no title.
bool ReadSeasonTitle(const QString& line, TSeason& season);

// "Jan" to "Dec" as 1 to 12, 0 for any other text.
int MonthNumber(const QString& name);
