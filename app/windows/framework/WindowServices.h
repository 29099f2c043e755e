#pragma once

#include <string>

class CApplication;
class CResource;
class TGestBlazons;
class THMIButtonBar;
class THMIMainMenu;
class TLanguage;
class TLeagueDataExpanded;
class TPrmSoftwareBase;

// What a statistics window works with, handed over by the window factory:
// the current language, the settings, the open league (copied once, at the
// window's set-up), the program's identity texts, the blazon library and the
// main window's commands. Pointers may be null; the window then goes without
// (no league facts, no blazons, no commands to enable).
struct TWindowServices {
    const TLanguage& language;
    const TPrmSoftwareBase& settings;
    TLeagueDataExpanded* league = nullptr;
    // The full name of the open league's file (its blazon file is found by it).
    std::string leagueFile{};
    // Application name, author and full title for page frames and exports.
    const CApplication* application = nullptr;
    // The program's web server address, named in the HTML and XML exports.
    std::string webAddress{};
    const TGestBlazons* blazons = nullptr;
    // The resource library, which gives the windows their icon.
    const CResource* resource = nullptr;
    THMIButtonBar* buttonBar = nullptr;
    THMIMainMenu* mainMenu = nullptr;
};
