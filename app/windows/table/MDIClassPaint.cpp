/*
 * Paints the window's content: a league table or, for any other table kind, a goals table, with
 * the notes below it. Each table goes through TMDIClassBlock twice. A first pass with draw false
 * only measures the columns to find the right edge. PaintGreyLines then fills alternate row
 * stripes up to that edge, and a second pass with draw true writes headers and cells over them.
 * Both passes must lay columns out the same way, so that the stripes and rules end where the text
 * does. The full league table adds two more blocks, headed by the home and away strings, each
 * after a vertical rule.
 */
#include "MDIClass.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "LeagueDataExpanded.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <Canvas.h>
#include <CanvasMath.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int rankChangeCode = 1;
constexpr int teamCode = 3;
constexpr int homeText = 16350;
constexpr int awayText = 16351;
constexpr int greyColorGroup = 6;
// Pixels taken off the row height for a blazon: with a line of 20 the blazon is 16 square and is
// drawn 2 below the row top, leaving 2 above and 2 below.
constexpr int blazonInset = 4;

// The grey triangle of a rank change in a square of side s at (x, t).
void DrawRankChange(TCanvas& canvas, int x, int t, int s, TLeagueTable::Mark mark) {
    // Maps a fraction of the square to a pixel, rounding each offset: with s = 20, at(0.355, 0.9)
    // gives (x + 7, t + 18).
    const auto at = [&](double dx, double dy) {
        return QPoint(x + platform::RoundHalfEven(dx * s), t + platform::RoundHalfEven(dy * s));
    };
    QPoint points[3];
    switch (mark) {
    case TLeagueTable::MovedUp:
        points[0] = at(0, 0.9);
        points[1] = at(0.355, 0.2);
        points[2] = at(0.75, 0.9);
        break;
    case TLeagueTable::Unchanged:
        points[0] = at(0, 0.2);
        points[1] = at(0, 0.9);
        points[2] = at(0.75, 0.55);
        break;
    case TLeagueTable::MovedDown:
        points[0] = at(0, 0.2);
        points[1] = at(0.355, 0.9);
        points[2] = at(0.75, 0.2);
        break;
    }
    TCanvas::State kept(canvas);
    canvas.SetPen(Qt::black);
    canvas.SetBrush(Qt::gray);
    canvas.Polygon(points, 3);
}

} // namespace

// A block of columns drawn from x: headers on the header line, one row per
// listed team below; returns the right end of the block.
struct TMDIClassBlock {
    TMDIClass& window;
    TCanvas& canvas;
    const std::vector<TMDIClass::Column>& columns;
    const std::vector<int>& positions; // of page 1, one per row
    int headerY;
    int line;
    bool withBlazons;
    bool draw;

    // Each column is measured in both passes, so x advances the same way; the draw condition on
    // the cell loop makes the measuring pass skip the rows entirely. Each column is followed by a
    // gap of two space widths, and the returned edge drops the last gap, so it is the right end of
    // the last column.
    int Paint(int x) {
        const TLeagueTable& table = window.Table();
        for (const TMDIClass::Column& column : columns) {
            const int width = ColumnWidth(column);
            if (draw) {
                window.UseBodyFont(canvas);
                canvas.SetFontStyle(true, false, false, false);
                CanvasTextOut(canvas, x, headerY, column.header);
            }
            // The sign slot is as wide as the wider of "+" and "-" when any cell of the column has
            // a sign, else 0, so every text of one column starts at the same x whether or not its
            // own sign is empty.
            int signWidth = 0;
            for (const TMDIClass::Cell& cell : column.cells)
                signWidth = std::max(signWidth, cell.sign.isEmpty() ? 0 : SignWidth());
            for (std::size_t k = 0; k < column.cells.size() && draw; ++k) {
                const int position = positions[k];
                const int team = table.TeamAt(position);
                const int top = headerY + int(k + 1) * line;
                // With marks, the rank-change cell is a triangle filling a line-sized square
                // instead of text; ColumnWidth gives that column exactly one line of width to
                // match.
                if (column.code == rankChangeCode && table.HasMarks()) {
                    DrawRankChange(canvas, x, top, line, table.MarkAt(position));
                    continue;
                }
                int textX = x;
                // The blazon takes a square one line wide at the cell's left, and the sign and
                // text move right by that amount; ColumnWidth adds the same amount to each team
                // cell.
                if (column.code == teamCode && withBlazons) {
                    DrawBlazon(team, x, top, int(k));
                    textX += line;
                }
                SelectRowFont(int(k) + 1, team);
                CanvasTextOut(canvas, textX, top, column.cells[k].sign);
                CanvasTextOut(canvas, textX + signWidth, top, column.cells[k].text);
            }
            x += width + 2 * window.SpaceWidth;
        }
        window.UseBodyFont(canvas);
        return x - 2 * window.SpaceWidth;
    }

    int SignWidth() {
        window.UseBodyFont(canvas);
        canvas.SetFontStyle(true, false, false, false);
        return std::max(CanvasTextWidth(canvas, QStringLiteral("+")),
                        CanvasTextWidth(canvas, QStringLiteral("-")));
    }

    int ColumnWidth(const TMDIClass::Column& column) {
        if (column.code == rankChangeCode && window.Table().HasMarks())
            return line;
        window.UseBodyFont(canvas);
        canvas.SetFontStyle(true, false, false, false);
        int width = CanvasTextWidth(canvas, column.header);
        const int sign = SignWidth();
        for (const TMDIClass::Cell& cell : column.cells) {
            int cellWidth = CanvasTextWidth(canvas, cell.text) + (cell.sign.isEmpty() ? 0 : sign);
            if (column.code == teamCode && withBlazons)
                cellWidth += line;
            width = std::max(width, cellWidth);
        }
        return width;
    }

    void SelectRowFont(int place, int team) {
        window.UseBodyFont(canvas);
        canvas.SetFontColor(window.RowColor(place));
        if (team == window.FavoriteTeam)
            canvas.SetFontStyle(true, false, false, false);
        canvas.SetBrush(Qt::white, TCanvas::BrushStyle::Clear);
    }

    // k is 0-based, so the first row is white and the second takes the stripe colour, the same
    // alternation PaintGreyLines paints; every row stays white when grey lines are off.
    QColor RowBackground(int k) const {
        if (!window.ShowsGreyLines() || k % 2 == 0)
            return Qt::white;
        return ColorRefToQColor(window.Settings().GetColor(greyColorGroup, 1));
    }

    void DrawBlazon(int team, int x, int top, int k) {
        const int side = line - blazonInset;
        QImage square(side, side, QImage::Format_ARGB32);
        // When no bitmap is produced, the square is filled with the row's background so the empty
        // blazon matches the stripe behind it.
        if (!window.TeamBlazonBitmap(team, RowBackground(k), square, side, side))
            square.fill(RowBackground(k));
        window.DrawGraphic(canvas, x, top + 2, square);
    }
};

// Behind every listed row from the margin to the right end, odd rows white
// and even rows grey, when the popup item asks for it.
void TMDIClass::PaintGreyLines(TCanvas& canvas, int headerY, int rows, int right) {
    if (!ShowsGreyLines())
        return;
    TCanvas::State kept(canvas);
    const int line = BoldLineHeight;
    // Row k's stripe starts one line below headerY, so the header line itself is never striped; it
    // runs from one space width left of the margin to right.
    for (int k = 0; k < rows; ++k) {
        const QColor colour = k % 2 == 0 ? QColor(Qt::white)
                                         : ColorRefToQColor(Settings().GetColor(greyColorGroup, 1));
        canvas.SetPen(colour);
        canvas.SetBrush(colour);
        const int top = headerY + (k + 1) * line;
        canvas.Rectangle(Margin() - SpaceWidth, top, right, top + line);
    }
}

int TMDIClass::PaintLeagueTable(TCanvas& canvas, int x, int y) {
    const std::vector<int> positions = table_.ListedPositions();
    const bool full = ShowsFullTable();
    const int line = BoldLineHeight;
    // The full table keeps the first line for the home and away titles, so the column headers move
    // down one line.
    const int headerY = full ? y + line : y;
    const bool withBlazons = showBlazons_ && HasBlazons(false);
    const auto paintBlocks = [&](bool draw) {
        int right =
            TMDIClassBlock{*this,       canvas, LeagueColumns(1, false), positions, headerY, line,
                           withBlazons, draw}
                .Paint(x);
        if (!full)
            return right;
        for (int page : {2, 3}) {
            const int blockLeft = right + SpaceWidth;
            if (draw) {
                canvas.SetPen(Qt::black);
                canvas.MoveTo(blockLeft, y);
                canvas.LineTo(blockLeft, headerY + int(positions.size() + 1) * line);
                UseBodyFont(canvas);
                canvas.SetFontStyle(true, false, false, false);
                CanvasTextOut(canvas, blockLeft + 2 * SpaceWidth, y,
                              Language().GetString(page == 2 ? homeText : awayText));
            }
            right =
                TMDIClassBlock{*this, canvas, LeagueColumns(page, false), positions, headerY, line,
                               false, draw}
                    .Paint(blockLeft + 2 * SpaceWidth);
        }
        return right;
    };
    // The measuring pass comes first so the stripes can be painted under the text of the drawing
    // pass.
    const int right = paintBlocks(false);
    PaintGreyLines(canvas, headerY, int(positions.size()), right);
    paintBlocks(true);
    if (full) {
        canvas.SetPen(Qt::black);
        // Rules under the home/away title line and under the column headers.
        for (int k : {1, 2}) {
            canvas.MoveTo(Margin(), y + k * line);
            canvas.LineTo(right, y + k * line);
        }
    }
    ExtendContent(right, 0);
    return headerY + int(positions.size() + 2) * line;
}

int TMDIClass::PaintGoalsTable(TCanvas& canvas, int x, int y) {
    const std::vector<int> positions = table_.GoalsPositions();
    const int line = BoldLineHeight;
    const bool withBlazons = showBlazons_ && HasBlazons(false);
    const std::vector<Column> columns = GoalsColumns(false);
    const int right =
        TMDIClassBlock{*this, canvas, columns, positions, y, line, withBlazons, false}.Paint(x);
    PaintGreyLines(canvas, y, int(positions.size()), right);
    TMDIClassBlock{*this, canvas, columns, positions, y, line, withBlazons, true}.Paint(x);
    ExtendContent(right, 0);
    return y + int(positions.size() + 2) * line;
}

int TMDIClass::PaintNotes(TCanvas& canvas, int x, int y) {
    UseBodyFont(canvas);
    canvas.SetFontColor(Qt::black);
    for (const QString& note : Notes()) {
        if (Printing && y + LineHeight() > PageBottom())
            NewPrintPage(canvas, x, y);
        CanvasTextOut(canvas, x, y, note);
        ExtendContent(x + CanvasTextWidth(canvas, note), y + LineHeight());
        y += LineHeight();
    }
    return y;
}

void TMDIClass::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    y = table_.Kind() == TLeagueTable::LeagueKind ? PaintLeagueTable(canvas, x, y)
                                                  : PaintGoalsTable(canvas, x, y);
    y = PaintNotes(canvas, x, y);
    ExtendContent(0, y);
    EndPage(canvas, x, y);
}
