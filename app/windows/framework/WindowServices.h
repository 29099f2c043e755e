#pragma once

#include <functional>
#include <string>

class CApplication;
class CResource;
class TGestBlazons;
class TGestFlag;
class TGestLeague;
class THMIButtonBar;
class THMIMainMenu;
class TLanguage;
class TLeagueDataExpanded;
class TPrmSoftwareBase;

// What a statistics window works with, handed over by the window factory:
// the current language, the settings, the open league, the program's
// identity texts, the blazon library and the main window's commands.
// Pointers may be null; the window then goes without (no league facts, no
// blazons, no commands to enable).
struct TWindowServices {
    const TLanguage& language;
    const TPrmSoftwareBase& settings;
    // The same settings for the options a window saves at once (null: the
    // options live only as long as the window).
    TPrmSoftwareBase* writableSettings = nullptr;
    // The league open in the program now (null without one). A league switch
    // replaces it, so a window asks again at each use and computes what it
    // shows at its set-up (TFenetreMDI::League).
    std::function<TLeagueDataExpanded*()> openLeague{};
    // Application name, author and full title for page frames and exports.
    const CApplication* application = nullptr;
    // The program's web server address, named in the HTML and XML exports.
    std::string webAddress{};
    const TGestBlazons* blazons = nullptr;
    // The flag library: country flags beside country names.
    const TGestFlag* flags = nullptr;
    // The league catalogue, where windows find a league's earlier seasons.
    const TGestLeague* catalogue = nullptr;
    // The resource library, which gives the windows their icon.
    const CResource* resource = nullptr;
    THMIButtonBar* buttonBar = nullptr;
    THMIMainMenu* mainMenu = nullptr;
};
