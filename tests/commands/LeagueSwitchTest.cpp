#include "CommandsFixture.h"

#include "binding/DataInterface.h"
#include "binding/GestLeague.h"
#include "menus/HMIMainMenu.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/leaguemenus/MenuContext.h"
#include "shell/StartLeague.h"
#include "windows/table/LeagueDataExpanded.h"

#include "CodePage.h"
#include "LangMgr.h"
#include "Library.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <array>

namespace {

using Handle = std::uint32_t;

// Items of the menu definition the states and the team menus address.
constexpr std::int32_t leaguesNode = 2;
constexpr std::int32_t commandItems[] = {100, 101, 102,  104,  105,  106,  107, 109,
                                         110, 111, 112,  113,  120,  121,  200, 300,
                                         302, 401, 6000, 6001, 6101, 6200, 6201};

class LeagueSwitch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { commandstest::ensureApplication(); }
    void SetUp() override {
        environment_ = std::make_unique<commandstest::ProgramEnvironment>();
        data_ = std::make_unique<TDataInterface>();
        ASSERT_TRUE(data_->IsValid());
        SetDataInterface(data_.get());
        const std::string folder = platform::toAnsi(dataFolder_.path()) + "/";
        data_->StartDataLibrary(nullptr, "Brezolant", folder, "", "", "", "", folder, folder,
                                folder, 0, "");
        ASSERT_TRUE(exports_.load(QStringLiteral("BrezolData.so")));
        environment_->settings->SetFolder(1, dataFolder_.path());
        WriteLeague("ligue.chp", "France", "Ligue 1", 2004, {"Lyon", "Lille", "Lens", "Nice"}, 2);
        WriteLeague("liga.chp", "Spain", "Liga", 2005, {"Betis", "Cadiz", "Elche", "Eibar"}, 0);

        catalogue_ =
            std::make_unique<TGestLeague>(*environment_->settings, environment_->libraries.get());
        catalogue_->AddCatalogueEntry(2004, 2005, "France", "Ligue 1", false, folder, "ligue.chp",
                                      "", "");
        catalogue_->AddCatalogueEntry(2005, 2006, "Spain", "Liga", true, folder, "liga.chp", "Ana",
                                      "ana@example.org");
        catalogue_->TranslateCatalogue();

        menu_ = std::make_unique<THMIMainMenu>(&window_, nullptr, texts_,
                                               dataFolder_.path() + "/key.ini");
        menu_->AddTextItem(0, 1, nullptr, true, QString(), QStringLiteral("Commands"));
        menu_->AddTextItem(0, leaguesNode, nullptr, true, QString(), QStringLiteral("Leagues"));
        menu_->SetSpecialMenu(leaguesNode, "leagues");
        for (std::int32_t id : commandItems)
            menu_->AddTextItem(1, id, nullptr, true, QString(), QString::number(id));
        menu_->EndBuild();

        auto* area = new QWidget(&window_);
        auto* layout = new QHBoxLayout(area);
        for (const char* name :
             {"PanelSaison", "PanelPays", "PanelChampionnat", "PanelDerniereJournee"}) {
            auto* panel = new QLabel(area);
            panel->setObjectName(QLatin1String(name));
            layout->addWidget(panel);
        }
        window_.setCentralWidget(area);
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
                                                               {}});
        menus_ = std::make_unique<TMainMenuMgr>(*context_, *area, TMainMenuMgr::Handlers{});
    }
    void TearDown() override {
        menus_.reset();
        openLeague().league.reset();
        SetDataInterface(nullptr);
        data_.reset();
        environment_.reset();
    }

    void WriteLeague(const char* name, const char* country, const char* league, int year,
                     const std::array<const char*, 4>& teams, int played) {
        std::array<char, 256> fileName{};
        const std::string wished = platform::toAnsi(dataFolder_.path()) + "/" + name;
        wished.copy(fileName.data(), wished.size());
        Handle handle = 0;
        call<void (*)(const char*, const char*, std::uint16_t, std::uint16_t, std::int16_t,
                      std::int16_t, char*, Handle*)>("CreateDataFile")(
            country, league, static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(year + 1),
            4, 6, fileName.data(), &handle);
        ASSERT_NE(handle, 0u);
        for (std::int16_t team = 1; team <= 4; ++team)
            call<void (*)(Handle, std::int16_t, const char*)>("SetTeamName")(
                handle, team, teams[static_cast<std::size_t>(team - 1)]);
        // A complete double round of 4 teams.
        const int games[6][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}},
                                    {{2, 1}, {4, 3}}, {{3, 1}, {4, 2}}, {{4, 1}, {3, 2}}};
        using DayGame2 = void (*)(Handle, std::int16_t, std::int16_t, std::int16_t, std::int16_t);
        for (std::int16_t day = 1; day <= 6; ++day)
            for (std::int16_t game = 1; game <= 2; ++game) {
                const auto& pair = games[day - 1][game - 1];
                call<DayGame2>("SetCalendarMatch")(handle, day, game,
                                                   static_cast<std::int16_t>(pair[0]),
                                                   static_cast<std::int16_t>(pair[1]));
                if (day <= played)
                    call<DayGame2>("SetFixtures")(handle, day, game, 1, 0);
            }
        call<void (*)(Handle, std::int16_t)>("SetLastDay")(handle,
                                                           static_cast<std::int16_t>(played));
        call<std::uint8_t (*)(Handle)>("SaveFile")(handle);
        call<void (*)(Handle)>("FreeFile")(handle);
    }
    template <typename Function> Function call(const char* name) const {
        return exports_.function<Function>(name);
    }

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
    QString Panel(const char* name) const {
        return window_.findChild<QLabel*>(QLatin1String(name))->text().trimmed();
    }
    std::string OpenLeagueName() const {
        std::string name;
        openLeague().league->GetLeagueName(name);
        return name;
    }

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
    menus_->BuildLeagueMenu();
    QAction* ligue = LeagueItem("Ligue 1");
    QAction* liga = LeagueItem("Liga");
    ASSERT_TRUE(ligue && liga);
    EXPECT_FALSE(menu_->FindItem(401)->menuItem->isVisible()); // every league is listed

    liga->trigger();
    ASSERT_TRUE(openLeague().league);
    EXPECT_EQ(OpenLeagueName(), "Liga");
    EXPECT_EQ(Panel("PanelSaison"), QStringLiteral("2005/06"));
    EXPECT_EQ(Panel("PanelChampionnat"), QStringLiteral("Liga"));
    EXPECT_EQ(window_.findChild<QLabel*>("PanelChampionnat")->toolTip(),
              QStringLiteral("Ana (ana@example.org)"));
    EXPECT_EQ(Panel("PanelDerniereJournee"), environment_->language->GetString(9004));
    EXPECT_EQ(menu_->FindItem(350)->menuItem->text(), QStringLiteral("Betis"));
    EXPECT_EQ(environment_->settings->GetLastLeagueName(catalogue_->GetTypeData()), "Liga");

    ligue->trigger();
    EXPECT_EQ(OpenLeagueName(), "Ligue 1");
    EXPECT_EQ(Panel("PanelSaison"), QStringLiteral("2004/05"));
    EXPECT_EQ(Panel("PanelDerniereJournee"), environment_->language->StringDay(2));
    // The previous league's team items are gone.
    EXPECT_EQ(menu_->FindItem(350)->menuItem->text(), QStringLiteral("Lens")); // team order
    EXPECT_EQ(menu_->FindItem(354), nullptr);
}

TEST_F(LeagueSwitch, CommandsFollowTheStateOfTheOpenLeague) {
    menus_->BuildLeagueMenu();
    struct Case {
        const char* league;
        bool played;   // 200, 120: a matchday is played
        bool writable; // 102, 104, 109-111: the league can be changed
    } cases[] = {{"Ligue 1", true, true}, {"Liga", false, false}, {"Ligue 1", true, true}};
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
    catalogue_->ClearCatalogue();
    menus_->BuildLeagueMenu();
    menus_->OpenSelectedLeague();
    EXPECT_EQ(Panel("PanelSaison"), environment_->language->GetString(9010));
    EXPECT_FALSE(window_.findChild<QLabel*>("PanelChampionnat")->isVisible());
    for (std::int32_t item : {101, 102, 200, 300})
        EXPECT_FALSE(menu_->IsEnabled(item)) << item;
}
