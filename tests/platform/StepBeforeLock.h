#pragma once

#include <functional>

// Which lock a step comes before: a saver's on its new temporary waits for
// it; the sweep's on a file it found abandoned does not.
enum class LockKind { Waiting, Trying };

// Runs `step` once, just before the next lock of that kind: what another
// process may do between the open of a file and its lock.
void stepBeforeNextLock(LockKind kind, std::function<void()> step);
