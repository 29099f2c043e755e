/*
 * Saves the league through its own SaveFile. Only when that fails does it fetch the league's data
 * file name, put it in place of each %s of the not-saved text and show the result in an error box.
 */
#include "LeagueFileSave.h"

#include "binding/Language.h"
#include "shell/MessBox.h"
#include "windows/table/LeagueDataExpanded.h"

#include "FileName.h"

namespace {

constexpr int notSavedText = 9902;

} // namespace

bool SaveLeagueFile(const TLanguage& language, TLeagueDataExpanded& league) {
    if (league.SaveFile())
        return true;
    std::string fileName;
    league.GetDataFileName(fileName);
    ShowMessageForm(language,
                    language.GetString(notSavedText)
                        .replace(QLatin1String("%s"), platform::fromFileName(fileName)),
                    mtError, MessageButton::OK, 0);
    return false;
}
