#pragma once

#include <cstdint>
#include <functional>
#include <QString>
#include <string>

namespace data {

// Names of league files: the extension a name is completed with, and the
// name a new league receives.
QString withLeagueExtension(const QString& fileName);

// Lower case, with the accented letters of the league names of the data
// folder replaced by plain ones.
QString foldFileName(const QString& name);

// The file name of a new league: the given name, or the first two letters of
// country and league name (question marks left out) and the first year; folded, in the data folder
// when no folder is given. When isTaken answers true for it, eight random letters are drawn until a
// free name is found.
QString newLeagueFileName(const QString& givenName, const std::string& country,
                          const std::string& league, std::uint16_t firstYear,
                          const std::function<bool(const QString&)>& isTaken);

} // namespace data
