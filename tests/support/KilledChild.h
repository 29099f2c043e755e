#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace testsupport {

// How long a test waits for a child process before it kills it as hung.
inline constexpr std::chrono::seconds childTimeLimit{60};

// The wait status of the child process `child` once it ended, waiting
// `limit` at most; nothing when it was still running then: it is then
// killed and reaped, so that a hung child fails the test instead of hanging
// it.
std::optional<int> waitForChild(pid_t child, std::chrono::milliseconds limit = childTimeLimit);

// Runs `work` in a child process that is then killed, as a crash would end
// it, and answers the text the work answered there: the path of what the
// killed run left behind. Empty when the child could not run, was not
// killed, or hung past the time limit (it is killed then).
QString textOfAKilledChild(const std::function<QString()>& work);

} // namespace testsupport
