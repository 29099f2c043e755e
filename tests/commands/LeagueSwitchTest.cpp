/*
 * Drives the league menus of the main window end to end. A fixture writes two league files through
 * the data library's exported functions, lists them in a catalogue, and builds a menu and
 * status-bar labels that a TMainMenuMgr fills. The tests then trigger league items, dispatch
 * commands and answer dialogs. They check the open league, the status panels, command states,
 * flags and the league remembered in the settings. openLeague() holds the open league across
 * calls, so several cases reset it before reopening, and TearDown resets it too.
 */
#include "CommandsFixture.h"

#include "binding/DataInterface.h"
#include "binding/GestFlag.h"
#include "binding/GestLeague.h"
#include "menus/HMIMainMenu.h"
#include "shell/commands/CommandDispatcher.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/leaguemenus/MenuContext.h"
#include "shell/StartLeague.h"
#include "windows/table/LeagueDataExpanded.h"

#include "FileDialogAnswer.h"
#include "FileName.h"
#include "IniFile.h"
#include "LangMgr.h"
#include "Library.h"
#include "ModalDriver.h"
#include "PathLimits.h"
#include "QtPrinters.h"
#include "ShownText.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>

namespace {

using Handle = std::uint32_t;

// Items of the menu definition the states and the team menus address.
constexpr std::int32_t leaguesNode = 2;
// Every id here becomes a child of the "Commands" item, captioned with its own number, so the
// manager has items to enable, disable or fill; the tests read them back through IsEnabled and
// FindItem.
constexpr std::int32_t commandItems[] = {100, 101, 102,  104,  105,  106,  107, 109,
                                         110, 111, 112,  113,  120,  121,  200, 300,
                                         302, 401, 6000, 6001, 6101, 6200, 6201};

// Each test gets a fresh environment and data folder, a catalogue of Ligue 1 (2004/05, two
// matchdays played) and Liga (2005/06, none played), a menu, and a manager over five status
// labels.
class LeagueSwitch : public ::testing::Test {
protected:
    // Widgets and actions need a GUI application, which is made once for the whole suite rather
    // than per test.
    static void SetUpTestSuite() { testsupport::ensureGuiApplication(); }
    void SetUp() override {
        environment_ = std::make_unique<commandstest::ProgramEnvironment>();
        data_ = std::make_unique<TDataInterface>();
        // A failed ASSERT here returns from SetUp and the test body is skipped, so nothing below
        // runs on an invalid interface.
        ASSERT_TRUE(data_->IsValid());
        // The interface is registered through SetDataInterface before the library starts; TearDown
        // unregisters it before it is freed.
        SetDataInterface(data_.get());
        // The folder, with a trailing slash, is given for each folder argument of the data
        // library.
        const std::string folder = platform::toFileName(dataFolder_.path()) + "/";
        data_->StartDataLibrary(nullptr, "Brezolant", folder, "", "", "", "", folder, folder,
                                folder, 0, "");
        // The same library is loaded by name, so WriteLeague can call its exported functions
        // directly.
        ASSERT_TRUE(exports_.load(QStringLiteral("BrezolData.so")));
        // Settings folder 1 points at the data folder, which is where the catalogue is rebuilt
        // from when a test calls BuildLeagueCatalogue.
        environment_->settings->SetFolder(1, dataFolder_.path());
        // Ligue 1 gets two played matchdays and Liga none; the last-day panel and the
        // played-matchday commands depend on this difference.
        WriteLeague("ligue.chp", "France", "Ligue 1", 2004, {"Lyon", "Lille", "Lens", "Nice"}, 2);
        WriteLeague("liga.chp", "Spain", "Liga", 2005, {"Betis", "Cadiz", "Elche", "Eibar"}, 0);

        catalogue_ =
            std::make_unique<TGestLeague>(*environment_->settings, environment_->libraries.get());
        // The entries are added by hand, so the catalogue holds exactly these two until a test
        // adds to it, clears it or rebuilds it.
        catalogue_->AddCatalogueEntry(2004, 2005, "France", "Ligue 1", false, folder, "ligue.chp",
                                      "", "");
        // Only Liga passes true as the fifth argument and names an author and a mail; the league
        // panel's tooltip shows both, and the tests expect Liga's editing commands to be disabled.
        catalogue_->AddCatalogueEntry(2005, 2006, "Spain", "Liga", true, folder, "liga.chp", "Ana",
                                      "ana@example.org");
        catalogue_->TranslateCatalogue();

        // The menu keeps its key file inside the temporary data folder.
        menu_ = std::make_unique<THMIMainMenu>(&window_, nullptr, texts_,
                                               dataFolder_.path() + "/key.ini");
        menu_->AddTextItem(0, 1, nullptr, true, QString(), QStringLiteral("Commands"));
        menu_->AddTextItem(0, leaguesNode, nullptr, true, QString(), QStringLiteral("Leagues"));
        // Node 2 is named "leagues" as a special menu; BuildLeagueMenu fills it with season,
        // country and league items.
        menu_->SetSpecialMenu(leaguesNode, "leagues");
        for (std::int32_t id : commandItems)
            menu_->AddTextItem(1, id, nullptr, true, QString(), QString::number(id));
        menu_->EndBuild();

        auto* area = new QWidget(&window_);
        auto* layout = new QHBoxLayout(area);
        // The manager finds the status panels by object name, and Panel() reads them back by the
        // same names.
        for (const char* name : {"PanelSaison", "PanelPays", "PanelChampionnat",
                                 "PanelDerniereJournee", "PaintBoxSymbolConnection"}) {
            auto* panel = new QLabel(area);
            panel->setObjectName(QLatin1String(name));
            layout->addWidget(panel);
        }
        window_.setCentralWidget(area);
        // Only the menu, settings, language, texts and catalogue are set. The other pointers and
        // callbacks stay empty, and single tests set flags or leagueOpened afterwards.
        context_ = std::make_unique<TMenuContext>(TMenuContext{*menu_,
                                                               *environment_->settings,
                                                               *environment_->language,
                                                               texts_,
                                                               catalogue_.get(),
                                                               nullptr,
                                                               nullptr,
                                                               nullptr,
                                                               nullptr,
                                                               nullptr,
                                                               nullptr,
                                                               nullptr,
                                                               {},
                                                               {},
                                                               {}});
        // Built last because it takes references to the context and to the central area that holds
        // the panels.
        menus_ = std::make_unique<TMainMenuMgr>(*context_, *area, TMainMenuMgr::Handlers{});
    }
    // Teardown runs in reverse of use: the manager before the league it shows, the open league
    // before the data interface that read it, and the interface unregistered before it is freed.
    void TearDown() override {
        menus_.reset();
        openLeague().league.reset();
        SetDataInterface(nullptr);
        data_.reset();
        environment_.reset();
    }

    // Writes a league file of four teams and six matchdays through the library's exports, with
    // results for the first played days. For played 2, days 1 and 2 get 1-0 home wins and the last
    // day is set to 2.
    void WriteLeague(const char* name, const char* country, const char* league, int year,
                     const std::array<const char*, 4>& teams, int played) {
        // The buffer is zero-filled, and the size check leaves at least one zero byte after the
        // copied characters, because std::string::copy adds no terminator.
        std::array<char, platform::nameBufferSize> fileName{};
        const std::string wished = platform::toFileName(dataFolder_.path()) + "/" + name;
        ASSERT_LT(wished.size(), fileName.size());
        wished.copy(fileName.data(), wished.size());
        Handle handle = 0;
        // CreateDataFile takes the season years year and year+1, 4 teams and 6 matchdays, and sets
        // the handle.
        call<void (*)(const char*, const char*, std::uint16_t, std::uint16_t, std::int16_t,
                      std::int16_t, char*, Handle*)>("CreateDataFile")(
            country, league, static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(year + 1),
            4, 6, fileName.data(), &handle);
        // A zero handle means no file was created, and every later call would act on nothing.
        ASSERT_NE(handle, 0u);
        // Teams are numbered from 1, so team t takes teams[t-1].
        for (std::int16_t team = 1; team <= 4; ++team)
            call<void (*)(Handle, std::int16_t, const char*)>("SetTeamName")(
                handle, team, teams[static_cast<std::size_t>(team - 1)]);
        // A complete double round of 4 teams.
        const int games[6][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}},
                                    {{2, 1}, {4, 3}}, {{3, 1}, {4, 2}}, {{4, 1}, {3, 2}}};
        using DayGame2 = void (*)(Handle, std::int16_t, std::int16_t, std::int16_t, std::int16_t);
        // Days 4 to 6 replay days 1 to 3 with home and away swapped, so each pair of teams meets
        // twice.
        for (std::int16_t day = 1; day <= 6; ++day)
            for (std::int16_t game = 1; game <= 2; ++game) {
                const auto& pair = games[day - 1][game - 1];
                call<DayGame2>("SetCalendarMatch")(handle, day, game,
                                                   static_cast<std::int16_t>(pair[0]),
                                                   static_cast<std::int16_t>(pair[1]));
                // Only days up to played get a result, 1-0 to the home side; later days keep only
                // their pairing.
                if (day <= played)
                    call<DayGame2>("SetFixtures")(handle, day, game, 1, 0);
            }
        call<void (*)(Handle, std::int16_t)>("SetLastDay")(handle,
                                                           static_cast<std::int16_t>(played));
        // The file is saved before FreeFile ends the use of the handle.
        call<std::uint8_t (*)(Handle)>("SaveFile")(handle);
        call<void (*)(Handle)>("FreeFile")(handle);
    }
    // Looks up an export by name and returns it as Function; the signature given must match the
    // export's.
    template <typename Function> Function call(const char* name) const {
        return exports_.function<Function>(name);
    }

    // Returns the action of menu item 2600+i for the first catalogue entry i whose league name
    // matches, or nullptr when no entry or item matches. With two leagues of one name, the earlier
    // entry wins.
    QAction* LeagueItem(const char* leagueName) const {
        for (int i = 1; i <= catalogue_->GetLeagueCount(); ++i) {
            std::string name;
            catalogue_->GetEntryLeagueName(i, name);
            if (name == leagueName)
                if (const THMIMainMenu::Item* item = menu_->FindItem(2600 + i))
                    return item->menuItem;
        }
        return nullptr;
    }
    // Starts the flag library over the program's starter flags, copied to
    // the folder given as the settings' flags folder.
    void StartFlags(TGestFlag& flags, const testsupport::TempFolder& folder) const {
        const QString starter = testsupport::programDir() + "/Flags/";
        // Only the starter .fgc files are copied, and settings folder 6 is pointed at the copy
        // before Start, so the library works on the copies.
        for (const QString& name : QDir(starter).entryList({"*.fgc"}))
            QFile::copy(starter + name, folder.filePath(name));
        environment_->settings->SetFolder(6, folder.path());
        ASSERT_TRUE(flags.IsValid());
        flags.Start(nullptr, "Brezolant\\Commands", "Brezolant", "", "brezolen.dll");
    }
    // Texts are compared trimmed, so padding around a panel's text doesn't count.
    QString Panel(const char* name) const {
        return window_.findChild<QLabel*>(QLatin1String(name))->text().trimmed();
    }
    // Needs an open league; callers assert one first or rely on a trigger just before.
    std::string OpenLeagueName() const {
        std::string name;
        openLeague().league->GetLeagueName(name);
        return name;
    }

    // Members are destroyed in reverse order: menus_ before context_, which refers to menu_, and
    // menu_ before window_, whose children are the panels.
    std::unique_ptr<commandstest::ProgramEnvironment> environment_;
    testsupport::TempFolder dataFolder_;
    std::unique_ptr<TDataInterface> data_;
    platform::Library exports_;
    std::unique_ptr<TGestLeague> catalogue_;
    TLangMgr texts_;
    QMainWindow window_;
    std::unique_ptr<THMIMainMenu> menu_;
    std::unique_ptr<TMenuContext> context_;
    std::unique_ptr<TMainMenuMgr> menus_;
};

} // namespace

TEST_F(LeagueSwitch, ChoosingALeagueFromTheMenuOpensItAndUpdatesTheStatusBar) {
    // LeagueItem finds the two leagues only after this fills the leagues node from the catalogue.
    menus_->BuildLeagueMenu();
    QAction* ligue = LeagueItem("Ligue 1");
    QAction* liga = LeagueItem("Liga");
    ASSERT_TRUE(ligue && liga);
    EXPECT_FALSE(menu_->FindItem(401)->menuItem->isVisible()); // every league is listed

    // Triggering the item opens Liga as openLeague() and updates the panels, the first team item
    // and the remembered league name.
    liga->trigger();
    ASSERT_TRUE(openLeague().league);
    EXPECT_EQ(OpenLeagueName(), "Liga");
    // The season panel shows the two years as 2005/06, with the second year cut to two digits.
    EXPECT_EQ(Panel("PanelSaison"), QStringLiteral("2005/06"));
    EXPECT_EQ(Panel("PanelChampionnat"), QStringLiteral("Liga"));
    EXPECT_EQ(window_.findChild<QLabel*>("PanelChampionnat")->toolTip(),
              QStringLiteral("Ana (ana@example.org)"));
    // Liga has no played matchday, so the last-day panel shows language string 9004 instead of a
    // day number.
    EXPECT_EQ(Panel("PanelDerniereJournee"), environment_->language->GetString(9004));
    EXPECT_EQ(menu_->FindItem(350)->menuItem->text(), QStringLiteral("Betis"));
    EXPECT_EQ(environment_->settings->GetLastLeagueName(catalogue_->GetTypeData()), "Liga");

    // Switching replaces the open league; Ligue 1 has two played days, so its panel shows
    // StringDay(2).
    ligue->trigger();
    EXPECT_EQ(OpenLeagueName(), "Ligue 1");
    EXPECT_EQ(Panel("PanelSaison"), QStringLiteral("2004/05"));
    EXPECT_EQ(Panel("PanelDerniereJournee"), environment_->language->StringDay(2));
    // The previous league's team items are gone.
    EXPECT_EQ(menu_->FindItem(350)->menuItem->text(), QStringLiteral("Lens")); // team order
    // With four teams, the team items are 350 to 353, and nothing is left at 354.
    EXPECT_EQ(menu_->FindItem(354), nullptr);
}

TEST_F(LeagueSwitch, EachLeagueOpenedIsToldAndThePickerOfOtherLeaguesOpensOnlyOnOK) {
    int told = 0;
    // The callback counts every league the manager opens.
    context_->leagueOpened = [&told] { ++told; };
    menus_->BuildLeagueMenu();
    LeagueItem("Liga")->trigger();
    EXPECT_EQ(told, 1);

    // With no league open, only the picker can open one again, so its result alone decides what
    // opens.
    openLeague().league.reset();
    {
        // The closer ends the picker's dialog with result 2; nothing opens and the count stays at
        // 1.
        commandstest::ModalCloser cancel(2);
        menus_->ShowOtherLeagues();
        EXPECT_EQ(cancel.closed.size(), 1);
    }
    EXPECT_FALSE(openLeague().league);
    EXPECT_EQ(told, 1);
    {
        // Closed with result 1, the picker opens Liga, the last league opened, and the callback is
        // told once more.
        commandstest::ModalCloser ok(1);
        menus_->ShowOtherLeagues();
        EXPECT_EQ(ok.closed.size(), 1);
    }
    EXPECT_EQ(OpenLeagueName(), "Liga");
    EXPECT_EQ(told, 2);
}

TEST_F(LeagueSwitch, CommandsFollowTheStateOfTheOpenLeague) {
    menus_->BuildLeagueMenu();
    struct Case {
        const char* league;
        bool played;   // 200, 120: a matchday is played
        bool writable; // 102, 104, 109-111: the league can be changed
    } cases[] = {{"Ligue 1", true, true}, {"Liga", false, false}, {"Ligue 1", true, true}};
    // Ligue 1 comes again after Liga to show that the states follow each switch back, not just the
    // first opening.
    for (const Case& c : cases) {
        LeagueItem(c.league)->trigger();
        EXPECT_TRUE(menu_->IsEnabled(100)) << c.league;
        EXPECT_TRUE(menu_->IsEnabled(101)) << c.league; // the calendar is complete
        EXPECT_EQ(menu_->IsEnabled(200), c.played) << c.league;
        EXPECT_EQ(menu_->IsEnabled(120), c.played) << c.league;
        EXPECT_EQ(menu_->IsEnabled(105), true) << c.league; // a matchday is left to play
        EXPECT_FALSE(menu_->IsEnabled(107)) << c.league;    // no postponed games
        for (std::int32_t item : {102, 104, 109, 110, 111})
            EXPECT_EQ(menu_->IsEnabled(item), c.writable) << c.league << " item " << item;
        // 6 matchdays of 4 teams: a double round; only its editing part 113
        // needs a league that can be changed.
        EXPECT_TRUE(menu_->IsEnabled(112)) << c.league;
        EXPECT_EQ(menu_->IsEnabled(113), c.writable) << c.league;
    }
}

TEST_F(LeagueSwitch, AnEmptyCatalogueShowsNoLeagueAndDisablesTheLeagueCommands) {
    // The catalogue is emptied after SetUp, so the menu is built with no league items and
    // OpenSelectedLeague has nothing to open.
    catalogue_->ClearCatalogue();
    menus_->BuildLeagueMenu();
    menus_->OpenSelectedLeague();
    // Without a league, the season panel shows language string 9010 and the league panel is
    // hidden.
    EXPECT_EQ(Panel("PanelSaison"), environment_->language->GetString(9010));
    EXPECT_FALSE(window_.findChild<QLabel*>("PanelChampionnat")->isVisible());
    for (std::int32_t item : {101, 102, 200, 300})
        EXPECT_FALSE(menu_->IsEnabled(item)) << item;
}

// Each season item holds country items of its own, also for a league that
// names no country.
TEST_F(LeagueSwitch, ALeagueWithoutCountryStaysUnderItsOwnSeason) {
    const std::string folder = platform::toFileName(dataFolder_.path()) + "/";
    // The country is an empty string, and the season 2003/04 is shared by no other entry.
    catalogue_->AddCatalogueEntry(2003, 2004, "", "Cup", false, folder, "cup.chp", "", "");
    catalogue_->TranslateCatalogue();
    menus_->BuildLeagueMenu();
    const QAction* cup = LeagueItem("Cup");
    ASSERT_TRUE(cup);
    const THMIMainMenu::Item* country =
        menu_->FindItem(menu_->FindItem(menu_->ItemId(cup))->parentId);
    ASSERT_TRUE(country);
    // A season item's id joins both years: 2003*10000+2004 = 20032004.
    EXPECT_EQ(country->parentId, 2003 * 10000 + 2004);
}

// The status bar shows the flag of the open league's country; with the flag
// turned off in the settings it shows none, not the last league's.
TEST_F(LeagueSwitch, TheStatusBarFlagIsTheOpenLeaguesOrNone) {
    testsupport::TempFolder flagsFolder;
    TGestFlag flags;
    StartFlags(flags, flagsFolder);
    context_->flags = &flags;
    // A separate area holds a PaintBoxPays label for the flag, which the fixture's area lacks, and
    // gets its own manager.
    QWidget area;
    auto* layout = new QHBoxLayout(&area);
    for (const char* name :
         {"PanelSaison", "PanelPays", "PaintBoxPays", "PanelChampionnat", "PanelDerniereJournee"}) {
        auto* panel = new QLabel(&area);
        panel->setObjectName(QLatin1String(name));
        layout->addWidget(panel);
    }
    // Shown, so that isVisibleTo reports whether the manager showed or hid the flag box.
    area.show();
    TMainMenuMgr menus(*context_, area, TMainMenuMgr::Handlers{});
    menus.BuildLeagueMenu();
    const auto* flagBox = area.findChild<QLabel*>(QStringLiteral("PaintBoxPays"));
    LeagueItem("Ligue 1")->trigger();
    EXPECT_TRUE(flagBox->isVisibleTo(&area)) << "France has a flag";

    // The setting is written to the settings file and then reloaded, which turns the animated flag
    // off before the next league opens.
    platform::IniFile(environment_->settings->SettingsFile())
        .writeString(QStringLiteral("Configuration"), QString::fromUtf8("Drapeau anim\u00e9"),
                     QStringLiteral("0"));
    environment_->settings->LoadSettings();
    ASSERT_FALSE(environment_->settings->GetAnimatedFlag());
    LeagueItem("Liga")->trigger();
    // Liga's country is not France; with flags off, the box must hide rather than keep Ligue 1's
    // flag.
    EXPECT_FALSE(flagBox->isVisibleTo(&area));
    // Stopped before the local flag library goes out of scope.
    flags.Stop();
}

TEST_F(LeagueSwitch, ACountryItemCarriesTheFlagOfItsCountry) {
    testsupport::TempFolder flagsFolder;
    TGestFlag flags;
    StartFlags(flags, flagsFolder);
    const std::string folder = platform::toFileName(dataFolder_.path()) + "/";
    // Two more entries of one season: Espagne, which has a starter flag, and Atlantide, which has
    // none. x.chp is never opened here.
    for (const char* country : {"Espagne", "Atlantide"})
        catalogue_->AddCatalogueEntry(2005, 2006, country, "Primera", false, folder, "x.chp", "",
                                      "");
    catalogue_->TranslateCatalogue();
    context_->flags = &flags;
    menus_->BuildLeagueMenu();

    // Returns the icon of country item 2300+i for the first entry whose stored country equals the
    // name, or an empty icon when none does.
    auto icon = [this](const char* country) {
        for (int i = 1; i <= catalogue_->GetLeagueCount(); ++i) {
            QString stored;
            catalogue_->GetEntryCountry(i, false, stored);
            if (stored == QLatin1String(country))
                return menu_->FindItem(2300 + i)->menuItem->icon();
        }
        return QIcon();
    };
    // The centre of the icon has the colour of the centre of the flag, read
    // as the menu reads it: the count first makes the country's flag current.
    auto centreOfFlag = [&flags](const char* country) {
        QImage frame;
        bool transparent = false;
        EXPECT_GT(flags.GetNumberAnimation(country), 0) << country;
        EXPECT_TRUE(flags.GetAnimation(country, 1, transparent, frame)) << country;
        return frame.pixelColor(frame.width() / 2, frame.height() / 2);
    };
    // The icon is rendered at the menu's own icon size, and its centre pixel is compared with the
    // flag's.
    const int size = menu_->IconSize();
    for (const char* country : {"France", "Espagne"}) {
        const QImage shown = icon(country).pixmap(size, size).toImage();
        ASSERT_FALSE(shown.isNull()) << country;
        // Fitting to the icon size blends neighbouring pixels a little.
        const QColor centre = shown.pixelColor(size / 2, size / 2);
        const QColor flag = centreOfFlag(country);
        // The summed difference of the three channels may be at most 24. For example, a centre of
        // (200,10,10) against a flag of (190,20,5) differs by 10+10+5 = 25 and fails.
        EXPECT_LE(std::abs(centre.red() - flag.red()) + std::abs(centre.green() - flag.green()) +
                      std::abs(centre.blue() - flag.blue()),
                  24)
            << country;
    }
    EXPECT_TRUE(icon("Atlantide").isNull()); // no flag: no picture
    flags.Stop();
}

TEST_F(LeagueSwitch, TheConnectionSymbolShowsItsStateAndHintInTheCurrentLanguage) {
    TStatusBarMgr& bar = menus_->StatusBar();
    QLabel* box = window_.findChild<QLabel*>("PaintBoxSymbolConnection");
    // Before any strip is set, no state can be shown and the call returns false.
    EXPECT_FALSE(bar.SetConnectionState(2, false)); // nothing loaded yet
    // A strip of five state columns of their own colour, three rows.
    QImage strip(5 * 8, 3 * 8, QImage::Format_RGB32);
    strip.fill(Qt::white);
    // Each state s from 1 to 5 owns an 8-pixel-wide column starting at x=(s-1)*8, filled in rows 1
    // to 7 with red s*40; row 0 stays white.
    for (int state = 1; state <= 5; ++state)
        for (int x = 0; x < 8; ++x)
            for (int y = 1; y < 8; ++y)
                strip.setPixelColor((state - 1) * 8 + x, y, QColor(state * 40, 0, 0));
    // The strip is given a 16 by 16 display size; the pixmap shown is the chosen column stretched
    // to that size.
    bar.SetConnectionStrip(strip, 16, 16);

    ASSERT_TRUE(bar.SetConnectionState(2, false));
    EXPECT_EQ(box->toolTip(), environment_->language->GetString(55));
    auto shownColour = [box] { return box->pixmap().toImage().pixelColor(8, 8); };
    // State 2 takes the column at x 8 to 15, with red 2*40 = 80; pixel (8,8) of the stretched
    // picture lies inside its coloured rows.
    EXPECT_EQ(shownColour(), QColor(80, 0, 0)); // the state's column, stretched
    ASSERT_TRUE(bar.SetConnectionState(4, false));
    EXPECT_EQ(box->toolTip(), environment_->language->GetString(57));
    EXPECT_EQ(shownColour(), QColor(160, 0, 0));
    // Setting the same state again still returns true.
    EXPECT_TRUE(bar.SetConnectionState(4, false));
    for (int outside : {0, 6}) {
        // States 0 and 6 are outside 1 to 5, so the call returns false and the tooltip of state 4
        // stays.
        EXPECT_FALSE(bar.SetConnectionState(outside, true)) << outside;
        EXPECT_EQ(box->toolTip(), environment_->language->GetString(57)) << outside;
    }

    const QString english = box->toolTip();
    // After the language switch, Retranslate sets the tooltip to the new language's string 57,
    // which differs from the English text.
    environment_->SelectLanguage("brezolfr");
    menus_->Retranslate();
    EXPECT_EQ(box->toolTip(), environment_->language->GetString(57));
    EXPECT_NE(box->toolTip(), english);
}

// Command 404 edits the catalogue's current league; what the editor saved
// reaches the open league, which is read again, and its team menus. Renamed,
// the league is found again in the catalogue rebuilt from the data folder and
// stays the open one.
TEST_F(LeagueSwitch, EditingTheCurrentLeagueRereadsItAndRebuildsItsTeamMenus) {
    // The catalogue is rebuilt from the data folder, so the renamed league can be found again by
    // its file.
    catalogue_->Initialize(nullptr);
    catalogue_->BuildLeagueCatalogue(nullptr);
    menus_->BuildLeagueMenu();
    QAction* ligue = LeagueItem("Ligue 1");
    ASSERT_TRUE(ligue);
    ligue->trigger();
    ASSERT_EQ(OpenLeagueName(), "Ligue 1");
    ASSERT_EQ(menu_->FindItem(350)->menuItem->text(), QStringLiteral("Lens"));
    QMdiArea windows;
    // The dispatcher reaches the league commands through the manager given as menus.
    TCommandDispatcher dispatcher(TCommandDispatcher::Services{.mainWindow = window_,
                                                               .windows = windows,
                                                               .settings = *environment_->settings,
                                                               .language = *environment_->language,
                                                               .menus = menus_.get()});
    bool edited = false;
    // Runs inside the editor's modal loop: it checks that the editor shows Ligue 1, renames the
    // league and renames its third team.
    ModalDriver driver([&](QWidget* editor) {
        auto* name = editor->findChild<QLineEdit*>(QStringLiteral("EditLeague"));
        auto* teams = editor->findChild<QListWidget*>(QStringLiteral("ListBoxTeams"));
        ASSERT_TRUE(name && teams);
        edited = name->text() == QStringLiteral("Ligue 1");
        name->setText(QStringLiteral("Ligue 2"));
        // Row 2 is the third team written, Lens. setCurrentRow emits no itemClicked, so the click
        // signal is emitted by hand, as a mouse click would emit it.
        teams->setCurrentRow(2);
        emit teams->itemClicked(teams->item(2));
        editor->findChild<QLineEdit*>(QStringLiteral("EditTeamName"))->setText("RC Lens");
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    const std::vector<std::int32_t> command{404};
    // Command 404 is run as a command action, and the driver above answers the editor it opens.
    dispatcher.DispatchCommand(nullptr, &command, TCommandDispatcher::CommandAction, 1);
    EXPECT_TRUE(driver.acted());
    EXPECT_TRUE(edited) << "the editor showed the current league";
    EXPECT_EQ(OpenLeagueName(), "Ligue 2");
    std::string current;
    catalogue_->GetCurrentLeagueName(current);
    EXPECT_EQ(current, "Ligue 2");
    QStringList teamItems;
    // The team items are rebuilt from the league as read again, so "RC Lens" replaces "Lens".
    for (std::int32_t item = 350; item <= 353; ++item)
        teamItems << menu_->FindItem(item)->menuItem->text();
    EXPECT_TRUE(teamItems.contains(QStringLiteral("RC Lens"))) << teamItems.join(',').toStdString();
    EXPECT_FALSE(teamItems.contains(QStringLiteral("Lens")));
}

// Command 403's import: the chosen league document becomes a league file of
// the data folder, which the editor then shows.
TEST_F(LeagueSwitch, ImportingALeagueDocumentCreatesItsFileAndShowsItInTheEditor) {
    menus_->BuildLeagueMenu();
    // The document names soccer.dtd as its system DTD, so the DTD is placed beside it in the data
    // folder.
    ASSERT_TRUE(QFile::copy(testsupport::programDir() + QStringLiteral("/soccer.dtd"),
                            dataFolder_.filePath(QStringLiteral("soccer.dtd"))));
    QString document = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE Soccer SYSTEM \"soccer.dtd\">\n"
        "<Soccer><Competition Season=\"2010-2011\"><Name>Eredivisie</Name>"
        "<Country xml:lang=\"EN\">Netherlands</Country>"
        "<QualificationsStanding Type=\"Other\"><QualificationStanding Type=\"UpperLeague\" "
        "Value=\"2\" /></QualificationsStanding><RulesPoint><RulePoint Place=\"Home\" "
        "Fixture=\"Win\" Type=\"Normal\" Value=\"3\" /></RulesPoint></Competition>");
    // Each team's uID equals its name, so the match below can refer to it by name.
    for (const char* team : {"Ajax", "PSV", "Twente", "Vitesse"})
        document += QStringLiteral("<Team uID=\"%1\"><Name>%1</Name></Team>").arg(team);
    document += QStringLiteral(
        "<MatchBoxScore uID=\"g1_1\" Day=\"1\"><Date>20100814T000000+0000</Date>"
        "<MatchTeam Side=\"Home\" TeamRef=\"Ajax\" /><MatchTeam Side=\"Away\" TeamRef=\"PSV\" />"
        "</MatchBoxScore></Soccer>");
    QFile out(dataFolder_.filePath(QStringLiteral("eredivisie.xml")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(document.toUtf8());
    out.close();

    QMdiArea windows;
    TCommandDispatcher dispatcher(TCommandDispatcher::Services{.mainWindow = window_,
                                                               .windows = windows,
                                                               .settings = *environment_->settings,
                                                               .language = *environment_->language,
                                                               .menus = menus_.get()});
    // The first dialog, found by the object name TFormEditLeague, is set to expert mode and its
    // third choice before OK.
    ModalDriver chooser(
        [](QWidget* dialog) {
            click(dialog, "TntCheckBoxExpertMode");
            click(dialog, "RadioButtonSelect3");
            click(dialog, "ButtonOK");
        },
        QStringLiteral("TFormEditLeague"));
    // The file dialog that follows is answered with the document's path.
    FileDialogAnswer file(out.fileName());
    QString shownLeague;
    // The editor, FormEditLeague, records the league name it shows and is then cancelled.
    ModalDriver editor(
        [&](QWidget* shown) {
            if (auto* name = shown->findChild<QLineEdit*>(QStringLiteral("EditLeague")))
                shownLeague = name->text();
            click(shown, "ButtonCancel");
        },
        QStringLiteral("FormEditLeague"));
    const std::vector<std::int32_t> command{403};
    dispatcher.DispatchCommand(nullptr, &command, TCommandDispatcher::CommandAction, 1);
    EXPECT_TRUE(chooser.acted());
    EXPECT_TRUE(file.answered());
    EXPECT_EQ(shownLeague, QStringLiteral("Eredivisie"));
    const QStringList files = QDir(dataFolder_.path()).entryList({QStringLiteral("*.chp")});
    // Three files: Ligue 1's, Liga's and the one the import created.
    ASSERT_EQ(files.size(), 3);
    // Opens a file with the data interface and returns its league name, or an empty string if the
    // file cannot be opened; each file opened is freed.
    const auto leagueName = [&](const QString& file) {
        std::string name;
        LeagueHandle league = 0;
        if (data_->SetDataFile(platform::toFileName(dataFolder_.filePath(file)), league)) {
            data_->GetLeagueName(league, name);
            data_->FreeFile(league);
        }
        return name;
    };
    QStringList names;
    for (const QString& file : files)
        names << QString::fromStdString(leagueName(file));
    EXPECT_TRUE(names.contains(QStringLiteral("Eredivisie"))) << names.join(',').toStdString();
}

// Names holding "&", "<" and quotes, as a league XML or the user gives them,
// show as typed in the league, team and form menus and in the status bar.
TEST_F(LeagueSwitch, NamesWithAmpersandsAndTagsShowAsTyped) {
    const QString leagueName = QStringLiteral("Ligue <A> & \"B\"");
    // A league file holds team names of 19 characters.
    const QString club = QStringLiteral("Brighton & Hove");
    const QString country = QStringLiteral("T&T <b>Isle</b>");
    const QString author = QStringLiteral("Ann <i>&</i> Bob");
    // The same strings go into the file and the catalogue, so both the entry and the opened league
    // carry the typed names.
    WriteLeague("typed.chp", "T&T <b>Isle</b>", "Ligue <A> & \"B\"", 2006,
                {"Brighton & Hove", "Hull", "Leeds", "Wigan"}, 1);
    const std::string folder = platform::toFileName(dataFolder_.path()) + "/";
    catalogue_->AddCatalogueEntry(2006, 2007, "T&T <b>Isle</b>", "Ligue <A> & \"B\"", false, folder,
                                  "typed.chp", "Ann <i>&</i> Bob", "");
    catalogue_->TranslateCatalogue();
    menus_->BuildLeagueMenu();
    QAction* league = LeagueItem("Ligue <A> & \"B\"");
    ASSERT_TRUE(league);
    const THMIMainMenu::Item* countryItem =
        menu_->FindItem(menu_->FindItem(menu_->ItemId(league))->parentId);
    ASSERT_TRUE(countryItem);
    league->trigger();
    ASSERT_EQ(OpenLeagueName(), "Ligue <A> & \"B\"");

    // The item among those from the first that shows the club first.
    auto clubItem = [this, &club](std::int32_t first) {
        // Searches the four items from first for one whose displayed caption begins with the club,
        // and returns its raw text; "(none)" then fails the comparison below.
        for (std::int32_t id = first; id < first + 4; ++id)
            if (const THMIMainMenu::Item* item = menu_->FindItem(id);
                item && testsupport::shownCaption(item->menuItem->text()).startsWith(club))
                return item->menuItem->text();
        return QStringLiteral("(none)");
    };
    // Brighton plays Leeds on the second matchday, the next one.
    const struct {
        QString caption;
        QString typed;
    } captions[] = {{league->text(), leagueName},
                    {countryItem->menuItem->text(), country},
                    {clubItem(350), club},
                    {clubItem(6002), club},
                    {clubItem(6102), club + QStringLiteral(" - Leeds")}};
    // The captions come from the league and country items, the team items from 350, the form items
    // from 6002, and the next matchday's games from 6102. Each must display exactly the typed
    // name, and its "&" must not become a keyboard shortcut.
    for (const auto& c : captions) {
        EXPECT_EQ(testsupport::shownCaption(c.caption), c.typed) << c.caption.toStdString();
        EXPECT_FALSE(testsupport::takesShortcut(c.caption)) << c.caption.toStdString();
    }

    auto* panel = window_.findChild<QLabel*>("PanelChampionnat");
    // The league panel shows the name as typed, and its tooltip shows the author as typed, with
    // the tags as text rather than formatting.
    EXPECT_EQ(testsupport::shownLabel(*panel).trimmed(), leagueName);
    EXPECT_EQ(testsupport::shownToolTip(panel->toolTip()), author);
    auto* countryPanel = window_.findChild<QLabel*>("PanelPays");
    EXPECT_EQ(testsupport::shownLabel(*countryPanel).trimmed(), country);
}

// A league, country or team named "-" is an item of its menu like any
// other, never a separator line.
TEST_F(LeagueSwitch, NamesOfADashShowAsItems) {
    // The country, the league and the first team are all named "-".
    WriteLeague("dash.chp", "-", "-", 2006, {"-", "Hull", "Leeds", "Wigan"}, 1);
    const std::string folder = platform::toFileName(dataFolder_.path()) + "/";
    catalogue_->AddCatalogueEntry(2006, 2007, "-", "-", false, folder, "dash.chp", "", "");
    catalogue_->TranslateCatalogue();
    menus_->BuildLeagueMenu();
    QAction* league = LeagueItem("-");
    ASSERT_TRUE(league);
    QAction* country = menu_->FindItem(menu_->FindItem(menu_->ItemId(league))->parentId)->menuItem;
    // Neither the league item nor its country item may turn into a separator, and both keep "-" as
    // their text.
    for (const QAction* item : {league, country}) {
        EXPECT_FALSE(item->isSeparator());
        EXPECT_EQ(item->text(), QStringLiteral("-"));
    }
    league->trigger();
    ASSERT_EQ(OpenLeagueName(), "-");

    // The captions of the four items from the first, separators left out.
    auto captions = [this](std::int32_t first) {
        // Separators are left out and the captions sorted, so only the set of names is compared,
        // whatever order the menu uses.
        QStringList shown;
        for (std::int32_t id = first; id < first + 4; ++id)
            if (const THMIMainMenu::Item* item = menu_->FindItem(id);
                item && !item->menuItem->isSeparator())
                shown << item->menuItem->text();
        shown.sort();
        return shown;
    };
    const QStringList teams = {"-", "Hull", "Leeds", "Wigan"};
    EXPECT_EQ(captions(350).join('|').toStdString(), teams.join('|').toStdString()) << "Teams menu";
    EXPECT_EQ(captions(6002).join('|').toStdString(), teams.join('|').toStdString()) << "form menu";
}

// Two files of one league (a sample and its imported copy, or one league
// imported twice), which the catalogue orders as it likes: the one the user
// had open is the one opened again at the start, after an import (read
// anew: the import may have written into it), after a switch of data type
// and after a rebuild of the league menus; a start naming one of them on
// its command line opens that one. Each twin in turn, so that the first of
// the catalogue's order is never the one expected by chance.
TEST_F(LeagueSwitch, OfTwoFilesOfOneLeagueTheOneOpenIsOpenedAgain) {
    // Two files of one league, season and country that differ only in played days: aaa.chp has 1
    // and zzz.chp has 2, so the last day tells which file was opened.
    WriteLeague("aaa.chp", "Portugal", "Liga", 2007, {"Braga", "Porto", "Faro", "Leiria"}, 1);
    WriteLeague("zzz.chp", "Portugal", "Liga", 2007, {"Braga", "Porto", "Faro", "Leiria"}, 2);
    catalogue_->Initialize(nullptr);
    const int type = catalogue_->GetTypeData();
    const auto openFile = [] {
        std::string file;
        openLeague().league->GetDataFileName(file);
        return QFileInfo(platform::fromFileName(file)).fileName();
    };
    // Triggers the league item of the entry whose file name is twin, then asserts that this file
    // is now open.
    const auto openTwin = [this, &openFile](const QString& twin) {
        for (int i = 1; i <= catalogue_->GetLeagueCount(); ++i) {
            std::string name;
            catalogue_->GetEntryFileName(i, name);
            if (platform::fromFileName(name) == twin)
                menu_->FindItem(2600 + i)->menuItem->trigger();
        }
        ASSERT_TRUE(openLeague().league);
        ASSERT_EQ(openFile(), twin);
    };
    // Another program writes two more matchdays into the file.
    const auto playTwoMore = [this](const QString& twin) {
        // Writes results into the file itself through the data interface and the library exports,
        // bypassing the open league.
        LeagueHandle league = 0;
        ASSERT_TRUE(data_->SetDataFile(platform::toFileName(dataFolder_.filePath(twin)), league));
        const int played = data_->GetLastDay(league);
        using DayGame2 = void (*)(Handle, std::int16_t, std::int16_t, std::int16_t, std::int16_t);
        // For played 1, days 2 and 3 get 2-2 draws and the last day becomes 3.
        for (int day = played + 1; day <= played + 2; ++day)
            for (std::int16_t game = 1; game <= 2; ++game)
                call<DayGame2>("SetFixtures")(league, static_cast<std::int16_t>(day), game, 2, 2);
        call<void (*)(Handle, std::int16_t)>("SetLastDay")(league,
                                                           static_cast<std::int16_t>(played + 2));
        ASSERT_TRUE(data_->SaveFile(league));
        data_->FreeFile(league);
    };
    const struct {
        const char* what;
        std::function<void(const QString& twin)> reopen;
        int playedMore;
    } cases[] = {
        {"start",
         [this](const QString&) {
             openLeague().league.reset();
             menus_->ReloadLeaguesAtStart({});
         },
         0},
        {"import",
         [&](const QString& twin) {
             // The import case's refresh reads the open league anew, so its last day is two
             // higher.
             playTwoMore(twin);
             menus_->RefreshCatalogue();
         },
         2},
        {"data type", [this](const QString&) { menus_->DataTypeChanged(); }, 0},
        {"league menus", [this](const QString&) { menus_->BuildLeagueMenu(); }, 0},
        {"command line",
         [this, type](const QString& twin) {
             // Erasing the data type's settings section leaves no remembered league, so only the
             // file given on the command line can decide.
             openLeague().league.reset();
             // A first start: no league remembered.
             platform::IniFile(environment_->settings->SettingsFile())
                 .eraseSection(QStringLiteral("Sport%1").arg(type));
             menus_->ReloadLeaguesAtStart({QStringLiteral("--nosplash"), twin});
         },
         0},
    };
    // One start builds the league menus before the first case triggers an item.
    menus_->ReloadLeaguesAtStart({});
    for (const auto& c : cases)
        for (const QString& twin : {QStringLiteral("aaa.chp"), QStringLiteral("zzz.chp")}) {
            openTwin(twin);
            const int played = openLeague().league->GetLastDay();
            c.reopen(twin);
            ASSERT_TRUE(openLeague().league) << c.what;
            EXPECT_EQ(openFile(), twin) << c.what;
            EXPECT_EQ(openLeague().league->GetLastDay(), played + c.playedMore) << c.what;
            std::string current;
            catalogue_->GetCurrentFileName(current);
            // The catalogue's current entry must follow the open file, not only the open league.
            EXPECT_EQ(platform::fromFileName(current), twin) << c.what << ": the catalogue's";
            // The setting keeps the full path inside the data folder.
            EXPECT_EQ(environment_->settings->GetLastLeagueFile(type), dataFolder_.filePath(twin))
                << c.what;
        }
}

// The file of the league the user had open renamed or deleted meanwhile:
// where another file opens in its place (the same league's other file), at
// the start, after a switch of data type or after an import, the user is
// told once which file was remembered and which opened, and the setting
// then names the file opened.
TEST_F(LeagueSwitch, AnotherFileOpenedForTheOneRememberedIsToldOnce) {
    WriteLeague("aaa.chp", "Portugal", "Liga", 2007, {"Braga", "Porto", "Faro", "Leiria"}, 1);
    WriteLeague("zzz.chp", "Portugal", "Liga", 2007, {"Braga", "Porto", "Faro", "Leiria"}, 2);
    catalogue_->Initialize(nullptr);
    const int type = catalogue_->GetTypeData();
    // zzz.chp is the remembered file. Each case renames it to moved.chp or deletes it, leaving
    // aaa.chp as the same league's other file.
    const QString remembered = dataFolder_.filePath("zzz.chp");
    const QString moved = dataFolder_.filePath("moved.chp");
    const auto openFile = [] {
        std::string file;
        openLeague().league->GetDataFileName(file);
        return QFileInfo(platform::fromFileName(file)).fileName();
    };
    // As the main window starts: the leagues loaded, then, once it is up,
    // what the user is to be told.
    const auto start = [this] {
        openLeague().league.reset();
        menus_->ReloadLeaguesAtStart({});
        menus_->ReportOtherLeagueOpened();
    };
    const struct {
        const char* what;
        std::function<void()> reopen;
        bool deleted;
    } cases[] = {
        {"start, the file renamed", start, false},
        {"start, the file deleted", start, true},
        {"data type", [this] { menus_->DataTypeChanged(); }, false},
        {"import", [this] { menus_->RefreshCatalogue(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with zzz.chp present and moved.chp absent, undoing the previous case's
        // rename or delete.
        QFile::remove(moved);
        if (!QFile::exists(remembered))
            WriteLeague("zzz.chp", "Portugal", "Liga", 2007, {"Braga", "Porto", "Faro", "Leiria"},
                        2);
        menus_->ReloadLeaguesAtStart({});
        for (int i = 1; i <= catalogue_->GetLeagueCount(); ++i) {
            std::string name;
            catalogue_->GetEntryFileName(i, name);
            if (name == "zzz.chp")
                menu_->FindItem(2600 + i)->menuItem->trigger();
        }
        ASSERT_EQ(openFile(), QStringLiteral("zzz.chp"));
        // Renamed or deleted, the remembered file is no longer among the folder's leagues.
        ASSERT_TRUE(c.deleted ? QFile::remove(remembered) : QFile::rename(remembered, moved));
        // Captures the message boxes shown while it exists, so their texts can be compared.
        commandstest::MessageBoxes boxes;
        c.reopen();
        ASSERT_TRUE(openLeague().league);
        const QString opened = dataFolder_.filePath(openFile());
        EXPECT_NE(opened, remembered);
        // Exactly one message, naming both full paths.
        EXPECT_EQ(boxes.texts,
                  QStringList{QStringLiteral("The league file %1 that was open is no longer among "
                                             "the leagues of the data folder (renamed, moved or "
                                             "deleted): the program opened %2 in its place.")
                                  .arg(remembered, opened)});
        EXPECT_EQ(environment_->settings->GetLastLeagueFile(type), opened);
        // Said once: the next start opens the file told, without a word.
        boxes.texts.clear();
        // A second start must open the same file without a message, since the setting now names
        // it.
        start();
        EXPECT_EQ(dataFolder_.filePath(openFile()), opened);
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'\n').toStdString();
    }
}

// The last league is found by its file, however its path is spelled; where
// the file is gone or is no file of the catalogue, and in settings written
// before the file was kept, by its years, country and name; without such a
// league, the catalogue's first entry opens.
TEST_F(LeagueSwitch, TheLastLeagueIsFoundByItsFileElseByItsSeasonCountryAndName) {
    catalogue_->Initialize(nullptr);
    const int type = catalogue_->GetTypeData();
    // A folder outside the catalogue holds a copy of liga.chp and a link to the data folder,
    // giving other spellings of the same paths.
    testsupport::TempFolder elsewhere;
    ASSERT_TRUE(QFile::copy(dataFolder_.filePath("liga.chp"), elsewhere.filePath("liga.chp")));
    ASSERT_TRUE(QFile::link(dataFolder_.path(), elsewhere.filePath("link")));
    const QString gone = dataFolder_.filePath("gone.chp");
    // The catalogue lists Liga 2005/06 first, Ligue 1 2004/05 second.
    const struct {
        const char* what;
        QString file;
        int year;
        const char* opened;
    } cases[] = {
        {"its file", dataFolder_.filePath("liga.chp"), 2004, "liga.chp"},
        {"its file through a link", elsewhere.filePath("link/liga.chp"), 2004, "liga.chp"},
        {"no file kept", QString(), 2004, "ligue.chp"},
        {"its file gone", gone, 2004, "ligue.chp"},
        {"a file outside the catalogue", elsewhere.filePath("liga.chp"), 2004, "ligue.chp"},
        {"nothing left of it", gone, 1990, "liga.chp"},
    };
    // Each case's fallback, 2004/05 France Ligue 1, matches ligue.chp. Only with 1990 does nothing
    // match, so the first entry, liga.chp, opens.
    for (const auto& c : cases) {
        const QString section = QStringLiteral("Sport%1").arg(type);
        // The section is erased so that no setting of the previous case remains, a kept file
        // included.
        platform::IniFile(environment_->settings->SettingsFile()).eraseSection(section);
        TPrmSoftware& settings = *environment_->settings;
        // The two calls store the season years c.year and c.year+1.
        settings.SetLastLeagueYear(type, true, c.year);
        settings.SetLastLeagueYear(type, false, c.year + 1);
        settings.SetLastLeagueCountry(type, QStringLiteral("France"));
        settings.SetLastLeagueName(type, QStringLiteral("Ligue 1"));
        // An empty file keeps none, as in settings written before the file was kept.
        if (!c.file.isEmpty())
            settings.SetLastLeagueFile(type, c.file);
        // Reset, so the reload opens a league from the settings alone.
        openLeague().league.reset();
        menus_->ReloadLeaguesAtStart({});
        ASSERT_TRUE(openLeague().league) << c.what;
        std::string file;
        openLeague().league->GetDataFileName(file);
        EXPECT_EQ(QFileInfo(platform::fromFileName(file)).fileName(), c.opened) << c.what;
    }
}
