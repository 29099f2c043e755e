#pragma once

#include "LeagueFileWriter.h"
#include "LeagueLayout.h"
#include "Season.h"

#include <functional>
#include <QString>
#include <string>
#include <vector>

// Writes a season as a new league file: teams, calendar, dates and results,
// 3 points a win and 1 a draw, and the given ranking rule codes in order.
// False with the reason in error when the season does not lay out or the
// file is not written. More, when given, writes what else the league holds
// before it is saved.
using TSeasonMore = std::function<void(const TLeagueLayout&)>;
bool ConvertSeason(const TSeason& season, const std::string& country, const std::vector<int>& rules,
                   const QString& fileName, TLeagueFileWriter& writer, QString& error,
                   const TSeasonMore& more = {});
