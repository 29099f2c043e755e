#include "KilledReplacement.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Replacements and namings left before the kill; 0 when none is awaited.
int replacementsLeft = 0;
int namingsLeft = 0;

void countNaming() {
    if (namingsLeft > 0 && --namingsLeft == 0)
        ::kill(::getpid(), SIGKILL);
}

} // namespace

namespace testsupport {

void dieBeforeReplacement(int n) {
    replacementsLeft = n;
}

void dieBeforeNaming(int n) {
    namingsLeft = n;
}

} // namespace testsupport

// Stand in for the C library's renameat and linkat in the test program, and
// so for the saves of the code it links; plain calls when no kill is awaited.
extern "C" int renameat(int oldFolder, const char* oldName, int newFolder,
                        const char* newName) noexcept {
    const char* base = std::strrchr(newName, '/');
    base = base ? base + 1 : newName;
    if (replacementsLeft > 0 && std::strncmp(base, ".brz", 4) != 0 && --replacementsLeft == 0)
        ::kill(::getpid(), SIGKILL);
    countNaming();
    return int(::syscall(SYS_renameat2, oldFolder, oldName, newFolder, newName, 0));
}

extern "C" int linkat(int oldFolder, const char* oldName, int newFolder, const char* newName,
                      int flags) noexcept {
    countNaming();
    return int(::syscall(SYS_linkat, oldFolder, oldName, newFolder, newName, flags));
}
