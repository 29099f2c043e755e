#pragma once

#include "LeagueName.h"

#include <QByteArray>
#include <QString>

namespace ligamanager98 {

// The league a file's "Name" proposes, as "Italia Serie A 2001/2002":
// the country before the first space, then the league name and the two
// years of the last nine characters. A Name without a space proposes
// nothing; years that do not read propose none.
// The name is 8-bit Windows-1252, as are the texts proposed.
plugin::TLeagueNameValues ProposeLeagueName(const QByteArray& name);

// The "Name" the export writes for a league: country, league name and
// season, as "Costa Rica Primera 2015/2016". A file of that Name is that
// league, whatever spaces its country holds.
QString LeagueNameText(const plugin::TLeagueNameValues& league);

} // namespace ligamanager98
