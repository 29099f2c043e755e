#include "WindowCascade.h"

QPoint CascadePosition(const std::optional<QPoint>& previous, int step, const QSize& size,
                       const QRect& workspace) {
    const QPoint next = previous ? *previous + QPoint(step, step) : workspace.topLeft();
    return workspace.contains(QRect(next, size)) ? next : workspace.topLeft();
}
