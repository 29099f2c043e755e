#include "shell/mainwindow/FrameFit.h"

#include <gtest/gtest.h>

namespace {

// A window manager's frame: borders of 4 pixels and a title bar of 24.
const QMargins frame(4, 24, 4, 4);
const QRect area(0, 0, 1024, 740);

TEST(FrameFit, TheWholeWindowLiesOnTheWorkArea) {
    const struct {
        QRect client;
        QRect expected;
    } cases[] = {
        // The first start's place, the whole area as client: the title bar
        // comes down onto the screen and the window shrinks by its frame.
        {QRect(0, 0, 1024, 740), QRect(4, 24, 1016, 712)},
        // A window that fits is left where it is.
        {QRect(100, 100, 600, 400), QRect(100, 100, 600, 400)},
        // Past the right and bottom edges: moved back, size kept.
        {QRect(900, 600, 300, 200), QRect(720, 536, 300, 200)},
        // Left of and above the area.
        {QRect(-50, -10, 300, 200), QRect(4, 24, 300, 200)},
    };
    for (const auto& c : cases) {
        const QRect fitted = FitFrameIntoArea(c.client, frame, area);
        EXPECT_EQ(fitted, c.expected) << c.client.x() << "," << c.client.y();
        EXPECT_TRUE(area.contains(fitted.marginsAdded(frame)));
    }
    // Without a frame (no window manager) the area itself fits.
    EXPECT_EQ(FitFrameIntoArea(area, QMargins(), area), area);
}

} // namespace
