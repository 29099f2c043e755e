// Linked into every test program: before main, the folder of the stand-in
// xdg-open goes first on PATH, so that nothing the program runs, nor any
// program it starts, reaches the host's opener or a browser.
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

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
    }
} const openerFirstOnPath;

} // namespace
