#include "PagePrint.h"

#include "Canvas.h"
#include "FenetreMDI.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The page drawn on the printer, every coordinate multiplied by the scale.
bool Draw(TFenetreMDI& window, QPagedPaintDevice& printer, double scale) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.scale(scale, scale);
    window.SetPrinter(&printer);
    {
        platform::TCanvas canvas(painter);
        window.PrintCanvas(canvas);
    }
    window.SetPrinter(nullptr);
    return painter.end();
}

// The scale that brings the page within the printable width: 1 when it fits.
// Texts are measured with the printer's fonts and long lists wrap at its
// width, so the page is measured on a sheet like the printer's: a PDF of its
// layout and resolution, written into memory and thrown away.
double FitToWidth(TFenetreMDI& window, const QPagedPaintDevice& printer) {
    QBuffer discarded;
    discarded.open(QIODevice::WriteOnly);
    QPdfWriter sheet(&discarded);
    sheet.setResolution(printer.logicalDpiX());
    sheet.setPageLayout(printer.pageLayout());
    if (!Draw(window, sheet, 1.0))
        return 1.0;
    const int width = window.PrintedWidth();
    return width > printer.width() ? double(printer.width()) / width : 1.0;
}

} // namespace

bool PrintPage(TFenetreMDI& window, QPagedPaintDevice& printer) {
    window.Printing = true;
    window.SetPrintScale(double(printer.logicalDpiX()) / window.logicalDpiX());
    const bool printed = Draw(window, printer, FitToWidth(window, printer));
    window.Printing = false;
    window.SetPrintScale(1.0);
    return printed;
}
