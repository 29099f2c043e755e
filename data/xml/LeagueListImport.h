#pragma once

#include "XmlImport.h"

#include <LeagueDataList.h>

namespace data {

// TLeagueDataList.CreateFromXML: imports a league XML document into a new
// league, gives it the XML author (text 17067) and the list's default author
// e-mail, saves it and adds it to the list. On failure nothing is saved and
// the outputs stay as they were.
bool CreateFromXML(TLeagueDataList& list, const TLangMgr& langMgr, const QString& xmlFileName,
                   QString& fileName, TLeagueDataList::Handle& handle, ImportMessageSink show = {});

} // namespace data
