#pragma once

#include "Library.h"

#include <functional>
#include <string>

// The binding of the web leagues library "brezolleagues.dll": the league
// management and update configuration wizards and the automatic download of
// followed leagues. No interface or version test: it counts as usable once
// it loads. Before Start and before each service it is told the current
// data library (and, for the dialogs, the language); every operation does
// nothing, answering false, when the library or its export is missing.
class TLgueWeb {
public:
    // What the library is told; texts are 8-bit. Each getter is optional.
    struct Sources {
        std::function<std::string()> dataLibraryName;
        std::function<std::string()> languageFile;
        std::function<std::string()> countryDictionary;
        std::function<std::string()> helpFile;
        std::string settingsKey;
        std::string dataFolder;
        // The system's handle of the loaded web library, whose exports the
        // library looks up itself instead of loading it again.
        void* webLibrary = nullptr;
    };

    // window is a QWidget*.
    TLgueWeb(void* window, Sources sources);
    ~TLgueWeb();
    TLgueWeb(const TLgueWeb&) = delete;
    TLgueWeb& operator=(const TLgueWeb&) = delete;

    bool IsLoaded() const { return library_.isLoaded(); }
    void SetDataLibraryName() const;
    void SetLanguage() const;
    void Start() const;
    void Stop() const;
    void SetLeagueFileName(void* window, const std::string& leagueList, bool automatic);
    bool SelectLeagues() const;
    bool CheckAutoDownload() const;
    bool StartAutoDownload(std::string& reportFile) const;
    bool DlgWizardConfig() const;
    bool DlgWizardManage() const;

private:
    void SetHelpFileName() const;
    // SetDataLibraryName, SetCountryDict, SetLanguage, SetHelpFileName,
    // then the dialog; its answer.
    std::uint16_t RunDialog(const char* exportName) const;
    void CallName(const char* exportName, const std::function<std::string()>& source) const;

    platform::Library library_;
    void* window_;
    Sources sources_;
};
