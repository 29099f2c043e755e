/*
 * Creates a league file from a document and adds it to the open list. The document is created,
 * loaded and imported in that order, the new league checked against the league rules, given the
 * author text and the list's default address, and saved; only a saved league is handed to the
 * list.
 */
#include "LeagueListImport.h"

#include "LeagueDataXML.h"
#include "LeagueRulesCheck.h"

#include <LangMgr.h>

namespace data {
namespace {

constexpr int XmlAuthorText = 17067;

} // namespace

bool CreateFromXML(TLeagueDataList& list, const TLangMgr& langMgr, const QString& xmlFileName,
                   QString& fileName, TLeagueDataList::Handle& handle, ImportMessageSink show) {
    TLeagueDataXML reader(langMgr, std::move(show));
    std::unique_ptr<TLeagueData> league;
    QString created;
    if (!reader.CreateDocument() || !reader.LoadFromFile(xmlFileName) ||
        !reader.ImportLeague(list.GetWndHandle(), league, created,
                             [&list](const QString& path) { return list.IsFileNameTaken(path); }))
        return false;
    if (!KeepsLeagueRules(*league, langMgr, xmlFileName, reader.MessageSink(),
                          reader.GamesLeftOut()))
        return false;
    league->SetWeb(langMgr.GetAnsiString(XmlAuthorText), list.DefaultAuthorEMail());
    if (!league->SaveFile())
        return false;
    // The changed texts are told only after the league is in the list.
    handle = list.AddLeague(std::move(league));
    fileName = created;
    reader.TellChangedTexts();
    return true;
}

} // namespace data
