/*
 * Exercises the chart layout and drawing routines on a 1200 by 1200 white image. The fixture's
 * Chart helper builds a TCourbe from its arguments, labels the categories, lays the chart out from
 * (20, 30) and may also draw it. Layout tests compare plot sizes, bar rectangles, grid tops, value
 * steps and averages with numbers worked out from the axis's category width, value step and pixels
 * per unit. Drawing tests sample pixels of the painted image instead. Other tests cover the
 * gradient fill, an empty value list, and how a curve loads or refuses a background picture.
 */
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "CommandsFixture.h"
#include "NonRegularFiles.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/Courbe.h"
#include "windows/framework/DrawChart.h"

#include <Canvas.h>
#include <CanvasMath.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using platform::TCanvas;

class ChartTest : public ::testing::Test {
protected:
    // A new environment per test keeps settings changed by one test away from the next, and the
    // image starts as a blank white page for the pixel checks.
    void SetUp() override {
        environment_ = std::make_unique<commandstest::ProgramEnvironment>();
        image_ = QImage(1200, 1200, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }

    // What Chart returns: the layout result, plus the area and axis either as LayoutChart adjusted
    // them or, when drawing, as they were handed to DrawChart.
    struct Drawn {
        TChartLayout layout;
        TChartArea area;
        TAxe axis;
    };

    // Lays the values out (or draws them) from (20, 30) with a fixed font.
    Drawn Chart(const TChartValues& values, TAxe axis, bool histogram, bool real = false,
                int fixedMaximum = 0, bool draw = false, double scale = 1.0,
                const std::function<void(TCourbe&)>& prepare = {}) {
        // The painter ends when Chart returns, so the image is complete before a test reads its
        // pixels.
        QPainter painter(&image_);
        TCanvas canvas(painter);
        TCourbe curve(*environment_->settings);
        curve.SetStyle(histogram ? TCourbe::Histogram : TCourbe::Line);
        curve.SetRealValues(real);
        curve.SetScale(scale);
        // Zero means no fixed maximum; any other value switches the fixed maximum on and sets it.
        if (fixedMaximum) {
            curve.SetFixedMaximum(true);
            curve.SetMaximum(fixedMaximum);
        }
        // Runs after the standard setup, so a test can change line width, average line or point
        // pictures on top of it.
        if (prepare)
            prepare(curve);
        TLegende legend;
        // With values hidden nothing is placed above the plot, which is why LayoutOfValueSets
        // expects the area's top to stay at 30.
        legend.ShowValues = 0;
        TLegende::SetFont(legend.AxisFont, QStringLiteral("DejaVu Sans"), 8, false, false, false,
                          false);
        TLegende::SetFont(legend.ValueFont, QStringLiteral("DejaVu Sans"), 8, false, false, false,
                          false);
        // One label per value, numbered from 1, so the category labels stay short.
        std::vector<TChaine> labels(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            labels[i].Text = QString::number(i + 1);
        Drawn result;
        result.area.Left = 20;
        result.area.Top = 30;
        result.axis = axis;
        // LayoutChart works on copies, so drawing starts from the same untouched area and axis the
        // layout saw; without drawing, the copies' adjusted values are returned instead.
        TChartArea layoutArea = result.area;
        TAxe layoutAxis = axis;
        result.layout = LayoutChart(canvas, labels, values, curve, legend, layoutAxis, layoutArea,
                                    *environment_->language);
        if (draw)
            DrawChart(canvas, labels, values, curve, legend, result.axis, result.area,
                      *environment_->language);
        else {
            result.area = layoutArea;
            result.axis = layoutAxis;
        }
        return result;
    }

    // Measures a sample text in the chart's 8-point font, so tests can derive the spacing that
    // grid lines and categories need.
    int TextHeight() {
        QPainter painter(&image_);
        TCanvas canvas(painter);
        QFont font;
        TLegende::SetFont(font, QStringLiteral("DejaVu Sans"), 8, false, false, false, false);
        canvas.SetFont(font);
        return canvas.TextHeight(QStringLiteral("TEST"));
    }

    // Builds an axis from the value step between grid lines, the width of one category and the
    // pixels per value unit.
    static TAxe Axis(int increment, double step, double scale) {
        TAxe axis;
        axis.YIncrement = increment;
        axis.XStep = step;
        axis.YScale = scale;
        return axis;
    }

    std::unique_ptr<commandstest::ProgramEnvironment> environment_;
    QImage image_;
};

TEST_F(ChartTest, LayoutOfValueSets) {
    struct Case {
        const char* name;
        TChartValues values;
        TAxe axis;
        bool histogram;
        int fixedMaximum;
        int plotWidth, plotHeight, increment;
        double gridTop;
    };
    // Worked example for "rounded up": 3 values × 30 gives a width of 90, and 7 rounded up to the
    // step 2 gives 8, so 8 × 20 = 160 high. A line spans (n − 1) categories, so one value is 0
    // wide. For {-2, 3} only the part above zero counts: 3 × 50 = 150.
    const Case cases[] = {
        // 7 is not a multiple of the step 2: the plot reaches 8.
        {"rounded up", {3, 7, 5}, Axis(2, 30, 20), true, 0, 90, 160, 2, 8},
        {"multiple of the step", {3, 8, 5}, Axis(2, 30, 20), true, 0, 90, 160, 2, 8},
        {"all zero", {0, 0, 0}, Axis(1, 30, 50), true, 0, 90, 0, 1, 0},
        {"one value, line", {4}, Axis(1, 30, 50), false, 0, 0, 200, 1, 4},
        {"negative values", {-2, 3}, Axis(1, 30, 50), true, 0, 60, 150, 1, 3},
        // A fixed maximum of 5 with step 2: the plot is 6 high, the grid stops at 4.
        {"over the fixed maximum", {3, 9}, Axis(2, 30, 20), true, 5, 60, 120, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn d = Chart(c.values, c.axis, c.histogram, false, c.fixedMaximum);
        EXPECT_EQ(d.layout.plotWidth, c.plotWidth);
        EXPECT_EQ(d.layout.plotHeight, c.plotHeight);
        EXPECT_EQ(d.axis.YIncrement, c.increment);
        EXPECT_DOUBLE_EQ(d.layout.gridTop, c.gridTop);
        // The outer corner stays at the point given to Chart, while the plot's own corner moves
        // inside it.
        EXPECT_EQ(d.area.OuterLeft, 20);
        EXPECT_EQ(d.area.OuterTop, 30);
        EXPECT_GT(d.area.Left, 20); // room for the value-axis labels
        EXPECT_EQ(d.area.Top, 30);  // no value labels
    }
}

// With categories 30 wide and 50 pixels per unit, the bar for 3 rises 150 pixels less a gap equal
// to the scale rounded half to even. That gap is also cut once from the bar's left and twice from
// its right. At scale 2 the bar spans Left + 2 up to Left + 26, and the bar for −2 hangs 100 + 2
// pixels below the axis.
TEST_F(ChartTest, BarsStandOnTheAxisWithScaledGapsAndZeroValuesGetNone) {
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const Drawn d = Chart({3, 0, -2}, Axis(1, 30, 50), true, false, 0, false, scale);
        // The base line: positive bars end just above it and negative bars start on it.
        const int bottom = d.area.Top + d.layout.plotHeight;
        const int gap = platform::RoundHalfEven(scale);
        const QRect& first = d.layout.bars[0];
        EXPECT_EQ(first.left(), d.area.Left + gap);
        EXPECT_EQ(first.right() + 1, d.area.Left + 30 - 2 * gap);
        EXPECT_EQ(first.bottom() + 1, bottom);
        EXPECT_EQ(first.top(), bottom - 150 + gap);
        EXPECT_TRUE(d.layout.bars[1].isNull());
        // A negative value hangs below the axis.
        EXPECT_EQ(d.layout.bars[2].top(), bottom);
        EXPECT_EQ(d.layout.bars[2].bottom() + 1, bottom + 100 + gap);
    }
}

TEST_F(ChartTest, ValueStepGrowsUntilGridLinesAreATextHeightApart) {
    const int needed = TextHeight() + 2;
    // A step of 0 counts as 1, then grows by 1 at a time.
    const Drawn d = Chart({10, 20}, Axis(0, 30, 2), true);
    // Grid lines must be at least needed pixels apart, and with 2 pixels per unit a step k gives
    // 2k. If needed were 15, the first step that fits is (15 + 1) / 2 = 8, giving 16 pixels, while
    // 7 would give only 14. A starting step of 3 grows in multiples of 3 instead, hence the bounds
    // checked below.
    EXPECT_EQ(d.axis.YIncrement, (needed + 1) / 2);
    const Drawn three = Chart({10, 20}, Axis(3, 30, 2), true);
    EXPECT_EQ(three.axis.YIncrement % 3, 0);
    EXPECT_GE(three.axis.YIncrement * 2, needed);
    EXPECT_LT((three.axis.YIncrement - 3) * 2, needed);
    // A category narrower than a text height is widened to it.
    const Drawn narrow = Chart({1, 2}, Axis(1, 3, 50), true);
    // Each of the two categories is widened from 3 pixels to one text height.
    EXPECT_EQ(narrow.layout.plotWidth, 2 * TextHeight());
}

TEST_F(ChartTest, RealValuesKeepTheirAverageAndScale) {
    // The average is (1.5 + 2.25 + 3.0) / 3 = 2.25. The height is 3 × 40 = 120, and as a line over
    // three values the width is 2 × 30 = 60.
    const Drawn d = Chart({1.5, 2.25, 3.0}, Axis(1, 30, 40), false, true);
    EXPECT_DOUBLE_EQ(d.layout.average, 2.25);
    EXPECT_EQ(d.layout.plotHeight, 120);
    EXPECT_EQ(d.layout.plotWidth, 60);
    const Drawn whole = Chart({1, 2, 2}, Axis(1, 30, 40), false);
    EXPECT_DOUBLE_EQ(whole.layout.average, 2); // 5/3 rounded
}

// The 512 rows are filled in bands two rows high, running from the start colour at the top to the
// end colour at the bottom.
TEST_F(ChartTest, GradientRunsInBandsFromStartToEnd) {
    QImage gradient(10, 512, QImage::Format_RGB32);
    FillGradient(gradient, Qt::black, QColor(200, 100, 0), gradient.rect());
    EXPECT_EQ(gradient.pixelColor(5, 0), QColor(0, 0, 0));
    EXPECT_EQ(gradient.pixelColor(5, 511), QColor(200, 100, 0));
    // Band 128 covers rows 256 and 257.
    const QColor middle = gradient.pixelColor(5, 256);
    EXPECT_EQ(middle, gradient.pixelColor(5, 257));
    // Band 128's red is 128 × 200 / 255 through MulDiv, about 100.
    EXPECT_EQ(middle.red(), platform::MulDiv(128, 200, 255));
}

TEST_F(ChartTest, DrawnHistogramAtTwoScales) {
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        image_.fill(Qt::white);
        // Two categories of 40 give a plot 80 wide at both scales, as the next check expects.
        const Drawn d = Chart({4, 8}, Axis(2, 40, 20), true, false, 0, true, scale);
        const int bottom = d.area.Top + d.layout.plotHeight;
        EXPECT_EQ(d.area.Right, d.area.Left + 80);
        EXPECT_GT(d.area.Bottom, bottom); // category labels below the plot
        // The value axis and the base line are drawn with the black pen.
        EXPECT_EQ(image_.pixelColor(d.area.Left, d.area.Top + 5), QColor(Qt::black));
        // Left + 60 lies in the second category, on the base line's row just below the bars.
        EXPECT_EQ(image_.pixelColor(d.area.Left + 60, bottom), QColor(Qt::black));
        // The second bar is filled from the gradient, darker at its top.
        const QRect bar = d.layout.bars[1];
        // Samples taken three pixels inside the bar's ends stay clear of its outline.
        const QColor low = image_.pixelColor(bar.center().x(), bar.bottom() - 3);
        const QColor high = image_.pixelColor(bar.center().x(), bar.top() + 3);
        EXPECT_NE(low, QColor(Qt::white));
        EXPECT_LT(high.value(), low.value());
        // Between the bars, above the shorter one, the page stays white.
        EXPECT_EQ(image_.pixelColor(d.layout.bars[0].center().x(), d.layout.bars[0].top() - 10),
                  QColor(Qt::white));
    }
}

// The picture on a line chart's first point lies half left of the value axis;
// the value-axis labels and the average's label stay whole beside it.
TEST_F(ChartTest, APictureOnTheFirstPointLeavesTheLabelsLeftOfTheAxisWhole) {
    // A picture of one colour is all transparent; the red one shows.
    QImage invisible(8, 8, QImage::Format_RGB32);
    invisible.fill(Qt::white);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The white corner gives the red picture a second colour, which keeps it from counting as one
    // colour and so from being all transparent.
    red.setPixel(0, 0, QColor(Qt::white).rgb());
    const struct {
        const char* covered;
        TChartValues values;
        TAxe axis;
    } cases[] = {{"the largest value's grid label", {4, 1, 2, 3}, Axis(1, 30, 20)},
                 {"the average's label", {1, 2, 2, 3}, Axis(1, 30, 6)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.covered);
        // Draws the chart with the picture on every point and returns a copy of the page; d
        // receives that run's layout.
        const auto drawn = [&](const QImage& picture, Drawn& d) {
            image_.fill(Qt::white);
            d = Chart(c.values, c.axis, false, false, 0, true, 1.0, [&](TCourbe& curve) {
                // A thin line leaves the labels alone left of the axis.
                curve.SetLineWidth(1);
                curve.SetAverageLine(true);
                curve.SetBarBitmap(true, picture);
                curve.SetBarBitmap(false, picture);
            });
            return image_.copy();
        };
        Drawn d;
        // The invisible picture leaves only the labels left of the plot, so any pixel there that
        // differs in the red run is a label covered by the picture.
        const QImage labels = drawn(invisible, d);
        const QImage shown = drawn(red, d);
        int labelPixels = 0;
        int coveredPixels = 0;
        for (int y = 0; y < labels.height(); ++y)
            for (int x = 0; x < d.area.Left; ++x)
                if (labels.pixel(x, y) != QColor(Qt::white).rgb()) {
                    ++labelPixels;
                    coveredPixels += shown.pixel(x, y) != labels.pixel(x, y);
                }
        EXPECT_GT(labelPixels, 0);
        EXPECT_EQ(coveredPixels, 0);
    }
}

TEST_F(ChartTest, EmptyValueListDrawsNothing) {
    // Comparing with a copy taken before painting shows that nothing at all was drawn, not even
    // axes.
    const QImage before = image_;
    const Drawn d = Chart({}, Axis(1, 30, 10), true, false, 0, true);
    EXPECT_EQ(image_, before);
    EXPECT_EQ(d.layout.plotHeight, 0);
}

TEST_F(ChartTest, BackgroundPictureTurnsTheGradientOff) {
    TCourbe curve(*environment_->settings);
    // The gradient is on by default. Loading a background turns it off even when the file does not
    // exist, and SetGradient turns it back on.
    ASSERT_TRUE(curve.GetGradient());
    curve.LoadBackgroundImage(QStringLiteral("/nonexistent/picture.bmp"));
    EXPECT_FALSE(curve.GetGradient());
    curve.SetGradient(true);
    EXPECT_TRUE(curve.GetGradient());
    EXPECT_EQ(curve.GetColor(), ColorRefToQColor(environment_->settings->GetColor(3, 1)));
}

// A background picture that is a device or a FIFO is never read nor waited
// on: the curve keeps no background.
TEST_F(ChartTest, ABackgroundPictureThatIsNotARegularFileIsNotRead) {
    TCourbe curve(*environment_->settings);
    // The same curve serves every path, so each check sees the background left by its own load.
    const auto loaded = [&](const QString& path) {
        curve.LoadBackgroundImage(path);
        return !curve.GetBackground().isNull();
    };
    testsupport::expectEachRefusesNonRegularFiles({{"background.bmp", loaded}});
}

} // namespace
