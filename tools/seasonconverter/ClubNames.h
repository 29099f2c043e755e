#pragma once

#include <map>
#include <optional>
#include <QString>

// A table of club names: the league's name of a club by the name a season
// text gives it, so that seasons whose texts name a club differently give it
// one name. UTF-8 lines "text name = league name"; blank lines and lines
// starting with '#' are skipped. A league name must fit a league file whole.
using TClubNames = std::map<QString, QString>;

// The table of the file; none, with the reason in error, when a line has no
// "=" or lacks a name, a text name is listed twice or a league name does not fit.
std::optional<TClubNames> ReadClubNames(const QString& path, QString& error);
