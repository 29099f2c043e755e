#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where a new window of that size goes in the workspace: one step down and
// right of the window opened before it (the top left without one), or back
// at the top left when it would not lie wholly inside from there.
QPoint CascadePosition(const std::optional<QPoint>& previous, int step, const QSize& size,
                       const QRect& workspace);
