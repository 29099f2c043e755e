/*
 * Draws the five charts onto a canvas. PrintCanvas picks the chart by page. Each chart draws its
 * value labels and axes, then fills a Frame with the axis position and pixel steps. It hands that
 * Frame to DrawMatchdayAxis and, once per curve, to DrawCurve, which reads the precomputed
 * progressions. Points and rank charts end with a legend of the filled slots. Every drawing step
 * widens the content area through ExtendContent so the page can be sized, and settings supply grid
 * options, label steps and colours.
 */
#include "EvolutionsComparees.h"

#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/WindowChart.h"
#include "windows/team/TeamChart.h"

#include <QImage>

#include <cmath>

namespace {
constexpr int horizontalGridOption = 6;
constexpr int verticalGridOption = 7;
constexpr int xIncrementNumber = 1;
constexpr int yIncrementNumber = 2;
constexpr int greyColours = 6;
constexpr int curveColours = 3;
} // namespace

// The chart's measures once its axes stand: the vertical axis at x, the
// base (or zero) line at y, a matchday every dx pixels, a value unit dy.
struct TEvolutionsComparees::Frame {
    int x = 0;
    int y = 0;
    int dx = 1;
    int dy = 1;
    int days = 0;
    // Day 1 sits on the vertical axis; for example, x 40 and dx 25 put matchday 3 at 90.
    int X(int day) const { return x + (day - 1) * dx; }
};

void TEvolutionsComparees::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    UseLegendFont(canvas);
    // Any page outside 2..5 falls back to the points chart.
    switch (Page) {
    case GapChart:
        DrawGapChart(canvas, x, y);
        break;
    case LeagueChart:
    case AttackChart:
    case DefenseChart:
        DrawRankChart(canvas, x, y, Page);
        break;
    default:
        DrawPointsChart(canvas, x, y);
        break;
    }
    // Restores the pen, alignment and font, and returns x to the margin, so EndPage starts from a
    // known state.
    canvas.SetPen(Qt::black);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    UseBodyFont(canvas);
    x = Margin();
    EndPage(canvas, x, y);
}

namespace {
// The value labels down the axis at x, each bottom- and right-aligned on its
// row, with a tick unless the horizontal grid replaces it.
void DrawValueLabel(TCanvas& canvas, int x, int rowY, const QString& text, int space, bool ticks) {
    // The text is drawn half its height below rowY, so with bottom alignment its middle lands on
    // the row.
    CanvasTextOut(canvas, x, rowY + CanvasTextHeight(canvas, text) / 2, text);
    if (ticks) {
        // The tick runs from half a space to one and a half spaces right of x, crossing the axis
        // that the caller draws after x += sp.
        canvas.MoveTo(x + space / 2, rowY);
        canvas.LineTo(x + 3 * (space / 2), rowY);
    }
}

void DottedLine(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.SetPen(Qt::black, 1, TCanvas::PenStyle::Dot);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
    canvas.SetPen(Qt::black);
}
} // namespace

// The matchday labels and ticks (or vertical grid lines from top to bottom)
// along the line at frame.y; the gap chart puts its labels on the zero line.
void TEvolutionsComparees::DrawMatchdayAxis(TCanvas& canvas, const Frame& frame, int top,
                                            int bottom, bool gap) {
    const TPrmSoftwareBase& settings = Settings();
    const bool grid = settings.GetOption(verticalGridOption);
    // Labels appear every step matchdays, starting at step; for example, step 5 over 38 matchdays
    // labels 5, 10, ..., 35.
    const int step = std::max(1, settings.GetChartNumber(xIncrementNumber));
    const int s = int(std::lround(PrintScale()));
    canvas.SetPen(Qt::black);
    // right starts at the last matchday's x and grows past any label that overhangs it, so
    // ExtendContent covers the widest label.
    int right = frame.X(std::max(1, frame.days));
    for (int k = step; k <= frame.days; k += step) {
        const QString text = QString::number(k);
        const int kx = frame.X(k);
        if (gap) {
            canvas.SetTextAlignment((grid ? TCanvas::AlignLeft : TCanvas::AlignCenter) |
                                    TCanvas::AlignTop);
            // With a vertical grid, the gap chart's label sits just right of its grid line,
            // shifted by two scaled pixels, instead of centred on it.
            const int lx = grid ? kx + int(std::lround(2 * PrintScale())) : kx;
            CanvasTextOut(canvas, lx, frame.y + s, text);
            right = std::max(right, grid ? lx + CanvasTextWidth(canvas, text)
                                         : kx + CanvasTextWidth(canvas, text) / 2);
        } else {
            canvas.SetTextAlignment(TCanvas::AlignCenter | TCanvas::AlignTop);
            CanvasTextOut(canvas, kx, frame.y + frame.dy, text);
            right = std::max(right, kx + CanvasTextWidth(canvas, text) / 2);
        }
        // Matchday 1 lies on the vertical axis, so it gets a label but no tick or grid line.
        if (k == 1)
            continue;
        if (grid)
            DottedLine(canvas, kx, top, kx, bottom);
        else {
            // On the gap chart, ticks rise from the zero line by one unit; elsewhere they cross
            // the base line by one unit on either side.
            canvas.MoveTo(kx, gap ? frame.y : frame.y - frame.dy);
            canvas.LineTo(kx, gap ? frame.y - frame.dy : frame.y + frame.dy);
        }
    }
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    ExtendContent(right, frame.y);
}

// A curve through the values of matchdays 1..L: a segment in the colour
// when the games of its matchday of all the teams were counted, else in
// grey; matchdays from which one of the teams has withdrawn are passed over.
void TEvolutionsComparees::DrawCurve(TCanvas& canvas, const Frame& frame,
                                     const std::vector<int>& teams,
                                     const std::function<int(int)>& value, const QColor& colour) {
    if (frame.days < 1)
        return;
    const TPrmSoftwareBase& settings = Settings();
    const QColor grey = ColorRefToQColor(settings.GetColor(greyColours, 1));
    // Values grow upwards: a value v is drawn v * dy above the base line frame.y.
    canvas.MoveTo(frame.X(1), frame.y - value(1) * frame.dy);
    for (int k = 2; k <= frame.days; ++k) {
        bool withdrawn = false;
        bool played = true;
        for (int team : teams) {
            withdrawn = withdrawn || progressions_.WithdrawnOn(team, k);
            played = played && progressions_.PlayedOn(team, k);
        }
        // A withdrawn matchday is skipped without a MoveTo, so the next segment drawn joins
        // straight from the last point kept.
        if (withdrawn)
            continue;
        // A single uncounted game among the teams turns the segment grey; on the gap chart, either
        // team's game counts.
        SetCurvePen(canvas, settings, 1, played ? colour : grey);
        canvas.LineTo(frame.X(k), frame.y - value(k) * frame.dy);
    }
    canvas.SetPen(Qt::black);
}

void TEvolutionsComparees::DrawPointsChart(TCanvas& canvas, int& x, int& y) {
    const int m = WinStep();
    const int s = int(std::lround(PrintScale()));
    const int lh = LineHeight();
    const int sp = CanvasTextWidth(canvas, QStringLiteral(" "));
    const bool hGrid = Settings().GetOption(horizontalGridOption);
    Frame f;
    f.days = progressions_.LastDay();
    // Dividing the line height by at most 3 keeps a value unit readable when a win gives few
    // points. For example, a win of 3, a line height of 18 and a scale of 1 give dy 7.
    f.dy = s + lh / std::min(m, 3);
    f.dx = s + 4 * sp;
    int top = 0;
    for (int slot : FilledSlots())
        for (int k = 1; k <= f.days; ++k)
            top = std::max(top, progressions_.Points(SlotTeam(slot), k));
    // The top rounds up to a multiple of the win step and is never below one step; for example, 40
    // points with a step of 3 give 42.
    top = std::max(m, top % m == 0 ? top : (top / m + 1) * m);

    x += CanvasTextWidth(canvas, QString::number(top));
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignBottom);
    // Labels run from the top down to the first step; 0 is left unlabelled on the base line.
    for (int v = top; v >= m; v -= m)
        DrawValueLabel(canvas, x, y + (top - v) * f.dy, QString::number(v), sp, !hGrid);
    x += sp;
    const int width = (std::max(1, f.days) - 1) * f.dx;
    canvas.MoveTo(x, y);
    canvas.LineTo(x, y + top * f.dy);
    canvas.LineTo(x + width, y + top * f.dy);
    f.x = x;
    f.y = y + top * f.dy;
    DrawMatchdayAxis(canvas, f, f.y - top * f.dy, f.y, false);
    if (hGrid)
        for (int v = m; v <= top; v += m)
            DottedLine(canvas, f.x, f.y - v * f.dy, f.x + width, f.y - v * f.dy);
    for (int slot : FilledSlots()) {
        const int team = SlotTeam(slot);
        DrawCurve(
            canvas, f, {team}, [&](int k) { return progressions_.Points(team, k); },
            SlotColor(slot));
    }
    y = f.y + f.dy + lh;
    ExtendContent(f.x + width, y);
    DrawLegend(canvas, y);
}

void TEvolutionsComparees::DrawRankChart(TCanvas& canvas, int& x, int& y, int chart) {
    const TPrmSoftwareBase& settings = Settings();
    const int yStep = std::max(1, settings.GetChartNumber(yIncrementNumber));
    const int s = int(std::lround(PrintScale()));
    const int lh = LineHeight();
    const int sp = CanvasTextWidth(canvas, QStringLiteral(" "));
    const bool hGrid = settings.GetOption(horizontalGridOption);
    Frame f;
    f.days = progressions_.LastDay();
    f.dy = yStep == 1 ? s + lh : s + lh / 2;
    f.dx = s + 4 * sp;
    const int n = progressions_.Teams();
    // The place scale ends at the even number at or above the team count, and is at least 2. For
    // example, 19 teams give b 20 and labels 1 to 19.
    const int b = std::max(2, n % 2 == 0 ? n : n + 1);

    x += CanvasTextWidth(canvas, QString::number(b));
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignBottom);
    // Label v sits v - 1 rows below the top, so place 1 is at the top of the chart.
    for (int v = 1; v < b; v += yStep)
        DrawValueLabel(canvas, x, (v - 1) * f.dy + y, QString::number(v), sp, !hGrid);
    x += sp;
    const int width = (std::max(1, f.days) - 1) * f.dx;
    canvas.MoveTo(x, y);
    canvas.LineTo(x, (b - 1) * f.dy + y);
    canvas.LineTo(x + width, (b - 1) * f.dy + y);
    f.x = x;
    f.y = (b - 1) * f.dy + y;
    DrawMatchdayAxis(canvas, f, f.y - (b - 1) * f.dy, f.y, false);
    if (hGrid)
        for (int v = 1; v < b; v += yStep)
            DottedLine(canvas, f.x, f.y - v * f.dy, f.x + width, f.y - v * f.dy);
    const auto place = [&](int team, int k) {
        return chart == LeagueChart   ? progressions_.LeaguePlace(team, k)
               : chart == AttackChart ? progressions_.AttackPlace(team, k)
                                      : progressions_.DefensePlace(team, k);
    };
    for (int slot : FilledSlots()) {
        const int team = SlotTeam(slot);
        DrawCurve(
            canvas, f, {team}, [&](int k) { return b - place(team, k); }, SlotColor(slot));
    }
    y = f.y + f.dy + lh;
    ExtendContent(f.x + width, y);
    DrawLegend(canvas, y);
}

void TEvolutionsComparees::DrawGapChart(TCanvas& canvas, int& x, int& y) {
    const TPrmSoftwareBase& settings = Settings();
    const int m = WinStep();
    const int s = int(std::lround(PrintScale()));
    const int lh = LineHeight();
    const int sp = CanvasTextWidth(canvas, QStringLiteral(" "));
    const bool hGrid = settings.GetOption(horizontalGridOption);
    const int a = SlotTeam(1);
    const int b = SlotTeam(2);
    Frame f;
    f.days = progressions_.LastDay();
    f.dy = s + lh / std::min(m, 3);
    f.dx = 4 * sp + 1;
    const std::vector<int> gaps = Gaps();
    // The range's top and bottom give the room above and below the zero line; the label column
    // fits the wider of the two extremes.
    const TGapRange range = GapRange(gaps, m);

    x += std::max(CanvasTextWidth(canvas, QString::number(range.top)),
                  CanvasTextWidth(canvas, QString::number(range.bottom)));
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignBottom);
    for (int v = range.top; v >= m; v -= m)
        DrawValueLabel(canvas, x, y + (range.top - v) * f.dy, QString::number(v), sp, !hGrid);
    // Gaps below zero are labelled with a minus sign, one step per row below the zero line.
    for (int v = m; v <= -range.bottom; v += m)
        DrawValueLabel(canvas, x, y + (range.top + v) * f.dy,
                       QStringLiteral("-") + QString::number(v), sp, !hGrid);
    x += sp;
    const int width = (std::max(1, f.days) - 1) * f.dx;
    canvas.MoveTo(x, y);
    // The vertical axis spans from the range's top to its bottom, while the matchday line is drawn
    // across at the zero line.
    canvas.LineTo(x, y + (range.top - range.bottom) * f.dy);
    canvas.MoveTo(x, y + range.top * f.dy);
    canvas.LineTo(x + width, y + range.top * f.dy);
    f.x = x;
    f.y = y + range.top * f.dy;
    DrawMatchdayAxis(canvas, f, f.y - range.top * f.dy, f.y - range.bottom * f.dy, true);
    if (hGrid) {
        for (int v = m; v <= range.top; v += m)
            DottedLine(canvas, f.x, f.y - v * f.dy, f.x + width, f.y - v * f.dy);
        for (int v = m; v <= -range.bottom; v += m)
            DottedLine(canvas, f.x, f.y + v * f.dy, f.x + width, f.y + v * f.dy);
    }
    // The gap curve needs both slots; withdrawals and uncounted games of either team shape it.
    if (a != 0 && b != 0)
        DrawCurve(
            canvas, f, {a, b}, [&gaps](int k) { return gaps[std::size_t(k - 1)]; },
            ColorRefToQColor(settings.GetColor(curveColours, 1)));
    // No legend follows the gap chart; the page continues one line below the lowest gap value.
    y = f.y - range.bottom * f.dy + lh;
    ExtendContent(f.x + width, y);
}

void TEvolutionsComparees::DrawLegend(TCanvas& canvas, int& y) {
    UseBodyFont(canvas);
    y += LineHeight();
    bool blazon = false;
    for (int slot : FilledSlots()) {
        blazon = DrawLegendLine(canvas, y, slot, SlotTeam(slot));
        y += LineHeight();
    }
    // The extra line depends only on whether the last legend line drew a blazon.
    if (blazon)
        y += LineHeight();
    ExtendContent(Margin(), y);
}

bool TEvolutionsComparees::DrawLegendLine(TCanvas& canvas, int& y, int slot, int team) {
    const int x = Margin();
    const int lh = LineHeight();
    const int sp = CanvasTextWidth(canvas, QStringLiteral(" "));
    const QString name = TeamName(team);
    const int th = CanvasTextHeight(canvas, name);
    // The blazon is requested as a square one and a half line heights wide.
    const int side = int(std::lround(1.5 * lh));
    QImage blazon;
    const bool hasBlazon = TeamBlazonBitmap(team, Qt::white, blazon, side, side);
    SetCurvePen(canvas, Settings(), std::min(slot, 3), SlotColor(slot));
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    int right = 0;
    if (hasBlazon) {
        const int bh = blazon.height();
        const int bw = blazon.width();
        // With a blazon, the colour sample and the name are centred on the blazon's height, and y
        // advances by that height. Otherwise they follow the text height, and the caller's line
        // step is the only advance.
        canvas.MoveTo(x, y + bh / 2);
        canvas.LineTo(x + 3 * sp, y + bh / 2);
        canvas.Draw(x + 5 * sp, y, blazon);
        CanvasTextOut(canvas, x + 8 * sp + bw, y + bh / 2 - th / 2, name);
        right = x + 8 * sp + bw + CanvasTextWidth(canvas, name);
        y += bh;
    } else {
        canvas.MoveTo(x, y + th / 2);
        canvas.LineTo(x + 3 * sp, y + th / 2);
        CanvasTextOut(canvas, x + 6 * sp, y, name);
        right = x + 6 * sp + CanvasTextWidth(canvas, name);
    }
    canvas.SetPen(Qt::black);
    ExtendContent(right, y + lh);
    return hasBlazon;
}
