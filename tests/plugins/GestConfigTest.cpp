/*
 * Scans a plug-in folder for configuration modules, then checks the menu items built for them,
 * what a click on one sends, and what caption and state refreshes ask of each module. The fixture
 * fills the folder with probe libraries that log every call they receive, builds a Tools menu
 * whose "pluginconfig" node marks where module items go, and gives the module manager its
 * language, dictionary, help and data library name through the callbacks of Sources. Each test
 * scans first and attaches after; items appear only once both the menu manager and the main menu
 * are set, numbered from 831 in scan order.
 */
#include "OptionsTestSupport.h"
#include "PluginTestSupport.h"

#include "binding/GestConfig.h"
#include "menus/HMIMainMenu.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/leaguemenus/MenuContext.h"

#include "LangMgr.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>

#include <memory>

namespace pluginstest {
namespace {

// Id of the Tools node; 801 and 803 are its fixed items, and the module items take 831 upwards
// between them.
constexpr std::int32_t toolsMenu = 800;
using Messages = std::vector<std::pair<std::uint32_t, std::intptr_t>>;
// The start-up step message with the text "Search config modules".
const Messages searchStep = {{2025, 2705}};
// The single message a module dialog sends to the main window when it answers other than 0; a
// dialog answering 0 sends none.
const Messages rebuildLeagueMenus = {{1028, 0}};

// Six candidate libraries in the folder, a Tools menu with a fixed item before and after the
// module position, and a module manager not yet attached to any menu.
class ConfigModules : public ::testing::Test {
protected:
    void SetUp() override {
        // Listed by name: BrezolAlpha, brezolbeta, BrezolData, BrezolDialogOnly,
        // BrezolFlag, otherconfig.
        folder_.AddProbe("configprobe_alpha", QStringLiteral("BrezolAlpha"));
        // A lower-case prefix still counts: this probe becomes module 2, "Beta".
        folder_.AddProbe("configprobe_beta", QStringLiteral("brezolbeta"));
        // Dropped by the scan without a single call, so its log stays empty.
        folder_.AddProbe("configprobe_dialogonly", QStringLiteral("BrezolDialogOnly"));
        // The Alpha probe again under a name outside "Brezol*": never taken as a module and never
        // called.
        folder_.AddProbe("configprobe_alpha", QStringLiteral("otherconfig"));
        // BrezolFlag becomes the third module, while BrezolData matches the name given by
        // dataLibraryName and is left out.
        for (const char* library : {"BrezolFlag.so", "BrezolData.so"})
            ASSERT_TRUE(QFile::copy(testsupport::programDir() + '/' + QLatin1String(library),
                                    folder_.path() + '/' + QLatin1String(library)));

        // The "pluginconfig" node holds two items before its insertion
        // position and one after it.
        menu_ = std::make_unique<THMIMainMenu>(&window_, nullptr, texts_,
                                               folder_.path() + QStringLiteral("/key.ini"));
        menu_->AddTextItem(0, toolsMenu, nullptr, true, QString(), QStringLiteral("Tools"));
        menu_->AddTextItem(toolsMenu, 801, nullptr, true, QString(), QStringLiteral("Options"));
        menu_->AddSeparator(toolsMenu);
        // Set after the separator and before "After", so the module items land between them, as
        // the expected action order in the first test shows.
        menu_->SetSpecialMenu(toolsMenu, "pluginconfig");
        menu_->AddTextItem(toolsMenu, 803, nullptr, true, QString(), QStringLiteral("After"));
        menu_->EndBuild();
        context_ = std::make_unique<TMenuContext>(TMenuContext{.mainMenu = *menu_,
                                                               .settings = *services_.settings,
                                                               .language = *services_.language,
                                                               .texts = texts_,
                                                               .helpFile = {},
                                                               .tipsFile = {}});
        // Declared after context_, so the context it is built on outlives it.
        manager_ = std::make_unique<TMainMenuMgr>(*context_, window_, TMainMenuMgr::Handlers{});

        TGestConfig::Sources sources;
        sources.language = services_.language.get();
        // These strings reach the probes verbatim, as the SetCountryDict, SetHelpFileName and
        // SetDataLibraryName lines of their logs.
        sources.countryDictionary = [] { return std::string("/dic/brezolen.country.dic"); };
        sources.helpFile = [] { return std::string("/help/brezolen.html"); };
        sources.dataLibraryName = [] { return std::string("BrezolData.so"); };
        modules_ = std::make_unique<TGestConfig>(&window_, &mainWindow_, sources);
    }

    // BuildMenuItems needs both the manager and the menu set; UpdateMenuStates asks nothing while
    // the manager is unset.
    void Attach() {
        modules_->SetMainMenuMgr(manager_.get());
        modules_->SetMainMenu(menu_.get());
        modules_->BuildMenuItems();
    }
    // Null when the menu has no such item, so a test can check that module items do not exist yet.
    QAction* Action(std::int32_t id) const {
        const THMIMainMenu::Item* item = menu_->FindItem(id);
        return item ? item->menuItem : nullptr;
    }
    // The probes echo this file name in their SetLanguage log line and in the captions they return
    // after it.
    QString LanguageFile() const {
        return QString::fromStdString(services_.language->GetLibraryFileName());
    }

    GuiApplication application_;
    PluginFolder folder_;
    ProgramServices services_{folder_.path()};
    QMainWindow window_;
    // Receives the start-up step when no splash is given, and the message of a confirmed dialog.
    MessageSink mainWindow_;
    TLangMgr texts_;
    std::unique_ptr<THMIMainMenu> menu_;
    std::unique_ptr<TMenuContext> context_;
    std::unique_ptr<TMainMenuMgr> manager_;
    std::unique_ptr<TGestConfig> modules_;
};

TEST_F(ConfigModules, TheModulesFoundFillItems831AndUp) {
    modules_->ScanConfigModules(nullptr);
    // Without a splash the main window gets the step.
    EXPECT_EQ(mainWindow_.messages, searchStep);
    // Left out: the data library and a library without GetLibraryName, and
    // a name outside "Brezol*"; the flag library is the third module.
    ASSERT_EQ(modules_->GetModuleCount(), 3);
    std::string name;
    // Module numbers start at 1 and follow the order the scan listed them in.
    modules_->GetModuleName(1, name);
    EXPECT_EQ(name, "Alpha");
    modules_->GetModuleName(2, name);
    EXPECT_EQ(name, "Beta");
    // Numbers outside 1..count clear the name rather than leaving the caller's text.
    for (int outside : {0, 4}) {
        name = "kept";
        modules_->GetModuleName(outside, name);
        EXPECT_EQ(name, "") << outside;
    }
    // The scan itself asks a module only its name.
    EXPECT_EQ(folder_.Log(QStringLiteral("BrezolAlpha")), QStringList{"GetLibraryName"});
    EXPECT_TRUE(folder_.Log(QStringLiteral("BrezolDialogOnly")).isEmpty());
    EXPECT_TRUE(folder_.Log(QStringLiteral("otherconfig")).isEmpty());
    // No items until the menu manager and the main menu are set.
    EXPECT_EQ(Action(831), nullptr);

    Attach();
    // actions().at(1) is the separator; the three module items sit between it and "After".
    QList<QAction*> expected = {Action(801), Action(toolsMenu)->menu()->actions().at(1),
                                Action(831), Action(832),
                                Action(833), Action(803)};
    EXPECT_EQ(Action(toolsMenu)->menu()->actions(), expected);
    EXPECT_EQ(Action(831)->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(Action(831)->statusTip(), QStringLiteral("Alpha"));
    EXPECT_EQ(Action(832)->text(), QStringLiteral("Beta"));
    // Marked as new items (an item made known is aged at once).
    EXPECT_FALSE(menu_->FindItem(832)->aged);
}

TEST_F(ConfigModules, AClickShowsTheModulesDialogAndSendsItsMessage) {
    MessageSink splash;
    modules_->ScanConfigModules(&splash);
    EXPECT_EQ(splash.messages, searchStep);
    Attach();
    // Hidden first, so the check below shows that a module click brings the window back.
    window_.hide();

    // Before its dialog the module gets the language file, country dictionary and help file, in
    // that order.
    Action(831)->trigger();
    EXPECT_EQ(mainWindow_.messages, rebuildLeagueMenus);
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(folder_.Log(QStringLiteral("BrezolAlpha")),
              (QStringList{"GetLibraryName", "SetLanguage " + LanguageFile(),
                           "SetCountryDict /dic/brezolen.country.dic",
                           "SetHelpFileName /help/brezolen.html", "ShowDialogConfig"}));
    // A dialog that answers 0 sends nothing.
    Action(832)->trigger();
    EXPECT_EQ(mainWindow_.messages.size(), 1u);
    EXPECT_EQ(folder_.Log(QStringLiteral("brezolbeta")).last(), QStringLiteral("ShowDialogConfig"));
    // Items outside 831..833 call no module.
    for (std::int32_t id : {801, 803}) {
        // Called directly with non-module actions: both logs stay at the five calls made above.
        modules_->MenuItemClick(Action(id));
        EXPECT_EQ(folder_.Log(QStringLiteral("BrezolAlpha")).size(), 5) << id;
        EXPECT_EQ(folder_.Log(QStringLiteral("brezolbeta")).size(), 5) << id;
    }
    EXPECT_EQ(mainWindow_.messages.size(), 1u);
}

TEST_F(ConfigModules, CaptionsAndStatesFollowTheModules) {
    modules_->ScanConfigModules(nullptr);
    // Without the menu manager nothing is asked.
    modules_->SetMainMenu(menu_.get());
    modules_->UpdateMenuStates();
    // Only the scan's GetLibraryName: the state refresh reached no module.
    EXPECT_EQ(folder_.Log(QStringLiteral("BrezolAlpha")).size(), 1);
    Attach();
    // The first manager stays.
    modules_->SetMainMenuMgr(nullptr);
    // Disabled beforehand so the check below can tell whether the refresh touched it.
    menu_->SetEnabled(833, false);

    // Each module is given the language again and asked its name; the probes append the language
    // file, and text and status tip both take the answer.
    modules_->UpdateMenuCaptions();
    EXPECT_EQ(Action(831)->text(), QStringLiteral("Alpha in ") + LanguageFile());
    EXPECT_EQ(Action(831)->statusTip(), QStringLiteral("Alpha in ") + LanguageFile());
    EXPECT_EQ(Action(832)->text(), QStringLiteral("Beta in ") + LanguageFile());

    modules_->UpdateMenuStates();
    EXPECT_TRUE(menu_->IsEnabled(831));
    EXPECT_FALSE(menu_->IsEnabled(832));
    // The flag library has no dialog state: its item keeps its state.
    EXPECT_FALSE(menu_->IsEnabled(833));
    // The caption refresh gives SetLanguage then GetLibraryName; the state refresh gives the data
    // library name before asking the dialog state.
    EXPECT_EQ(folder_.Log(QStringLiteral("brezolbeta")),
              (QStringList{"GetLibraryName", "SetLanguage " + LanguageFile(), "GetLibraryName",
                           "SetDataLibraryName BrezolData.so", "GetDialogConfigState"}));
}

} // namespace
} // namespace pluginstest
