// Where the refusal tip stands beside its field and how wide its text is
// wrapped: windows as the league editor, the wizard and the import dialog
// lay out their fields, on screens of 1024 and 1600 pixels.
#include "TipPlace.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int gap = 4;
// A text of 220 characters of 7 pixels, in lines of 17 pixels, beside an
// icon and above an OK button.
QSize tipSize(int textWidth) {
    const int lines = (220 * 7 + textWidth - 1) / textWidth;
    return {textWidth + 70, lines * 17 + 60};
}

// A window of 590 by 480 pixels whose left edge stands at `left` (its
// middle at the screen's middle where none is given), as the league editor
// lays out its pages: the list of pages down its left side, labels, then a
// column of fields, one every 30 pixels from the top, and the OK and Cancel
// buttons at its foot. The field at `row` is the tip's.
TTipRoom dialog(const QRect& screen, int row, std::optional<int> left = {}) {
    TTipRoom room;
    room.screen = screen;
    room.window = QRect(screen.center() - QPoint(295, 240), QSize(590, 480));
    if (left)
        room.window.moveLeft(*left);
    const QPoint origin = room.window.topLeft();
    room.controls.emplace_back(origin + QPoint(10, 30), QSize(150, 400));
    for (int field = 0; field < 12; ++field) {
        const QRect place(origin + QPoint(290, 30 + 30 * field), QSize(290, 24));
        if (field == row)
            room.field = place;
        else
            room.typed.push_back(place);
    }
    room.controls.emplace_back(origin + QPoint(410, 440), QSize(80, 28));
    room.controls.emplace_back(origin + QPoint(500, 440), QSize(80, 28));
    return room;
}

bool coversAny(const std::vector<QRect>& controls, const QRect& place) {
    for (const QRect& control : controls)
        if (control.intersects(place))
            return true;
    return false;
}

bool coversAny(const TTipRoom& room, const QRect& place) {
    return coversAny(room.typed, place) || coversAny(room.controls, place) ||
           coversAny(room.unusable, place);
}

// The league editor's general page on a screen of 1024 pixels, in a window
// as `dialog` lays it out: the season's two year fields side by side, the
// country and the league's name below them, then the league's sizes and its
// author, shown only (disabled), a check box, and the buttons. The tip is
// the country's (`country`) or the league name's.
TTipRoom generalPage(bool country) {
    TTipRoom room;
    room.screen = QRect(0, 0, 1024, 740);
    room.window = QRect(room.screen.center() - QPoint(295, 240), QSize(590, 480));
    const QPoint origin = room.window.topLeft();
    const auto at = [&](int left, int top, int width, int height) {
        return QRect(origin + QPoint(left, top), QSize(width, height));
    };
    room.controls = {at(10, 30, 150, 400), at(200, 280, 200, 20), at(410, 440, 80, 28),
                     at(500, 440, 80, 28)};
    room.typed = {at(290, 30, 130, 24), at(450, 30, 130, 24)};
    room.field = at(290, 60, 290, 24);
    const QRect league = at(290, 90, 290, 24);
    if (country) {
        room.typed.push_back(league);
    } else {
        room.typed.push_back(room.field);
        room.field = league;
    }
    for (int top : {130, 160, 210, 240})
        room.unusable.push_back(at(290, top, 290, 24));
    return room;
}

constexpr int narrowest = 24 * 7;

int widestOf(const TTipRoom& room) {
    return room.screen.width() / 3;
}

// The tip placed in the room, its text a third of the screen wide at most;
// wherever it stands, it keeps within the screen and off its field and every
// field typed into.
QRect PlacedTip(const TTipRoom& room, int& textWidth) {
    const TTipPlace place = PlaceTip(room, tipSize, widestOf(room), narrowest);
    textWidth = place.textWidth;
    const QRect tip(place.at, tipSize(place.textWidth));
    EXPECT_TRUE(room.screen.contains(tip));
    EXPECT_FALSE(tip.intersects(room.field));
    EXPECT_FALSE(coversAny(room.typed, tip));
    return tip;
}

} // namespace

// Where a tip a third of the screen wide covers the page list, the field's
// label or other fields on every side, its text is wrapped narrower until it
// stands beside the field over nothing; with room enough, or where no width
// finds such room, it keeps its whole width, within the screen.
TEST(TipPlace, ATipWrapsItsTextNarrowerWhereOnlyThatLeavesItAFreeSide) {
    const QRect wide(0, 0, 1600, 870);
    const QRect small(0, 0, 1024, 740);
    const struct {
        const char* name;
        TTipRoom room;
        bool free;
        bool narrower;
    } cases[] = {
        {"1600 pixels, a field amid others", dialog(wide, 5), true, true},
        {"1600 pixels, the last field", dialog(wide, 11), true, true},
        {"1600 pixels, the window at the screen's left", dialog(wide, 5, 0), true, false},
        {"1024 pixels, no room at any width", dialog(small, 5), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int textWidth = 0;
        const QRect tip = PlacedTip(c.room, textWidth);
        EXPECT_EQ(!coversAny(c.room, tip), c.free);
        EXPECT_EQ(textWidth < widestOf(c.room), c.narrower) << textWidth;
        EXPECT_GE(textWidth, narrowest);
        if (c.free) // beside the field, or below it, a small gap away
            EXPECT_TRUE(tip.left() == c.room.field.right() + 1 + gap ||
                        tip.top() == c.room.field.bottom() + 1 + gap ||
                        tip.left() == c.room.window.right() + 1 + gap);
    }
}

// Where no side is free, the tip covers no field the user can type into
// (not the year fields above the country), and prefers covering controls
// that cannot be used (the league's sizes, shown only) to those in use (the
// list of pages).
TEST(TipPlace, ATipWithNoFreeSideSparesTheFieldsTypedIntoThenTheControlsInUse) {
    const struct {
        const char* name;
        TTipRoom room;
        bool overUnusable;
    } cases[] = {
        {"the country", generalPage(true), false},
        {"the league's name", generalPage(false), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int textWidth = 0;
        const QRect tip = PlacedTip(c.room, textWidth);
        EXPECT_EQ(coversAny(c.room.controls, tip), !c.overUnusable);
        EXPECT_EQ(coversAny(c.room.unusable, tip), c.overUnusable);
    }
}
