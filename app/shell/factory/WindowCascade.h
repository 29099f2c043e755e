#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

// The step between cascaded windows, down and right: a title bar's height.
int CascadeStep(const QMdiSubWindow& frame);

// Where a new window of that size goes in the workspace: one step down and
// right of the window opened before it (the top left without one), or back
// at the top left when it would not lie wholly inside from there.
QPoint CascadePosition(const std::optional<QPoint>& previous, int step, const QSize& size,
                       const QRect& workspace);

// The places of windows cascaded over the workspace, the back one first: each
// one step down and right of the one before, back at the top left once the
// steps would take more than two thirds of the workspace; each keeps its
// size, cut to the room the workspace leaves it from its place.
std::vector<QRect> CascadePlaces(const std::vector<QSize>& sizes, int step, const QRect& workspace);

// Cascades the windows of the area that are shown and not minimised, in
// their stacking order, so that each title bar shows above the next window;
// a maximised one is first shown normal.
void CascadeSubWindows(QMdiArea& area);
