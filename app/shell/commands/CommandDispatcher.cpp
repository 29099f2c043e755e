/*
 * Turns what menu items, toolbar buttons and drop-down items carry into actions. Click handlers
 * find the item's record and pass a copy of its integers to DispatchCommand. That call either runs
 * the numbered command through RunCommand's switch or gives the integers to the window factory as
 * a window kind and its parameters. Commands that need a league read the run-wide open league from
 * openLeague() and return when there is none. Dialogs come from a TGestDlg built per call, and
 * windows open through OpenWindow, which packs values into a TParam. After a matchday is saved,
 * LeagueEdited resyncs the last day and refreshes menus, commands and status bar.
 */
#include "CommandDispatcher.h"

#include "binding/DataInterface.h"
#include "binding/GestDlg.h"
#include "binding/Language.h"
#include "binding/LgueWeb.h"
#include "binding/PrmSoftware.h"
#include "binding/Resource.h"
#include "binding/Web.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "shell/AboutBox.h"
#include "shell/Application.h"
#include "shell/factory/WindowCascade.h"
#include "shell/factory/WindowOpener.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/output/PrinterSetupDialog.h"
#include "shell/output/SaveWindow.h"
#include "shell/StartLeague.h"
#include "shell/TextFormat.h"
#include "WebCommands.h"
#include "windows/table/LeagueDataExpanded.h"

#include "CodePage.h"
#include "FileName.h"
#include "HelpPage.h"
#include "IconArrangement.h"

#include <QAction>
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include <algorithm>

namespace {

// Window kinds.
constexpr int consultationWindow = 1;
constexpr int tableWindow = 4;
constexpr int teamWindow = 17;
constexpr int gamesBetweenDatesWindow = 25;
constexpr int playerWindow = 24;
constexpr int teamPlayersWindow = 29;
constexpr int formWindow = 32;

// Settings.
constexpr int dataFolder = 1;
constexpr int consultationStatistic = 1;
constexpr int teamStatisticsOption = 3;
constexpr int webLanguageText = 1099;
constexpr std::int32_t teamsItem = 302;
// Team, form-team and form-game menu item ids are these bases plus a position or game number; the
// click handlers subtract them.
constexpr std::int32_t firstTeamItem = 349;
constexpr std::int32_t formTeamsItem = 6001;
constexpr std::int32_t formGamesItem = 6101;
constexpr std::int32_t otherGameItem = 6199;
constexpr int gamesAhead = 7;
// The settings number SelectLeagueTable reads and temporarily overwrites.
constexpr int lastMatchdaysNumber = 3;
// The toolbar button that shows the drop-down item last chosen.
constexpr std::int32_t choiceButton = 11;

TLeagueDataExpanded* league() {
    return openLeague().league.get();
}

// Gives 0 when no league is open, which then reaches the windows as the matchday.
int lastPlayed() {
    TLeagueDataExpanded* open = league();
    return open ? open->GetLastDay() : 0;
}

} // namespace

int TCommandDispatcher::TeamNamed(const TLeagueDataExpanded& open, const std::string& name) {
    // Teams are numbered from 1; names are compared byte for byte and the first match wins.
    for (int team = 1; team <= open.GetNumberTeams(); ++team) {
        std::string teamName;
        open.GetTeamName(static_cast<std::uint8_t>(team), teamName);
        if (teamName == name)
            return team;
    }
    return 0;
}

TCommandDispatcher::TCommandDispatcher(Services services) : services_(std::move(services)) {}

void TCommandDispatcher::DispatchCommand(QObject* sender, const std::vector<std::int32_t>* list,
                                         std::uint16_t actionType, int count) {
    // A null list is ignored.
    if (!list)
        return;
    // The count is clamped to the list's size: count 5 on three integers gives 3. A count below 1
    // runs nothing.
    const int taken = std::min<int>(count, static_cast<int>(list->size()));
    if (actionType == CommandAction) {
        // Only the first `taken` integers are passed on, so RunCommand sees a list that begins
        // with the command number.
        if (taken >= 1)
            RunCommand(sender, std::vector<std::int32_t>(list->begin(), list->begin() + taken));
    } else if (actionType == WindowAction && taken >= 1 && services_.windowFactory) {
        TParam parameters;
        for (int n = 1; n < taken && parameters.count < TParam::MaxValues; ++n)
            parameters.values[parameters.count++] = (*list)[static_cast<std::size_t>(n)];
        services_.windowFactory->OpenWindow(list->front(), true, parameters);
    }
}

// A copy of what the item carries is dispatched: the command may rebuild the
// menus that hold the item.
void TCommandDispatcher::DispatchItem(QObject* sender, std::vector<std::int32_t> parameters,
                                      std::uint16_t actionType) {
    DispatchCommand(sender, &parameters, actionType, static_cast<int>(parameters.size()));
}

void TCommandDispatcher::MenuClick(QAction* item) {
    THMIMainMenu* menu = services_.mainMenu;
    if (!menu)
        return;
    const std::int32_t id = menu->ItemId(item);
    // The age is reset before the lookup, so it happens even when no record is found.
    menu->ResetItemAge(id);
    if (const THMIMainMenu::Item* record = menu->FindItem(id))
        DispatchItem(item, record->parameters, record->actionType);
}

void TCommandDispatcher::ButtonClick(QToolButton* button) {
    THMIButtonBar* bar = services_.buttonBar;
    if (!bar)
        return;
    if (const THMIButtonBar::Button* record = bar->FindButton(bar->ButtonId(button)))
        DispatchItem(button, record->parameters, record->actionType);
}

void TCommandDispatcher::PopupMenuClick(QAction* item) {
    THMIButtonBar* bar = services_.buttonBar;
    const THMIPopupMenu::Item* record = bar ? bar->FindPopupItem(item) : nullptr;
    if (!record)
        return;
    // Read before dispatching; the record is not touched once the command, which may rebuild the
    // menus, has run.
    const std::int32_t id = record->id;
    const bool showOnButton = record->refresh;
    DispatchItem(item, record->parameters, record->actionType);
    if (showOnButton) {
        // Button 11 then shows this item's image, and the glyphs are reloaded so the change
        // appears.
        bar->SelectImageFor(choiceButton, id);
        bar->ReloadGlyphs();
    }
}

void TCommandDispatcher::OpenWindow(int kind, std::initializer_list<std::int32_t> values) {
    if (!services_.windowFactory)
        return;
    TParam parameters;
    // Values are stored in the given order, and count follows each one.
    for (std::int32_t value : values)
        parameters.values[parameters.count++] = value;
    services_.windowFactory->OpenWindow(kind, true, parameters);
}

void TCommandDispatcher::RunCommand(QObject* sender, const std::vector<std::int32_t>& list) {
    QMdiArea& windows = services_.windows;
    CSaveWindow* output = services_.output;
    // The list is never empty here. Some commands read more integers: 600 takes the help context
    // from the third and 650 the text id from the second.
    const std::int32_t command = list.front();
    switch (command) {
    case 1:
        PickMatchday(TGestDlg::OpenMatchdayCaption, false);
        break;
    case 2:
        PickMatchday(TGestDlg::EditMatchdayCaption, true);
        break;
    case 4:
        SelectDateInterval();
        break;
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        RunLeagueDialog(command);
        break;
    case 11:
        SelectLeagueTable();
        break;
    case 12:
        PickPlayer();
        break;
    case 13:
        PickTeamPlayers();
        break;
    case 14:
        OpenConsultation(lastPlayed());
        break;
    case 15:
    case 16:
    case 17:
        // Commands 15, 16 and 17 open table kinds 0, 1 and 2.
        OpenTableByPlaceButton(command - 15);
        break;
    case 400:
        if (services_.optionsCommand)
            services_.optionsCommand();
        break;
    case 401:
        SetupPrinter();
        break;
    case 402:
        webcommands::CheckForUpgrade(services_.language, services_.web);
        break;
    case 403:
    case 404:
        EditLeague(command == 403);
        break;
    case 405:
        ChangeDataFolder();
        break;
    case 406:
        // The catalogue is refreshed only when the wizard reports true; without a web leagues
        // library nothing happens.
        if (leagueWeb_ && leagueWeb_->DlgWizardManage())
            RefreshCatalogue();
        break;
    case 407: {
        std::string report;
        TMainMenuMgr* menus = services_.menus;
        // The refresh callback captures the menu manager pointer by value rather than the
        // dispatcher.
        webcommands::UpdateLeaguesFromWeb({services_.mainWindow, services_.language, services_.web,
                                           leagueWeb_,
                                           [menus] {
                                               if (menus)
                                                   menus->RefreshCatalogue();
                                           }},
                                          false, report);
        break;
    }
    case 408:
        if (services_.menus)
            services_.menus->ShowOtherLeagues();
        break;
    case 500:
        windows.tileSubWindows();
        break;
    case 501:
        CascadeSubWindows(windows);
        break;
    case 502:
        ArrangeMinimizedWindows();
        break;
    case 503:
        MinimizeAllWindows();
        break;
    case 504:
        windows.closeAllSubWindows();
        break;
    case 505:
        if (output)
            output->PrintActiveWindow();
        break;
    case 506:
        if (output)
            output->CopyActiveWindow();
        break;
    case 507:
        if (output)
            output->SaveActiveWindowAsPicture();
        break;
    case 508:
        if (output)
            output->SaveActiveWindowAsText();
        break;
    case 509:
        if (output)
            output->SaveActiveWindowAsHTML();
        break;
    case 510:
        if (output)
            output->SaveActiveWindowAsXML();
        break;
    case 600:
        if (list.size() >= 3)
            ShowHelp(list[2]);
        break;
    case 602:
        ShowTipOfTheDay();
        break;
    case 603:
        ShowAbout();
        break;
    case 650:
        if (list.size() >= 2)
            OpenWebPage(list[1]);
        break;
    case 999:
        services_.mainWindow.close();
        break;
    default:
        // Numbers 900 to 912 inclusive go to the settings commands; any other unknown number is
        // ignored.
        if (command >= 900 && command <= 912)
            RunSettingCommand(sender, command, list);
        break;
    }
}

int TCommandDispatcher::DefaultMatchday(int lastPlayed, int calendarDays) {
    // Proposes the matchday after the last one played, capped at the calendar. Last 10 of 38 gives
    // 11; last 38 of 38 gives 38; last 40 of 38 gives 38.
    const int matchday = lastPlayed < calendarDays ? lastPlayed + 1 : lastPlayed;
    return std::min(matchday, calendarDays);
}

void TCommandDispatcher::OpenConsultation(int matchday) {
    OpenWindow(consultationWindow,
               {services_.settings.GetDefaultStatistic(consultationStatistic), matchday});
}

void TCommandDispatcher::PickMatchday(std::uint16_t captionText, bool edit) {
    TLeagueDataExpanded* open = league();
    if (!open)
        return;
    const int calendar = open->GetCalendarDays();
    // The proposed matchday; the value matchday holds after the dialog is the one that is then
    // used.
    auto matchday = static_cast<std::uint16_t>(DefaultMatchday(open->GetLastDay(), calendar));
    TGestDlg dialogs(&services_.mainWindow, true, services_.language.GetLibraryFileName());
    if (!dialogs.SelectNumDay(captionText, static_cast<std::uint16_t>(calendar), matchday))
        return;
    if (!edit) {
        OpenConsultation(matchday);
        return;
    }
    EditMatchday(matchday, false);
    services_.mainWindow.show();
}

void TCommandDispatcher::EditMatchday(int matchday, bool fromLateGames) {
    TLeagueDataExpanded* open = league();
    if (!open)
        return;
    const TPrmSoftware& settings = services_.settings;
    // Options 10, 11 and 9 and the option bit set are passed straight to the editor; a false
    // return leaves the league unreloaded.
    if (!open->DlgEditDay(static_cast<std::int16_t>(matchday), fromLateGames,
                          settings.GetOption(10), settings.GetOption(11), settings.GetOption(9),
                          static_cast<std::uint16_t>(settings.GetOptionBitSet())))
        return;
    // Reloaded before LeagueEdited so the last day it reads comes from the saved data.
    open->ReLoadFile();
    LeagueEdited();
}

void TCommandDispatcher::LeagueEdited() {
    if (TLeagueDataExpanded* open = league())
        openLeague().lastDay = openLeague().knownLastDay = open->GetLastDay();
    RefreshLeagueViews();
    if (services_.leagueModified)
        services_.leagueModified();
}

void TCommandDispatcher::RefreshLeagueViews() {
    // Without a menu manager nothing is refreshed.
    if (TMainMenuMgr* menus = services_.menus) {
        menus->StatusBar().UpdateStatusBar();
        menus->Commands().UpdateCommands();
        menus->UpdateFormMenus();
    }
}

void TCommandDispatcher::SelectDateInterval() {
    QDate first = QDate::currentDate();
    // The proposed interval runs from today to seven days ahead.
    QDate last = first.addDays(gamesAhead);
    bool allLeagues = true;
    TGestDlg dialogs(&services_.mainWindow, true, services_.language.GetLibraryFileName());
    if (!dialogs.SelectDateIntervalGames(first, last, allLeagues))
        return;
    // Day, month and year of each end, then 1 when all leagues are wanted.
    OpenWindow(gamesBetweenDatesWindow, {first.day(), first.month(), first.year(), last.day(),
                                         last.month(), last.year(), allLeagues ? 1 : 0});
}

// The table selection of the dialog library proposes settings number 3 as
// the last-N count; the window reads the chosen count from that setting
// while it is made, and the user's own value comes back afterwards.
void TCommandDispatcher::SelectLeagueTable() {
    TLeagueDataExpanded* open = league();
    if (!open)
        return;
    TPrmSoftware& settings = services_.settings;
    TGestDlg::TableChoice choice;
    choice.count = static_cast<std::uint16_t>(settings.GetNumber(lastMatchdaysNumber));
    {
        TGestDlg dialogs(&services_.mainWindow, true, services_.language.GetLibraryFileName());
        if (!dialogs.SelectTable(open->GetNumberDays(), open->GetLastDay(), choice))
            return;
    }
    const int kept = settings.GetNumber(lastMatchdaysNumber);
    settings.SetNumber(lastMatchdaysNumber, choice.count);
    // Dialog choices 1 to 3 become table kinds 0 to 2, and anything else becomes 0: choice 2 gives
    // kind 1.
    const int tableKind = choice.table >= 1 && choice.table <= 3 ? choice.table - 1 : 0;
    OpenWindow(tableWindow, {tableKind, choice.venue, choice.lastMatches == 1 ? 1 : 0,
                             choice.firstMatchday, choice.lastMatchday, 0});
    settings.SetNumber(lastMatchdaysNumber, kept);
}

void TCommandDispatcher::PickTeamPlayers() {
    TLeagueDataExpanded* open = league();
    std::string chosen;
    if (!open || !open->DlgSelectTeam(chosen))
        return;
    // A name with no matching team opens nothing.
    if (const int team = TeamNamed(*open, chosen))
        OpenWindow(teamPlayersWindow, {team});
}

void TCommandDispatcher::PickPlayer() {
    TLeagueDataExpanded* open = league();
    std::string teamName;
    std::string playerName;
    if (!open || !open->DlgSelectPlayer(teamName, playerName))
        return;
    if (const int team = TeamNamed(*open, teamName))
        OpenWindow(playerWindow, {1, team, open->FindPlayerIndex(playerName, std::uint8_t(team))});
}

void TCommandDispatcher::OpenTableByPlaceButton(int tableKind) {
    const TPrmSoftware& settings = services_.settings;
    const int venue = settings.GetPlaceButton();
    // Only venues 1 to 3 open a table.
    if (venue < 1 || venue > 3)
        return;
    const int lastN = settings.GetLastDaysButtonDown() ? 1 : 0;
    // From matchday 1 to the last one played; the final flag is 1 only for kind 0 at venue 1.
    OpenWindow(tableWindow,
               {tableKind, venue, lastN, 1, lastPlayed(), 0, tableKind == 0 && venue == 1 ? 1 : 0});
}

void TCommandDispatcher::TeamMenuClick(std::int32_t itemId) {
    TLeagueDataExpanded* open = league();
    // Only ids above firstTeamItem are teams, so positions start at 1: item 352 gives position 3,
    // which GetTeamOrder turns into a team.
    if (itemId <= firstTeamItem || !open)
        return;
    if (services_.mainMenu)
        services_.mainMenu->ResetItemAge(teamsItem);
    const TPrmSoftware& settings = services_.settings;
    const auto position = static_cast<std::uint8_t>(itemId - firstTeamItem);
    OpenWindow(teamWindow,
               {settings.GetDefaultStatistic(3), settings.GetDefaultStatistic(4),
                settings.GetDefaultStatistic(5), 1,
                settings.GetOption(teamStatisticsOption) ? 1 : 0, open->GetTeamOrder(position)});
}

void TCommandDispatcher::MenuFormClick(std::int32_t itemId) {
    if (TLeagueDataExpanded* open = league())
        OpenWindow(formWindow,
                   {1, open->GetTeamOrder(static_cast<std::uint8_t>(itemId - formTeamsItem)), 0});
}

void TCommandDispatcher::MenuFormGameClick(std::int32_t itemId) {
    if (services_.mainMenu)
        services_.mainMenu->ResetItemAge(itemId);
    // The "other game" item opens the game picker instead of a listed game.
    if (itemId == otherGameItem) {
        PickOtherGame();
        return;
    }
    // Item 6104 gives game 3, passed as both the second and third parameters: {2, 3, 3}.
    const int game = itemId - formGamesItem;
    OpenWindow(formWindow, {2, game, game});
}

void TCommandDispatcher::PickOtherGame() {
    TLeagueDataExpanded* open = league();
    std::string home;
    std::string away;
    if (!open || !open->DlgSelectGame2(false, home, away))
        return;
    OpenWindow(formWindow, {4, TeamNamed(*open, home), TeamNamed(*open, away)});
}

void TCommandDispatcher::SetupPrinter() {
    if (!services_.output)
        return;
    // A modal dialog working on the output object's printer.
    TPrinterSetupDialog dialog(services_.output->Printer(), services_.language,
                               &services_.mainWindow);
    dialog.exec();
}

void TCommandDispatcher::RefreshCatalogue() {
    if (services_.menus)
        services_.menus->RefreshCatalogue();
}

void TCommandDispatcher::ChangeDataFolder() {
    TPrmSoftware& settings = services_.settings;
    // The folder is converted to file-name text for the dialog and back to QString afterwards.
    std::string folder = platform::toFileName(settings.GetFolder(dataFolder));
    const TGestDlg dialogs(&services_.mainWindow, true, services_.language.GetLibraryFileName());
    if (!dialogs.SelectDataFolder(folder))
        return;
    // Saved and handed to the data interface before the catalogue is refreshed, so the refresh
    // reads the new folder.
    settings.SetFolder(dataFolder, platform::fromFileName(folder));
    settings.SaveSettings();
    GetDataInterface().SetFolderName(dataFolder,
                                     platform::toFileName(settings.GetFolder(dataFolder)));
    RefreshCatalogue();
}

void TCommandDispatcher::MinimizeAllWindows() {
    for (QMdiSubWindow* window : services_.windows.subWindowList())
        window->showMinimized();
}

void TCommandDispatcher::ArrangeMinimizedWindows() {
    QMdiArea& area = services_.windows;
    std::vector<QMdiSubWindow*> minimized;
    std::vector<QSize> sizes;
    // Visible minimised windows in activation order, with their sizes collected in the same order.
    for (QMdiSubWindow* window : area.subWindowList(area.activationOrder()))
        if (window->isMinimized() && !window->isHidden()) {
            minimized.push_back(window);
            sizes.push_back(window->size());
        }
    const std::vector<QPoint> places = ArrangeIcons(area.viewport()->size(), sizes);
    // Each window moves to the point at its own index in the arranged positions.
    for (std::size_t i = 0; i < minimized.size(); ++i)
        minimized[i]->move(places[i]);
}

void TCommandDispatcher::ShowHelp(std::int32_t context) {
    // The help file name is asked for at each call and only when a provider exists.
    if (services_.helpFile)
        OpenHelpPage(services_.language.Texts(), services_.helpFile(), context);
}

void TCommandDispatcher::ShowTipOfTheDay() {
    TGestDlg dialogs(&services_.mainWindow, true, services_.language.GetLibraryFileName());
    // Without a tips file provider, an empty name is passed.
    dialogs.HintDay(services_.tipsFile ? platform::toFileName(services_.tipsFile())
                                       : std::string());
}

void TCommandDispatcher::ShowAbout() {
    // The application and resource objects are built for this dialog only and live until it
    // closes.
    const CApplication application;
    const CResource resource;
    TBoiteAPropos about(&services_.mainWindow, application, resource, services_.web,
                        services_.language);
    about.exec();
}

void TCommandDispatcher::OpenWebPage(std::int32_t textId) {
    if (!services_.web)
        return;
    const std::string address = services_.web->LoadStringDLL(static_cast<std::uint16_t>(textId));
    const std::string language = services_.language.GetStringAnsi(webLanguageText);
    // An empty language text opens no page.
    if (language.empty())
        return;
    // The language text fills the address's placeholder, and the result is converted from ANSI.
    OpenInBrowser(platform::fromAnsi(formatText(address, {language})));
}
