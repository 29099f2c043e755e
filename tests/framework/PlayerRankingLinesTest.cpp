#include "Canvas.h"
#include "SampleWindows.h"
#include "TextRecorder.h"
#include "windows/framework/FormMDITmpl.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PlayerRankingLines = frameworktest::SampleWindows;

// The player rankings of the full season (scorers, cards and passes per
// player, every page and venue), each opened where the factory puts it in
// a wide and a narrow workspace, each window cascaded from the ones before
// it, and laid out as the screen shows it: every
// text of every line painted ends within the page the window shows, and the
// page needs no scrolling across.
TEST_F(PlayerRankingLines, EveryLineEndsWithinTheWindow) {
    OpenLeague("es-2025-26.chp");
    struct Window {
        std::int32_t kind;
        int pages;
    };
    const Window windows[] = {{8, 5}, {12, 2}, {22, 1}};
    int lines = 0;
    for (const int width : {1200, 700}) {
        main_.resize(width, 900);
        for (const auto& [kind, pages] : windows)
            for (int page = 1; page <= pages; ++page)
                for (int venue = 1; venue <= 3; ++venue) {
                    const std::string which =
                        "kind " + std::to_string(kind) + ", page " + std::to_string(page) +
                        ", venue " + std::to_string(venue) + ", width " + std::to_string(width);
                    SCOPED_TRACE(which);
                    TFormMDITmpl* window = Open(kind, {page, venue});
                    ASSERT_NE(window, nullptr);
                    window->ZonePaintPaint();
                    QApplication::processEvents();
                    const auto* scroll = window->findChild<QScrollArea*>();
                    ASSERT_NE(scroll, nullptr);
                    const int shown = scroll->viewport()->width();
                    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());

                    testsupport::TextRecorder recorder;
                    {
                        QPainter painter(&recorder);
                        platform::TCanvas canvas(painter);
                        window->PrintCanvas(canvas);
                    }
                    for (const testsupport::TextRecorder::Text& text : recorder.Texts()) {
                        EXPECT_LE(text.right, shown) << text.text.toStdString();
                        ++lines;
                    }
                }
        // The next workspace opens them afresh.
        for (QMdiSubWindow* frame : area_->subWindowList())
            delete frame;
    }
    EXPECT_GT(lines, 1000);
}

} // namespace
