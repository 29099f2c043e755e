/*
 * Lays out and measures window pages for the screen and the printer. Fonts chosen through
 * SelectFont have their line metrics cached per font and resolution. BeginPage resets the extents,
 * measures the header and footer by passing -1 coordinates, then draws the header. While printing,
 * NewPrintPage closes each sheet with a footer and starts the next, and ExtendContent grows the
 * screen content size during a layout pass and the printed width during printing.
 * LayoutPendingFlag, PaintingOnScreenFlag, Printing, printer_ and slice_ decide which of these
 * steps run, so SetPrinter must come before a print run.
 */
#include "FenetreMDI.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "CanvasMath.h"
#include "CanvasText.h"
#include "shell/Application.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int titleOption = 1;
constexpr int copyrightOption = 2;
constexpr int marginUnit = 10;

// The line height is measured on capitals, small and accented letters,
// signs and digits, so that every line of any language fits in it.
const QString fontSample = QString::fromUtf8(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxuz"
    "\u00e0\u00e2\u00e4\u00e7\u00e9\u00e8\u00ea\u00eb\u00ee\u00ef\u00f4\u00f6\u00f9\u00fb\u00fc"
    "&~\"#'{([-|`_\\^@)]=}+$\u00a3\u00a4*%\u00b5!\u00a7:/;.,?<>\u00b0\u00b2\u00a8\u00a9\u00ae\u00b1"
    "1234567890");

} // namespace

// Colours are reset to black on white, and the metrics are measured again for the new font.
void TFenetreMDI::SelectFont(TCanvas& canvas, const QString& name, int points, bool bold,
                             bool italic) {
    canvas.SetFont(name, points, bold, italic);
    canvas.SetFontColor(Qt::black);
    canvas.SetBrush(Qt::white);
    MeasureFont(canvas);
}

void TFenetreMDI::UseSettingsFont(TCanvas& canvas, int font) {
    const TPrmSoftwareBase& settings = services_.settings;
    SelectFont(canvas, settings.GetFontName(font), settings.GetFontSize(font),
               settings.GetFontBold(font), settings.GetFontItalic(font));
}

void TFenetreMDI::MeasureFont(TCanvas& canvas) {
    const int dpiX = canvas.PixelsPerInchX();
    const int dpiY = canvas.PixelsPerInchY();
    // The cache is kept while both resolutions and the font are unchanged, so switching fonts back
    // and forth on one canvas measures each change.
    if (dpiX == measuredDpiX_ && dpiY == measuredDpiY_ && canvas.Font() == measuredFont_)
        return;
    measuredFont_ = canvas.Font();
    measuredDpiX_ = dpiX;
    measuredDpiY_ = dpiY;
    lineHeight_ = CanvasTextHeight(canvas, fontSample);
    SpaceWidth = CanvasTextWidth(canvas, QStringLiteral(" "));
    const QFont plain = canvas.Font();
    QFont bold = plain;
    bold.setBold(true);
    // The bold height is measured with a bold copy of the font, and the plain font is restored,
    // leaving the canvas as the caller set it.
    canvas.SetFont(bold);
    BoldLineHeight = CanvasTextHeight(canvas, fontSample);
    canvas.SetFont(plain);
}

void TFenetreMDI::UpdateMaxWidth(TCanvas& canvas, int& maximum, const QString& text) const {
    maximum = std::max(maximum, CanvasTextWidth(canvas, text));
}

void TFenetreMDI::Relayout() {
    LayoutPendingFlag = true;
    ZonePaintInvalidate();
}

void TFenetreMDI::ExtendContent(int right, int bottom) {
    if (Printing)
        printedWidth_ = std::max(printedWidth_, right + Margin());
    if (!LayoutPendingFlag || !PaintingOnScreenFlag)
        return;
    // A zero coordinate leaves that axis unchanged; a right edge of 500 at scale 1 gives a width
    // of at least 510, which includes the right margin.
    if (right != 0)
        contentWidth_ = std::max(contentWidth_, right + Margin());
    if (bottom != 0)
        contentHeight_ = std::max(contentHeight_, bottom);
}

void TFenetreMDI::MeasureTitle(TCanvas& canvas, const QString& title) {
    // Measured as the page draws it (BeginPage): in Unicode for a Unicode language.
    canvas.SetCharset(services_.language.IsUnicode() ? canvastext::UnicodeCharset
                                                     : canvastext::DefaultCharset);
    UseTitleFont(canvas);
    TitleWidth = CanvasTextWidth(canvas, title);
    TitleHeight = CanvasTextHeight(canvas, title);
    const QString copyright = TLanguage::AnsiToWide(
        services_.application ? services_.application->FullTitle() : std::string());
    UseCopyrightFont(canvas);
    CopyrightWidth = CanvasTextWidth(canvas, copyright);
    CopyrightHeight = CanvasTextHeight(canvas, copyright);
    // The canvas is left in the body font.
    UseBodyFont(canvas);
}

void TFenetreMDI::DrawTitle(TCanvas& canvas, int x, int& y, const QString& title) {
    // Nothing is drawn on screen and no room is taken there, nor when the title option is off.
    if (!services_.settings.GetOption(titleOption) || PaintingOnScreenFlag)
        return;
    UseTitleFont(canvas);
    if (y != -1) {
        CanvasTextOut(canvas, x, y, title);
        TitleLineWidth = CanvasTextWidth(canvas, title) + x + Margin();
    }
    UseBodyFont(canvas);
    // When measuring (y = -1), only y advances, so a line height of 20 makes the header 40 high.
    y += 2 * lineHeight_;
}

void TFenetreMDI::DrawCopyright(TCanvas& canvas, int, int& y) {
    if (!services_.settings.GetOption(copyrightOption) || PaintingOnScreenFlag)
        return;
    UseCopyrightFont(canvas);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    if (y != -1) {
        const QString copyright = TLanguage::AnsiToWide(
            services_.application ? services_.application->FullTitle() : std::string());
        CanvasTextOut(canvas, Margin(), y, copyright);
        const int width = CanvasTextWidth(canvas, copyright) + 2 * Margin();
        TitleLineWidth = std::max(TitleLineWidth, width);
    }
    UseBodyFont(canvas);
    y += lineHeight_;
}

int TFenetreMDI::PrintedWidth() const {
    return std::max(printedWidth_, TitleLineWidth);
}

int TFenetreMDI::Scaled(int pixels) const {
    // Truncated toward zero, so a print scale of 4.2 gives a margin of 42.
    return static_cast<int>(pixels * PrintScale());
}

int TFenetreMDI::Margin() const {
    return Scaled(marginUnit);
}

// The width left in the MDI viewport right of the frame's left edge, less the frame borders and
// one scroll bar. Without an MDI area, the primary screen's available width is used, or 1024 when
// there is no screen.
int TFenetreMDI::PageRoomWidth() const {
    const auto* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
    if (!frame || !frame->mdiArea()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry().width() : 1024;
    }
    const int borders = frame->width() - frame->contentsRect().width();
    const int left = frame->isMaximized() ? 0 : frame->x();
    return frame->mdiArea()->viewport()->width() - left - borders -
           style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void TFenetreMDI::BeginPage(TCanvas& canvas, int& x, int& y) {
    canvas.SetCharset(services_.language.IsUnicode() ? canvastext::UnicodeCharset
                                                     : canvastext::DefaultCharset);
    if (LayoutPendingFlag && PaintingOnScreenFlag) {
        contentWidth_ = 0;
        contentHeight_ = 0;
    }
    if (Printing) {
        printedWidth_ = 0;
        TitleLineWidth = 0;
    }
    // Both coordinates are reset to -1 before each measurement because the header writes x and y
    // back.
    int measureX = -1;
    int measureY = -1;
    const int header = DrawPageHeader(canvas, measureX, measureY);
    measureX = -1;
    measureY = -1;
    const int footer = DrawPageFooter(canvas, measureX, measureY);
    HeaderFooterHeight = header + footer;
    // The body ends above the footer with two lines to spare, so a device 3300 high with a 20-high
    // footer and 20-high lines ends it at 3240; on screen it is 0.
    pageBottom_ = printer_ && Printing ? canvas.DeviceHeight() - footer - 2 * lineHeight_ : 0;
    DrawPageHeader(canvas, x, y);
    if (!printer_ || !Printing)
        return;
    // A fresh record of this sheet's body: DrawPageFooter widens its end, and NewPrintPage marks
    // the sheet as paged by the window itself.
    printedBody_ = {y, pageBottom_, y, false};
    if (slice_.height > 0) {
        // The body's part for this sheet, moved up under the header; the
        // footer lifts the clip again. The first part shows, as a page on
        // one sheet does, what the window draws above the body's top.
        QPainter& painter = canvas.Painter();
        // This save is paired with the restore in DrawPageFooter.
        painter.save();
        // Later parts are clipped from the header's bottom, while the first part is clipped from 0
        // so that what is above the body stays visible.
        const int top = slice_.shift > 0 ? y : 0;
        painter.setClipRect(QRect(0, top, canvas.DeviceWidth(), y + slice_.height - top),
                            Qt::IntersectClip);
        painter.translate(0, -slice_.shift);
    }
    // One marks record per printed sheet; the canvas records into the newest until DrawPageFooter
    // detaches it.
    printedSheets_.emplace_back();
    canvas.SetMarks(&printedSheets_.back());
}

void TFenetreMDI::SetPrinter(QPagedPaintDevice* printer) {
    printer_ = printer;
    // Passing null ends printing but keeps the sheets' records.
    if (printer)
        printedSheets_.clear();
}

int TFenetreMDI::DrawPageHeader(TCanvas& canvas, int& x, int& y) {
    const bool measuring = y == -1;
    int top = 0;
    {
        // The canvas state is restored when this scope ends, so the header's alignment and pen
        // changes do not leak into the body.
        TCanvas::State kept(canvas);
        UseBodyFont(canvas);
        x = Margin();
        y = measuring ? -1 : lineHeight_;
        top = y;
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
        canvas.SetPen(Qt::black);
        DrawTitle(canvas, x, y, Titre_Fenetre());
    }
    // The canvas is left in the body font, ready for the page.
    UseBodyFont(canvas);
    // The header's height, which is 0 when the title is not drawn.
    return y - top;
}

int TFenetreMDI::DrawPageFooter(TCanvas& canvas, int& x, int& y) {
    // On screen the footer takes no room.
    if (!printer_ || !Printing)
        return 0;
    const bool measuring = y == -1;
    if (!measuring) {
        canvas.SetMarks(nullptr);
        printedBody_.end = std::max(printedBody_.end, y);
        // Slice clipping is undone only when BeginPage set it up, which keeps save and restore
        // paired.
        if (slice_.height > 0)
            canvas.Painter().restore();
    }
    TCanvas::State kept(canvas);
    if (!measuring)
        y = pageBottom_ + lineHeight_;
    const int top = y;
    DrawCopyright(canvas, x, y);
    if (x != -1 && !measuring) {
        const int line = y - lineHeight_ - static_cast<int>(3 * PrintScale());
        canvas.SetPen(Qt::black);
        canvas.MoveTo(Margin(), line);
        canvas.LineTo(canvas.DeviceWidth() - Margin(), line);
    }
    return y - top;
}

void TFenetreMDI::NewPrintPage(TCanvas& canvas, int& x, int& y) {
    if (!printer_ || !Printing)
        return;
    // The footer is drawn with copies so that the caller's x and y are set only by the new sheet's
    // header.
    int footerX = x;
    int footerY = y;
    DrawPageFooter(canvas, footerX, footerY);
    printedBody_.pagedItself = true;
    // Cleared after the footer has restored the painter, so later footers on this run restore
    // nothing that was never saved.
    slice_ = {};
    printer_->newPage();
    DrawPageHeader(canvas, x, y);
    printedSheets_.emplace_back();
    canvas.SetMarks(&printedSheets_.back());
}

void TFenetreMDI::TextOutAngle(TCanvas& canvas, int x, int y, int tenthsOfDegree, bool bold,
                               bool italic, bool underline, bool strikeOut, const QString& text) {
    const QFont kept = canvas.Font();
    canvas.SetFontStyle(bold, italic, underline, strikeOut);
    // The angle is in tenths of a degree, so 900 turns the text a quarter turn; the font is
    // restored afterwards.
    canvas.TextOutAngle(x, y, tenthsOfDegree, CanvasTextAsDrawn(canvas, text));
    canvas.SetFont(kept);
}

void TFenetreMDI::DrawGradient(TCanvas& canvas, const QColor& start, const QColor& end,
                               const QRect& rectangle, int bands, bool horizontal) {
    if (bands < 1)
        return;
    const int length = horizontal ? rectangle.width() : rectangle.height();
    const auto blend = [bands](int from, int to, int band) {
        // With one band the start colour is used alone, which avoids dividing by zero; otherwise
        // the first band has the start colour and the last the end colour, so red 0 to 200 over
        // three bands gives 0, 100 and 200.
        return bands == 1 ? from : from + platform::MulDiv(band, to - from, bands - 1);
    };
    TCanvas::State kept(canvas);
    for (int band = 0; band < bands; ++band) {
        // Band edges are computed from the whole length, so the bands cover it with no gap; a
        // length of 90 in three bands gives edges at 0, 30, 60 and 90.
        const int from = platform::MulDiv(band, length, bands);
        const int to = platform::MulDiv(band + 1, length, bands);
        const QRect part =
            horizontal
                ? QRect(rectangle.left() + from, rectangle.top(), to - from, rectangle.height())
                : QRect(rectangle.left(), rectangle.top() + from, rectangle.width(), to - from);
        canvas.SetBrush(QColor(blend(start.red(), end.red(), band),
                               blend(start.green(), end.green(), band),
                               blend(start.blue(), end.blue(), band)));
        canvas.FillRect(part);
    }
}

void TFenetreMDI::DrawGraphic(TCanvas& canvas, int x, int y, const QImage& graphic) {
    canvas.Draw(x, y, graphic);
}
