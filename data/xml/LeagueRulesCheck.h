#pragma once

#include "XmlImport.h"

#include <LeagueBreaches.h>
#include <LeftOutGames.h>
#include <QString>

class TLangMgr;

namespace data {

class TLeagueData;

// The league as the rules read it, its team names from the league's code
// page; it refers to `league` and `texts`, which must outlive it.
leaguerules::LeagueView LeagueViewOf(TLeagueData& league, const TLangMgr& texts);

// Whether the league read from the XML document `fileName` keeps the rules
// every league keeps (no team twice in a matchday, none against itself, no
// score past the league's limit); when it does not, `show` names the file
// and each game that breaks them, and the import is to be refused before
// anything is written. A league that keeps them but whose games left out
// leave a played matchday incomplete, so that the results read from it on
// would not show, is taken only when the user says so, asked naming the
// matchday, its games left out (as read and why, as `leftOut` tells them)
// and the exact number of results not shown.
bool KeepsLeagueRules(TLeagueData& league, const TLangMgr& texts, const QString& fileName,
                      const ImportMessageSink& show,
                      const std::vector<leaguerules::LeftOutGame>& leftOut);

} // namespace data
