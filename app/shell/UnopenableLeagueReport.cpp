#include "UnopenableLeagueReport.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "MessBox.h"
#include "TextFormat.h"

namespace {

// "These league files of the data folder cannot be opened, their names not
// being in UTF-8: %s. They are left out of the Leagues menu."
constexpr int unopenableLeagueFilesText = 63688;

} // namespace

void ReportUnopenableLeagueFiles(TGestLeague& catalogue, const TLanguage& language) {
    const QStringList files = catalogue.TakeUnopenableLeagueFiles();
    if (files.isEmpty())
        return;
    ShowMessageForm(language,
                    formatWideText(language.GetString(unopenableLeagueFilesText),
                                   {files.join(QStringLiteral(", "))}),
                    mtWarning, MessageButton::OK, 0);
}
