/*
 * Lays out and draws the frame of a chart over the matchdays, plus the lines in it. The
 * constructor takes the steps, the horizontal grid option and font measures from the settings. The
 * page then sets the remaining fields and calls RoundTop before Draw, because Draw uses top for
 * the labels, the axis height and the base line. Draw fixes left and base, which X, Y and DrawLine
 * depend on, so lines are drawn after it. UseCurvePen turns a settings curve into a canvas pen.
 */
#include "MatchdayAxes.h"

#include "binding/PrmSoftwareBase.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <QPoint>

using platform::TCanvas;

namespace {
constexpr int xStepNumber = 1;
constexpr int yStepNumber = 2;
constexpr int horizontalGridOption = 6;
constexpr int curveColourGroup = 3;
constexpr int curveWidthNumber = 3;

// Maps Qt line styles onto the canvas styles. Both dash-dot styles become DashDot; any other
// style, such as SolidLine or NoPen, becomes Solid.
TCanvas::PenStyle CanvasPenStyle(Qt::PenStyle style) {
    switch (style) {
    case Qt::DashLine:
        return TCanvas::PenStyle::Dash;
    case Qt::DotLine:
        return TCanvas::PenStyle::Dot;
    case Qt::DashDotLine:
    case Qt::DashDotDotLine:
        return TCanvas::PenStyle::DashDot;
    default:
        return TCanvas::PenStyle::Solid;
    }
}
} // namespace

void UseCurvePen(TCanvas& canvas, const TStatistiquesChampionnat& window, int curve) {
    const TPrmSoftwareBase& settings = window.Settings();
    canvas.SetPen(
        ColorRefToQColor(settings.GetColor(curveColourGroup, curve)),
        std::max(1, settings.GetChartNumber(curveWidthNumber)),
        CanvasPenStyle(TPrmSoftwareBase::PenStyleFromLineStyle(settings.GetLineStyle(curve))));
}

TMatchdayAxes::TMatchdayAxes(TStatistiquesChampionnat& window, TCanvas& canvas, int shownDays)
    : days(shownDays) {
    window.UseLegendFont(canvas);
    const TPrmSoftwareBase& settings = window.Settings();
    spaceWidth = CanvasTextWidth(canvas, QStringLiteral(" "));
    lineHeight = window.LineHeight();
    step = std::max(1, settings.GetChartNumber(yStepNumber));
    dayStep = std::max(1, settings.GetChartNumber(xStepNumber));
    // With line height 20, a unit is 21 pixels at step 1 and 11 pixels at any larger step.
    unit = step == 1 ? lineHeight + 1 : lineHeight / 2 + 1;
    column = 4 * spaceWidth + 1;
    horizontalGrid = settings.GetOption(horizontalGridOption);
}

void TMatchdayAxes::RoundTop(int largest) {
    // With step 5: largest 17 becomes 20, 15 stays 15, and 0 stays 0.
    top = largest % step == 0 ? largest : (largest / step + 1) * step;
}

void TMatchdayAxes::Draw(TCanvas& canvas, int& x, int& y) {
    canvas.SetPen(Qt::black);
    // x moves past the width of the top value's label plus labelShift; the labels end labelShift
    // left of this x.
    x += CanvasTextWidth(canvas, QString::number(top)) + labelShift;
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignBottom);
    // Labels run from top down by step and stop above 0, so 0 gets no label, and top 0 draws none.
    // With top 20, step 5 and unit 11, value 15 sits 55 pixels below y.
    for (int v = top; v > 0; v -= step) {
        const int tickY = y + unit * (top - v);
        const QString text = QString::number(v);
        CanvasTextOut(canvas, x - labelShift, tickY + CanvasTextHeight(canvas, text) / 2, text);
        if (valueTicks) {
            canvas.MoveTo(x + spaceWidth / 2, tickY);
            canvas.LineTo(x + 3 * (spaceWidth / 2), tickY);
        }
    }
    x += spaceWidth;
    left = x;
    // The base line is top * unit below the starting y, so Y(top) equals the starting y.
    base = y + unit * top;
    const int right = left + column * axisColumns;
    canvas.MoveTo(left, y);
    canvas.LineTo(left, base);
    canvas.LineTo(right, base);
    y = base;
    canvas.SetTextAlignment(TCanvas::AlignCenter);
    // Labels start at dayStep, so matchday 1 is labelled only when dayStep is 1.
    for (int n = dayStep; n <= days; n += dayStep) {
        const int dayX = X(n);
        const QString text = QString::number(n);
        CanvasTextOut(canvas, dayX, base + dayLabelGap, text);
        // Ends as the right edge of the last label drawn; it stays unchanged when dayStep is above
        // days.
        lastLabelEnd = dayX + CanvasTextWidth(canvas, text) / 2;
        if (verticalGrid) {
            // Matchday 1 gets no grid line because it would fall on or near the value axis;
            // without a grid, it gets a tick only when firstDayTick is set.
            if (n != 1) {
                canvas.SetPen(Qt::black, 1, TCanvas::PenStyle::Dot);
                canvas.MoveTo(dayX, base - top * unit);
                canvas.LineTo(dayX, base);
                canvas.SetPen(Qt::black);
            }
        } else if (n != 1 || firstDayTick) {
            canvas.MoveTo(dayX, base - dayTickHalf);
            canvas.LineTo(dayX, base + dayTickHalf);
        }
    }
    if (horizontalGrid) {
        canvas.SetPen(Qt::black, 1, TCanvas::PenStyle::Dot);
        for (int v = step; v <= top; v += step) {
            canvas.MoveTo(left, Y(v));
            canvas.LineTo(right, Y(v));
        }
        canvas.SetPen(Qt::black);
    }
    canvas.SetTextAlignment(TCanvas::AlignLeft);
}

void TMatchdayAxes::DrawLine(TCanvas& canvas, const TStatistiquesChampionnat& window, int curve,
                             const std::vector<int>& values) const {
    std::vector<QPoint> points;
    // Points stop at days or at the size of values, whichever is smaller.
    for (int d = 1; d <= days && d <= int(values.size()); ++d)
        points.emplace_back(X(d), Y(values[std::size_t(d - 1)]));
    UseCurvePen(canvas, window, curve);
    canvas.Polyline(points.data(), int(points.size()));
    // Returns to the black pen after the curve.
    canvas.SetPen(Qt::black);
}
