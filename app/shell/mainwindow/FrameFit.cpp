/*
 * Places a window's client rectangle so that the window, with its frame added, fits within a
 * screen area.
 */
#include "FrameFit.h"

#include <algorithm>

// For example, an outer width of 408 on an area from x 0 to 1919 at left 1700 moves to left 1512.
// An empty area gives the client unchanged.
QRect FitFrameIntoArea(const QRect& client, const QMargins& frame, const QRect& area) {
    if (area.isEmpty())
        return client;
    QRect outer = client.marginsAdded(frame);
    outer.setWidth(std::min(outer.width(), area.width()));
    outer.setHeight(std::min(outer.height(), area.height()));
    outer.moveLeft(std::clamp(outer.left(), area.left(), area.right() + 1 - outer.width()));
    outer.moveTop(std::clamp(outer.top(), area.top(), area.bottom() + 1 - outer.height()));
    return outer.marginsRemoved(frame);
}
