#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CResource;
class CSaveWindow;
class CWeb;
class CWindowOpener;
class QMdiArea;
class QAction;
class QObject;
class QToolButton;
class QWidget;
class THMIButtonBar;
class THMIMainMenu;
class TLanguage;
class TGestLeague;
class TLeagueDataExpanded;
class TLgueWeb;
class TMainMenuMgr;
class TPrmSoftware;
struct TLeagueDialogContext;

// Runs what an item of the main menu, a toolbar button or an item of a
// button's drop-down carries: action type 1 runs the command numbered by the
// first integer, action type 2 opens a statistics window of the kind numbered
// by the first integer with the others as its parameters.
class TCommandDispatcher {
public:
    static constexpr std::uint16_t CommandAction = 1;
    static constexpr std::uint16_t WindowAction = 2;

    // The main window and the services the commands use; optional ones are
    // null when the program has none.
    struct Services {
        QWidget& mainWindow;
        QMdiArea& windows;
        TPrmSoftware& settings;
        const TLanguage& language;
        CWindowOpener* windowFactory = nullptr;
        CSaveWindow* output = nullptr;
        TMainMenuMgr* menus = nullptr;
        THMIButtonBar* buttonBar = nullptr;
        THMIMainMenu* mainMenu = nullptr;
        const CWeb* web = nullptr;
        const CResource* resource = nullptr;
        std::function<QString()> helpFile{};
        std::function<QString()> tipsFile{};
        // The options command (400), and what follows a matchday edit.
        std::function<void()> optionsCommand{};
        std::function<void()> leagueModified{};
    };

    explicit TCommandDispatcher(Services services);
    // The web leagues library the league download (407) lets the user
    // choose leagues with; without it only the league list is fetched.
    void SetLeagueWeb(TLgueWeb* leagueWeb) { leagueWeb_ = leagueWeb; }

    // The sender is the menu item (QAction) or toolbar button (QToolButton).
    void DispatchCommand(QObject* sender, const std::vector<std::int32_t>* list,
                         std::uint16_t actionType, int count);
    // The handlers of a main-menu item, a toolbar button and an item of a
    // button's drop-down, each run by a click: what the item carries is
    // dispatched. A chosen main-menu item is no longer aged; a drop-down item
    // that shows on its button becomes the picture of button 11.
    void MenuClick(QAction* item);
    void ButtonClick(QToolButton* button);
    void PopupMenuClick(QAction* item);

    // Windows the main window opens for a matchday, a team or a game.
    void OpenConsultation(int matchday);
    void OpenTableByPlaceButton(int tableKind);
    void TeamMenuClick(std::int32_t itemId);
    void MenuFormClick(std::int32_t itemId);
    void MenuFormGameClick(std::int32_t itemId);
    void EditMatchday(int matchday, bool fromLateGames);
    // The matchday the matchday pickers propose.
    static int DefaultMatchday(int lastPlayed, int calendarDays);

private:
    void DispatchItem(QObject* sender, std::vector<std::int32_t> parameters,
                      std::uint16_t actionType);
    void RunCommand(QObject* sender, const std::vector<std::int32_t>& list);
    void RunSettingCommand(QObject* sender, std::int32_t command,
                           const std::vector<std::int32_t>& list);
    void OpenWindow(int kind, std::initializer_list<std::int32_t> parameters);
    void PickMatchday(std::uint16_t captionText, bool edit);
    void SelectDateInterval();
    // The dialogs that adjust the open league or look into it (3, 5-10).
    void RunLeagueDialog(std::int32_t command);
    // After a matchday was saved: the last matchday, the status bar, the
    // commands and the form menus follow the league, and the plug-ins are
    // told.
    void LeagueEdited();
    // After the league's teams or games were adjusted.
    void RefreshLeagueViews();
    // The choice of games, then their live editing; true when it saved.
    bool FollowLiveGames(const TLeagueDialogContext& context);
    void FindPlayer(const TLeagueDialogContext& context);
    // The first team, counting from 1, of that name; 0 for none.
    static int TeamNamed(const TLeagueDataExpanded& open, const std::string& name);
    void SelectLeagueTable();
    // Command 12: the data library's player picker, then his statistics.
    void PickPlayer();
    void PickTeamPlayers();
    void PickOtherGame();
    void ShowHelp(std::int32_t context);
    void OpenWebPage(std::int32_t textId);
    void ShowTipOfTheDay();
    void ShowAbout();
    void SetupPrinter();
    // The data folder picker (405); the catalogue follows the new folder.
    void ChangeDataFolder();
    void RefreshCatalogue();
    // The season, country (as stored) and name of a league.
    struct LeagueKey {
        std::int16_t firstYear = 0;
        std::int16_t secondYear = 0;
        std::string country;
        std::string league;
        // The league file, with its folder; empty when unknown.
        std::string file;
    };
    static LeagueKey CurrentLeagueKey(const TGestLeague& catalogue);
    // The league editor on the key's file, and the creation wizard from it;
    // without a file, the key's league.
    static bool EditLeagueOf(const LeagueKey& key, std::uint16_t options);
    static bool WizardFromFile(const LeagueKey& key);
    // Create, edit or import a league (403, asking how), or edit the
    // catalogue's current league (404).
    void EditLeague(bool askMode);
    void LeagueFileEdited(const LeagueKey& key, bool tellPlugins);
    // The import of a league XML document (choice 4 of 403); true when a
    // league was made.
    bool ImportLeague(std::uint16_t options);
    void MinimizeAllWindows();
    // The minimised windows in a row along the bottom of the MDI area.
    void ArrangeMinimizedWindows();
    void TickInDropdowns(std::int32_t item, bool firstOnly);

    Services services_;
    TLgueWeb* leagueWeb_ = nullptr;
};
