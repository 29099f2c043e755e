/*
 * Computes where MDI frames go in a cascade, with one title bar's height as the step.
 * CascadePosition places one new frame after the frame opened before it. CascadePlaces lays out a
 * whole list of sizes, wrapping back to the top left. CascadeSubWindows gathers the visible frames
 * from the area, asks CascadePlaces for their rectangles and applies them.
 */
#include "WindowCascade.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <cstddef>

int CascadeStep(const QMdiSubWindow& frame) {
    return frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
}

QPoint CascadePosition(const std::optional<QPoint>& previous, int step, const QSize& size,
                       const QRect& workspace) {
    const QPoint next = previous ? *previous + QPoint(step, step) : workspace.topLeft();
    // Example: in an 800×600 workspace at (0, 0) with a step of 20, a 300×200 frame after one at
    // (500, 0) would go to (520, 20). It would pass the right edge, so it goes back to (0, 0).
    return workspace.contains(QRect(next, size)) ? next : workspace.topLeft();
}

std::vector<QRect> CascadePlaces(const std::vector<QSize>& sizes, int step,
                                 const QRect& workspace) {
    // The steps take two thirds of the workspace at most: about twenty windows
    // in one run, the last one still left a third of the room.
    const int shortSide = std::min(workspace.width(), workspace.height());
    // Example: a short side of 600 and a step of 20 give 400 / 20 + 1 = 21 places, so the 22nd
    // window starts again at the top left. A step of zero or less gives one place, and every
    // window then lies at the top left.
    const std::size_t places =
        step > 0 ? std::size_t(std::max(2 * shortSide / 3 / step, 0)) + 1 : 1;
    std::vector<QRect> result;
    result.reserve(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int offset = int(i % places) * step;
        const QPoint place = workspace.topLeft() + QPoint(offset, offset);
        // This is the room from the place to the workspace's bottom right edge. For example, a
        // place at (40, 40) in an 800×600 workspace leaves 760×560.
        const QSize room(workspace.right() + 1 - place.x(), workspace.bottom() + 1 - place.y());
        result.emplace_back(place, sizes[i].boundedTo(room));
    }
    return result;
}

void CascadeSubWindows(QMdiArea& area) {
    std::vector<QMdiSubWindow*> frames;
    std::vector<QSize> sizes;
    // Stacking order lists the topmost frame last. The back frame therefore gets the first place,
    // and each frame above it sits one step further down and right.
    for (QMdiSubWindow* frame : area.subWindowList(QMdiArea::StackingOrder)) {
        if (frame->isHidden() || frame->isMinimized())
            continue;
        if (frame->isMaximized())
            frame->showNormal();
        frames.push_back(frame);
        sizes.push_back(frame->size());
    }
    if (frames.empty())
        return;
    const std::vector<QRect> places =
        CascadePlaces(sizes, CascadeStep(*frames.front()), area.viewport()->rect());
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i]->setGeometry(places[i]);
}
