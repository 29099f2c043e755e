/*
 * Every child here comes from forkTiedChild and dies with the test process, and the rest bound its
 * life: waitForChild polls with a deadline and kills and reaps a child that overruns, endsWithin
 * watches /proc, and textOfAKilledChild pipes back the text of a child that kills itself.
 */
#include "KilledChild.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <QFile>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// The milliseconds left until `deadline`, none once it passed.
int millisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Clamped at zero because a negative timeout would make poll wait forever.
    return int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Whether the process still runs: neither gone nor a zombie left to reap.
bool stillRunning(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    // The name in parentheses may itself hold ')', so the state is two characters past the last
    // one: '12 (a) b) S' gives 'S'; a line too short counts as gone.
    const std::size_t end = line.rfind(')');
    const char state = end != std::string::npos && end + 2 < line.size() ? line[end + 2] : 'X';
    return state != 'Z' && state != 'X';
}

} // namespace

pid_t forkTiedChild() {
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    // A parent gone before the request leaves the child to another: it ends.
    if (child == 0 && (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent))
        std::_Exit(1);
    return child;
}

RepeatingChild::RepeatingChild(std::function<void()> work) : child_(forkTiedChild()) {
    if (child_ == 0) {
        for (;;)
            work();
    }
}

RepeatingChild::~RepeatingChild() {
    stop();
}

void RepeatingChild::stop() {
    // A failed fork or an earlier stop leaves -1, and the child itself holds 0.
    if (child_ <= 0)
        return;
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
    child_ = -1;
}

bool endsWithin(pid_t process, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    // A zombie counts as ended, so this works for processes the caller cannot reap.
    while (stillRunning(process)) {
        if (millisecondsLeft(deadline) == 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::optional<int> waitForChild(pid_t child, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child runs, which lets the loop check the deadline; EINTR
        // just retries.
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return status;
        if (ended < 0 && errno != EINTR)
            return std::nullopt;
        if (millisecondsLeft(deadline) == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return std::nullopt;
}

QString textOfAKilledChild(const std::function<QString()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    // One deadline covers both the wait for the text and the wait for the death.
    const Clock::time_point deadline = Clock::now() + childTimeLimit;
    const pid_t child = forkTiedChild();
    // The child kills itself after writing, so only text paired with a WIFSIGNALED status counts.
    if (child == 0) {
        const QByteArray text = QFile::encodeName(work());
        (void)!::write(pipe[1], text.constData(), std::size_t(text.size()));
        ::raise(SIGKILL);
    }
    ::close(pipe[1]);
    // The read stops one byte short of this zeroed buffer so the text ends in NUL; longer text is
    // cut.
    char text[4096] = {};
    // The text comes at the end of the work, or nothing when the child dies
    // before; a child still at work past the limit is killed below.
    pollfd written{pipe[0], POLLIN, 0};
    const bool readable = child > 0 && ::poll(&written, 1, millisecondsLeft(deadline)) == 1;
    const ssize_t got = readable ? ::read(pipe[0], text, sizeof(text) - 1) : -1;
    ::close(pipe[0]);
    const std::optional<int> status =
        child > 0 ? waitForChild(child, std::chrono::milliseconds(millisecondsLeft(deadline)))
                  : std::nullopt;
    return got > 0 && status && WIFSIGNALED(*status) ? QFile::decodeName(text) : QString();
}

} // namespace testsupport
