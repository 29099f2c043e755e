#include "StepBeforeLock.h"

#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

LockKind pendingKind = LockKind::Trying;
std::function<void()> pendingStep;

} // namespace

void stepBeforeNextLock(LockKind kind, std::function<void()> step) {
    pendingKind = kind;
    pendingStep = std::move(step);
}

// Stands in for the C library's flock in the test program, and so for the
// code it links; a plain call when no step waits.
extern "C" int flock(int fd, int operation) noexcept {
    const LockKind kind = (operation & LOCK_NB) != 0 ? LockKind::Trying : LockKind::Waiting;
    if (pendingStep && kind == pendingKind && (operation & LOCK_UN) == 0) {
        // Taken first: the step may lock files of its own.
        const std::function<void()> step = std::move(pendingStep);
        pendingStep = nullptr;
        step();
    }
    return int(::syscall(SYS_flock, fd, operation));
}
