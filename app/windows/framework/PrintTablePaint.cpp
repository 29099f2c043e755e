/*
 * Draws the table from left to right as columns: ranks, pictures, names, then values or bars. Each
 * column advances x by its width plus blanks. Every row sits one line height below the last,
 * measured from the height of "A". Only at the end is y moved below the table, or below the empty
 * text when no row is shown.
 */
#include "binding/Language.h"
#include "Canvas.h"
#include "CanvasText.h"
#include "FenetreMDI.h"
#include "PrintTable.h"

#include <algorithm>
#include <cmath>

using platform::TCanvas;

namespace {
constexpr int gradientBands = 256;
} // namespace

void TPrintTable::Paint(int& x, int& y, std::int32_t emptyTextId, TCanvas& canvas) {
    const int lineHeight = CanvasTextHeight(canvas, QStringLiteral("A"));
    const int blank = CanvasTextWidth(canvas, QStringLiteral(" "));
    const std::vector<int> visible = VisibleRows();
    // rowY uses the y of entry, because y is changed only after every column is drawn.
    const auto rowY = [&](std::size_t k) { return y + int(k) * lineHeight; };

    if (ranks_) {
        const std::vector<int> ranks = VisibleRanks();
        // The rank column's width is measured over the labels of every visible position. x moves
        // to its right edge, and the right-aligned ranks end there.
        int widest = 0;
        for (std::size_t k = 0; k < visible.size(); ++k)
            widest = std::max(widest, CanvasTextWidth(canvas, QStringLiteral("%1.").arg(k + 1)));
        x += widest;
        TCanvas::State kept(canvas);
        canvas.SetTextAlignment(TCanvas::AlignRight);
        for (std::size_t k = 0; k < visible.size(); ++k)
            if (ranks[k] != 0)
                CanvasTextOut(canvas, x, rowY(k), QStringLiteral("%1.").arg(ranks[k]));
        // With no visible row, only the zero width is added and no blanks.
        if (!visible.empty())
            x += 2 * blank;
    }

    if (hasPictures_) {
        int widest = 0;
        for (std::size_t k = 0; k < visible.size(); ++k) {
            const QImage& picture = rows_[std::size_t(visible[k])].picture;
            if (picture.isNull())
                continue;
            // Pictures are one line height minus 2 pixels square, so a 16 pixel line gives 14
            // pixel pictures. Their column takes space only when at least one picture was drawn.
            const QImage fitted = FitPicture(picture, lineHeight - 2, true);
            canvas.Draw(x, rowY(k), fitted);
            widest = std::max(widest, fitted.width());
        }
        if (widest > 0)
            x += blank + widest;
    }

    window_.TouchCanvas(canvas);
    int widestName = 0;
    {
        TCanvas::State kept(canvas);
        for (std::size_t k = 0; k < visible.size(); ++k) {
            const TTableRecord& row = rows_[std::size_t(visible[k])];
            // Highlighted rows are bold. Marked rows are italic, except in marked-only mode, where
            // every shown row is marked.
            canvas.SetFontStyle(row.highlighted, row.marked && !flaggedOnly_, false, false);
            CanvasTextOut(canvas, x, rowY(k), row.name);
            widestName = std::max(widestName, CanvasTextWidth(canvas, row.name));
        }
    }
    if (!visible.empty())
        x += 2 * blank + widestName;

    // A filled table leaves y one empty line below its last row. The empty case moves y down two
    // lines, below the empty text.
    if (!visible.empty()) {
        x += PaintValues(canvas, x, y, lineHeight, visible);
        y += (int(visible.size()) + 1) * lineHeight;
        return;
    }
    const QString empty = window_.Language().GetString(emptyTextId);
    CanvasTextOut(canvas, x, y, empty);
    x += CanvasTextWidth(canvas, empty);
    y += 2 * lineHeight;
}

// The value column; answers its width.
int TPrintTable::PaintValues(TCanvas& canvas, int x, int y, int lineHeight,
                             const std::vector<int>& visible) {
    // Bar lengths and line offsets are multiplied by the print scale. A length of 75 at scale 2
    // becomes 150, and the bar height is the line height minus trunc(2 * scale).
    const double scale = window_.PrintScale();
    const int blank = CanvasTextWidth(canvas, QStringLiteral(" "));
    int width = 0;
    for (std::size_t k = 0; k < visible.size(); ++k) {
        const TTableRecord& row = rows_[std::size_t(visible[k])];
        const int top = y + int(k) * lineHeight;
        const QString text = ValueText(row);
        if (!bars_) {
            CanvasTextOut(canvas, x, top, text);
            width = std::max(width, CanvasTextWidth(canvas, text));
            continue;
        }
        int length = BarLength(row);
        if (length > 0) {
            length = int(std::trunc(length * scale));
            const int height = lineHeight - int(std::trunc(2 * scale));
            TFenetreMDI::DrawGradient(canvas, Qt::white, BarColor(), QRect(x, top, length, height),
                                      gradientBands, true);
            TCanvas::State kept(canvas);
            // A black line is drawn along the bar's bottom edge from x + trunc(scale) and along
            // its right edge.
            canvas.SetPen(Qt::black);
            canvas.MoveTo(x + int(std::trunc(scale)), top + height);
            canvas.LineTo(x + length, top + height);
            canvas.MoveTo(x + length, top + int(std::trunc(scale)));
            canvas.LineTo(x + length, top + height);
            window_.TouchCanvas(canvas);
        }
        // The column width uses the scaled bar length. A missing or negative bar counts as 0.
        int rowWidth = std::max(length, 0);
        if (barValues_) {
            // Also after no bar: the value is drawn, and the page must show it.
            CanvasTextOut(canvas, x + std::max(length, 0) + blank, top + 1, text);
            rowWidth += blank + CanvasTextWidth(canvas, text);
        }
        width = std::max(width, rowWidth);
    }
    return width;
}
