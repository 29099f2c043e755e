#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace testsupport {

// fork() for a test: the child is killed as soon as the process that forked
// it ends, however it ends (a test's time limit kills it), so that no child
// of a test outlives its run. Answers as fork() does. Call it from the test's
// own thread: the child goes with the thread that forked it.
pid_t forkTiedChild();

// A child process doing `work` over and over (another program sweeping the
// folder the test saves into) until this ends or is stopped: it is then
// killed and reaped; it dies with the test program too.
class RepeatingChild {
public:
    explicit RepeatingChild(std::function<void()> work);
    ~RepeatingChild();
    RepeatingChild(const RepeatingChild&) = delete;
    RepeatingChild& operator=(const RepeatingChild&) = delete;

    // Whether the child started.
    bool started() const { return child_ > 0; }
    void stop();

private:
    pid_t child_;
};

// How long a test waits for a child process before it kills it as hung.
inline constexpr std::chrono::seconds childTimeLimit{60};

// The wait status of the child process `child` once it ended, waiting
// `limit` at most; nothing when it was still running then: it is then
// killed and reaped, so that a hung child fails the test instead of hanging
// it.
std::optional<int> waitForChild(pid_t child, std::chrono::milliseconds limit = childTimeLimit);

// Whether the process `process`, another's child or not, ends within `limit`:
// it is gone or a zombie left for its parent to reap.
bool endsWithin(pid_t process, std::chrono::milliseconds limit);

// Runs `work` in a child process that is then killed, as a crash would end
// it, and answers the text the work answered there: the path of what the
// killed run left behind. Empty when the child could not run, was not
// killed, or hung past the time limit (it is killed then).
QString textOfAKilledChild(const std::function<QString()>& work);

} // namespace testsupport
