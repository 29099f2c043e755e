#pragma once

#include "LeagueTable.h"

#include <QString>

// The cell texts of a league table as the page and the text export write
// them: leading zeros, padding to the column's largest value, signs.
namespace leaguetablecells {

// A number with a leading "0" below 10, and one more "0" below 100 (below
// 1000) when the column's largest value reaches 100 (1000).
QString Padded(int value, int largest = 0);
// "+", "-" or nothing, by goals for against goals against.
QString DifferenceSign(const TStandingsRow& row);
QString DifferenceValue(const TStandingsRow& row, int largestDifference);
// "-", " " or "+" before the points when some listed team has negative points.
QString PointsSign(int points);
// The absolute points, with a leading "0" when the signed points are below 10.
QString PointsValue(int points);
// "--" for a shared rank, else the listing number with a leading "0" below 10
// and a trailing ".".
QString Rank(int listing, bool shared);
// The goals tables' rank: "--" when shared, else the number with a leading "0".
QString GoalsRank(int listing, bool shared);

} // namespace leaguetablecells
