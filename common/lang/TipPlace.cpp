#include "TipPlace.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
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

// What a place covers, in the order it is spared: fields the user types
// into, controls in use, controls that cannot be used.
std::array<qint64, 3> coveredBy(const TTipRoom& room, const QRect& place) {
    return {coveredArea(room.typed, place), coveredArea(room.controls, place),
            coveredArea(room.unusable, place)};
}

bool coversNothing(const std::array<qint64, 3>& covered) {
    return covered == std::array<qint64, 3>{};
}

// The side within the screen covering the least, typed fields first; none
// where no side keeps within the screen, or, with `typedSpared`, where every
// side covers a typed field.
std::optional<QPoint> leastCovering(const TTipRoom& room, const QSize& size, bool typedSpared) {
    std::optional<QPoint> best;
    std::array<qint64, 3> least{};
    for (const QPoint& side : sidesOf(room, size)) {
        const QRect place(side, size);
        if (!room.screen.contains(place))
            continue;
        const std::array<qint64, 3> covered = coveredBy(room, place);
        if (typedSpared && covered[0] > 0)
            continue;
        if (!best || covered < least) {
            best = side;
            least = covered;
        }
    }
    return best;
}

} // namespace

TTipPlace PlaceTip(const TTipRoom& room, const TTipSize& sizeOf, int widest, int narrowest) {
    narrowest = std::min(narrowest, widest);
    const auto widthAt = [&](int step) {
        return widest - (widest - narrowest) * step / widthSteps;
    };
    for (int step = 0; step <= widthSteps; ++step) {
        const int width = widthAt(step);
        const QSize size = sizeOf(width);
        for (const QPoint& side : sidesOf(room, size)) {
            const QRect place(side, size);
            if (room.screen.contains(place) && coversNothing(coveredBy(room, place)))
                return {side, width};
        }
    }
    // No side free at any width: no field the user types into covered, at
    // the widest width that finds such a side.
    for (int step = 0; step <= widthSteps; ++step) {
        const int width = widthAt(step);
        if (const std::optional<QPoint> side = leastCovering(room, sizeOf(width), true))
            return {*side, width};
    }
    const QSize size = sizeOf(widest);
    if (const std::optional<QPoint> side = leastCovering(room, size, false))
        return {*side, widest};
    const QRect& screen = room.screen;
    return {{std::clamp(room.field.left(), screen.left(),
                        std::max(screen.left(), screen.right() + 1 - size.width())),
             std::clamp(room.field.bottom() + 1 + gap, screen.top(),
                        std::max(screen.top(), screen.bottom() + 1 - size.height()))},
            widest};
}
