#pragma once

#include <QString>

#include <functional>

class CResource;
class CWeb;
class QObject;
class QToolBar;
class THMIButtonBar;
class THMIMainMenu;
class THMIPopupMenu;
class TGestFlag;
class TGestLeague;
class TLangMgr;
class TLanguage;
class TPrmSoftware;

// What the league menus, the command states and the status bar work on: the
// main window's menus and toolbar, the catalogue and the program's services.
// Optional parts are null when the program has none.
struct TMenuContext {
    THMIMainMenu& mainMenu;
    TPrmSoftware& settings;
    const TLanguage& language;
    // The texts the menus are captioned from.
    const TLangMgr& texts;
    TGestLeague* catalogue = nullptr;
    THMIButtonBar* buttonBar = nullptr;
    QToolBar* toolbar = nullptr;
    const CWeb* web = nullptr;
    const TGestFlag* flags = nullptr;
    const CResource* resource = nullptr;
    // Receives message 1026 after a league menu build.
    QObject* ownerWindow = nullptr;
    // The main window's own popup menu and its last-matchdays popup.
    THMIPopupMenu* windowPopup = nullptr;
    THMIPopupMenu* lastDaysPopup = nullptr;
    // The help and tips files of the current language.
    std::function<QString()> helpFile{};
    std::function<QString()> tipsFile{};
    // Told after each league the switch opens.
    std::function<void()> leagueOpened{};
    // Re-captions the main window's own popup menus after a language change.
    std::function<void()> retranslatePopupMenus{};
};
