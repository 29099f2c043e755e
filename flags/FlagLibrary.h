#pragma once

#include "FlagProc.h"
#include "LangMgr.h"

#include <memory>
#include <QString>

class QWidget;

// The state the flag library keeps between its exports: the host window, the
// language manager of the last Start, the catalogue (made by the first Start)
// and the names the host set.
class TFlagLibrary {
public:
    // The message that asks the host to rebuild its league menus.
    static constexpr uint16_t rebuildLeagueMenus = 1028;

    void Start(QWidget* hostWindow, const QString& settingsKey, const QString& applicationName,
               const QString& userName);
    void Stop();
    void SetFolder(const QString& folder) { defaultFolder_ = folder; }
    void SetHelpFileName(const QString& fileName) { helpFileName_ = fileName; }
    void SetCountryDict(const QString& fileName) { countryDictFileName_ = fileName; }
    void SetLanguage(const std::string& fileName);
    // Null before Start and after Stop.
    TFlagProc* catalogue() const { return catalogue_.get(); }
    const TLangMgr* langMgr() const { return langMgr_.get(); }
    // Shows the flag dialog modally; the message for the host after OK, else 0.
    uint16_t ShowDialogConfig();

private:
    QWidget* hostWindow_ = nullptr;
    std::unique_ptr<TLangMgr> langMgr_;
    std::unique_ptr<TFlagProc> catalogue_;
    QString defaultFolder_;
    QString helpFileName_;
    QString countryDictFileName_;
};
