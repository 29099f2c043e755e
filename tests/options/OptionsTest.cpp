/*
 * Supports the options tests. A global environment sets the program folder to the one of the
 * build, so libraries load from there. SettingsHome points HOME and XDG_CONFIG_HOME into a
 * temporary folder for its lifetime. OptionsDialogTest builds, over that home, a settings object,
 * the English language library and dialogs without plug-ins.
 */
#include "OptionsTest.h"

#include "ProgramFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Every library the tests load, the options library's own included, comes
// from the program folder of the build.
class ProgramFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override { platform::setProgramFolder(testsupport::programDir()); }
};
// Registered during static initialisation; googletest takes ownership and runs SetUp before any
// test.
const auto* const programFolder = ::testing::AddGlobalTestEnvironment(new ProgramFolderEnvironment);

} // namespace

namespace optionstest {

const QString formerKey = QStringLiteral("Brezolant\\Former");
const QString settingsKey = QStringLiteral("Brezolant\\Settings");

// The previous values are saved first so that the destructor can put them back.
SettingsHome::SettingsHome()
    : savedHome_(qgetenv("HOME")), savedConfig_(qgetenv("XDG_CONFIG_HOME")) {
    // Only the home folder is created here; the config folder is left for whoever writes into it.
    QDir().mkpath(folder_.filePath("home"));
    qputenv("HOME", QFile::encodeName(folder_.filePath("home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath("config")));
}

SettingsHome::~SettingsHome() {
    qputenv("HOME", savedHome_);
    qputenv("XDG_CONFIG_HOME", savedConfig_);
}

platform::IniFile SettingsHome::Key() const {
    return platform::IniFile::settingsKey(settingsKey);
}

void OptionsDialogTest::SetUp() {
    testsupport::ensureGuiApplication();
    langMgr_.LoadLanguageLibrary("brezolen.dll");
    // home_ is constructed before SetUp runs, so the settings object reads the private key.
    settings_ = std::make_unique<TPrmSoftwareBase>(formerKey, settingsKey);
}

std::unique_ptr<TFormCfgDlg> OptionsDialogTest::Dialog(const QString& leagueListFile,
                                                       const QString& pluginFolder,
                                                       const QString& dictionary) {
    // The help file is empty, and an empty plug-in folder falls back to the fixture's empty
    // temporary folder.
    const TFormCfgDlg::Sources sources{
        langMgr_,   *settings_,     QString(),
        dictionary, leagueListFile, pluginFolder.isEmpty() ? noPlugins_.path() : pluginFolder};
    return std::make_unique<TFormCfgDlg>(nullptr, sources);
}

std::unique_ptr<TPrmSoftwareBase> OptionsDialogTest::Reread() const {
    return std::make_unique<TPrmSoftwareBase>(formerKey, settingsKey);
}

void OptionsDialogTest::SelectPage(TFormCfgDlg& dialog, int index) {
    QTreeWidgetItem* node = dialog.NodeAt(index);
    // ASSERT_NE returns from this function when the node is missing, so no page is selected.
    ASSERT_NE(node, nullptr) << "page " << index;
    control<QTreeWidget>(dialog, "TreeViewPage")->setCurrentItem(node);
}

void OptionsDialogTest::PressOK(TFormCfgDlg& dialog) {
    control<QPushButton>(dialog, "ButtonOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace optionstest
