#pragma once

#include "menus/MenuAction.h"
#include "shell/commands/CommandStates.h"
#include "shell/statusbar/StatusBarMgr.h"

#include <cstdint>
#include <memory>

class THMIPopupMenu;
class QWidget;
struct TMenuContext;

// The main menu's parts that follow the catalogue and the open league: the
// league menus (seasons, countries, leagues), the league switch, the team
// and form menus and the postponed-matchdays popup; with them the command
// states and the status bar they refresh.
class TMainMenuMgr {
public:
    // The handlers the main window gives the items of teams and forms and
    // the postponed-matchdays popup.
    struct Handlers {
        menuaction::ClickHandler teamClick;
        menuaction::ClickHandler formClick;
        menuaction::ClickHandler formGameClick;
        menuaction::ClickHandler lateGamesClick;
    };
    static constexpr std::int32_t LeagueItemTag = 1;

    TMainMenuMgr(TMenuContext& context, QWidget& statusArea, Handlers handlers);
    ~TMainMenuMgr();

    TCommandStates& Commands() { return commands_; }
    TStatusBarMgr& StatusBar() { return statusBar_; }
    THMIPopupMenu& LateGamesPopup() { return *lateGames_; }

    void BuildLeagueMenu();
    void LeagueMenuClick(const QAction* menuItem);
    void OpenLeagueWithCursor();
    void OpenSelectedLeague();
    void ReloadLeagues();

    void RemoveTeamMenus();
    void BuildTeamMenus();
    void UpdateTeamItemHints();
    void UpdateFormMenus();
    void RetitleLateGamesPopup();

private:
    void RememberLastLeague() const;
    void AddOtherGameItem();

    TMenuContext& context_;
    Handlers handlers_;
    std::unique_ptr<THMIPopupMenu> lateGames_;
    TCommandStates commands_;
    TStatusBarMgr statusBar_;
    int teamItemCount_ = 0;
};
