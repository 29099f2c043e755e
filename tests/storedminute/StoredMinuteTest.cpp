// The one rule by which a game's minute and its added time share the byte a
// league file keeps for them.
#include "StoredMinute.h"

#include <gtest/gtest.h>

namespace {

using storedminute::SplitMinute;
using storedminute::StoredMinute;

// Each stored minute splits into its minute and added minutes, and joins
// back into itself: the regular time, the last stored minute and the added
// time of the first half past it.
TEST(StoredMinuteTest, SplitsAndJoinsAtTheEdgesOfEachRange) {
    const struct {
        int stored;
        int minute;
        int added;
    } cases[] = {{0, 0, 0},   {1, 1, 0},     {45, 45, 0},  {46, 46, 0},   {90, 90, 0},
                 {91, 90, 1}, {100, 90, 10}, {101, 45, 1}, {110, 45, 10}, {255, 45, 155}};
    for (const auto& c : cases) {
        const storedminute::MatchMinute time = SplitMinute(c.stored);
        EXPECT_EQ(time.minute, c.minute) << c.stored;
        EXPECT_EQ(time.added, c.added) << c.stored;
        EXPECT_EQ(StoredMinute(c.minute, c.added), c.stored) << c.minute << "+" << c.added;
    }
}

// Added time the byte cannot hold is cut: past the 90th to the last stored
// minute, so that it never reads as added time of the first half; past the
// 45th to the largest byte. A minute with added time that is neither half's
// end counts them on.
TEST(StoredMinuteTest, CutsWhatTheStoredMinuteCannotHold) {
    const struct {
        int minute;
        int added;
        int stored;
    } cases[] = {{90, 11, 100},  {90, 13, 100},  {95, 0, 95}, {120, 0, 100},
                 {45, 155, 255}, {45, 200, 255}, {60, 2, 62}, {88, 5, 93}};
    for (const auto& c : cases)
        EXPECT_EQ(StoredMinute(c.minute, c.added), c.stored) << c.minute << "+" << c.added;
}

} // namespace
