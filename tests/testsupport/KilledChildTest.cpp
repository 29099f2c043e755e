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
    const pid_t child = ::fork();
    if (child == 0) {
        for (;;)
            ::pause();
    }
    ASSERT_GT(child, 0);
    EXPECT_FALSE(testsupport::waitForChild(child, 200ms));
    errno = 0;
    EXPECT_EQ(::kill(child, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(WaitForChild, AnswersTheStatusOfAChildThatEnds) {
    const pid_t exits = ::fork();
    if (exits == 0)
        std::_Exit(3);
    ASSERT_GT(exits, 0);
    const std::optional<int> exited = testsupport::waitForChild(exits);
    ASSERT_TRUE(exited);
    EXPECT_TRUE(WIFEXITED(*exited) && WEXITSTATUS(*exited) == 3);

    const pid_t killed = ::fork();
    if (killed == 0)
        ::raise(SIGKILL);
    ASSERT_GT(killed, 0);
    const std::optional<int> signalled = testsupport::waitForChild(killed);
    ASSERT_TRUE(signalled);
    EXPECT_TRUE(WIFSIGNALED(*signalled) && WTERMSIG(*signalled) == SIGKILL);
}

} // namespace
