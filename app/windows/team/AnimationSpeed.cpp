/*
 * Steps the animation timer interval by halving or doubling it within its bounds, and finds the
 * joint frame cycle of two animations.
 */
#include "AnimationSpeed.h"

#include <algorithm>
#include <numeric>

void TAnimationSpeed::SlowDown() {
    if (CanSlowDown())
        interval_ *= 2;
}

void TAnimationSpeed::SpeedUp() {
    if (CanSpeedUp())
        interval_ = std::max(interval_ / 2, FastestInterval);
}

int TAnimationSpeed::FrameCycle(int countA, int countB) {
    return std::lcm(std::max(countA, 1), std::max(countB, 1));
}
