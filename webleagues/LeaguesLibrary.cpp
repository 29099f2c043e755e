/*
 * Keeps the library's single state and runs the dialogs from it. Start and Stop count nested uses:
 * the first Start clears abandoned folders, Start creates the language manager and update settings
 * when absent, and the last Stop frees them with the country dictionary. SetLanguage reloads the
 * dictionary through the file name SetCountryDict kept. The dialog methods return false while no
 * language manager exists.
 */
#include "LeaguesLibrary.h"

#include "CodePage.h"
#include "DllFolders.h"
#include "FileName.h"
#include "FrmAutoDownload.h"
#include "FrmConfig.h"
#include "FrmWizardConfig.h"
#include "FrmWizardManageLeagues.h"
#include "MessageForm.h"

#include <QCoreApplication>

namespace {

constexpr int updateNowQuestionText = 57218;

} // namespace

TLeaguesLibrary& leaguesLibrary() {
    static TLeaguesLibrary state;
    return state;
}

void TLeaguesLibrary::Start(QWidget* hostWindow, const QString& settingsKey) {
    if (++startCount_ == 1)
        dllfolders::RemoveAbandonedFolders();
    hostWindow_ = hostWindow;
    settingsKey_ = settingsKey;
    if (!langMgr_)
        langMgr_ = std::make_unique<TLangMgr>();
    if (!cfgUpdate_)
        cfgUpdate_ = std::make_unique<TCfgUpdate>(settingsKey);
}

void TLeaguesLibrary::Stop() {
    // A Stop without a Start is ignored, so the count never goes below zero.
    if (startCount_ == 0)
        return;
    if (--startCount_ > 0)
        return;
    langMgr_.reset();
    cfgUpdate_.reset();
    countryDict_.reset();
}

void TLeaguesLibrary::SetLanguage(const std::string& fileName) {
    if (!langMgr_)
        langMgr_ = std::make_unique<TLangMgr>();
    langMgr_->LoadLanguageLibrary(fileName);
    // The dictionary is read again in the encoding of the new language.
    SetCountryDict(countryDictFileName_);
}

void TLeaguesLibrary::SetCountryDict(const QString& fileName) {
    if (fileName.isEmpty())
        return;
    if (!countryDict_)
        countryDict_ = std::make_unique<TDicCountry>();
    countryDictFileName_ = fileName;
    countryDict_->LoadFromFile(fileName, langMgr_ && langMgr_->IsUnicode());
}

QString TLeaguesLibrary::TranslateCountry(const std::string& country) const {
    const QString stored = platform::fromAnsi(country);
    // Without a dictionary the stored name is shown as it is.
    if (!countryDict_)
        return stored;
    QString translation;
    countryDict_->Translate(stored, translation);
    return translation;
}

bool TLeaguesLibrary::CheckAutoDownload() const {
    if (!cfgUpdate_ || !cfgUpdate_->IsUpdateDue())
        return false;
    // Any frequency other than userAsk runs as soon as the interval has passed; userAsk first asks
    // the question with text id updateNowQuestionText.
    if (cfgUpdate_->GetFrequency() != TCfgUpdate::userAsk)
        return true;
    return langMgr_ &&
           ShowMessageForm(*langMgr_, langMgr_->GetString(updateNowQuestionText), mtConfirmation,
                           MessageButton::Yes | MessageButton::No, 0) == ModalResult::Yes;
}

bool TLeaguesLibrary::StartAutoDownload(QString& reportFile) {
    if (!langMgr_)
        return false;
    bool fetched = false;
    {
        // The window lives in this block, so it closes before the stamp.
        TFormAutoDownload form(hostWindow_, *langMgr_);
        form.show();
        QCoreApplication::processEvents();
        fetched = form.Execute(reportFile);
    }
    // Stamped after every run, fetched or not, so that a list without news
    // is not asked for again before the next interval.
    if (cfgUpdate_)
        cfgUpdate_->StampLastAccess();
    return fetched;
}

bool TLeaguesLibrary::ShowDialogConfig() {
    if (!langMgr_)
        return false;
    TFormConfig form(hostWindow_, *langMgr_, platform::toFileName(helpFileName_));
    form.runModal();
    return true;
}

bool TLeaguesLibrary::DlgWizardConfig() {
    if (!langMgr_)
        return false;
    TFormWizardConfig form(hostWindow_, *langMgr_, platform::toFileName(helpFileName_));
    return form.runModal() == QDialog::Accepted;
}

bool TLeaguesLibrary::ManageLeagues(int startStep) {
    if (!langMgr_)
        return false;
    TFormWizardManageLeagues form(hostWindow_, *langMgr_, platform::toFileName(helpFileName_));
    form.SetStartStep(startStep);
    form.runModal();
    return form.leaguesChanged();
}
