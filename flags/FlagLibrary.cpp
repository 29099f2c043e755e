/*
 * Holds the flag library's shared state. Start records the host window and makes a new language
 * manager on each call, but builds the catalogue once, in the folder from SetFolder or the program
 * folder's Flags folder. Stop drops both, and the next Start builds them again.
 */
#include "FlagLibrary.h"

#include "FormFlagCfg.h"
#include "ProgramFolder.h"

namespace {

const QString defaultFolderName = QStringLiteral("Flags/");

} // namespace

void TFlagLibrary::Start(QWidget* hostWindow, const QString& settingsKey,
                         const QString& applicationName, const QString& userName) {
    hostWindow_ = hostWindow;
    langMgr_ = std::make_unique<TLangMgr>();
    // A repeated Start keeps the catalogue, so a folder set later takes effect only after Stop.
    if (catalogue_)
        return;
    if (defaultFolder_.isEmpty())
        defaultFolder_ = platform::programFolder() + QLatin1Char('/') + defaultFolderName;
    catalogue_ =
        std::make_unique<TFlagProc>(settingsKey, applicationName, userName, defaultFolder_);
}

void TFlagLibrary::Stop() {
    langMgr_.reset();
    catalogue_.reset();
}

void TFlagLibrary::SetLanguage(const std::string& fileName) {
    if (langMgr_)
        langMgr_->LoadLanguageLibrary(fileName);
}

uint16_t TFlagLibrary::ShowDialogConfig() {
    if (!catalogue_ || !langMgr_)
        return 0;
    TFormFlag form(*catalogue_, *langMgr_, helpFileName_, countryDictFileName_, hostWindow_);
    // Only OK asks the host to rebuild its league menus.
    return form.exec() == QDialog::Accepted ? rebuildLeagueMenus : 0;
}
