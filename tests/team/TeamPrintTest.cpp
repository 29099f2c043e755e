#include "TableWindowFixture.h"
#include "TestPaths.h"
#include "WindowFixture.h"
#include "windows/framework/PagePrint.h"
#include "windows/team/StatistiquesEquipe.h"

#include <QPageLayout>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <string>

namespace tabletest {
namespace {

constexpr int renderResolution = 96;

// Every pixel darker than the paper's white.
bool Ink(QRgb pixel) {
    return qGray(pixel) < 200;
}

using TeamPrintTest = TableWindowTest;

// Barcelona's general page of the sample season in German: its rows of
// squares, one per goal, run far wider than a sheet at the screen's scale.
// Printed on A4 with margins, everything lies within the printable area,
// and the page still spans most of its width.
TEST_F(TeamPrintTest, TheGeneralPageFitsThePrintableWidth) {
    frameworktest::selectLanguage(*environment_->language, "brezolde");
    auto league = OpenFile(testsupport::programDir() + "/sample/es-2025-26.chp");
    ASSERT_TRUE(league);
    int barcelona = 0;
    for (int team = 1; team <= league->GetNumberTeams(); ++team) {
        std::string name;
        league->GetTeamName(std::uint8_t(team), name);
        if (name.find("Barcelona") != std::string::npos)
            barcelona = team;
    }
    ASSERT_GT(barcelona, 0);
    auto& window = static_cast<TStatistiquesEquipe&>(
        MakeWindow(CreateTeamStatisticsWindow, *league, {1, 1, 0, 1, 1, barcelona}));
    ASSERT_TRUE(window.windowTitle().contains(QStringLiteral("Barcelona")));

    const QString pdf = out_.filePath(QStringLiteral("general.pdf"));
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    for (const int resolution : {300, 1200}) {
        {
            QPdfWriter printer(pdf);
            printer.setResolution(resolution);
            printer.setPageLayout(layout);
            ASSERT_TRUE(PrintPage(window, printer));
        }
        const QImage sheet = RenderPdf(pdf, renderResolution);
        ASSERT_FALSE(sheet.isNull());
        const QRect printable = layout.paintRectPixels(renderResolution);
        const QRect ink = BoxOf(sheet, Ink);
        // A pixel of anti-aliasing may spill over the edge.
        EXPECT_TRUE(printable.adjusted(-1, -1, 1, 1).contains(ink))
            << resolution << ": ink from " << ink.left() << " to " << ink.right()
            << ", printable from " << printable.left() << " to " << printable.right();
        EXPECT_GT(ink.width(), printable.width() * 3 / 4) << resolution;
    }
}

} // namespace
} // namespace tabletest
