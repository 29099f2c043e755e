/*
 * Keeps the options library's state in one function-local static instance and shows the options
 * dialog from it. Start must come first: it creates the language manager and the settings object
 * if they do not exist yet, and a later Start replaces only the host window. After Stop,
 * ShowDialog does nothing until the next Start.
 */
#include "CfgLibrary.h"

#include "FormCfg.h"

#include "ProgramFolder.h"

TCfgLibrary& TCfgLibrary::instance() {
    static TCfgLibrary library;
    return library;
}

void TCfgLibrary::Start(QWidget* hostWindow, const QString& formerKey, const QString& settingsKey) {
    // Held as a QPointer, so a host window that has been destroyed reads back as null.
    hostWindow_ = hostWindow;
    if (!langMgr_)
        langMgr_ = std::make_unique<TLangMgr>();
    if (!settings_)
        settings_ = std::make_unique<TPrmSoftwareBase>(formerKey, settingsKey);
}

void TCfgLibrary::Stop() {
    langMgr_.reset();
    settings_.reset();
}

void TCfgLibrary::SetLanguage(const std::string& languageLibraryFileName) {
    if (langMgr_)
        langMgr_->LoadLanguageLibrary(languageLibraryFileName);
}

void TCfgLibrary::SetLeagueFileName(const QString& dictionaryFileName,
                                    const QString& leagueListFileName) {
    dictionaryFileName_ = dictionaryFileName;
    leagueListFileName_ = leagueListFileName;
}

bool TCfgLibrary::ShowDialog() {
    bool changed = false;
    if (langMgr_ && settings_) {
        TFormCfgDlg::Sources sources{*langMgr_,           *settings_,
                                     helpFileName_,       dictionaryFileName_,
                                     leagueListFileName_, platform::programFolder()};
        TFormCfgDlg dialog(hostWindow_, sources);
        changed = dialog.exec() == QDialog::Accepted;
    }
    // Cleared even when no dialog was shown, so the host must set the league file names again
    // before each call.
    dictionaryFileName_.clear();
    leagueListFileName_.clear();
    return changed;
}
