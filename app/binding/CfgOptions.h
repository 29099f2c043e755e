#pragma once

#include "Library.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;
class TGestLeague;

// The binding of the options library "BrezolCfg.dll", created for one use:
// the start-up makes one to learn whether the library is there, the options
// command one for each showing of its dialog. No interface or version test:
// it counts as usable once it loads. Before the dialog the leagues of the
// catalogue go into a temporary league list file, removed after the dialog.
class TCfgOptions {
public:
    // What the library is told; texts are 8-bit.
    struct Sources {
        QWidget* applicationWindow = nullptr; // shown again after the dialog
        std::string formerSettingsKey;
        std::string settingsKey;
        const TGestLeague* catalogue = nullptr;
        // Of the current language.
        std::function<std::string()> countryDictionary;
        std::function<std::string()> helpFile;
    };

    explicit TCfgOptions(Sources sources);
    ~TCfgOptions();
    TCfgOptions(const TCfgOptions&) = delete;
    TCfgOptions& operator=(const TCfgOptions&) = delete;

    bool IsLoaded() const { return library_.isLoaded(); }
    void SetLanguage(const std::string& languageFile) const;
    // True when the user confirmed the dialog (the settings were written);
    // false without the library or its dialog.
    bool ShowDialog();

private:
    void WriteLeagueListIni();

    platform::Library library_;
    Sources sources_;
    QString leagueListFile_;
};

// The options command (400): the dialog in the current language; when it
// changed the settings, the hooks run in this order. Each hook is optional.
struct OptionsCommandHooks {
    std::function<void()> reloadSettings;
    std::function<void()> updateButtonPopupChecks;
    std::function<void()> refreshAllWindows;
};
void RunOptionsCommand(TCfgOptions::Sources sources, const std::string& languageFile,
                       const OptionsCommandHooks& hooks);
