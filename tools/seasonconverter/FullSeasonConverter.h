#pragma once

#include "FullSeason.h"
#include "LeagueFileWriter.h"

#include <QString>
#include <string>
#include <vector>

// Writes a season with its events as a new league file: what ConvertSeason
// writes, and the players of each team, each team's stadium and city (those
// of most of its home games), the referees, and per game the crowd, the
// referee, both line-ups, substitutions, cards and goals, trimmed to what a
// league file holds.
bool ConvertFullSeason(const TFullSeason& season, const std::string& country,
                       const std::vector<int>& rules, const QString& fileName,
                       TLeagueFileWriter& writer, QString& error);
