#include "KilledReplacement.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Replacements left before the kill; 0 when none is awaited.
int replacementsLeft = 0;

} // namespace

namespace testsupport {

void dieBeforeReplacement(int n) {
    replacementsLeft = n;
}

} // namespace testsupport

// Stands in for the C library's renameat in the test program, and so for the
// saves of the code it links; a plain rename when no kill is awaited.
extern "C" int renameat(int oldFolder, const char* oldName, int newFolder,
                        const char* newName) noexcept {
    const char* base = std::strrchr(newName, '/');
    base = base ? base + 1 : newName;
    if (replacementsLeft > 0 && std::strncmp(base, ".brz", 4) != 0 && --replacementsLeft == 0)
        ::kill(::getpid(), SIGKILL);
    return int(::syscall(SYS_renameat2, oldFolder, oldName, newFolder, newName, 0));
}
