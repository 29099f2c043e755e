#pragma once

#include <QMargins>
#include <QRect>

// The client rectangle of a window moved, and shrunk when it must be, so
// that the window with its frame (title bar included) lies on the area.
QRect FitFrameIntoArea(const QRect& client, const QMargins& frame, const QRect& area);
