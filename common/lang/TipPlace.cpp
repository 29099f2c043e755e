#include "TipPlace.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

// Between the field and the tip beside it.
constexpr int gap = 4;
// The text widths tried between the widest and the narrowest, both included.
constexpr int widthSteps = 8;

std::array<QPoint, 6> sidesOf(const TTipRoom& room, const QSize& size) {
    const QRect& at = room.field;
    return {{
        {at.right() + 1 + gap, at.top()},
        {at.left(), at.bottom() + 1 + gap},
        {at.left(), at.top() - gap - size.height()},
        {at.left() - gap - size.width(), at.top()},
        {room.window.right() + 1 + gap, at.top()},
        {room.window.left() - gap - size.width(), at.top()},
    }};
}

qint64 coveredArea(const std::vector<QRect>& controls, const QRect& place) {
    qint64 covered = 0;
    for (const QRect& control : controls) {
        const QRect over = control & place;
        covered += qint64(over.width()) * over.height();
    }
    return covered;
}

} // namespace

TTipPlace PlaceTip(const TTipRoom& room, const TTipSize& sizeOf, int widest, int narrowest) {
    narrowest = std::min(narrowest, widest);
    for (int step = 0; step <= widthSteps; ++step) {
        const int width = widest - (widest - narrowest) * step / widthSteps;
        const QSize size = sizeOf(width);
        for (const QPoint& side : sidesOf(room, size)) {
            const QRect place(side, size);
            if (room.screen.contains(place) && coveredArea(room.controls, place) == 0)
                return {side, width};
        }
    }
    // No side free at any width: the tip as short as it goes.
    const QSize size = sizeOf(widest);
    std::optional<QPoint> best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QPoint& side : sidesOf(room, size)) {
        const QRect place(side, size);
        if (!room.screen.contains(place))
            continue;
        if (const qint64 covered = coveredArea(room.controls, place); covered < leastCovered) {
            best = side;
            leastCovered = covered;
        }
    }
    if (best)
        return {*best, widest};
    const QRect& screen = room.screen;
    return {{std::clamp(room.field.left(), screen.left(),
                        std::max(screen.left(), screen.right() + 1 - size.width())),
             std::clamp(room.field.bottom() + 1 + gap, screen.top(),
                        std::max(screen.top(), screen.bottom() + 1 - size.height()))},
            widest};
}
