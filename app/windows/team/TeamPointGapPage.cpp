/*
 * Draws and exports, for each matchday before the team's withdrawal, how many points the team's
 * place in the venue's table holds over or under the place chosen by RankShown. Gaps reads both
 * totals from PointsAtRank by rank, so Paint and WriteHTML share one series. Step gives the points
 * of a win, which spaces the vertical axis. Paint works down the canvas in order: value labels,
 * axes with the zero line, matchday labels and grid, then the curve; it leaves y below the chart
 * and x at the margin. WriteHTML lists one row per gap and marks the shown rank's days and the
 * extremes.
 */
#include "TeamPointGapPage.h"

#include "binding/PrmSoftwareBase.h"
#include "StatistiquesEquipe.h"
#include "TeamChart.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/WindowChart.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int matchdayText = 30300;
constexpr int curveColours = 3;
constexpr int xIncrement = 1;
constexpr int horizontalGrid = 6;
constexpr int verticalGrid = 7;
} // namespace

std::vector<int> TTeamPointGapPage::Gaps() const {
    const TTeamStatistics& s = Stats();
    const int venue = Venue();
    // The rank is clamped to 1..T (1 when T is 0), so an out-of-range RankShown still indexes
    // PointsAtRank.
    const int rank = std::clamp(Window().RankShown(), 1, std::max(1, s.T));
    std::vector<int> gaps;
    // The loop stops before the first withdrawal day, so a WithdrawalFrom[0] of 1 or below gives
    // an empty list. Example: the team 3rd on 40 points and rank 1 on 46 give -6.
    for (int d = 1; d <= s.L && d < s.WithdrawalFrom[0]; ++d) {
        const auto points = [&](int r) {
            return s.PointsAtRank[std::size_t(s.PointsAtRankIndex(venue, d, r))];
        };
        gaps.push_back(points(s.LeaguePosition(venue, d)) - points(rank));
    }
    return gaps;
}

int TTeamPointGapPage::Step() const {
    // Example: WinPoints 3 gives 3, and a venue with 0 points for a win gives 1. The floor keeps
    // Paint's division by step and its step loops from using zero.
    return std::max(1, Stats().WinPoints[std::size_t(Venue() - 1)]);
}

void TTeamPointGapPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    const TPrmSoftwareBase& settings = w.Settings();
    const std::vector<int> gaps = Gaps();
    const int days = s.L;
    if (days == 0)
        return;
    w.UseLegendFont(canvas);
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const int step = Step();
    // u is pixels per point, so one step spans about a line height or more. With lh 15, step 1
    // gives 16 and step 2 gives 8 (16 px per step), while step 3 gives 6 (18 px per step).
    const int u = step < 3 ? lh / step + 1 : lh / 3 + 1;
    const int cw = 4 * sw + 1;
    const TGapRange range = GapRange(gaps, step);
    const int top = range.top;
    const int bottom = range.bottom;

    const bool horizontalLines = settings.GetOption(horizontalGrid);
    // Labels are right-aligned at x, so x first moves past the wider of the two extreme labels.
    x += std::max(CanvasTextWidth(canvas, QString::number(top)),
                  CanvasTextWidth(canvas, QString::number(bottom)));
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignBottom);
    const auto label = [&](int value, int rowY) {
        const QString text = QString::number(value);
        CanvasTextOut(canvas, x, rowY + CanvasTextHeight(canvas, text) / 2, text);
        if (!horizontalLines) {
            canvas.MoveTo(x + sw / 2, rowY);
            canvas.LineTo(x + 3 * (sw / 2), rowY);
        }
    };
    // Value v sits (top - v) * u below y, which puts top at y and zero at y + top * u. Zero itself
    // gets no label.
    for (int v = top; v >= step; v -= step)
        label(v, y + (top - v) * u);
    for (int v = step; v <= -bottom; v += step)
        label(-v, y + (top + v) * u);
    x += sw;
    const int width = (days - 1) * cw;
    canvas.MoveTo(x, y);
    canvas.LineTo(x, y + (top - bottom) * u);
    canvas.MoveTo(x, y + top * u);
    canvas.LineTo(x + width, y + top * u);
    // From here y is the zero line, and a gap g is drawn at y - g * u.
    y += top * u;

    const bool verticalLines = settings.GetOption(verticalGrid);
    const int xi = std::max(1, settings.GetChartNumber(xIncrement));
    const auto columnX = [&](int j) { return x + (j - 1) * cw; };
    canvas.SetPen(Qt::black, 1, verticalLines ? TCanvas::PenStyle::Dot : TCanvas::PenStyle::Solid);
    canvas.SetTextAlignment((verticalLines ? TCanvas::AlignLeft : TCanvas::AlignCenter) |
                            TCanvas::AlignTop);
    int right = x + width;
    // Matchday labels are placed every xi days, starting at day xi. With vertical grid lines they
    // sit 2 px right of their line; otherwise they are centred on the column. right tracks the
    // farthest label end for ExtendContent.
    for (int j = xi; j <= days; j += xi) {
        const QString number = QString::number(j);
        CanvasTextOut(canvas, verticalLines ? columnX(j) + 2 : columnX(j), y + 1, number);
        right = std::max(right, columnX(j) + 2 + CanvasTextWidth(canvas, number));
        if (j == 1)
            continue;
        // Column 1 is the vertical axis itself. Grid lines span the whole chart; without them, a
        // tick u pixels tall rises from the zero line.
        canvas.MoveTo(columnX(j), verticalLines ? y - top * u : y);
        canvas.LineTo(columnX(j), verticalLines ? y - bottom * u : y - u);
    }
    if (horizontalLines) {
        canvas.SetPen(Qt::black, 1, TCanvas::PenStyle::Dot);
        for (int v = step; v <= top; v += step) {
            canvas.MoveTo(x, y - v * u);
            canvas.LineTo(x + width, y - v * u);
        }
        for (int v = step; v <= -bottom; v += step) {
            canvas.MoveTo(x, y + v * u);
            canvas.LineTo(x + width, y + v * u);
        }
    }
    // A segment's colour follows the day it ends on: item 2 when the team stood at RankShown that
    // day, item 1 otherwise.
    const auto colour = [&](int d) {
        const bool ranked = s.LeaguePosition(Venue(), d) == w.RankShown();
        return ColorRefToQColor(settings.GetColor(curveColours, ranked ? 2 : 1));
    };
    if (!gaps.empty()) {
        SetCurvePen(canvas, settings, 1, colour(1));
        // The first point only sets the pen position; each later point draws a segment from the
        // previous one.
        canvas.MoveTo(columnX(1), y - gaps[0] * u);
        for (int j = 2; j <= int(gaps.size()); ++j) {
            SetCurvePen(canvas, settings, 1, colour(j));
            canvas.LineTo(columnX(j), y - gaps[std::size_t(j - 1)] * u);
        }
    }
    canvas.SetPen(Qt::black);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    // Moves y below the lowest label and adds one body line of space before the next block.
    y += -bottom * u;
    w.UseBodyFont(canvas);
    y += w.LineHeight();
    w.ExtendContent(right, y);
    x = w.Margin();
}

void TTeamPointGapPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    AddHTMLClasses(
        {"clsPointsGapSamePlace", "clsPointsGapMin", "clsPointsGapMax", "clsPointsGap", "clsDay"});
    const std::vector<int> gaps = Gaps();
    w.WriteOutput(w.TableTag());
    if (!gaps.empty()) {
        const int lowest = *std::min_element(gaps.begin(), gaps.end());
        const int highest = *std::max_element(gaps.begin(), gaps.end());
        for (std::size_t k = 0; k < gaps.size(); ++k) {
            const int d = int(k + 1);
            // The same-place test comes first, so such a day keeps class 0 even at an extreme. If
            // every gap is equal, the lowest test wins and all other rows take class 1.
            const std::size_t cls = Stats().LeaguePosition(Venue(), d) == w.RankShown() ? 0
                                    : gaps[k] == lowest                                 ? 1
                                    : gaps[k] == highest                                ? 2
                                                                                        : 3;
            // Class indexes follow the AddHTMLClasses order, so 4 is clsDay.
            w.WriteOutput("<tr><td " + w.HTMLClass(4) + ">&nbsp;" +
                          w.EncodeHTML(MatchdayLabel(matchdayText, d)) + "&nbsp;</td><td " +
                          w.HTMLClass(cls) + ">&nbsp;" + std::to_string(gaps[k]) +
                          "&nbsp;</td></tr>");
        }
    }
    w.WriteOutput("</table>");
}
