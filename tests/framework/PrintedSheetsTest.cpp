#include "SampleWindows.h"
#include "WindowFixture.h"
#include "windows/framework/FormMDITmpl.h"
#include "windows/framework/PagePrint.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mark = platform::TCanvas::Mark;

// The paper the program prints on, with the margins of its page set-up.
struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
};
constexpr Paper papers[] = {
    {"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
    {"A5 portrait", QPageSize::A5, QPageLayout::Portrait},
    {"A5 landscape", QPageSize::A5, QPageLayout::Landscape},
};

// A fraction of a printer pixel that rounding may move an edge by.
constexpr double rounding = 0.5;

bool Whole(const Mark& mark) {
    return mark.shown.top() <= mark.drawn.top() + rounding &&
           mark.drawn.bottom() <= mark.shown.bottom() + rounding;
}

bool Hidden(const Mark& mark) {
    return mark.drawn.bottom() <= mark.shown.top() + rounding ||
           mark.drawn.top() >= mark.shown.bottom() - rounding;
}

std::string Describe(const Mark& mark, std::size_t sheet) {
    return std::string(mark.text ? "text" : "bar or picture") + " from " +
           std::to_string(int(mark.drawn.top())) + " to " +
           std::to_string(int(mark.drawn.bottom())) + " on sheet " + std::to_string(sheet + 1) +
           " showing " + std::to_string(int(mark.shown.top())) + " to " +
           std::to_string(int(mark.shown.bottom()));
}

// What the last print of the window cut or lost: a text, bar or picture of
// the page body that a sheet shows only in part, or that no sheet shows
// whole. A window that leaves the breaks to the print draws its whole body
// on every sheet, each sheet showing its own part of it.
std::vector<std::string> CutOrLost(const TFenetreMDI& window) {
    std::vector<std::string> faults;
    const std::vector<TFenetreMDI::SheetMarks>& sheets = window.PrintedSheets();
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet)
        for (const Mark& mark : sheets[sheet])
            if (!Whole(mark) && !Hidden(mark))
                faults.push_back("cut: " + Describe(mark, sheet));
    const bool sliced = sheets.size() > 1 && !window.LastPrintedBody().pagedItself;
    if (!sliced) {
        for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet)
            for (const Mark& mark : sheets[sheet])
                if (Hidden(mark))
                    faults.push_back("lost: " + Describe(mark, sheet));
        return faults;
    }
    for (const TFenetreMDI::SheetMarks& marks : sheets)
        if (marks.size() != sheets.front().size())
            return {"the sheets drew different bodies"};
    for (std::size_t n = 0; n < sheets.front().size(); ++n) {
        bool shown = false;
        for (const TFenetreMDI::SheetMarks& marks : sheets)
            shown = shown || Whole(marks[n]);
        if (!shown)
            faults.push_back("lost: " + Describe(sheets.front()[n], 0));
    }
    return faults;
}

class PrintedSheets : public frameworktest::SampleWindows {
protected:
    // The window printed as the print command prints it without a printer:
    // a PDF at the printer's high resolution, on the paper with margins of
    // a centimetre. The number of sheets.
    std::size_t Print(TFenetreMDI& window, const Paper& paper) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter printer(&pdf);
        printer.setResolution(1200);
        printer.setPageLayout(QPageLayout(QPageSize(paper.size), paper.orientation,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        EXPECT_TRUE(PrintPage(window, printer)) << paper.name;
        return window.PrintedSheets().size();
    }
};

// Every window of the menus and every other kind, on the season played out
// in German, printed on A4 and A5 both ways: no line of text, bar or
// picture is split between two sheets or lost under the footer.
TEST_F(PrintedSheets, EveryWindowPrintsWholeLinesOnEverySheet) {
    frameworktest::selectLanguage(*environment_->language, "brezolde");
    OpenLeague("es-2025-26.chp");
    std::size_t windows = 0;
    std::size_t sliced = 0;
    for (const frameworktest::WindowItem& item : frameworktest::everyWindowItem()) {
        if (item.parameters.front() == 38) // the updated leagues print nothing
            continue;
        TFormMDITmpl* window = Open(item);
        ASSERT_NE(window, nullptr) << item.origin;
        ++windows;
        for (const Paper& paper : papers) {
            const std::size_t sheets = Print(*window, paper);
            sliced += sheets > 1 && !window->LastPrintedBody().pagedItself ? 1 : 0;
            for (const std::string& fault : CutOrLost(*window))
                ADD_FAILURE() << item.origin << " (kind " << item.parameters.front() << ") on "
                              << paper.name << ", " << sheets << " sheets: " << fault;
        }
        delete window->parentWidget();
    }
    EXPECT_GT(windows, 50u);
    // Pages that break no sheet of their own and are longer than a sheet
    // were among them.
    EXPECT_GT(sliced, 0u);
}

// The forecast of the next matchday in German on A5 landscape, its lines
// half a line apart: each "Sieg", "Unentschieden" and "Niederlage" with its
// bar and percentage whole on one sheet of the three.
TEST_F(PrintedSheets, TheForecastOnA5LandscapeKeepsEveryBarWhole) {
    frameworktest::selectLanguage(*environment_->language, "brezolde");
    OpenLeague("es-2026-27.chp");
    TFormMDITmpl* window = Open(32, {3, 0, 0});
    ASSERT_NE(window, nullptr);
    const std::size_t sheets = Print(*window, papers[3]);
    EXPECT_GT(sheets, 1u);
    for (const std::string& fault : CutOrLost(*window))
        ADD_FAILURE() << sheets << " sheets: " << fault;
}

} // namespace
