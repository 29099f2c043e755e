/*
 * Lays out icons in rows from the area's bottom upward and returns each icon's top-left point, in
 * the order of the input.
 */
#include "IconArrangement.h"

#include <algorithm>
#include <cstddef>

std::vector<QPoint> ArrangeIcons(const QSize& area, const std::vector<QSize>& icons) {
    std::vector<QPoint> places(icons.size());
    int bottom = area.height(); // of the current row
    std::size_t rowStart = 0;
    int rowHeight = 0;
    int x = 0;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const QSize& icon = icons[i];
        // An icon wraps only when its row already holds one, so an icon wider than the area sits
        // alone at x 0. With an area of 100×200 and icons of 60×20 and 60×30, the first goes to
        // (0,180); the second overflows and goes to (0,150).
        if (i > rowStart && x + icon.width() > area.width()) {
            bottom -= rowHeight;
            rowStart = i;
            rowHeight = 0;
            x = 0;
        }
        // Bottoms align on the row's line, so shorter icons sit lower, and the next row rises by
        // the tallest icon.
        places[i] = QPoint(x, bottom - icon.height());
        x += icon.width();
        rowHeight = std::max(rowHeight, icon.height());
    }
    return places;
}
