#include "UnopenableLeagueReport.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "ListedItems.h"
#include "MessBox.h"

namespace {

// "These league files of the data folder cannot be opened, their names not
// being in UTF-8, and are left out of the Leagues menu:"
constexpr int unopenableLeagueFilesText = 63862;
constexpr int moreText = 63795;

} // namespace

void ReportUnopenableLeagueFiles(TGestLeague& catalogue, const TLanguage& language) {
    const QStringList files = catalogue.TakeUnopenableLeagueFiles();
    if (files.isEmpty())
        return;
    ShowMessageForm(language,
                    ListedPaths(language.GetString(unopenableLeagueFilesText), files,
                                language.GetString(moreText), ListedNamesShown),
                    mtWarning, MessageButton::OK, 0);
}
