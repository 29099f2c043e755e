/*
 * Tests that ArrangeIcons lays icons out in rows from the bottom of the area upward.
 */
#include "shell/commands/IconArrangement.h"

#include <gtest/gtest.h>

#include <vector>

TEST(IconArrangement, RowsFillFromTheBottomAndRiseByTheTallestOfTheRowBelow) {
    const std::vector<QSize> icons = {{40, 20}, {40, 30}, {40, 20}, {90, 20}, {40, 20}};
    const std::vector<QPoint> places = ArrangeIcons({100, 200}, icons);
    // A third 40-wide icon overflows 100, so its row's bottom is 200-30=170; each y is the row
    // bottom minus the icon's height.
    const std::vector<QPoint> expected = {{0, 180}, {40, 170}, {0, 150}, {0, 130}, {0, 110}};
    EXPECT_EQ(places, expected);
}

TEST(IconArrangement, AnIconWiderThanTheAreaStillGetsARowOfItsOwn) {
    const std::vector<QPoint> places = ArrangeIcons({50, 100}, {{80, 20}, {30, 20}});
    const std::vector<QPoint> expected = {{0, 80}, {0, 60}};
    EXPECT_EQ(places, expected);
    EXPECT_TRUE(ArrangeIcons({50, 100}, {}).empty());
}
