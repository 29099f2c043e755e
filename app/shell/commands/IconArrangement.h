#pragma once

#include <QPoint>
#include <QSize>

#include <vector>

// The places of minimised windows arranged along the bottom edge of an area:
// left to right in the given order, each at its own size, bottoms on the
// area's bottom; a window that no longer fits on a row that holds some
// starts a new row above it.
std::vector<QPoint> ArrangeIcons(const QSize& area, const std::vector<QSize>& icons);
