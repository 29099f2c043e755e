/*
 * Drives TCommandDispatcher through its entry points with a full set of collaborators: a main
 * window, an MDI area holding one known page, a toolbar, two drop-down popups, a main menu, a
 * save-output helper, and a window opener that only records requests. The toolbar has a
 * last-matchdays button and three venue buttons. Each test opens a copy of the sample league in a
 * private home and runs numbered commands or menu clicks. It then checks the windows requested,
 * the settings as a fresh reader finds them, the marks on items and buttons, and the dialogs that
 * appear. Timer-driven closers and drivers answer those dialogs.
 */
#include "CommandsFixture.h"
#include "KnownPage.h"

#include "binding/DataInterface.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "shell/commands/CommandDispatcher.h"
#include "shell/factory/WindowOpener.h"
#include "shell/output/SaveWindow.h"
#include "shell/StartLeague.h"
#include "windows/table/LeagueDataExpanded.h"

#include "FileName.h"
#include "LangMgr.h"
#include "ModalDriver.h"
#include "ModalTimeLimit.h"
#include "StandInOpener.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::int32_t>;
// A window asked for: its kind and its parameters.
using Opened = std::pair<int, Values>;

// Records each requested window's kind and its first count parameters and returns no widget, so
// commands can be checked without real windows being created.
class RecordingWindows : public CWindowOpener {
public:
    QWidget* OpenWindow(int kind, bool, const TParam& parameters) override {
        opened.emplace_back(
            kind, Values(parameters.values.begin(), parameters.values.begin() + parameters.count));
        return nullptr;
    }
    std::vector<Opened> opened;
};

// Toolbar buttons: 11 shows the last matchdays, 20-22 are the venue group.
constexpr std::int32_t lastDaysButton = 11;
constexpr std::int32_t venueButtons[] = {20, 21, 22};
// Drop-down items: the matchday counts, the card pictures, the kind of last
// matchdays and a save-as choice. The first popup holds them all, the
// second some of them again.
constexpr std::int32_t threeDaysItem = 603;
constexpr std::int32_t redCardItem = 503;
constexpr std::int32_t yellowCardItem = 504;
constexpr std::int32_t otherCardItem = 505;
constexpr std::int32_t lastDaysOnItem = 690;
constexpr std::int32_t lastDaysOffItem = 691;
constexpr std::int32_t saveAsItem = 700;

class Dispatcher : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureGuiApplication(); }
    void SetUp() override {
        environment_ = std::make_unique<commandstest::ProgramEnvironment>();
        // The terms of publication were accepted before.
        for (int option : {15, 16, 22})
            settings().SetOption(option, false);
        OpenSampleLeague();

        area_ = new QMdiArea(&main_);
        main_.setCentralWidget(area_);
        auto* toolbar = new QToolBar(&main_);
        main_.addToolBar(toolbar);
        bar_ =
            std::make_unique<THMIButtonBar>(toolbar, texts_, [](std::int32_t) { return QImage(); });
        // The last-matchdays button gets a list naming the three-days and save-as items among
        // zeros. AChosenDropdownItem expects choosing save-as to move the button from slot 0 to
        // slot 1.
        bar_->AddButtonImages(lastDaysButton, {0, threeDaysItem, 0, saveAsItem}, {}, nullptr, 0, 0);
        for (std::int32_t id : venueButtons)
            bar_->AddButton(id, 0, {}, nullptr, 1, 0);
        auto first = std::make_unique<THMIPopupMenu>(&main_, texts_);
        for (std::int32_t id : {threeDaysItem, redCardItem, yellowCardItem, otherCardItem,
                                lastDaysOnItem, lastDaysOffItem, saveAsItem})
            first->AddTextItem(0, id, {}, 0, QString(), QString::number(id));
        first->EndBuild();
        auto second = std::make_unique<THMIPopupMenu>(&main_, texts_);
        for (std::int32_t id : {threeDaysItem, redCardItem, saveAsItem})
            second->AddTextItem(0, id, {}, 0, QString(), QString::number(id));
        second->EndBuild();
        // Popups are numbered from 1 in the order they are added, so first becomes popup 1 and
        // second becomes popup 2.
        bar_->AddPopup(std::move(first));
        bar_->AddPopup(std::move(second));

        menu_ = std::make_unique<THMIMainMenu>(&main_, nullptr, texts_, settings().SettingsFile());

        page_ = new commandstest::KnownPage(*environment_);
        area_->setActiveSubWindow(area_->addSubWindow(page_));
        main_.resize(800, 600);
        main_.show();
        output_ = std::make_unique<CSaveWindow>(&main_, *area_, settings(), *environment_->language,
                                                nullptr);
        // The options and league-modified callbacks only count their calls, so tests can see
        // whether the options command ran and how often a league change was reported; no tips file
        // is given.
        dispatcher_ = std::make_unique<TCommandDispatcher>(TCommandDispatcher::Services{
            .mainWindow = main_,
            .windows = *area_,
            .settings = settings(),
            .language = *environment_->language,
            .windowFactory = &windows_,
            .output = output_.get(),
            .buttonBar = bar_.get(),
            .mainMenu = menu_.get(),
            .helpFile = [this] { return HelpFile(); },
            .tipsFile = {},
            .optionsCommand = [this] { ++optionsRun_; },
            .leagueModified = [this] { ++leagueChanges_; },
        });
    }
    // The dispatcher, menu and output helper go first because they were handed the settings,
    // language and windows. The league is closed before the data interface is cleared and
    // destroyed, and the environment that owns settings and language goes last.
    void TearDown() override {
        dispatcher_.reset();
        menu_.reset();
        output_.reset();
        openLeague().league.reset();
        SetDataInterface(nullptr);
        data_.reset();
        environment_.reset();
    }

    void OpenSampleLeague() {
        data_ = std::make_unique<TDataInterface>();
        ASSERT_TRUE(data_->IsValid());
        SetDataInterface(data_.get());
        const std::string folder = platform::toFileName(environment_->home()) + "/";
        data_->StartDataLibrary(nullptr, "Brezolant", folder, "", "", "", "", folder, folder,
                                folder, 0, "");
        // A copy is opened rather than the sample itself, because the matchday editor saves
        // changes back into the league file.
        const QString file = environment_->home() + QStringLiteral("/es-2025-26.chp");
        ASSERT_TRUE(QFile::copy(
            testsupport::programDir() + QStringLiteral("/sample/es-2025-26.chp"), file));
        openLeague().league = std::make_unique<TLeagueDataExpanded>(platform::toFileName(file));
        // Later expectations are built from the last played matchday, so the sample must have at
        // least two.
        lastDay_ = league().GetLastDay();
        ASSERT_GT(lastDay_, 1);
    }

    TPrmSoftware& settings() { return *environment_->settings; }
    TLeagueDataExpanded& league() { return *openLeague().league; }
    QString HelpFile() const { return environment_->home() + QStringLiteral("/brezol.html"); }
    // The settings as another reader of the key finds them.
    std::unique_ptr<TPrmSoftware> Saved() const {
        return std::make_unique<TPrmSoftware>("Brezolant\\CommandsFormer", "Brezolant\\Commands",
                                              QStringList{"brezol"});
    }

    // Sends the list with CommandAction and its full length as the count. The sender lets the
    // dispatcher tell a menu item from a button or from no sender at all.
    void Run(QObject* sender, const Values& list) {
        dispatcher_->DispatchCommand(sender, &list, TCommandDispatcher::CommandAction,
                                     static_cast<int>(list.size()));
    }
    // Popups count from 1.
    QAction* PopupItem(int popup, std::int32_t id) const {
        // The item must exist in that popup.
        return bar_->PopupAt(popup)->FindItem(id)->menuItem;
    }
    bool Checked(int popup, std::int32_t id) const { return bar_->PopupAt(popup)->IsChecked(id); }
    QToolButton* Button(std::int32_t id) const { return bar_->FindButton(id)->button; }

    std::unique_ptr<commandstest::ProgramEnvironment> environment_;
    std::unique_ptr<TDataInterface> data_;
    int lastDay_ = 0;
    int leagueChanges_ = 0;
    TLangMgr texts_;
    QMainWindow main_;
    QMdiArea* area_ = nullptr;
    commandstest::KnownPage* page_ = nullptr;
    std::unique_ptr<THMIButtonBar> bar_;
    std::unique_ptr<THMIMainMenu> menu_;
    std::unique_ptr<CSaveWindow> output_;
    RecordingWindows windows_;
    int optionsRun_ = 0;
    std::unique_ptr<TCommandDispatcher> dispatcher_;
};

} // namespace

TEST_F(Dispatcher, AWindowItemOpensItsKindWithTheOtherIntegersAsParameters) {
    struct Case {
        Values list;
        int count;
        std::vector<Opened> opened;
    } cases[] = {
        {{17}, 1, {{17, {}}}},
        {{4, 1, 2, 3}, 4, {{4, {1, 2, 3}}}},
        {{4, 1, 2, 3}, 2, {{4, {1}}}}, // only the count is read
        {{8, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, {{8, {1, 2, 3, 4, 5, 6, 7}}}}, // seven at most
        {{}, 0, {}},
    };
    for (const Case& c : cases) {
        windows_.opened.clear();
        dispatcher_->DispatchCommand(nullptr, &c.list, TCommandDispatcher::WindowAction, c.count);
        EXPECT_EQ(windows_.opened, c.opened) << c.list.size() << " " << c.count;
    }
    // A null list and the action kinds 3 and 0 open nothing.
    dispatcher_->DispatchCommand(nullptr, nullptr, TCommandDispatcher::WindowAction, 3);
    const Values window{4, 1};
    dispatcher_->DispatchCommand(nullptr, &window, 3, 2);
    dispatcher_->DispatchCommand(nullptr, &window, 0, 2);
    EXPECT_TRUE(windows_.opened.empty());
}

TEST_F(Dispatcher, WindowCommandsOpenTheirKindWithTheSpecifiedParameters) {
    // Default statistic 1 is set to 3, which command 14 passes on with the last day. For commands
    // 15 to 17, the first parameter is the command minus 15, the second follows the venue button,
    // and the third is whether the last-matchdays button is down.
    settings().SetDefaultStatistic(1, 3);
    struct Case {
        int venue;
        bool lastDays;
        std::int32_t command;
        Opened opened;
    } cases[] = {
        {1, false, 14, {1, {3, lastDay_}}},
        {1, false, 15, {4, {0, 1, 0, 1, lastDay_, 0, 1}}},
        {1, true, 16, {4, {1, 1, 1, 1, lastDay_, 0, 0}}},
        {2, false, 15, {4, {0, 2, 0, 1, lastDay_, 0, 0}}},
        {3, true, 17, {4, {2, 3, 1, 1, lastDay_, 0, 0}}},
    };
    for (const Case& c : cases) {
        windows_.opened.clear();
        settings().SetPlaceButton(c.venue);
        settings().SetLastDaysButtonDown(c.lastDays);
        Run(nullptr, {c.command});
        EXPECT_EQ(windows_.opened, std::vector<Opened>{c.opened}) << c.command;
    }
}

TEST_F(Dispatcher, TeamAndFormItemsOpenTheWindowOfTheirTeamOrGame) {
    // Team item 351 stands for the team at order position 2. Its window gets the stored default
    // statistics 30, 40 and 50, then that team's order number.
    for (int statistic : {3, 4, 5})
        settings().SetDefaultStatistic(statistic, statistic * 10);
    settings().SetOption(3, true);
    const int secondTeam = league().GetTeamOrder(2);
    dispatcher_->TeamMenuClick(349);
    EXPECT_TRUE(windows_.opened.empty()); // ids below 350 are no team
    dispatcher_->TeamMenuClick(351);
    dispatcher_->MenuFormClick(6003);
    dispatcher_->MenuFormGameClick(6104);
    const std::vector<Opened> opened{{17, {30, 40, 50, 1, 1, secondTeam}},
                                     {32, {1, league().GetTeamOrder(2), 0}},
                                     {32, {2, 3, 3}}};
    EXPECT_EQ(windows_.opened, opened);
}

TEST_F(Dispatcher, TheOtherGameItemAsksForTheGameAndOpensTheFormOfTheChosenTeams) {
    {
        commandstest::ModalCloser closer(QDialog::Rejected);
        dispatcher_->MenuFormGameClick(6199);
        EXPECT_EQ(closer.closed.size(), 1);
        EXPECT_TRUE(windows_.opened.empty());
    }
    // Select is clicked without changing the picker, so only the result's shape is checked: two
    // distinct positive team numbers after the 4.
    ModalDriver choose([](QWidget* picker) { click(picker, "ButtonSelect"); });
    dispatcher_->MenuFormGameClick(6199);
    ASSERT_EQ(windows_.opened.size(), 1u);
    const auto& [kind, values] = windows_.opened.front();
    EXPECT_EQ(kind, 32);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], 4);
    EXPECT_GT(values[1], 0);
    EXPECT_GT(values[2], 0);
    EXPECT_NE(values[1], values[2]);
}

TEST_F(Dispatcher, PlayerStatisticsOpenOnThePlayerChosenInThePicker) {
    {
        commandstest::ModalCloser closer(QDialog::Rejected);
        Run(nullptr, {12});
        EXPECT_EQ(closer.closed.size(), 1);
        EXPECT_TRUE(windows_.opened.empty());
    }
    // Real Madrid is team 15 of the sample and Kylian Mbappé its 10th player.
    ModalDriver choose([](QWidget* picker) {
        // An ASSERT here only leaves the lambda, so a missing list or row stops that pick while
        // the picker is still confirmed.
        const auto pick = [picker](const char* list, const char* text) {
            auto* rows = picker->findChild<QListWidget*>(QLatin1String(list));
            ASSERT_TRUE(rows);
            const auto found = rows->findItems(QString::fromUtf8(text), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << text;
            rows->setCurrentItem(found.front());
        };
        pick("ListBoxTeams", "Real Madrid");
        pick("ListBoxPlayers", "Kylian MBAPPE");
        click(picker, "ButtonSelect");
    });
    Run(nullptr, {12});
    EXPECT_EQ(windows_.opened, (std::vector<Opened>{{24, {1, 15, 10}}}));
}

TEST_F(Dispatcher, TheEditMatchdayCommandSavesThroughTheEditorAndReReadsTheLeague) {
    const int proposed = TCommandDispatcher::DefaultMatchday(lastDay_, league().GetCalendarDays());
    bool pickerSeen = false;
    std::unique_ptr<ModalDriver> edit;
    // Two modal steps follow each other. The editor's driver is created inside the picker's
    // handler, so it is already waiting when the editor opens after the picker closes.
    ModalDriver pickDay([&](QWidget* picker) {
        pickerSeen = true;
        // The editor comes once the picker is closed.
        edit = std::make_unique<ModalDriver>([](QWidget* editor) {
            auto* home = editor->findChild<QComboBox*>(QStringLiteral("ComboBoxFixtureHome"));
            auto* away = editor->findChild<QComboBox*>(QStringLiteral("ComboBoxFixtureAway"));
            ASSERT_TRUE(home && away);
            // Switching between indexes 6 and 7 means the saved home team differs from the one
            // before, whichever it was.
            home->setCurrentIndex(home->currentIndex() == 7 ? 6 : 7);
            away->setCurrentIndex(3);
            click(editor, "ButtonOK");
            click(editor, "ButtonCancel");
        });
        click(picker, "ButtonOK");
    });
    Run(nullptr, {2});
    EXPECT_TRUE(pickerSeen);
    int home = 0;
    int away = 0;
    league().GetFixtures(static_cast<std::int16_t>(proposed), 1, home, away);
    EXPECT_TRUE(home == 6 || home == 7) << "the open league was read again";
    EXPECT_EQ(away, 3);
    EXPECT_TRUE(edit && edit->acted());
    EXPECT_EQ(leagueChanges_, 1);
}

TEST_F(Dispatcher, TheMatchdayPickerOpensTheProposedMatchdayOnOk) {
    settings().SetDefaultStatistic(1, 2);
    // Rejecting the picker opens nothing. Accepting it unchanged opens kind 1 with default
    // statistic 2 and the matchday DefaultMatchday proposes.
    const int proposed = TCommandDispatcher::DefaultMatchday(lastDay_, league().GetCalendarDays());
    {
        commandstest::ModalCloser closer(QDialog::Rejected);
        Run(nullptr, {1});
        EXPECT_EQ(closer.closed.size(), 1);
        EXPECT_TRUE(windows_.opened.empty());
    }
    commandstest::ModalCloser closer(QDialog::Accepted);
    Run(nullptr, {1});
    EXPECT_EQ(closer.closed.size(), 1);
    EXPECT_EQ(windows_.opened, (std::vector<Opened>{{1, {2, proposed}}}));
}

TEST_F(Dispatcher, GamesBetweenTwoDatesOpenTheNextWeekOfAllLeaguesOnOk) {
    // Accepting the dialog unchanged gives the span from today to a week later, each date as day,
    // month and year, followed by 1.
    const QDate today = QDate::currentDate();
    const QDate last = today.addDays(7);
    commandstest::ModalCloser closer(QDialog::Accepted);
    Run(nullptr, {4});
    EXPECT_EQ(closer.closed.size(), 1);
    EXPECT_EQ(windows_.opened, (std::vector<Opened>{{25,
                                                     {today.day(), today.month(), today.year(),
                                                      last.day(), last.month(), last.year(), 1}}}));
}

TEST_F(Dispatcher, LeagueTableOpensTheChosenTableAndKeepsTheLastMatchdaysSetting) {
    // The stored last-matchdays count is set to 5 so the test can show that accepting the table
    // dialog leaves it alone.
    settings().SetNumber(3, 5);
    {
        commandstest::ModalCloser closer(QDialog::Rejected);
        Run(nullptr, {11});
        EXPECT_EQ(closer.closed.size(), 1);
        EXPECT_TRUE(windows_.opened.empty());
    }
    commandstest::ModalCloser closer(QDialog::Accepted);
    Run(nullptr, {11});
    EXPECT_EQ(closer.closed.size(), 1);
    // The dialog's own choice: the league table of all games, matchdays 1
    // to the last played, not the last N.
    EXPECT_EQ(windows_.opened, (std::vector<Opened>{{4, {0, 1, 0, 1, lastDay_, 0}}}));
    EXPECT_EQ(settings().GetNumber(3), 5);
}

TEST_F(Dispatcher, ProposedMatchday) {
    struct Case {
        int lastPlayed, calendar, proposed;
    } cases[] = {{3, 6, 4}, {6, 6, 6}, {0, 6, 1}, {0, 0, 0}, {8, 6, 6}};
    // The proposal is the matchday after the last one played, held within the calendar. 3 of 6
    // gives 4, 6 of 6 stays 6, none played gives 1, an empty calendar gives 0, and 8 of 6 is held
    // at 6.
    for (const Case& c : cases)
        EXPECT_EQ(TCommandDispatcher::DefaultMatchday(c.lastPlayed, c.calendar), c.proposed)
            << c.lastPlayed << "/" << c.calendar;
}

TEST_F(Dispatcher, ClickedToggleItemsInvertTheirMarkAndSaveTheirOption) {
    const std::pair<std::int32_t, int> toggles[] = {{902, 1}, {903, 2},  {904, 8}, {906, 10},
                                                    {907, 9}, {908, 11}, {912, 12}};
    // Drop-down items as the toolbar's definition makes them, chosen as a
    // click does; the first gets its mark from the settings as the menu
    // manager sets it, the second only from its first click.
    auto popup = std::make_unique<THMIPopupMenu>(&main_, texts_);
    // Items are numbered from 801. The four odd ids start from the stored option, while the even
    // ids have their option cleared and start unmarked.
    std::int32_t id = 800;
    for (const auto& [command, option] : toggles) {
        THMIPopupMenu::Item* item = popup->AddTextItem(
            0, ++id, [this](QAction* action) { dispatcher_->PopupMenuClick(action); }, 0, QString(),
            QString::number(command));
        item->actionType = TCommandDispatcher::CommandAction;
        item->parameters = {command};
        if (id % 2 == 1)
            popup->SetChecked(id, settings().GetOption(option));
        else
            settings().SetOption(option, false);
    }
    popup->EndBuild();
    THMIPopupMenu* added = popup.get();
    bar_->AddPopup(std::move(popup));
    id = 800;
    for (const auto& [command, option] : toggles) {
        QAction* item = added->FindItem(++id)->menuItem;
        const bool before = settings().GetOption(option);
        item->trigger();
        EXPECT_EQ(item->isChecked(), !before) << command;
        // Saved reads through a new settings object, which shows the option was written out and
        // not only held in memory.
        EXPECT_EQ(Saved()->GetOption(option), !before) << command;
        item->trigger();
        EXPECT_EQ(item->isChecked(), before) << command;
        EXPECT_EQ(Saved()->GetOption(option), before) << command;
        // From a toolbar button nothing changes.
        Run(Button(lastDaysButton), {command});
        EXPECT_EQ(Saved()->GetOption(option), before) << command;
    }
}

TEST_F(Dispatcher, AChosenDropdownItemThatShowsOnItsButtonBecomesTheButtonsPicture) {
    // The save-as item has refresh set, so choosing it moves the button to slot 1 and stores 2 as
    // the save-as choice. The three-days item has no refresh, so it only stores its count 3.
    auto popup = std::make_unique<THMIPopupMenu>(&main_, texts_);
    for (const std::int32_t id : {threeDaysItem, saveAsItem}) {
        THMIPopupMenu::Item* item = popup->AddTextItem(
            0, id, [this](QAction* action) { dispatcher_->PopupMenuClick(action); }, 0, QString(),
            QString::number(id));
        item->actionType = TCommandDispatcher::CommandAction;
        item->parameters = id == threeDaysItem ? std::vector<std::int32_t>{910, 3}
                                               : std::vector<std::int32_t>{905, 2};
        item->refresh = id == saveAsItem;
    }
    popup->EndBuild();
    THMIPopupMenu* added = popup.get();
    bar_->AddPopup(std::move(popup));
    const THMIButtonBar::Button* button = bar_->FindButton(lastDaysButton);
    ASSERT_EQ(button->currentSlot, 0);
    added->FindItem(saveAsItem)->menuItem->trigger();
    EXPECT_EQ(button->currentSlot, 1);
    EXPECT_EQ(Saved()->GetSaveAsParam(1, 1), 2);
    // An item that does not show on its button leaves the picture.
    added->FindItem(threeDaysItem)->menuItem->trigger();
    EXPECT_EQ(button->currentSlot, 1);
    EXPECT_EQ(Saved()->GetNumber(3), 3);
}

TEST_F(Dispatcher, AChosenMainMenuItemIsNoLongerAgedAndRunsWhatItCarries) {
    THMIMainMenu::Item* item = menu_->AddTextItem(
        0, 203, [this](QAction* action) { dispatcher_->MenuClick(action); }, true, QString(),
        QStringLiteral("203"));
    item->actionType = TCommandDispatcher::WindowAction;
    item->parameters = {5};
    menu_->EndBuild();
    // Any time other than the current use time will do; triggering the item must reset firstSeen
    // to the current use time.
    const std::uint32_t longAgo = menu_->CurrentUseTime() + 12345;
    item->firstSeen = longAgo;
    item->menuItem->trigger();
    EXPECT_EQ(item->firstSeen, menu_->CurrentUseTime());
    ASSERT_EQ(windows_.opened.size(), 1u);
    EXPECT_EQ(windows_.opened.front(), Opened(5, {}));
}

TEST_F(Dispatcher, TheVenueButtonIsPressedAndStoredAnyOtherValueBeingHomeAndAway) {
    // Command 900 stores 2 or 3 as given, and any other value, such as 7, is stored as 1.
    const std::pair<std::int32_t, int> cases[] = {{2, 2}, {3, 3}, {7, 1}, {1, 1}};
    for (const auto& [value, stored] : cases) {
        Run(Button(venueButtons[1]), {900, value});
        EXPECT_EQ(Saved()->GetPlaceButton(), stored) << value;
    }
    EXPECT_TRUE(Button(venueButtons[1])->isChecked());
    // A button alone in its group is not held down.
    Run(Button(lastDaysButton), {900, 2});
    EXPECT_FALSE(Button(lastDaysButton)->isChecked());
    EXPECT_EQ(Saved()->GetPlaceButton(), 2);
    // Without a value, command 900 stores nothing, so the 2 from the lone button stays.
    Run(nullptr, {900});
    EXPECT_EQ(Saved()->GetPlaceButton(), 2);
}

TEST_F(Dispatcher, TheLastMatchdaysButtonFollowsItsInvertedSetting) {
    // Each 901 inverts the stored flag and the button's check, so two runs return to the starting
    // state.
    const bool before = settings().GetLastDaysButtonDown();
    for (bool expected : {!before, before}) {
        Run(Button(lastDaysButton), {901});
        EXPECT_EQ(Saved()->GetLastDaysButtonDown(), expected);
        EXPECT_EQ(Button(lastDaysButton)->isChecked(), expected);
    }
}

TEST_F(Dispatcher, TheSaveAsChoiceIsStoredFromAnySenderAndTickedOnlyFromAMenuItem) {
    // From a button the choice is stored but no item is marked. From a popup item it is stored and
    // marked in both popups that hold that item.
    Run(Button(lastDaysButton), {905, 4});
    EXPECT_EQ(Saved()->GetSaveAsParam(1, 1), 4);
    EXPECT_FALSE(Checked(1, saveAsItem));
    Run(PopupItem(2, saveAsItem), {905, 2});
    EXPECT_EQ(Saved()->GetSaveAsParam(1, 1), 2);
    EXPECT_TRUE(Checked(1, saveAsItem));
    EXPECT_TRUE(Checked(2, saveAsItem));
}

TEST_F(Dispatcher, TheRefereeCardItemsChooseTheirPicture) {
    // The sending item picks the picture: red gives 1, yellow gives 2, and the other item also
    // gives 2.
    const std::pair<std::int32_t, int> cases[] = {
        {redCardItem, 1}, {yellowCardItem, 2}, {otherCardItem, 2}, {redCardItem, 1}};
    for (const auto& [item, picture] : cases) {
        Run(PopupItem(1, item), {909});
        EXPECT_EQ(Saved()->GetRefereeCardImage(), picture) << item;
        EXPECT_TRUE(Checked(1, item)) << item;
    }
    EXPECT_TRUE(Checked(2, redCardItem)); // in every popup that holds it
    Run(Button(lastDaysButton), {909});
    settings().SetRefereeCardImage(2);
    Run(nullptr, {909});
    EXPECT_EQ(Saved()->GetRefereeCardImage(), 1);
}

TEST_F(Dispatcher, TheLastMatchdaysCountEnablesTheButtonOnlyWhenThatManyArePlayed) {
    struct Case {
        int count;
        bool enabled;
    } cases[] = {{lastDay_ + 2, false}, {lastDay_, true}, {lastDay_ + 1, false}, {1, true}};
    // The button is enabled only when the count is at most the last played matchday: lastDay_ + 1
    // or more disables it, while lastDay_ and 1 enable it.
    for (const Case& c : cases) {
        Run(PopupItem(1, threeDaysItem), {910, c.count});
        EXPECT_EQ(Saved()->GetNumber(3), c.count);
        EXPECT_EQ(Button(lastDaysButton)->isEnabled(), c.enabled) << c.count;
    }
    EXPECT_TRUE(Checked(1, threeDaysItem));
    EXPECT_FALSE(Checked(2, threeDaysItem)); // only the first popup that holds it
    // Not from a button, and not without its count.
    Run(Button(lastDaysButton), {910, lastDay_ + 1});
    // Neither a button sender nor a missing count changes anything, so the count stays 1 and the
    // button stays enabled.
    Run(PopupItem(1, threeDaysItem), {910});
    EXPECT_EQ(Saved()->GetNumber(3), 1);
    EXPECT_TRUE(Button(lastDaysButton)->isEnabled());
}

TEST_F(Dispatcher, TheKindOfLastMatchdaysSetsItsOptionAndTheButtonsHint) {
    // With the stored count at 5, command 911 sets option 13 according to the sending item and
    // rewrites the button's hint to match.
    settings().SetNumber(3, 5);
    struct Case {
        std::int32_t item;
        bool option;
        QString hint;
    } cases[] = {{lastDaysOnItem, true, QStringLiteral("Rankings of the 5 last matchdays")},
                 {lastDaysOffItem, false, QStringLiteral("Rankings of the 5 last matches")}};
    for (const Case& c : cases) {
        Run(PopupItem(1, c.item), {911});
        EXPECT_EQ(Saved()->GetOption(13), c.option) << c.item;
        EXPECT_EQ(Button(lastDaysButton)->toolTip(), c.hint);
        EXPECT_TRUE(Checked(1, c.item));
    }
}

TEST_F(Dispatcher, OutputCommandsReachTheActiveWindow) {
    struct Case {
        std::int32_t command;
        const char* file;
        QByteArray content;
    } cases[] = {{508, "page.txt", "page as text"},
                 {509, "page.html", "<html>page</html>"},
                 {510, "page.xml", "<page flag="}};
    // Each save command is answered with a file in the private home, and the file must begin with
    // the known page's output. Command 506 then puts an image of the page on the clipboard.
    for (const Case& c : cases) {
        const QString file = environment_->home() + '/' + c.file;
        commandstest::answerNextSaveDialog(file);
        Run(nullptr, {c.command});
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.command;
        EXPECT_TRUE(saved.readAll().startsWith(c.content)) << c.command;
    }
    QApplication::clipboard()->clear();
    Run(nullptr, {506});
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(Dispatcher, WindowArrangementCommandsActOnEveryWindow) {
    auto* second = area_->addSubWindow(new QWidget);
    second->show();
    // 503 minimises every subwindow. 504 closes them all, which only shows once pending events are
    // processed.
    Run(nullptr, {503});
    for (QMdiSubWindow* window : area_->subWindowList())
        EXPECT_TRUE(window->isMinimized());
    Run(nullptr, {504});
    QApplication::processEvents();
    EXPECT_TRUE(area_->subWindowList().isEmpty());
}

TEST_F(Dispatcher, ArrangeIconsLinesTheMinimisedWindowsUpAlongTheBottomInWindowOrder) {
    // The icons are scattered first so that arranging must move them. They must end along the
    // bottom edge, left to right in creation order, while the page's normal window keeps its
    // geometry.
    std::vector<QMdiSubWindow*> icons;
    for (int i = 0; i < 3; ++i) {
        icons.push_back(area_->addSubWindow(new QWidget));
        icons.back()->showMinimized();
    }
    page_->parentWidget()->setGeometry(40, 30, 300, 200);
    const QRect normal = page_->parentWidget()->geometry();
    const auto scatterAndArrange = [&] {
        const QPoint scattered[] = {{250, 90}, {120, 10}, {5, 160}};
        for (int i = 0; i < 3; ++i)
            icons[i]->move(scattered[i]);
        Run(nullptr, {502});
    };
    scatterAndArrange();
    const QRect viewport = area_->viewport()->rect();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(icons[i]->isMinimized());
        EXPECT_EQ(icons[i]->geometry().bottom(), viewport.bottom()) << i;
        EXPECT_EQ(icons[i]->x(), i == 0 ? 0 : icons[i - 1]->geometry().right() + 1) << i;
    }
    EXPECT_EQ(page_->parentWidget()->geometry(), normal);

    // Room for two: the third starts a row above the first.
    const int width = icons[0]->width();
    // A viewport 2.5 icon widths wide fits two icons per row, since 2w ≤ 2.5w < 3w.
    main_.resize(main_.width() - viewport.width() + width * 5 / 2, main_.height());
    QApplication::processEvents();
    ASSERT_EQ(area_->viewport()->width(), width * 5 / 2);
    scatterAndArrange();
    const int bottom = area_->viewport()->rect().bottom();
    EXPECT_EQ(icons[0]->geometry().topLeft(), QPoint(0, bottom + 1 - icons[0]->height()));
    EXPECT_EQ(icons[1]->geometry().topLeft(), QPoint(width, icons[0]->y()));
    EXPECT_EQ(icons[2]->geometry().topLeft(), QPoint(0, icons[0]->y() - icons[2]->height()));
}

TEST_F(Dispatcher, HelpOpensTheHelpPageAtItsContextWhenGivenCommandAndContext) {
    const ModalTimeLimit limit(20);
    const testsupport::StandInOpener opener;
    // Without a context after the command number nothing opens; with 2001 the help file opens with
    // 2001 as its fragment.
    Run(nullptr, {600, 15});
    EXPECT_TRUE(opener.urls().isEmpty());
    Run(nullptr, {600, 15, 2001});
    const QList<QUrl> opened = opener.urls();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().toLocalFile(), HelpFile());
    EXPECT_EQ(opened.front().fragment(), QStringLiteral("2001"));
}

// Where no browser takes the page, the message names the help file, so
// that the user can open it himself.
TEST_F(Dispatcher, HelpWithoutABrowserNamesTheHelpFile) {
    const ModalTimeLimit limit(20);
    const testsupport::StandInOpener opener(testsupport::StandInOpener::Answer::NoBrowser);
    QString told;
    ModalDriver driver([&](QWidget* box) {
        told = box->findChild<QLabel*>(QStringLiteral("Message"))->text();
        closeDialog(box, true);
    });
    Run(nullptr, {600, 15, 2001});
    ASSERT_TRUE(driver.acted());
    // The opener was still asked once, and the message follows its refusal.
    EXPECT_EQ(opener.urls().size(), 1);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Cannot find default browser")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(HelpFile())) << told.toStdString();
}

TEST_F(Dispatcher, OptionsAndModalCommandsReturnOnceTheirBoxIsClosed) {
    // 400 only runs the options callback. 2, 401 and 603 each open at least one modal box, and Run
    // returns only after the closer has dismissed it.
    Run(nullptr, {400});
    EXPECT_EQ(optionsRun_, 1);
    for (std::int32_t command : {2, 401, 603}) {
        commandstest::ModalCloser closer(QDialog::Accepted);
        Run(nullptr, {command});
        EXPECT_GE(closer.closed.size(), 1) << command;
    }
    EXPECT_TRUE(windows_.opened.empty()); // the matchday editor opens no window
}

TEST_F(Dispatcher, LeagueCommandsShowTheirDialogOverTheOpenLeague) {
    // Each command opens one dialog titled with the language string of the given number. After the
    // league is closed, command 5 opens none.
    const std::pair<std::int32_t, int> dialogs[] = {{3, 62000}, {5, 60100}, {6, 60200}, {7, 63000},
                                                    {8, 60300}, {9, 63900}, {10, 60400}};
    for (const auto& [command, caption] : dialogs) {
        commandstest::ModalCloser closer(QDialog::Rejected);
        Run(nullptr, {command});
        EXPECT_EQ(closer.titles, QStringList{environment_->language->GetString(caption)})
            << command;
    }
    // Closed without a choice: no live editing, and neither the date nor the
    // player opens a window.
    EXPECT_TRUE(windows_.opened.empty());
    openLeague().league.reset();
    commandstest::ModalCloser closer(QDialog::Rejected);
    Run(nullptr, {5});
    EXPECT_TRUE(closer.titles.isEmpty()); // no league, no dialog
}

// Unknown numbers do nothing, and neither do 403 and 404 without a league
// catalogue to edit from.
TEST_F(Dispatcher, UnknownNumbersAndEditingWithoutACatalogueDoNothing) {
    // Each number is tried from a menu item with extra values and with no sender. The settings
    // file is compared byte for byte before and after.
    const std::int32_t commands[] = {403, 404, 0,   -1,  18,  399, 409, 511,
                                     601, 604, 649, 651, 899, 913, 998, 1000};
    const QByteArray settingsBefore = [this] {
        QFile file(settings().SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const testsupport::StandInOpener opener;
    commandstest::ModalCloser closer(QDialog::Accepted);
    QAction item;
    for (std::int32_t command : commands) {
        Run(&item, {command, 1, 2});
        Run(nullptr, {command});
    }
    EXPECT_TRUE(windows_.opened.empty());
    EXPECT_TRUE(closer.closed.isEmpty());
    EXPECT_TRUE(opener.urls().isEmpty());
    EXPECT_EQ(area_->subWindowList().size(), 1);
    QFile file(settings().SettingsFile());
    EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), settingsBefore);
    EXPECT_TRUE(main_.isVisible());
    // An empty command list runs nothing.
    const Values empty;
    dispatcher_->DispatchCommand(&item, &empty, TCommandDispatcher::CommandAction, 0);
    // 650 from a menu item opens no page either.
    Run(&item, {650});
    EXPECT_TRUE(opener.urls().isEmpty());
}

TEST_F(Dispatcher, CloseCommandClosesTheMainWindow) {
    Run(nullptr, {999});
    EXPECT_FALSE(main_.isVisible());
}

TEST_F(Dispatcher, TheDataFolderCommandStoresTheChosenFolder) {
    // Cancelling the folder dialog keeps the stored folder. Choosing one stores it with a trailing
    // slash, both in the live settings and for a fresh reader.
    const QString before = settings().GetFolder(1);
    const QString chosen = environment_->home() + QStringLiteral("/Leagues");
    ASSERT_TRUE(QDir().mkpath(chosen));
    commandstest::answerNextSaveDialog(QString()); // cancelled
    Run(nullptr, {405});
    EXPECT_EQ(Saved()->GetFolder(1), before);
    commandstest::answerNextSaveDialog(chosen);
    Run(nullptr, {405});
    EXPECT_EQ(settings().GetFolder(1), chosen + '/');
    EXPECT_EQ(Saved()->GetFolder(1), chosen + '/');
    // Without the web leagues library the management wizard does nothing.
    commandstest::ModalCloser closer(QDialog::Accepted);
    Run(nullptr, {406});
    EXPECT_TRUE(closer.closed.isEmpty());
}
