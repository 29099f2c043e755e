/*
 * Tests the integer helpers MulDiv and RoundHalfEven, then TCanvas drawing onto a white 200x200
 * QImage. Each canvas test paints through a QPainter and ends it before reading pixels. It then
 * checks either single pixels or the box of changed pixels that Inked returns. The cases cover
 * text alignment, device size under a scale, the pen position after text, text widths after font
 * changes, turned text, dotted lines and rectangle edges.
 */
#include "Canvas.h"
#include "CanvasMath.h"
#include "TestApplication.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using platform::TCanvas;

struct MulDivCase {
    int number, numerator, denominator, expected;
};

// Worked cases: 1*1/2 = 0.5 gives 1, and 5*2/4 = 2.5 gives 3. A zero denominator gives -1. -5*3/-2
// = 7.5 gives 8. 2000000000*3 overflows an int, yet the result 1500000000 is expected, so the
// product must be held wider.
TEST(CanvasMath, MulDivRoundsHalvesAwayFromZeroWithoutOverflow) {
    const MulDivCase cases[] = {
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {3, 1, 2, 2},
        {5, 2, 4, 3},
        {7, 1, 3, 2},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {100000, 100000, 100000, 100000},
        {5, 3, 0, -1},
        {-5, 3, -2, 8},
        {2000000000, 3, 4, 1500000000},
    };
    for (const MulDivCase& c : cases)
        EXPECT_EQ(platform::MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(CanvasMath, HalvesRoundToTheEvenNeighbour) {
    // Exact halves go to the even integer, so 0.5 gives 0, 2.5 gives 2 and -2.5 gives -2. Other
    // values round to the nearest, so 2.4 gives 2 and 2.6 gives 3.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2}, {2.5, 2}, {3.5, 4},
                                            {-2.5, -2}, {2.4, 2}, {2.6, 3}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(platform::RoundHalfEven(value), expected) << value;
}

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        // Filling with white makes every non-white pixel a drawn one, so Inked sees only what the
        // test drew.
        image_.fill(Qt::white);
    }
    // The bounding box of the non-white pixels.
    QRect Inked() const {
        // A default QRect is null, and it stays null if nothing was drawn. The |= below grows it
        // to cover each inked pixel.
        QRect box;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (image_.pixel(x, y) != qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    QImage image_{200, 200, QImage::Format_RGB32};
};

TEST_F(CanvasTest, AlignmentFlagsPlaceTheTextAroundItsReferencePoint) {
    QPainter painter(&image_);
    TCanvas canvas(painter);
    canvas.SetFont(QStringLiteral("DejaVu Sans"), 12, false, false);
    canvas.SetBrush(Qt::white, TCanvas::BrushStyle::Clear);
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignBottom);
    canvas.TextOut(100, 100, QStringLiteral("WWW"));
    painter.end();
    const QRect box = Inked();
    ASSERT_FALSE(box.isNull());
    // Right and bottom alignment keep the ink left of and above the point (100, 100). The last
    // check keeps the text's right end within 10 pixels of it.
    EXPECT_LE(box.right(), 100);
    EXPECT_LE(box.bottom(), 100);
    EXPECT_GT(box.right(), 90);
}

// A print made smaller to fit the paper draws under a scale: the device then
// holds more of the canvas's pixels, which page bottoms and footer lines use.
TEST_F(CanvasTest, TheDeviceSizeIsCountedInTheCanvasPixels) {
    QPainter painter(&image_);
    TCanvas canvas(painter);
    EXPECT_EQ(QSize(canvas.DeviceWidth(), canvas.DeviceHeight()), QSize(200, 200));
    painter.scale(0.5, 0.25);
    // Under a scale of 0.5 by 0.25, the 200x200 device holds 200/0.5 = 400 by 200/0.25 = 800
    // canvas pixels.
    EXPECT_EQ(QSize(canvas.DeviceWidth(), canvas.DeviceHeight()), QSize(400, 800));
}

TEST_F(CanvasTest, TheUpdatePositionFlagWritesOnFromThePenPosition) {
    QPainter painter(&image_);
    TCanvas canvas(painter);
    canvas.SetFont(QStringLiteral("DejaVu Sans"), 12, false, false);
    canvas.SetTextAlignment(TCanvas::AlignUpdatePosition);
    canvas.MoveTo(10, 10);
    // With AlignUpdatePosition, the (0, 0) given here is not where the text goes. The text starts
    // at the pen set by MoveTo, and the pen then moves right by the text's width.
    canvas.TextOut(0, 0, QStringLiteral("ab"));
    EXPECT_EQ(canvas.PenPosition(), QPoint(10 + canvas.TextWidth(QStringLiteral("ab")), 10));
}

// A text measured again, in the same font or after the font changed and
// came back, has the width the font gives it on the device.
TEST_F(CanvasTest, AWidthIsTheCurrentFontsWhateverWasMeasuredBefore) {
    QPainter painter(&image_);
    TCanvas canvas(painter);
    const QString text = QStringLiteral("Real Madrid");
    // Measures with a new QFontMetrics on the image each time, so it does not depend on anything
    // the canvas kept from an earlier measure.
    const auto fresh = [&] { return QFontMetrics(canvas.Font(), &image_).horizontalAdvance(text); };
    canvas.SetFont(QStringLiteral("DejaVu Sans"), 12, false, false);
    const int plain = canvas.TextWidth(text);
    EXPECT_EQ(plain, fresh());
    canvas.SetFontStyle(true, false, false, false);
    const int bold = canvas.TextWidth(text);
    EXPECT_EQ(bold, fresh());
    EXPECT_GT(bold, plain);
    canvas.SetFont(QStringLiteral("DejaVu Sans"), 24, false, false);
    EXPECT_EQ(canvas.TextWidth(text), fresh());
    EXPECT_GT(canvas.TextWidth(text), plain);
    canvas.SetFont(QStringLiteral("DejaVu Sans"), 12, false, false);
    // Going back to the first font gives the first width again.
    EXPECT_EQ(canvas.TextWidth(text), plain);
    const QString longer = text + QStringLiteral(" CF");
    EXPECT_EQ(canvas.TextWidth(longer),
              QFontMetrics(canvas.Font(), &image_).horizontalAdvance(longer));
}

TEST_F(CanvasTest, TextTurnedBy900TenthsRunsUpwards) {
    QPainter painter(&image_);
    TCanvas canvas(painter);
    canvas.SetFont(QStringLiteral("DejaVu Sans"), 12, false, false);
    canvas.SetBrush(Qt::white, TCanvas::BrushStyle::Clear);
    // An angle of 900 tenths is 90 degrees, so the six letters stack up in a tall, narrow box.
    canvas.TextOutAngle(100, 150, 900, QStringLiteral("WWWWWW"));
    painter.end();
    const QRect box = Inked();
    EXPECT_GT(box.height(), 2 * box.width());
    EXPECT_LE(box.bottom(), 150);
}

TEST_F(CanvasTest, ADottedLineSetsEveryOtherPixelAndStopsBeforeItsEnd) {
    QPainter painter(&image_);
    TCanvas canvas(painter);
    canvas.SetPen(Qt::black, 1, TCanvas::PenStyle::Dot);
    canvas.MoveTo(10, 20);
    canvas.LineTo(30, 20);
    painter.end();
    int set = 0;
    // Counts the 20 pixels from x = 10 to 29. The dot pattern sets half of them, and the end point
    // at x = 30 stays white.
    for (int x = 10; x < 30; ++x)
        set += image_.pixel(x, 20) != qRgb(255, 255, 255);
    EXPECT_EQ(set, 10);
    EXPECT_EQ(image_.pixel(30, 20), qRgb(255, 255, 255));
}

TEST_F(CanvasTest, RectanglesLeaveOutTheirRightAndBottomEdges) {
    QPainter painter(&image_);
    TCanvas canvas(painter);
    canvas.SetPen(Qt::black);
    canvas.SetBrush(Qt::red);
    // Drawn from (10, 10) to (20, 20), the rectangle inks columns and rows 10 to 19. That is a
    // 10x10 box with a black pen border and a red inside.
    canvas.Rectangle(10, 10, 20, 20);
    painter.end();
    EXPECT_EQ(Inked(), QRect(10, 10, 10, 10));
    EXPECT_EQ(image_.pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_EQ(image_.pixel(19, 19), qRgb(0, 0, 0));
}

} // namespace
