#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

// What a tip beside a field keeps within and keeps clear of, on the screen.
struct TTipRoom {
    // The screen's area for windows.
    QRect screen;
    QRect field;
    // The field's window with its frame.
    QRect window;
    // The window's controls other than the field: the fields the user can
    // type into, the other controls the user can use (buttons, lists, fields
    // that are only read), and those that cannot be used (disabled).
    std::vector<QRect> typed;
    std::vector<QRect> controls;
    std::vector<QRect> unusable;
};

// Where a tip stands, and the width its text is wrapped at.
struct TTipPlace {
    QPoint at;
    int textWidth = 0;
};

// The tip's size with its text wrapped at a width.
using TTipSize = std::function<QSize(int textWidth)>;

// Where a tip stands beside its field: on the first of the field's sides
// (right, below, above, left, then beyond the window's right and left edges
// at the field's height) where it keeps within the screen and covers none of
// the other controls. Its text is as wide as `widest`, or wrapped narrower,
// down to `narrowest`, where only a narrower tip leaves a side free. Where
// no width does, the tip covers no field the user can type into, at the
// widest width that finds such a side, and there the side covering the
// least of the controls in use, then of those that cannot be used; only
// where every side at every width covers such a field does the text keep
// its whole width on the side covering the least of them. Where no side
// keeps within the screen, it stands below the field as far as the screen
// lets it.
TTipPlace PlaceTip(const TTipRoom& room, const TTipSize& sizeOf, int widest, int narrowest);
