#include "PagePrint.h"

#include "Canvas.h"
#include "FenetreMDI.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The part of the page body one sheet shows: `height` from `shift` below the
// body's top; a height of 0 shows the body as the window draws it.
struct Slice {
    int shift = 0;
    int height = 0;
};
// One slice per sheet; none prints the page on the sheets the window asks.
using Slices = std::vector<Slice>;

// The page drawn on the printer, every coordinate multiplied by the scale,
// each slice of its body on a sheet of its own.
bool Draw(TFenetreMDI& window, QPagedPaintDevice& printer, double scale,
          const Slices& slices = {}) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.scale(scale, scale);
    window.SetPrinter(&printer);
    for (std::size_t sheet = 0; sheet < std::max<std::size_t>(1, slices.size()); ++sheet) {
        if (sheet > 0)
            printer.newPage();
        const Slice slice = slices.empty() ? Slice{} : slices[sheet];
        window.SetPrintedSlice(slice.shift, slice.height);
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

// The rows of the page body that one mark covers, in the window's pixels.
struct Band {
    int top = 0;
    int bottom = 0;
    bool text = false;
    auto operator<=>(const Band&) const = default;
};

std::vector<Band> BandsOf(const TFenetreMDI::SheetMarks& marks, double scale) {
    std::vector<Band> bands;
    bands.reserve(marks.size());
    for (const platform::TCanvas::Mark& mark : marks)
        bands.push_back(
            {qRound(mark.drawn.top() / scale), qRound(mark.drawn.bottom() / scale), mark.text});
    // A line of several texts or a bar of many bands counts once.
    std::sort(bands.begin(), bands.end());
    bands.erase(std::unique(bands.begin(), bands.end()), bands.end());
    return bands;
}

// Where the sheet that shows the body from `top` ends, at `limit` at most:
// the lowest place between two marks, or when every place cuts one, the
// lowest that cuts the fewest texts, then the fewest bars and pictures.
int SheetEnd(const std::vector<Band>& bands, int top, int limit) {
    std::vector<const Band*> near;
    std::vector<int> places{limit};
    for (const Band& band : bands) {
        if (band.bottom <= top || band.top >= limit)
            continue;
        near.push_back(&band);
        if (band.top > top)
            places.push_back(band.top);
        if (band.bottom < limit)
            places.push_back(band.bottom);
    }
    const auto cuts = [&near](int y) {
        std::pair<int, int> cut;
        for (const Band* band : near)
            if (band->top < y && y < band->bottom)
                ++(band->text ? cut.first : cut.second);
        return cut;
    };
    int end = limit;
    std::pair<int, int> fewest = cuts(limit);
    for (const int place : places)
        if (const std::pair<int, int> cut = cuts(place);
            cut < fewest || (cut == fewest && place > end)) {
            end = place;
            fewest = cut;
        }
    return end;
}

// A window that does not break its pages and drew past the footer's room on
// its last measure goes on over as many sheets as it needs, each ending
// between two lines: no line is cut in two, none is lost under the footer.
Slices SlicesOfBody(const TFenetreMDI& window, double scale) {
    const TFenetreMDI::PrintedBody& body = window.LastPrintedBody();
    const std::vector<TFenetreMDI::SheetMarks>& sheets = window.PrintedSheets();
    if (body.pagedItself || sheets.size() != 1 || body.bottom <= body.top)
        return {};
    const std::vector<Band> bands = BandsOf(sheets.front(), scale);
    int end = body.end;
    for (const Band& band : bands)
        end = std::max(end, band.bottom);
    if (end <= body.bottom)
        return {};
    Slices slices;
    const int room = body.bottom - body.top;
    for (int top = body.top; top < end;) {
        const int bottom = top + room >= end ? end : SheetEnd(bands, top, top + room);
        slices.push_back({top - body.top, bottom - top});
        top = bottom;
    }
    return slices;
}

} // namespace

bool PrintPage(TFenetreMDI& window, QPagedPaintDevice& printer) {
    window.Printing = true;
    window.SetPrintScale(double(printer.logicalDpiX()) / window.logicalDpiX());
    const double scale = FitToWidth(window, printer);
    if (scale != 1.0)
        Measure(window, printer, scale);
    const bool printed = Draw(window, printer, scale, SlicesOfBody(window, scale));
    window.Printing = false;
    window.SetPrintScale(1.0);
    return printed;
}
