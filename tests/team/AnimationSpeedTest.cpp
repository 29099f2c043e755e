/*
 * Checks the animation speed helper. The frame cycle of two frame counts is their least common
 * multiple, where a count of 0 or less is skipped and two skipped counts give 1. The interval
 * doubles or halves between 1 and 65536.
 */
#include "windows/team/AnimationSpeed.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimationSpeed, FrameCycleIsTheLeastCommonMultipleOfTheShownFrames) {
    const struct {
        int a, b, cycle;
    } cases[] = {{10, 4, 20}, {4, 10, 20}, {10, 10, 10}, {10, 1, 10},
                 {7, 0, 7},   {0, 0, 1},   {3, 5, 15},   {10, -2, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(TAnimationSpeed::FrameCycle(c.a, c.b), c.cycle) << c.a << " and " << c.b;
}

TEST(AnimationSpeed, TheSpeedItemsStopAtTheFastestAndSlowestIntervals) {
    TAnimationSpeed speed;
    EXPECT_EQ(speed.Interval(), 150);
    while (speed.CanSpeedUp())
        speed.SpeedUp();
    EXPECT_EQ(speed.Interval(), 1);
    speed.SpeedUp();
    // Speeding up from 1 leaves the interval at 1.
    EXPECT_EQ(speed.Interval(), 1) << "never 0";
    EXPECT_TRUE(speed.CanSlowDown());
    int steps = 0;
    while (speed.CanSlowDown()) {
        speed.SlowDown();
        ++steps;
    }
    // 1, 2, ..., 32768, 65536: the item stops once 65535 is reached.
    EXPECT_EQ(steps, 16);
    EXPECT_EQ(speed.Interval(), 65536);
    EXPECT_FALSE(speed.CanSlowDown());
    speed.SlowDown();
    // Slowing down at the slowest interval leaves it at 65536, while one speed-up halves it again.
    EXPECT_EQ(speed.Interval(), 65536);
    speed.SpeedUp();
    EXPECT_EQ(speed.Interval(), 32768);
    EXPECT_TRUE(speed.CanSlowDown());
}

} // namespace
