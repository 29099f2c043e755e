/*
 * Lays out and draws a category chart on a canvas, as bars or as a line. LayoutChart and DrawChart
 * both wrap their arguments in a Chart. Its Layout step fixes the axis steps, the plot's size and
 * corner, and each bar's rectangle, and writes the widened steps back into the caller's TAxe and
 * the moved corner into TChartArea. DrawChart then builds the gradient picture and draws, in this
 * order: the axes, the category labels, the grid, the value labels, then the bars or the line.
 * Finish then reports the plot's right edge and the lowest row used. Layout must run first,
 * because every drawing step reads its layout and the shifted area.
 */
#include "DrawChart.h"

#include "binding/Language.h"
#include "CanvasText.h"
#include "Courbe.h"

#include <Canvas.h>
#include <CanvasMath.h>

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

using platform::MulDiv;
using platform::RoundHalfEven;
using platform::TCanvas;

namespace {

// FillGradient paints this many horizontal bands, each one a fixed colour step between the two end
// colours.
constexpr int GradientBands = 256;
constexpr int Upward = 900; // text turned a quarter turn, reading bottom to top
// Any text would do here, because CanvasTextHeight gives the font's height and ignores the text.
const QString HeightSample = QStringLiteral("TEST");
// Colour of the offset copy drawn under each falling segment of a line chart.
const QColor ShadowGrey(0x80, 0x80, 0x80);

// Leaves the font selected on the canvas, and callers rely on that when they measure other texts
// right after.
int TextHeightIn(TCanvas& canvas, const QFont& font) {
    canvas.SetFont(font);
    return CanvasTextHeight(canvas, HeightSample);
}

// Real values go through FormatReal(5, 2). Integer values are first rounded to the nearest whole
// number (halves away from zero by llround) and then passed to FormatThousands.
QString NumberText(double value, bool real, const TLanguage& language) {
    return real ? language.FormatReal(5, 2, value)
                : language.FormatThousands(static_cast<long long>(std::llround(value)));
}

// For example, value 3 with Extra {"pts"} gives "3 pts", and an empty Extra gives just "3".
QString ValueText(const TChaine& label, double value, bool real, const TLanguage& language) {
    const QString number = NumberText(value, real, language);
    return label.Extra.isEmpty() ? number
                                 : QStringLiteral("%1 %2").arg(number, label.Extra.first());
}

// A category's share of the total; nothing to share out of a zero total.
double Percent(double value, double sum) {
    return sum != 0 ? value / sum * 100 : 0;
}

// Everything DrawChart needs between its steps.
struct Chart {
    // All members are references to the caller's objects, so changes that Layout makes to axis and
    // area reach the caller; a Chart must not outlive the call that built it.
    TCanvas& canvas;
    const std::vector<TChaine>& labels;
    const TChartValues& values;
    const TCourbe& curve;
    const TLegende& legend;
    TAxe& axis;
    TChartArea& area;
    const TLanguage& language;
    // Filled by Layout and read by every drawing step.
    TChartLayout layout;

    bool Real() const { return curve.GetRealValues(); }
    bool Histogram() const { return curve.GetStyle() == TCourbe::Histogram; }
    // A line chart marks its extremes with pictures centred on the points.
    bool ExtremePictures() const {
        return !Histogram() &&
               (!curve.GetBarBitmap(true).isNull() || !curve.GetBarBitmap(false).isNull());
    }
    // Every pixel position goes through this one rounding, so layout and drawing land on the same
    // pixels.
    int R(double x) const { return RoundHalfEven(x); }
    // The curve's scale multiplies the small pixel gaps, such as 2·S around bars and labels.
    double S() const { return curve.GetScale(); }
    int Count() const { return int(values.size()); }
    int PlotBottom() const { return area.Top + layout.plotHeight; }
    // For example, plot bottom 300, value 12 and YScale 10 give y 180; larger values lie higher on
    // the page.
    int ValueY(double value) const { return PlotBottom() - R(value * axis.YScale); }
    // The x of category i (0-based) for a label written from x0.
    int CategoryX(int x0, int i) const {
        // A line's points sit on step boundaries, so its labels move back half a step. With XStep
        // 20 and i 3, a bar chart gives x0+60 and a line chart gives x0+50.
        return Histogram() ? x0 + R(i * axis.XStep) : x0 + R(i * axis.XStep - axis.XStep / 2);
    }

    void Layout();
    void DrawValueAxisAndAxes();
    void DrawCategoryLabels();
    void DrawGrid();
    void DrawValueLabels();
    QColor ValueColor(double value) const;
    void DrawLine();
    void DrawExtremePicture(const QImage& picture, double value, int side);
    void DrawBars();
    void Finish(bool valueFontLast);
};

// The order matters here. Value-label and percent room move area.Top down before the plot's top is
// recorded, and the axis-label width moves area.Left right before the bar rectangles are built
// from it.
void Chart::Layout() {
    TChartLayout& l = layout;
    // The corner as given is kept here, because Left and Top are moved below.
    area.OuterLeft = area.Left;
    area.OuterTop = area.Top;

    const int axisHeight = TextHeightIn(canvas, legend.AxisFont);
    // A zero step would make the modulo below divide by zero, and it would also stall the widening
    // loop.
    if (axis.YIncrement == 0)
        axis.YIncrement = 1;
    // Grid lines no closer than a text height; a flat scale never gets there.
    const std::int32_t startIncrement = axis.YIncrement;
    // For example, YIncrement 5, YScale 2, axis text height 12 and S 1: 5·2 = 10 < 14, so the step
    // becomes 10; then 20 ≥ 14 and the loop stops.
    while (axis.YScale > 0 && startIncrement > 0 &&
           axis.YIncrement * axis.YScale < axisHeight + R(2 * S()))
        axis.YIncrement += startIncrement;
    // Category labels are drawn turned upright, so categories must lie at least one text height
    // apart.
    if (axisHeight > axis.XStep)
        axis.XStep = axisHeight;

    const int n = Count();
    // Bars take a full step each, while a line's n points span n−1 gaps, so a single point gives
    // zero width.
    l.plotWidth = Histogram() ? R(n * axis.XStep) : R((n - 1) * axis.XStep);
    l.sum = 0;
    for (double v : values)
        l.sum += v;
    // values is never empty here, because both entry points return early on an empty list.
    l.smallest = *std::min_element(values.begin(), values.end());
    l.largest = *std::max_element(values.begin(), values.end());
    if (Real()) {
        // Real charts keep the exact average; integer charts round it below.
        l.average = l.sum / n;
        const double top = curve.GetFixedMaximum() ? curve.GetRealMaximum() : l.largest;
        l.plotHeight = R(top * axis.YScale);
        l.gridTop = top;
    } else {
        l.average = R(l.sum / n);
        const std::int32_t top =
            curve.GetFixedMaximum() ? curve.GetMaximum() : std::int32_t(std::llround(l.largest));
        // For example, top 47, YIncrement 10 and YScale 2 round up to 50, giving plot height 100
        // and gridTop 50. With top 40, the result stays at 80 and 40.
        if (axis.RoundUpMaximum && top % axis.YIncrement != 0)
            l.plotHeight = R(axis.YScale * ((top / axis.YIncrement + 1) * axis.YIncrement));
        else
            l.plotHeight = R(top * axis.YScale);
        // A fixed maximum still rounds the plot height up, but the grid stops at the maximum
        // itself.
        if (curve.GetFixedMaximum() || !axis.RoundUpMaximum || top % axis.YIncrement == 0)
            l.gridTop = top;
        else
            l.gridTop = (top / axis.YIncrement + 1) * axis.YIncrement;
    }

    // Value labels stand upright above the plot, so the widest one becomes height taken from the
    // top.
    if (legend.ShowValues) {
        const int valueHeight = TextHeightIn(canvas, legend.ValueFont);
        for (int i = 0; i < n; ++i)
            l.valueLabelWidth = std::max(
                l.valueLabelWidth,
                CanvasTextWidth(canvas, ValueText(labels[std::size_t(i)], values[std::size_t(i)],
                                                  Real(), language)));
        // DrawValueLabels reuses valueLabelWidth to line the bar labels up just above the plot.
        area.Top += valueHeight / 2 + l.valueLabelWidth + R(2 * S());
        // The percent block sits above the value labels, with room for its brackets and sign.
        if (legend.ShowPercent) {
            int percentWidth = 0;
            for (double v : values)
                percentWidth =
                    std::max(percentWidth,
                             CanvasTextWidth(canvas, language.FormatReal(5, 2, Percent(v, l.sum))));
            area.Top += percentWidth + CanvasTextWidth(canvas, QStringLiteral(" (%)"));
        }
    }

    // Room on the left for the value-axis labels.
    canvas.SetFont(legend.AxisFont);
    int axisLabelWidth = 0;
    // With a fixed maximum, the maximum's width sizes the axis labels; otherwise the widest value
    // does.
    if (curve.GetFixedMaximum()) {
        axisLabelWidth =
            CanvasTextWidth(canvas, Real() ? NumberText(curve.GetRealMaximum(), true, language)
                                           : NumberText(curve.GetMaximum(), false, language));
    } else {
        for (double v : values)
            axisLabelWidth =
                std::max(axisLabelWidth, CanvasTextWidth(canvas, NumberText(v, Real(), language)));
    }
    // The trailing space is the gap DrawGrid leaves between the labels and the axis.
    axisLabelWidth += CanvasTextWidth(canvas, QStringLiteral(" "));
    // Half a picture on the first point lies left of the axis.
    if (ExtremePictures())
        axisLabelWidth += axisHeight / 2;
    area.Left += axisLabelWidth;
    l.left = area.Left;
    l.top = area.Top;

    l.bars.assign(std::size_t(n), QRect());
    // Only bar charts need rectangles; a line chart leaves them all null.
    if (!Histogram())
        return;
    for (int i = 0; i < n; ++i) {
        const double v = values[std::size_t(i)];
        // A zero value gets no bar and keeps a null rectangle, which DrawBars skips.
        if (v == 0)
            continue;
        // For example, Left 40, XStep 20, S 1 and i 2 give x1 81 and x2 98: one S of gap on the
        // left and two on the right.
        const int x1 = area.Left + R(axis.XStep * i) + R(S());
        const int x2 = area.Left + R(axis.XStep * (i + 1)) - R(2 * S());
        const int y1 = PlotBottom();
        const int y2 = PlotBottom() - R(v * axis.YScale) + R(S());
        // min and max handle bars below zero. The −1 makes the rectangle end just before x2 and
        // y1, and DrawBars adds that 1 back when it draws.
        l.bars[std::size_t(i)] = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                       QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    }
}

void Chart::DrawValueAxisAndAxes() {
    // Draws the vertical axis from the plot top down to the plot bottom, then the base line across
    // the plot width.
    canvas.SetBrush(Qt::white);
    canvas.MoveTo(area.Left, area.Top);
    canvas.LineTo(area.Left, PlotBottom());
    canvas.LineTo(area.Left + layout.plotWidth, PlotBottom());
}

void Chart::DrawCategoryLabels() {
    const int axisHeight = TextHeightIn(canvas, legend.AxisFont);
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    // Centres each label in its category by half the gap between the step and the text height.
    const int x0 = R((axis.XStep - axisHeight) / 2) + area.Left;
    const int y0 = axisHeight + PlotBottom();
    const QFont& font = legend.AxisFont;
    // Stops at the shorter of values and labels, so any extra value gets no category label.
    for (int i = 0; i < Count() && i < int(labels.size()); ++i) {
        const TChaine& label = labels[std::size_t(i)];
        // The font is set again for each label so that the previous label's bold or italic does
        // not carry over.
        canvas.SetFont(font);
        canvas.SetFontStyle(label.Bold != 0, label.Italic != 0, font.underline(), font.strikeOut());
        canvas.TextOutAngle(CategoryX(x0, i), y0, Upward, CanvasTextAsDrawn(canvas, label.Text));
    }
    // Leaves the plain axis font selected for DrawGrid.
    canvas.SetFont(font);
}

void Chart::DrawGrid() {
    const int axisHeight = TextHeightIn(canvas, legend.AxisFont);
    // The value-axis labels end clear of a picture on the first point.
    const int labelRight = area.Left - CanvasTextWidth(canvas, QStringLiteral(" ")) -
                           (ExtremePictures() ? axisHeight / 2 : 0);
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    // The pen colour in force on entry draws the grid lines of real charts, and it is kept, as a
    // solid pen, after the loop.
    const QColor penColor = canvas.PenColor();
    const int penWidth = 1;
    // Lines run from one step up to gridTop inclusive, with none at zero. For example, gridTop 50
    // and step 10 give 10, 20, 30, 40 and 50.
    for (double g = axis.YIncrement; axis.YIncrement > 0 && g <= layout.gridTop;
         g += axis.YIncrement) {
        const int y = ValueY(g);
        canvas.SetPen(Real() ? penColor : curve.GetGridColor(), penWidth, TCanvas::PenStyle::Dot);
        canvas.MoveTo(area.Left, y);
        canvas.LineTo(area.Left + layout.plotWidth, y);
        // Integer charts draw their grid lines in the grid colour but write their labels with a
        // black pen.
        if (!Real())
            canvas.SetPen(Qt::black, penWidth, TCanvas::PenStyle::Dot);
        CanvasTextOut(canvas, labelRight, y - axisHeight / 2, NumberText(g, Real(), language));
    }
    canvas.SetPen(canvas.PenColor(), penWidth, TCanvas::PenStyle::Solid);
    // Only a line chart with the average line turned on gets an average label.
    if (Histogram() || !curve.GetAverageLine())
        return;
    // The average's label, over the value-axis labels behind it.
    const QString text = NumberText(layout.average, Real(), language);
    const int y = ValueY(layout.average) - axisHeight / 2;
    {
        TCanvas::State kept(canvas);
        canvas.SetPen(Qt::white);
        canvas.SetBrush(Qt::white);
        // Blanks out, in white, any grid label under the average's label, from the chart's outer
        // left edge to labelRight.
        canvas.Rectangle(area.OuterLeft, y, labelRight, y + CanvasTextHeight(canvas, text));
    }
    // Written in the curve colour, the colour of the dotted average line that DrawLine draws.
    canvas.SetFontColor(curve.GetColor());
    CanvasTextOut(canvas, labelRight, y, text);
    canvas.SetFontColor(Qt::black);
}

QColor Chart::ValueColor(double value) const {
    // Real charts always colour their extremes and ignore highlight and reverse; if all values are
    // equal, every label gets MinColor.
    if (Real()) {
        if (value == layout.smallest)
            return legend.MinColor;
        return value == layout.largest ? legend.MaxColor : QColor(Qt::black);
    }
    // An integer chart with highlighting off, or with all values equal, keeps every label black.
    if (!curve.GetHighlightExtremes() || layout.smallest == layout.largest)
        return Qt::black;
    const bool reverse = curve.GetReverseHighlight();
    if (value == layout.smallest)
        return reverse ? legend.MaxColor : legend.MinColor;
    if (value == layout.largest)
        return reverse ? legend.MinColor : legend.MaxColor;
    return Qt::black;
}

void Chart::DrawValueLabels() {
    const int valueHeight = TextHeightIn(canvas, legend.ValueFont);
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    const QFont& font = legend.ValueFont;
    // Same centring as the category labels, but by the value font's height.
    const int x0 = R((axis.XStep - valueHeight) / 2) + area.Left;
    // Labels start at the outer top, in the room Layout took above the plot.
    int y = area.OuterTop;
    // Percent labels appear only on integer charts.
    if (legend.ShowPercent && !Real()) {
        int widest = 0;
        for (int i = 0; i < Count(); ++i) {
            const QString text =
                language.FormatReal(5, 2, Percent(values[std::size_t(i)], layout.sum)) +
                QStringLiteral("%)");
            widest = std::max(widest, CanvasTextWidth(canvas, text));
            canvas.TextOutAngle(CategoryX(x0, i), y, Upward, CanvasTextAsDrawn(canvas, text));
        }
        // The opening brackets go just past the widest percent text, and the value labels start
        // after the width of " (".
        y += widest;
        for (int i = 0; i < Count(); ++i)
            canvas.TextOutAngle(CategoryX(x0, i), y, Upward, QStringLiteral("("));
        y += CanvasTextWidth(canvas, QStringLiteral(" ("));
    }
    for (int i = 0; i < Count(); ++i) {
        const double v = values[std::size_t(i)];
        const QString text = ValueText(labels[std::size_t(i)], v, Real(), language);
        canvas.SetFont(font);
        canvas.SetFontColor(ValueColor(v));
        // Bars move each label down so that all of them end on the same row above the plot; a
        // label 10 pixels narrower starts 10 pixels lower.
        const int labelY =
            Histogram() ? y + layout.valueLabelWidth - CanvasTextWidth(canvas, text) : y;
        canvas.TextOutAngle(CategoryX(x0, i), labelY, Upward, CanvasTextAsDrawn(canvas, text));
    }
    canvas.SetFontColor(Qt::black);
}

void Chart::DrawLine() {
    const int width = curve.GetLineWidth();
    // values[0] exists, because DrawChart returns early on an empty list.
    QPoint from(area.Left, ValueY(values[0]));
    for (int i = 1; i < Count(); ++i) {
        const QPoint to(area.Left + R(i * axis.XStep), ValueY(values[std::size_t(i)]));
        // For every segment but the first, a falling segment (y growing downwards) first gets a
        // grey copy, shifted right by the line width, drawn under it.
        if (i >= 2 && to.y() > from.y()) {
            canvas.SetPen(ShadowGrey, width);
            canvas.MoveTo(from.x() + width, from.y());
            canvas.LineTo(to.x() + width, to.y());
        }
        canvas.SetPen(curve.GetColor(), width);
        canvas.MoveTo(from.x(), from.y());
        canvas.LineTo(to.x(), to.y());
        from = to;
    }
    // Sets the pen back to thin black, so the average line and the pictures start from a known
    // pen.
    canvas.SetPen(Qt::black, 1);
    if (curve.GetAverageLine()) {
        const int y = ValueY(layout.average);
        canvas.SetPen(curve.GetColor(), 1, TCanvas::PenStyle::Dot);
        canvas.MoveTo(area.Left, y);
        canvas.LineTo(area.Left + layout.plotWidth, y);
        canvas.SetPen(Qt::black, 1);
    }
    const int side = TextHeightIn(canvas, legend.AxisFont);
    // The maximum's picture is drawn before the minimum's, so on a flat line the minimum's picture
    // ends up on top.
    DrawExtremePicture(curve.GetBarBitmap(true), layout.largest, side);
    DrawExtremePicture(curve.GetBarBitmap(false), layout.smallest, side);
}

// The picture squared to a text height, its top-left pixel's colour made
// transparent, centred on every point of that value.
void Chart::DrawExtremePicture(const QImage& picture, double value, int side) {
    // A missing picture or a zero text height draws nothing.
    if (picture.isNull() || side <= 0)
        return;
    QImage square = picture.scaled(side, side).convertToFormat(QImage::Format_ARGB32);
    // For example, a picture whose top-left pixel is white loses every white pixel, which leaves
    // only its shape.
    const QRgb transparent = square.pixel(0, 0);
    for (int y = 0; y < square.height(); ++y)
        for (int x = 0; x < square.width(); ++x)
            if (square.pixel(x, y) == transparent)
                square.setPixel(x, y, qRgba(0, 0, 0, 0));
    // The comparison is exact, so every point equal to the extreme gets a picture, ties included.
    for (int i = 0; i < Count(); ++i)
        if (values[std::size_t(i)] == value)
            canvas.Draw(area.Left + R(i * axis.XStep) - side / 2, ValueY(value) - side / 2, square);
}

void Chart::DrawBars() {
    QImage texture;
    // The gradient takes precedence over the background picture.
    if (curve.GetGradient())
        texture = curve.GetGradientBitmap();
    else if (curve.GetBackgroundImage())
        texture = curve.GetBackground();
    const int h = layout.plotHeight;
    // A texture shorter than the plot is left unused, because the tallest bar's slice would run
    // past its top.
    const bool textured = !texture.isNull() && texture.height() >= h &&
                          (curve.GetGradient() || curve.GetBackgroundImage());
    canvas.SetPen(Qt::black);
    // The brush keeps its earlier value only when a tall enough texture exists and background
    // pictures are on; otherwise bars fill with the curve colour.
    if (texture.isNull() || texture.height() < h || !curve.GetBackgroundImage())
        canvas.SetBrush(curve.GetColor());
    // Bars are masked onto the page (the grid shows through them) where the
    // device can; a printer gets them opaque.
    QPainter& painter = canvas.Painter();
    const bool mask =
        painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    // RasterOp_SourceAndDestination ANDs the bar's outline and fill with the page, so dark grid
    // lines stay visible through light bars.
    if (mask)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const int step = R(axis.XStep);
    int column = 0;
    for (int i = 0; i < Count(); ++i) {
        const QRect& bar = layout.bars[std::size_t(i)];
        if (bar.isNull())
            continue;
        canvas.Rectangle(bar.left(), bar.top(), bar.right() + 1, bar.bottom() + 1);
        if (!textured)
            continue;
        const int barHeight = bar.height();
        // Takes a slice of the texture's bottom rows, as tall as the bar and one step wide from
        // the current column, so taller bars reach further up the gradient.
        const QRect slice(column, texture.height() - barHeight, step, barHeight);
        // Pictures are drawn with normal composition, and masking resumes afterwards for the next
        // bar's outline.
        if (mask)
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        canvas.StretchDraw(bar, texture.copy(slice));
        if (mask)
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        // Columns move across the texture and wrap back to 0 before a slice could run past its
        // right edge.
        column += step;
        if (column + step + axis.XStep > texture.width())
            column = 0;
    }
    // Leaves the painter in normal composition for any later drawing.
    if (mask)
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Below the plot bottom, the area takes a text height plus the widest category label, because the
// labels stand upright under the plot.
void Chart::Finish(bool valueFontLast) {
    area.Right = area.Left + layout.plotWidth;
    // The height counted is that of the font left selected: the value font only when value labels
    // were drawn and there are no extreme pictures.
    const QFont& last = ExtremePictures() || !valueFontLast ? legend.AxisFont : legend.ValueFont;
    const int lastHeight = TextHeightIn(canvas, last);
    QFont bold = legend.AxisFont;
    // Labels are measured in bold, which keeps room for any label drawn bold.
    TLegende::SetFont(bold, bold.family(), bold.pointSize(), true, false, false, false);
    canvas.SetFont(bold);
    int widest = 0;
    for (const TChaine& label : labels)
        widest = std::max(widest, CanvasTextWidth(canvas, label.Text));
    widest += CanvasTextWidth(canvas, QStringLiteral(" "));
    area.Bottom = lastHeight + PlotBottom() + widest;
    canvas.SetFont(last);
    canvas.SetFontColor(Qt::black);
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
}

} // namespace

TChartLayout LayoutChart(TCanvas& canvas, const std::vector<TChaine>& labels,
                         const TChartValues& values, const TCourbe& curve, const TLegende& legend,
                         TAxe& axis, TChartArea& area, const TLanguage& language) {
    // An empty value list gives a default layout and leaves axis and area untouched.
    if (values.empty())
        return {};
    Chart chart{canvas, labels, values, curve, legend, axis, area, language, {}};
    chart.Layout();
    return chart.layout;
}

void DrawChart(TCanvas& canvas, const std::vector<TChaine>& labels, const TChartValues& values,
               TCourbe& curve, const TLegende& legend, TAxe& axis, TChartArea& area,
               const TLanguage& language) {
    // An empty value list draws nothing and leaves axis and area unchanged.
    if (values.empty())
        return;
    Chart chart{canvas, labels, values, curve, legend, axis, area, language, {}};
    chart.Layout();
    const int w = chart.layout.plotWidth;
    const int h = chart.layout.plotHeight;
    // The gradient picture is rebuilt at the plot's size on every draw, black at the top to the
    // curve colour at the bottom. A zero-sized plot stores a null picture, which DrawBars treats
    // as no texture.
    if (curve.GetGradient()) {
        QImage gradient;
        if (w > 0 && h > 0) {
            gradient = QImage(w, h, QImage::Format_RGB32);
            FillGradient(gradient, Qt::black, curve.GetColor(), gradient.rect());
        }
        curve.SetGradientBitmap(gradient);
    }
    chart.DrawValueAxisAndAxes();
    chart.DrawCategoryLabels();
    chart.DrawGrid();
    if (legend.ShowValues)
        chart.DrawValueLabels();
    if (chart.Histogram())
        chart.DrawBars();
    else
        chart.DrawLine();
    // Tells Finish whether the value font was the last one used for drawing.
    chart.Finish(legend.ShowValues != 0);
}

// For example, height 512 gives 256 bands of two rows each. With height 100, some bands get no
// rows (bottom equals top) and are skipped, yet the colours still run from end to end.
void FillGradient(QImage& image, const QColor& start, const QColor& end, const QRect& rectangle) {
    QPainter painter(&image);
    const int height = rectangle.height();
    for (int i = 0; i < GradientBands; ++i) {
        const auto band = [&](int from, int to) {
            // i runs from 0 to 255 over 255 steps, so the first band is exactly the start colour
            // and the last band exactly the end colour.
            return from + MulDiv(i, to - from, GradientBands - 1);
        };
        const QColor colour(band(start.red(), end.red()), band(start.green(), end.green()),
                            band(start.blue(), end.blue()));
        const int top = rectangle.top() + MulDiv(i, height, GradientBands);
        const int bottom = rectangle.top() + MulDiv(i + 1, height, GradientBands);
        if (bottom > top)
            painter.fillRect(QRect(rectangle.left(), top, rectangle.width(), bottom - top), colour);
    }
}
