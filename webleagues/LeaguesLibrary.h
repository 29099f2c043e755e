#pragma once

#include "CfgUpdate.h"
#include "DicCountry.h"
#include "LangMgr.h"

#include <cstdint>
#include <memory>
#include <QString>
#include <string>

class QWidget;

// The state the web leagues library keeps between its exports. Start and
// Stop are counted: only the last Stop frees the language manager, the
// update settings and the country dictionary; the names the host set
// survive it.
class TLeaguesLibrary {
public:
    static constexpr const char* defaultDataLibraryName = "brezoldata.dll";

    void Start(QWidget* hostWindow, const QString& settingsKey);
    void Stop();
    int startCount() const { return startCount_; }

    void SetLanguage(const std::string& fileName);
    // An empty name is ignored.
    void SetCountryDict(const QString& fileName);
    void SetHelpFileName(const QString& fileName) { helpFileName_ = fileName; }
    void SetDataLibraryName(const std::string& name) { dataLibraryName_ = name; }

    QWidget* hostWindow() const { return hostWindow_; }
    const QString& settingsKey() const { return settingsKey_; }
    const QString& helpFileName() const { return helpFileName_; }
    const std::string& dataLibraryName() const { return dataLibraryName_; }
    // Null outside their lives.
    const TLangMgr* langMgr() const { return langMgr_.get(); }
    TCfgUpdate* cfgUpdate() const { return cfgUpdate_.get(); }
    const TDicCountry* countryDict() const { return countryDict_.get(); }

    // Whether the automatic update should run now: its interval has passed
    // and, when the user chose to be asked, the user said yes.
    bool CheckAutoDownload() const;
    // Runs the automatic update in its progress window, then stamps the
    // last access. True when a league was fetched; the report's name when
    // it names a league (fetched, or refused as not that league).
    bool StartAutoDownload(QString& reportFile);
    // The update configuration dialog; false when there is no language.
    bool ShowDialogConfig();
    // The first-run wizard of the update configuration; true when it ended
    // with Terminate.
    bool DlgWizardConfig();
    // The league management wizard from `startStep`; whether a league was
    // installed, downloaded or deleted.
    bool ManageLeagues(int startStep);

    // The stored country as the current language names it.
    QString TranslateCountry(const std::string& country) const;

    // Set by the Cancel buttons of the progress areas, tested by every loop.
    bool cancelRequested = false;

private:
    int startCount_ = 0;
    QWidget* hostWindow_ = nullptr;
    QString settingsKey_;
    std::unique_ptr<TLangMgr> langMgr_;
    std::unique_ptr<TCfgUpdate> cfgUpdate_;
    std::unique_ptr<TDicCountry> countryDict_;
    QString countryDictFileName_;
    QString helpFileName_;
    std::string dataLibraryName_ = defaultDataLibraryName;
};

// The library's one state.
TLeaguesLibrary& leaguesLibrary();
