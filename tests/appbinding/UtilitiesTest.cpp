/*
 * Checks text padding, accent folding, accent-blind ordering, capitalisation and the fitting of a
 * picture into a fixed box against expected values. The picture cases find what was drawn by
 * taking the bounding box of every pixel that differs from the white background.
 */
#include "utilities/PictureFit.h"
#include "utilities/TextUtilities.h"

#include <gtest/gtest.h>

namespace appbinding {
namespace {

TEST(Utilities, PaddingGivesOnlyTheFill) {
    // Only the fill is returned, not the text plus fill: a width of 10 less the 3 characters of
    // "abc" leaves 7 dots.
    EXPECT_EQ(PaddingFor(10, QStringLiteral("abc"), '.'), QStringLiteral("......."));
    // A width equal to the text's length leaves nothing to fill, so the result is an empty string.
    EXPECT_EQ(SpacePadding(3, QStringLiteral("abc")), QString());
    // A width shorter than the text gives an empty string, not a negative count.
    EXPECT_EQ(SpacePadding(2, QStringLiteral("abc")), QString());
    // With no text, the whole width is fill.
    EXPECT_EQ(PaddingFor(2, QString(), '\xB7'), QStringLiteral("··"));
}

TEST(Utilities, FoldsTheListedAccentsOnly) {
    EXPECT_EQ(FoldAccent('\xE9'), 'e');
    EXPECT_EQ(FoldAccent('\xC9'), '\xC9');
    EXPECT_EQ(FoldAccent('\xC4'), 'A');
    EXPECT_EQ(FoldAccent('\xE7'), 'c');
    EXPECT_EQ(FoldAccent('\xF1'), '\xF1');
}

TEST(Utilities, SwapStepComparesFoldedBytes) {
    struct Case {
        std::string a, b;
        bool swapped;
    };
    // Each case gives both strings and whether the call must swap them; equal, prefix-shorter and
    // empty-first pairs must stay in place.
    const Case cases[] = {
        {"Z\xFCrich", "Zurich", false},
        {"Ecosse", "Allemagne", true},
        {"Nord", "Nordirland", false},
        {"b", "A", true},
        {"", "A", false},
        {std::string(300, 'a') + "z", std::string(300, 'a') + "b", true}, // differs past 256
    };
    // Each case is taken by value, so the swap inside the call changes only this copy and never
    // the table.
    for (Case c : cases) {
        // Copies of the inputs made before the call, which may swap c.a and c.b in place, for the
        // message and the check after it.
        const std::string a = c.a, b = c.b;
        EXPECT_EQ(SwapIfGreaterNoAccent(c.a, c.b), c.swapped) << a << " / " << b;
        // After a swap c.a holds the former second string; without one it is unchanged.
        EXPECT_EQ(c.a, c.swapped ? b : a);
    }
}

TEST(Utilities, CapitalizesTheFirstCharacter) {
    EXPECT_EQ(CapitalizeFirst(QStringLiteral("équipe")), QStringLiteral("Équipe"));
    EXPECT_EQ(CapitalizeFirst(QStringLiteral("x")), QStringLiteral("X"));
    // An empty string stays empty rather than failing on a missing first character.
    EXPECT_EQ(CapitalizeFirst(QString()), QString());
}

// The bounding box of the pixels that are not the background.
QRect drawnArea(const QImage& image, QRgb background) {
    // Starts null; the union of null with the first 1x1 rect is that rect, so a picture of
    // background only returns a null rect.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(Utilities, FitsPicturesIntoTheBox) {
    const QColor background(Qt::white);
    QImage wide(40, 20, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    QImage bitmap;
    // 40x20 into 16x16 scales by 16/40 = 0.4 to 16x8, centred vertically at (16 - 8) / 2 = 4.
    FitGraphicIntoBitmap(wide, bitmap, true, background, 16, 16);
    EXPECT_EQ(bitmap.size(), QSize(16, 16));
    EXPECT_EQ(drawnArea(bitmap, background.rgb()), QRect(0, 4, 16, 8));

    QImage small(10, 10, QImage::Format_ARGB32);
    small.fill(Qt::blue);
    FitGraphicIntoBitmap(small, bitmap, true, background, 16, 16);
    // A 10x10 picture is not enlarged: centred, it starts at (16 - 10) / 2 = 3.
    EXPECT_EQ(drawnArea(bitmap, background.rgb()), QRect(3, 3, 10, 10));
    FitGraphicIntoBitmap(small, bitmap, false, background, 16, 16);
    // With the flag false the same picture is drawn from the top-left corner.
    EXPECT_EQ(drawnArea(bitmap, background.rgb()), QRect(0, 0, 10, 10));
    // A box sized for a printer: the picture at its own size times the scale,
    // shrunk only where that does not fit.
    FitGraphicIntoBitmap(small, bitmap, true, background, 16, 16, 1.5);
    // 10 times 1.5 is 15, which fits in 16, so the picture is drawn at 15x15 from the origin.
    EXPECT_EQ(drawnArea(bitmap, background.rgb()), QRect(0, 0, 15, 15));
    FitGraphicIntoBitmap(small, bitmap, true, background, 16, 16, 2.0);
    // 10 times 2.0 would be 20, past the box, so it is shrunk to 16x16.
    EXPECT_EQ(drawnArea(bitmap, background.rgb()), QRect(0, 0, 16, 16));

    QImage tall(10, 40, QImage::Format_ARGB32);
    tall.fill(Qt::green);
    FitGraphicIntoBitmap(tall, bitmap, true, background, 16, 16);
    // 10x40 scales by 16/40 = 0.4 to 4x16, centred across at (16 - 4) / 2 = 6.
    EXPECT_EQ(drawnArea(bitmap, background.rgb()), QRect(6, 0, 4, 16));
}

} // namespace
} // namespace appbinding
