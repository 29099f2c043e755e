#include "PagePrint.h"

#include "Canvas.h"
#include "FenetreMDI.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// The parts of the page body printed one a sheet: `count` parts of `height`
// from the body's top; a height of 0 prints the body as the window draws it.
struct Slices {
    int count = 1;
    int height = 0;
};

// The page drawn on the printer, every coordinate multiplied by the scale,
// each slice of its body on a sheet of its own.
bool Draw(TFenetreMDI& window, QPagedPaintDevice& printer, double scale, Slices slices = {}) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.scale(scale, scale);
    window.SetPrinter(&printer);
    for (int sheet = 0; sheet < slices.count; ++sheet) {
        if (sheet > 0)
            printer.newPage();
        window.SetPrintedSlice(sheet * slices.height, slices.height);
        platform::TCanvas canvas(painter);
        window.PrintCanvas(canvas);
    }
    window.SetPrintedSlice(0, 0);
    window.SetPrinter(nullptr);
    return painter.end();
}

// The page drawn at the scale on a sheet like the printer's (texts are
// measured with the printer's fonts and long lists wrap at its width): a PDF
// of its layout and resolution, written into memory and thrown away.
bool Measure(TFenetreMDI& window, const QPagedPaintDevice& printer, double scale) {
    QBuffer discarded;
    discarded.open(QIODevice::WriteOnly);
    QPdfWriter sheet(&discarded);
    sheet.setResolution(printer.logicalDpiX());
    sheet.setPageLayout(printer.pageLayout());
    return Draw(window, sheet, scale);
}

// The scale that brings the page within the printable width: 1 when it fits.
double FitToWidth(TFenetreMDI& window, const QPagedPaintDevice& printer) {
    if (!Measure(window, printer, 1.0))
        return 1.0;
    const int width = window.PrintedWidth();
    return width > printer.width() ? double(printer.width()) / width : 1.0;
}

// A window that does not break its pages and drew past the footer's room on
// its last measure goes on over as many sheets as it needs, each of whole
// lines: no line is lost under the footer.
Slices SlicesOfBody(const TFenetreMDI& window) {
    const TFenetreMDI::PrintedBody& body = window.LastPrintedBody();
    const int line = std::max(1, window.LineHeight());
    const int height = (body.bottom - body.top) / line * line;
    if (body.pagedItself || body.end <= body.bottom || height <= 0)
        return {};
    return {(body.end - body.top + height - 1) / height, height};
}

} // namespace

bool PrintPage(TFenetreMDI& window, QPagedPaintDevice& printer) {
    window.Printing = true;
    window.SetPrintScale(double(printer.logicalDpiX()) / window.logicalDpiX());
    const double scale = FitToWidth(window, printer);
    if (scale != 1.0)
        Measure(window, printer, scale);
    const bool printed = Draw(window, printer, scale, SlicesOfBody(window));
    window.Printing = false;
    window.SetPrintScale(1.0);
    return printed;
}
