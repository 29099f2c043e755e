/*
 * Draws the sorted player ranking onto a canvas as wrapped flowing text. Paint places a
 * TPlayerLinePainter at the caller's point and feeds it the line events of WriteLines. The painter
 * keeps the pen position and the rightmost point reached, and measures each piece before drawing
 * it to decide whether to wrap. Wrapped lines restart at the starting x. When printing, a line
 * that would pass the page bottom starts a new print page.
 */
#include "binding/Language.h"
#include "Canvas.h"
#include "CanvasText.h"
#include "FenetreMDI.h"
#include "PrintTablePlayer.h"

#include <algorithm>

using platform::TCanvas;

namespace {

// Where lines wrap: the printed width within the margins, else the page the
// window shows less the margin on its right.
int RightLimit(TFenetreMDI& window, TCanvas& canvas) {
    // When printing, the limit is the device width less a margin on each side. On screen it is the
    // page room less the right margin.
    if (window.Printing)
        return canvas.DeviceWidth() - 2 * window.Margin();
    return window.PageRoomWidth() - window.Margin();
}

// Each piece of a line (a name, a team suffix, the value that ends the line)
// goes on the next line unless it ends within the limit with room left for
// the comma that may follow it, so that every line ends within the limit.
class TPlayerLinePainter : public TPrintTablePlayer::LineWriter {
public:
    TPlayerLinePainter(const TPrintTablePlayer& table, TFenetreMDI& window, TCanvas& canvas, int x,
                       int y)
        : table_(table), window_(window), canvas_(canvas), x0_(x), x_(x), y_(y), right_(x),
          lineHeight_(CanvasTextHeight(canvas, QStringLiteral("A"))),
          blank_(CanvasTextWidth(canvas, QStringLiteral(" "))),
          comma_(CanvasTextWidth(canvas, QStringLiteral(","))),
          separator_(CanvasTextWidth(canvas, QStringLiteral(", "))),
          limit_(RightLimit(window, canvas) - comma_) {}

    void LineStart(const TPrintTableRecord& row, int position) override {
        // Every shared line starts again at the left edge x0_, including one that begins after a
        // wrap.
        x_ = x0_;
        if (table_.ShareRanks()) {
            const QString rank = QStringLiteral("%1.").arg(position);
            CanvasTextOut(canvas_, x_, y_, rank);
            x_ += CanvasTextWidth(canvas_, rank) + blank_;
        } else if (table_.ShowValues()) {
            x_ += DrawValue(row) + blank_;
        }
    }
    void Suffix(const TPrintTableRecord& row) override {
        const QString suffix = table_.TeamSuffix(row);
        const int width = CanvasTextWidth(canvas_, suffix);
        // Mark records x_ before it is reset, so right_ keeps the widest line. The suffix is moved
        // whole to the next line when it would pass the limit.
        if (x_ + width > limit_) {
            Mark();
            x_ = x0_;
            y_ += lineHeight_;
        }
        CanvasTextOut(canvas_, x_, y_, suffix);
        x_ += width;
    }
    void LineEnd(const TPrintTableRecord& row, bool last) override {
        if (table_.ShareRanks() && table_.ShowValues()) {
            // The closing value wraps alone to a new line when it would pass the limit.
            if (x_ + ValueWidth(row) > limit_) {
                Mark();
                x_ = x0_;
                NewLine();
            }
            x_ += DrawValue(row);
        }
        Mark();
        // After the last line, y is left one empty line below, as Paint promises its caller.
        if (last)
            y_ += 2 * lineHeight_;
        else
            NewLine();
    }
    void Comma(const TPrintTableRecord& next) override {
        CanvasTextOut(canvas_, x_, y_, QStringLiteral(","));
        // The comma stays on the current line. The break happens when ", " plus the next name
        // would pass the limit. Example: x_ 450, separator 8 and a name 50 wide give 508 > 496, so
        // the name starts the next line at x0_.
        if (x_ + separator_ + NameWidth(next) > limit_) {
            x_ += comma_;
            Mark();
            x_ = x0_;
            NewLine();
        } else {
            x_ += separator_;
        }
    }
    void Name(const TPrintTableRecord& row) override {
        // State restores the font when it leaves scope; favourite names are drawn bold.
        TCanvas::State kept(canvas_);
        canvas_.SetFontStyle(table_.IsFavourite(row), false, false, false);
        const QString name = table_.NameText(row);
        CanvasTextOut(canvas_, x_, y_, name);
        x_ += CanvasTextWidth(canvas_, name);
    }

    int Right() const { return right_; }
    int Bottom() const { return y_; }

private:
    // The value in bold at x; answers its width.
    int DrawValue(const TPrintTableRecord& row) {
        // The value is drawn in bold and its width returned; the font is restored when kept leaves
        // scope.
        TCanvas::State kept(canvas_);
        canvas_.SetFontStyle(true, false, false, false);
        const QString value = table_.ValueText(row);
        CanvasTextOut(canvas_, x_, y_, value);
        return CanvasTextWidth(canvas_, value);
    }
    int ValueWidth(const TPrintTableRecord& row) {
        TCanvas::State kept(canvas_);
        canvas_.SetFontStyle(true, false, false, false);
        return CanvasTextWidth(canvas_, table_.ValueText(row));
    }
    int NameWidth(const TPrintTableRecord& row) {
        TCanvas::State kept(canvas_);
        canvas_.SetFontStyle(table_.IsFavourite(row), false, false, false);
        return CanvasTextWidth(canvas_, table_.NameText(row));
    }
    // Called before each reset of x_ and at each line end, so right_ is the widest x drawn.
    void Mark() { right_ = std::max(right_, x_); }
    void NewLine() {
        y_ += lineHeight_;
        // When printing, a new page starts when the next line would pass the page bottom.
        // NewPrintPage may move y_, which is passed by reference; the copy of x is dropped.
        if (window_.Printing && window_.PageBottom() < y_ + lineHeight_) {
            int x = x_;
            window_.NewPrintPage(canvas_, x, y_);
        }
    }

    const TPrintTablePlayer& table_;
    TFenetreMDI& window_;
    TCanvas& canvas_;
    int x0_;
    int x_;
    int y_;
    int right_;
    int lineHeight_;
    int blank_;
    int comma_;
    int separator_;
    int limit_; // where a piece ends at the latest, room kept for a comma after it
};

} // namespace

void TPrintTablePlayer::Paint(int& x, int& y, std::int32_t emptyTextId, TCanvas& canvas) {
    if (!window_)
        return;
    // An empty ranking draws the text of a non-zero id and leaves one empty line below it. With id
    // 0 it draws nothing and leaves x and y unchanged.
    if (rows_.empty()) {
        if (emptyTextId != 0) {
            const QString empty = window_->Language().GetString(emptyTextId);
            CanvasTextOut(canvas, x, y, empty);
            x += CanvasTextWidth(canvas, empty);
            y += 2 * CanvasTextHeight(canvas, QStringLiteral("A"));
        }
        return;
    }
    TPlayerLinePainter painter(*this, *window_, canvas, x, y);
    WriteLines(painter);
    // x and y come back as the rightmost point drawn and the point below the last line.
    x = painter.Right();
    y = painter.Bottom();
}
