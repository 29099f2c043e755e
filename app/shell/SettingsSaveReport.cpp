#include "SettingsSaveReport.h"

#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "DocumentsFolder.h"
#include "EnvironmentFolders.h"
#include "IniFile.h"
#include "ListedItems.h"
#include "MessBox.h"
#include "TextFormat.h"

#include <QDir>

namespace {

constexpr int settingsNotSavedText = 9930; // "The settings could not be saved.\n%s"
// "The settings file %s is larger than %d MB, ... The program starts with its
// default settings and leaves the file as it is: ..."
constexpr int settingsFileRefusedText = 63720;
// "These folders named in the settings cannot be opened, their names not
// being in UTF-8. The settings keep them as written; the program uses its
// own folder in the meantime:"
constexpr int unopenableFoldersText = 63863;
constexpr int moreText = 63795;
// "Your documents folder %s cannot be opened: its name is not in UTF-8. The
// program takes %s in its place."
constexpr int unopenableDocumentsText = 63690;
// "The folder %s, named by the variable %s, cannot be opened: its name is not
// in UTF-8. The program takes %s in its place."
constexpr int unopenableEnvironmentFolderText = 63840;

} // namespace

void ReportFailedSettingsSaves(TPrmSoftware& settings, const TLanguage& language) {
    settings.SetSaveFailureHandler([&language](const QString& reason) {
        QString text = language.GetString(settingsNotSavedText);
        const qsizetype place = text.indexOf(QStringLiteral("%s"));
        if (place >= 0)
            text.replace(place, 2, reason);
        ShowMessageForm(language, text, mtError, MessageButton::OK, 0);
    });
}

void ReportRefusedSettingsFile(const TPrmSoftware& settings, const TLanguage& language) {
    const QString& file = settings.RefusedSettingsFile();
    if (file.isEmpty())
        return;
    const QString limit = QString::number(platform::IniFile::sizeLimit / (1024 * 1024));
    ShowMessageForm(language,
                    formatWideText(language.GetString(settingsFileRefusedText),
                                   {QDir::toNativeSeparators(file), limit}),
                    mtError, MessageButton::OK, 0);
}

void ReportUnopenableFolders(const TPrmSoftware& settings, const TLanguage& language) {
    for (const platform::UnopenableEnvironmentFolder& folder :
         platform::unopenableEnvironmentFolders())
        ShowMessageForm(language,
                        formatWideText(language.GetString(unopenableEnvironmentFolderText),
                                       {folder.folder, folder.variable, folder.taken}),
                        mtError, MessageButton::OK, 0);
    // The home's name is UTF-8 once the program runs: it has one to take.
    if (const QString documents = platform::unopenableDocumentsFolder(); !documents.isEmpty())
        ShowMessageForm(language,
                        formatWideText(language.GetString(unopenableDocumentsText),
                                       {documents, platform::documentsFolder()}),
                        mtError, MessageButton::OK, 0);
    const QStringList folders = settings.UnopenableFolders();
    if (folders.isEmpty())
        return;
    ShowMessageForm(language,
                    ListedPaths(language.GetString(unopenableFoldersText), folders,
                                language.GetString(moreText), ListedNamesShown),
                    mtError, MessageButton::OK, 0);
}
