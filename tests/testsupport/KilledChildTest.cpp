/*
 * Tests testsupport's child helpers. waitForChild answers a child's wait status when it ends, or
 * kills and reaps it past the limit and answers nothing. Children of forkTiedChild die with the
 * process that forked them, checked through a grandchild whose number comes back through a pipe.
 */
#include "KilledChild.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A child that never ends is killed once the limit passes, and reaped: no
// process of that number is left.
TEST(WaitForChild, KillsAndReapsAChildStillRunningPastTheLimit) {
    const pid_t child = testsupport::forkTiedChild();
    if (child == 0) {
        for (;;)
            ::pause();
    }
    ASSERT_GT(child, 0);
    EXPECT_FALSE(testsupport::waitForChild(child, 200ms));
    errno = 0;
    // Signal 0 only probes, and ESRCH shows no process is left, not even an unreaped one.
    EXPECT_EQ(::kill(child, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(WaitForChild, AnswersTheStatusOfAChildThatEnds) {
    const pid_t exits = testsupport::forkTiedChild();
    // _Exit ends the child at once, without the test program's exit handlers.
    if (exits == 0)
        std::_Exit(3);
    ASSERT_GT(exits, 0);
    const std::optional<int> exited = testsupport::waitForChild(exits);
    ASSERT_TRUE(exited);
    EXPECT_TRUE(WIFEXITED(*exited) && WEXITSTATUS(*exited) == 3);

    const pid_t killed = testsupport::forkTiedChild();
    if (killed == 0)
        ::raise(SIGKILL);
    ASSERT_GT(killed, 0);
    const std::optional<int> signalled = testsupport::waitForChild(killed);
    ASSERT_TRUE(signalled);
    EXPECT_TRUE(WIFSIGNALED(*signalled) && WTERMSIG(*signalled) == SIGKILL);
}

// The child of a test killed by its time limit is killed with it.
TEST(ForkTiedChild, TheChildDiesWithTheProcessThatForkedIt) {
    // The pipe carries the grandchild's process number back to the test.
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t test = testsupport::forkTiedChild();
    if (test == 0) {
        const pid_t child = testsupport::forkTiedChild();
        if (child == 0) {
            for (;;)
                ::pause();
        }
        (void)!::write(channel[1], &child, sizeof child);
        for (;;)
            ::pause();
    }
    ASSERT_GT(test, 0);
    ::close(channel[1]);
    pid_t child = 0;
    // The read comes up short if the middle process died before writing.
    const bool told = ::read(channel[0], &child, sizeof child) == sizeof child;
    ::close(channel[0]);
    ::kill(test, SIGKILL);
    testsupport::waitForChild(test);
    ASSERT_TRUE(told && child > 0);
    // A grandchild still running after 5 s is killed so that it does not outlive the test.
    const bool ended = testsupport::endsWithin(child, 5s);
    if (!ended)
        ::kill(child, SIGKILL);
    EXPECT_TRUE(ended);
}

} // namespace
