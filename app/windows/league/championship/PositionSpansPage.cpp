/*
 * Takes the teams still in the table and lists them in current-table order: position, blazon and
 * name, then the season's best and worst positions on a scale of N cells, with a gradient bar
 * spanning the positions between. Paint builds the layout column by column (all positions, then
 * all blazons, then all names, then the spans), moving `left` right after each column. WriteHTML
 * emits one table cell per position and classes each cell as an end of the span, inside it, or
 * outside it.
 */
#include "PositionSpansPage.h"

#include "binding/PrmSoftwareBase.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <QImage>

#include <algorithm>

namespace {
constexpr int curveGroup = 3;
constexpr int gradientBands = 256;
} // namespace

// The three TeamPosition queries give the current, best and worst positions, in that order. Teams
// reported as withdrawn are skipped. std::sort is not stable, so teams sharing a position have no
// fixed order.
std::vector<TPositionSpansPage::Row> TPositionSpansPage::Rows() const {
    const TChampionshipStatistics& s = Stats();
    std::vector<Row> rows;
    for (int team = 1; team <= s.N; ++team)
        if (!Window().IsTeamWithdrawn(team))
            rows.push_back(
                {s.TeamPosition(team, 1), team, s.TeamPosition(team, 2), s.TeamPosition(team, 3)});
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.position < b.position; });
    return rows;
}

void TPositionSpansPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesChampionnat& w = Window();
    const std::vector<Row> rows = Rows();
    const int lh = w.LineHeight();
    // Each row is two pixels taller than a text line, which leaves room for the bar's underline
    // drawn at top + lh.
    const int rh = lh + 2;
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    const QFont plain = canvas.Font();
    QFont bold = plain;
    bold.setBold(true);
    const auto rowY = [&](std::size_t k) { return y + int(k) * rh; };

    // Measured in the plain font before the switch to bold: one scale cell is as wide as the
    // widest position number, for example the width of "20" in a 20-team table.
    int cellWidth = 0;
    for (const Row& row : rows)
        w.UpdateMaxWidth(canvas, cellWidth, QString::number(row.position));
    canvas.SetFont(bold);
    int positionWidth = 0;
    for (const Row& row : rows)
        w.UpdateMaxWidth(canvas, positionWidth, QStringLiteral("%1.").arg(row.position));
    // Positions are right-aligned at this edge, so "9." and "10." line up on their dots.
    int left = x + positionWidth;
    canvas.SetTextAlignment(TCanvas::AlignRight);
    for (std::size_t k = 0; k < rows.size(); ++k)
        CanvasTextOut(canvas, left, rowY(k), QStringLiteral("%1.").arg(rows[k].position));
    canvas.SetFont(plain);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    left += 2 * space;

    int blazonWidth = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        QImage blazon;
        // Blazons are requested as (lh - 2)-pixel squares. Only those that load are drawn. If none
        // load, the names move left and no blazon column is reserved.
        if (w.TeamBlazonBitmap(rows[k].team, Qt::white, blazon, lh - 2, lh - 2)) {
            canvas.Draw(left, rowY(k), blazon);
            blazonWidth = std::max(blazonWidth, blazon.width());
        }
    }
    w.TouchCanvas(canvas);
    if (blazonWidth > 0)
        left += blazonWidth + space;

    int nameWidth = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int team = rows[k].team;
        canvas.SetFont(team == w.FavoriteTeam ? bold : plain);
        CanvasTextOut(canvas, left, rowY(k), w.TeamName(team));
        w.UpdateMaxWidth(canvas, nameWidth, w.TeamName(team));
    }
    canvas.SetFont(plain);
    left += nameWidth + space;

    const QColor curve = ColorRefToQColor(w.Settings().GetColor(curveGroup, 1));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        const int top = rowY(k);
        // Position p occupies the cell that starts at left + (p - 1) * cellWidth. The bar runs
        // from 2 pixels after the best cell's end to 2 pixels before the worst cell's start. With
        // best 3, worst 7 and cellWidth 10, the numbers sit at left+20 and left+60 and the bar
        // spans left+32 to left+58.
        CanvasTextOut(canvas, left + (row.best - 1) * cellWidth, top, QString::number(row.best));
        CanvasTextOut(canvas, left + (row.worst - 1) * cellWidth, top, QString::number(row.worst));
        const int start = left + row.best * cellWidth + 2;
        const int end = left + (row.worst - 1) * cellWidth - 2;
        // When best equals worst, or worst is best + 1, start reaches or passes end, so no bar is
        // drawn and only the numbers appear.
        if (start >= end)
            continue;
        w.DrawGradient(canvas, Qt::white, curve, QRect(start, top, end - start, lh), gradientBands,
                       true);
        // A black line is drawn along the bar's bottom and down its right end.
        canvas.SetPen(Qt::black);
        canvas.MoveTo(start + 1, top + lh);
        canvas.LineTo(end, top + lh);
        canvas.MoveTo(end, top + 1);
        canvas.LineTo(end, top + lh + 1);
    }
    // The content extends past the full scale of N cells, whatever the best and worst positions
    // are. One spare row is left below the list.
    left += Stats().N * cellWidth;
    y += (int(rows.size()) + 1) * rh;
    w.ExtendContent(left, y);
}

void TPositionSpansPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    for (const char* name : {"clsTeamNameLoved", "clsTeamName", "clsPlaceNow", "clsPlacePrinted",
                             "clsPlaceInterval", "clsPlaceNotPrinted"})
        w.AddHTMLClass(name);
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    w.WriteOutput(w.TableTag());
    for (const Row& row : Rows()) {
        std::string line = "<tr><td " + cls(2) + ">&nbsp;" + std::to_string(row.position) +
                           ".&nbsp;</td><td " + cls(row.team == w.FavoriteTeam ? 0 : 1) +
                           ">&nbsp;" + w.EncodeHTML(w.TeamName(row.team)) + "&nbsp;</td>";
        // Class 3 marks the best and worst positions, 4 the positions strictly between them, and 5
        // the rest of the scale.
        for (int j = 1; j <= Stats().N; ++j)
            line += "<td " +
                    cls(j == row.best || j == row.worst ? 3
                        : j > row.best && j < row.worst ? 4
                                                        : 5) +
                    ">&nbsp;" + std::to_string(j) + "&nbsp;</td>";
        w.WriteOutput(line + "</tr>");
    }
    w.WriteOutput("</table>");
}
