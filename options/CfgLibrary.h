#pragma once

#include "LangMgr.h"
#include "PrmSoftwareBase.h"

#include <memory>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

// The options library's state between its exports: the host window, the
// language manager and the settings object of the first Start (starts are not
// counted), and the file names the host set.
class TCfgLibrary {
public:
    static TCfgLibrary& instance();

    void Start(QWidget* hostWindow, const QString& formerKey, const QString& settingsKey);
    // Frees the language manager and the settings object without saving.
    void Stop();
    void SetLanguage(const std::string& languageLibraryFileName);
    void SetHelpFileName(const QString& fileName) { helpFileName_ = fileName; }
    void SetLeagueFileName(const QString& dictionaryFileName, const QString& leagueListFileName);
    // Shows the options dialog; true when it closed with OK. Nothing before
    // Start. Afterwards the two league file names are empty.
    bool ShowDialog();

    const TLangMgr* langMgr() const { return langMgr_.get(); }
    const TPrmSoftwareBase* settings() const { return settings_.get(); }
    const QString& leagueListFileName() const { return leagueListFileName_; }

private:
    QPointer<QWidget> hostWindow_;
    std::unique_ptr<TLangMgr> langMgr_;
    std::unique_ptr<TPrmSoftwareBase> settings_;
    QString helpFileName_;
    QString dictionaryFileName_;
    QString leagueListFileName_;
};
