#pragma once

// The pace of the team window's animated pictures: the timer interval that
// the popup's speed items halve and double, and the frame cycle of two
// animations shown side by side.
class TAnimationSpeed {
public:
    static constexpr int InitialInterval = 150; // milliseconds
    static constexpr int SlowestInterval = 65535;
    static constexpr int FastestInterval = 1;

    int Interval() const { return interval_; }
    bool CanSlowDown() const { return interval_ < SlowestInterval; }
    bool CanSpeedUp() const { return interval_ > FastestInterval; }
    void SlowDown();
    void SpeedUp();

    // Frames until both animations are back at their first frame together:
    // the least common multiple of their shown frame counts (a count below
    // 1 counts as 1).
    static int FrameCycle(int countA, int countB);

private:
    int interval_ = InitialInterval;
};
