#pragma once

#include "menus/MenuAction.h"
#include "shell/commands/CommandStates.h"
#include "shell/statusbar/StatusBarMgr.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

class QObject;
class TGestLeague;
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
    // The catalogue the menus list; null without one.
    TGestLeague* Catalogue() const;
    TStatusBarMgr& StatusBar() { return statusBar_; }
    THMIPopupMenu& LateGamesPopup() { return *lateGames_; }

    void BuildLeagueMenu();
    void LeagueMenuClick(const QAction* menuItem);
    // The picker of the leagues the league menus have no room for; the
    // league picked is opened.
    void ShowOtherLeagues();
    void OpenLeagueWithCursor();
    void OpenSelectedLeague();
    void ReloadLeagues();
    // After a switch of data type: the status bar's data-type symbol at its
    // size, then the leagues of the new type.
    void DataTypeChanged();
    // As ReloadLeagues, with the league files named on the command line
    // chosen first; answers the named files that are no readable league of
    // the data folder.
    QStringList ReloadLeaguesAtStart(const QStringList& arguments);
    // Rebuilds the catalogue from the data folder and the league menus,
    // keeps the open league current when it is still there (its file, else
    // its years, country and name; else entry 1) and opens it, read anew:
    // after an import, a download or an edit of the data folder. Where its
    // file is gone and another opens, the user is told so at once.
    void RefreshCatalogue();
    // Tells the user, once, that the league file remembered could not be
    // found and which file was opened in its place, where the last reload
    // or refresh did so; ReloadLeagues tells at once, a start once the main
    // window is up.
    void ReportOtherLeagueOpened();

    void RemoveTeamMenus();
    void BuildTeamMenus();
    void UpdateTeamItemHints();
    void UpdateFormMenus();
    // The team items' blazon pictures; the form items share them.
    void LoadTeamBlazonIcons();
    // Whether the open league's blazon file exists, fetched from the web
    // when it does not and downloads are allowed.
    bool CheckLeagueBlazons(bool downloadAllowed);
    void RetitleLateGamesPopup();
    // After a language change: the postponed-matchdays popup, the connection
    // hint and the main window's popup menus.
    void Retranslate();

private:
    // Start-up steps and build progress go to the splash while it shows.
    QObject* StepWindow() const;
    void RememberLastLeague() const;
    // Notes, for ReportOtherLeagueOpened, the file `remembered` that was not
    // found beside the file of the league opened in its place, in place of
    // any note before; none where no file was remembered or no league
    // opened.
    void NoteOtherLeagueOpened(const QString& remembered);
    // Hands the flag library the country list of the catalogue just built.
    void PassCountryList() const;
    // The country's first flag frame as the item's picture; false when the
    // flag library has no frame for it.
    bool LoadFlagIcon(std::int32_t itemId, const std::string& country);
    // A menu picture of size x size on the menu colour with the graphic
    // centred on it, transparent on its top-left colour when asked.
    static QImage MenuIcon(const QImage& graphic, bool transparent, int size);
    void AddOtherGameItem();

    TMenuContext& context_;
    Handlers handlers_;
    std::unique_ptr<THMIPopupMenu> lateGames_;
    TCommandStates commands_;
    TStatusBarMgr statusBar_;
    int teamItemCount_ = 0;
    // The file remembered and the file opened in its place, not yet told.
    QStringList otherLeagueOpened_;
};
