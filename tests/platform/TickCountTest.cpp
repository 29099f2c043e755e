/*
 * Checks that platform::tickCount counts milliseconds: a 20 ms sleep moves it by at least 20 and
 * by less than 10000.
 */
#include "TickCount.h"

#include <gtest/gtest.h>
#include <thread>

TEST(TickCount, AdvancesInMilliseconds) {
    const std::uint32_t before = platform::tickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::uint32_t elapsed = platform::tickCount() - before; // wraps like the 32-bit tick
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 10000u);
}
