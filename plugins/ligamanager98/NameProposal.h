#pragma once

#include "LeagueName.h"

#include <QString>

namespace ligamanager98 {

// The league a file's "Name" proposes, as "Italia Serie A 2001/2002":
// the country before the first space, then the league name and the two
// years of the last nine characters. A Name without a space proposes
// nothing; years that do not read propose none.
plugin::TLeagueNameValues ProposeLeagueName(const QString& name);

} // namespace ligamanager98
