// Linked into every test program: before main, the folder of the stand-in
// xdg-open goes first on PATH, and the variables that name a browser or a
// desktop session go, so that nothing the program runs, nor any program it
// starts, reaches the host's opener or a browser.
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// What Qt's desktop services and xdg-open read to choose a browser or an
// opener of their own: the browser itself, and the desktop session, which
// makes them run its opener (kde-open, gio, exo-open...) or a portal's.
constexpr const char* browserChoosers[] = {
    "BROWSER",
    "DEFAULT_BROWSER",
    "XDG_CURRENT_DESKTOP",
    "DESKTOP_SESSION",
    "DESKTOP",
    "KDE_FULL_SESSION",
    "KDE_SESSION_VERSION",
    "GNOME_DESKTOP_SESSION_ID",
    "MATE_DESKTOP_SESSION_ID",
    "LXQT_SESSION_CONFIG",
    "SNAP",
};

// The folders searched for programs: PATH's, or without it the system's own.
std::string searchedFolders() {
    if (const char* path = std::getenv("PATH"))
        return path;
    std::string defaults(confstr(_CS_PATH, nullptr, 0), '\0');
    confstr(_CS_PATH, defaults.data(), defaults.size());
    defaults.pop_back(); // its terminating NUL
    return defaults;
}

struct OpenerFirstOnPath {
    OpenerFirstOnPath() {
        const std::string others = searchedFolders();
        const std::string path = BREZOL_TEST_OPENER_DIR + (others.empty() ? "" : ":" + others);
        setenv("PATH", path.c_str(), 1);
        for (const char* name : browserChoosers)
            unsetenv(name);
    }
} const openerFirstOnPath;

} // namespace
