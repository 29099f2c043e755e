#include "binding/Language.h"
#include "Canvas.h"
#include "CanvasText.h"
#include "FenetreMDI.h"
#include "PrintTablePlayer.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <algorithm>

using platform::TCanvas;

namespace {

// Where lines wrap: the printed width within the margins, else the width of
// the MDI area the window lives in (the screen's without one).
int RightLimit(TFenetreMDI& window, TCanvas& canvas) {
    if (window.Printing)
        return canvas.DeviceWidth() - 2 * window.Margin();
    for (QWidget* parent = window.parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QMdiArea*>(parent))
            return area->viewport()->width();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1024;
}

class TPlayerLinePainter : public TPrintTablePlayer::LineWriter {
public:
    TPlayerLinePainter(const TPrintTablePlayer& table, TFenetreMDI& window, TCanvas& canvas, int x,
                       int y)
        : table_(table), window_(window), canvas_(canvas), x0_(x), x_(x), y_(y), right_(x),
          lineHeight_(CanvasTextHeight(canvas, QStringLiteral("A"))),
          blank_(CanvasTextWidth(canvas, QStringLiteral(" "))), limit_(RightLimit(window, canvas)) {
    }

    void LineStart(const TPrintTableRecord& row, int position) override {
        x_ = x0_;
        if (table_.ShareRanks()) {
            const QString rank = QStringLiteral("%1.").arg(position);
            CanvasTextOut(canvas_, x_, y_, rank);
            x_ += CanvasTextWidth(canvas_, rank) + blank_;
        } else if (table_.ShowValues()) {
            DrawValue(row);
        }
    }
    void Suffix(const TPrintTableRecord& row) override {
        const QString suffix = table_.TeamSuffix(row);
        const int width = CanvasTextWidth(canvas_, suffix);
        if (x_ + width > limit_) {
            Mark();
            x_ = x0_;
            y_ += lineHeight_;
        }
        CanvasTextOut(canvas_, x_, y_, suffix);
        x_ += width;
    }
    void LineEnd(const TPrintTableRecord& row, bool last) override {
        if (table_.ShareRanks() && table_.ShowValues())
            DrawValue(row);
        Mark();
        if (last)
            y_ += 2 * lineHeight_;
        else
            NewLine();
    }
    void Comma(const TPrintTableRecord& next) override {
        CanvasTextOut(canvas_, x_, y_, QStringLiteral(","));
        if (x_ + NameWidth(next) > limit_) {
            x_ += CanvasTextWidth(canvas_, QStringLiteral(","));
            Mark();
            x_ = x0_;
            NewLine();
        } else {
            x_ += CanvasTextWidth(canvas_, QStringLiteral(", "));
        }
    }
    void Name(const TPrintTableRecord& row) override {
        TCanvas::State kept(canvas_);
        canvas_.SetFontStyle(table_.IsFavourite(row), false, false, false);
        const QString name = table_.NameText(row);
        CanvasTextOut(canvas_, x_, y_, name);
        x_ += CanvasTextWidth(canvas_, name);
    }

    int Right() const { return right_; }
    int Bottom() const { return y_; }

private:
    void DrawValue(const TPrintTableRecord& row) {
        TCanvas::State kept(canvas_);
        canvas_.SetFontStyle(true, false, false, false);
        const QString value = table_.ValueText(row);
        CanvasTextOut(canvas_, x_, y_, value);
        x_ += CanvasTextWidth(canvas_, value) + blank_;
    }
    int NameWidth(const TPrintTableRecord& row) {
        TCanvas::State kept(canvas_);
        canvas_.SetFontStyle(table_.IsFavourite(row), false, false, false);
        return CanvasTextWidth(canvas_, table_.NameText(row));
    }
    void Mark() { right_ = std::max(right_, x_); }
    void NewLine() {
        y_ += lineHeight_;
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
    int limit_;
};

} // namespace

void TPrintTablePlayer::Paint(int& x, int& y, std::int32_t emptyTextId, TCanvas& canvas) {
    if (!window_)
        return;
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
    x = painter.Right();
    y = painter.Bottom();
}
