#pragma once

#include "FormCfg.h"
#include "IniFile.h"
#include "LangMgr.h"
#include "PrmSoftwareBase.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <QString>

namespace optionstest {

extern const QString formerKey;
extern const QString settingsKey;

// A private home and configuration folder, so that the settings key is a
// file of the test's own.
class SettingsHome {
public:
    SettingsHome();
    ~SettingsHome();
    QString path() const { return folder_.path(); }
    // The settings key as the INI file it is.
    platform::IniFile Key() const;

private:
    testsupport::TempFolder folder_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
};

// The options dialog over a settings object of its own, in English, without
// plug-ins unless a folder of them is given.
class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override;

    // The dialog as ShowDialog creates it; not shown.
    std::unique_ptr<TFormCfgDlg> Dialog(const QString& leagueListFile = {},
                                        const QString& pluginFolder = {},
                                        const QString& dictionary = {});
    // A settings object read anew from the key, as the program reads it.
    std::unique_ptr<TPrmSoftwareBase> Reread() const;
    // Shows the page of that tree index.
    static void SelectPage(TFormCfgDlg& dialog, int index);
    static void PressOK(TFormCfgDlg& dialog);

    SettingsHome home_;
    testsupport::TempFolder noPlugins_;
    TLangMgr langMgr_;
    std::unique_ptr<TPrmSoftwareBase> settings_;
};

// A control of the dialog by its name; fails the test when it is missing.
template <typename Control> Control* control(const QWidget& dialog, const char* name) {
    auto* found = dialog.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace optionstest
