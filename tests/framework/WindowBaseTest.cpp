/*
 * Tests of the MDI window base, run on an example window built from the fixture's services: title
 * and place suffixes, the graph items of the popup menu and their checks, the background picture
 * item, content measuring, gradient bands, fitting a framed window to its page, repainting after
 * Relayout, language changes, team blazons and the on-screen page layout. Window creates a
 * free-standing window that the test owns, and Framed puts a released window into the MDI area of
 * a shown main window, whose frame then owns it. Tests that need other settings or another
 * language set them before creating the window.
 */
#include "ExampleWindow.h"
#include "WindowFixture.h"

#include "Canvas.h"
#include "menus/HMIPopupMenu.h"
#include "NonRegularFiles.h"
#include "StartedBlazons.h"
#include "windows/framework/CanvasText.h"
#include "windows/leaguedialogs/PaintBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImageReader>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

class WindowBase : public frameworktest::WindowFixture {
protected:
    // The single parameter is the repeat count; CreateExampleWindow hands back a base pointer,
    // cast so the test can reach the example window's own members.
    std::unique_ptr<TExampleWindow> Window(int repeats = 1) {
        TParam parameters;
        parameters.count = 1;
        parameters.values[0] = repeats;
        return std::unique_ptr<TExampleWindow>(
            static_cast<TExampleWindow*>(CreateExampleWindow(Services(), parameters)));
    }
    // A window in the MDI area of a shown main window, as the program holds it.
    static QMdiSubWindow* Framed(QMainWindow& main, TExampleWindow* window) {
        // setCentralWidget gives the area to the main window, and addSubWindow returns the frame
        // that parents the window, so deleting the frame also deletes the window.
        auto* area = new QMdiArea;
        main.setCentralWidget(area);
        main.resize(900, 700);
        main.show();
        return area->addSubWindow(window);
    }
};

// The example league opens on matchday 1 with a postponed game, so its suffix names that matchday.
TEST_F(WindowBase, TheMatchdayPartOfTheTitleFollowsTheFinalRankingAndTheLastMatchdaysView) {
    auto window = Window();
    const QString league = QStringLiteral(" - 2004/05 - France - Ligue 1");
    // Matchday 1 played with a game left without a score.
    EXPECT_EQ(window->TitleSuffix(), " on the 1st matchday" + league);
    // With no postponed game and the last calendar day shown, the window is the final ranking.
    window->HasPostponedGames = false;
    window->ShownDay = window->CalendarDays;
    EXPECT_EQ(window->TitleSuffix(), league) << "the final ranking names no matchday";
    window->LastMatchesView = true;
    EXPECT_EQ(window->TitleSuffix(), " of the last matchdays (1st)" + league);
    // Neither a set filter of 1 nor a reset to 0 adds a place suffix here.
    window->SetPlaceFilter(1);
    EXPECT_EQ(window->PlaceFilterSuffix(), QString());
    window->PlaceFilter = 0;
    EXPECT_EQ(window->PlaceFilterSuffix(), QString()) << "before a venue is set";
}

TEST_F(WindowBase, TheOrdinalOfTheMatchdayTakesTheGenderOfTheWordMatchday) {
    SelectLanguage("brezolfr");
    auto window = Window();
    const TLanguage& french = *environment_->language;
    // Checks first that the word for matchday is feminine in French; the last check proves the two
    // ordinal forms differ, so a masculine ordinal would fail the test.
    ASSERT_TRUE(french.IsFeminine(french.GetStringAnsi(4000)));
    EXPECT_TRUE(window->TitleSuffix().contains(french.OrdinalNumber(1, true)))
        << window->TitleSuffix().toStdString();
    EXPECT_NE(french.OrdinalNumber(1, true), french.OrdinalNumber(1, false));
}

TEST_F(WindowBase, GraphItemsKeepTheGraphOptionsAndTheirChecks) {
    auto window = Window();
    // Without a picture item the picture background 2 cannot stay, and AddGraphItems moves it to
    // the gradient, 3.
    window->GraphBackground = 2;
    window->AddGraphItems(false);
    EXPECT_EQ(window->GraphBackground, 3) << "no picture: a gradient";
    THMIPopupMenu& popup = *window->PopupMenu();
    EXPECT_EQ(popup.FindItem(TFenetreMDI::GraphPictureItem), nullptr);
    ASSERT_NE(popup.FindItem(TFenetreMDI::GraphSeparatorItem), nullptr)
        << "the venue items came first";
    window->UpdateGraphItems();
    EXPECT_TRUE(popup.IsChecked(TFenetreMDI::GraphValueItem));
    EXPECT_TRUE(popup.IsChecked(TFenetreMDI::GraphHistogramItem));
    EXPECT_TRUE(popup.IsChecked(TFenetreMDI::GraphGradientItem));

    // Choosing the line style sets GraphStyle to 1 and moves the check off the histogram, as in a
    // radio group.
    popup.FindItem(TFenetreMDI::GraphLineItem)->menuItem->trigger();
    EXPECT_EQ(window->GraphStyle, 1);
    EXPECT_TRUE(popup.IsChecked(TFenetreMDI::GraphLineItem));
    EXPECT_FALSE(popup.IsChecked(TFenetreMDI::GraphHistogramItem));
    // The gradient was checked, so choosing it again turns the background off (1) rather than
    // keeping it.
    popup.FindItem(TFenetreMDI::GraphGradientItem)->menuItem->trigger();
    EXPECT_EQ(window->GraphBackground, 1) << "the checked gradient turns the background off";
    EXPECT_FALSE(popup.IsChecked(TFenetreMDI::GraphGradientItem));
    // Hiding the values changes the page's extent, so a new layout is left pending.
    popup.FindItem(TFenetreMDI::GraphValueItem)->menuItem->trigger();
    EXPECT_FALSE(window->GraphValues);
    EXPECT_TRUE(window->LayoutPending());

    // Disabling hides the graph submenu together with its separator.
    window->EnableGraphItems(false);
    EXPECT_FALSE(popup.IsVisible(TFenetreMDI::GraphMenuItem));
    EXPECT_FALSE(popup.IsVisible(TFenetreMDI::GraphSeparatorItem));
}

TEST_F(WindowBase, TheBackgroundPictureItemIsOfferedWithThePictureTheProgramComesWith) {
    // Slot 1's default picture must exist and be readable for the item to be enabled.
    const QString picture = environment_->settings->GetChartFileName(1);
    ASSERT_FALSE(picture.isEmpty()) << "the settings' default picture is in the program folder";
    EXPECT_TRUE(QImageReader(picture).canRead());
    auto window = Window();
    window->AddGraphItems(true);
    EXPECT_TRUE(window->PopupMenu()->IsEnabled(TFenetreMDI::GraphPictureItem));
}

TEST_F(WindowBase, TheBackgroundPictureItemIsAddedDisabledAndTogglesThePicture) {
    // An empty picture name still adds the item, only disabled.
    environment_->settings->SetChartFileName(1, QString());
    auto window = Window();
    window->AddGraphItems(true);
    THMIPopupMenu& popup = *window->PopupMenu();
    ASSERT_NE(popup.FindItem(TFenetreMDI::GraphPictureItem), nullptr);
    EXPECT_FALSE(popup.IsEnabled(TFenetreMDI::GraphPictureItem));
    // The click toggles between the picture (2) and no background (1), whatever the item's enabled
    // state.
    window->GraphBackgroundClick(TFenetreMDI::GraphPictureItem);
    EXPECT_EQ(window->GraphBackground, 2);
    window->GraphBackgroundClick(TFenetreMDI::GraphPictureItem);
    EXPECT_EQ(window->GraphBackground, 1);
}

// A background picture that is a device or a FIFO is not offered, and is
// neither read nor waited on while the menu is built.
TEST_F(WindowBase, TheBackgroundPictureItemIsNotOfferedForAFileThatIsNotRegular) {
    // A new window for each path, so its menu is built after the picture name has just been set.
    const auto offered = [&](const QString& path) {
        environment_->settings->SetChartFileName(1, path);
        auto window = Window();
        window->AddGraphItems(true);
        return window->PopupMenu()->IsEnabled(TFenetreMDI::GraphPictureItem);
    };
    testsupport::expectEachRefusesNonRegularFiles({{"background.bmp", offered}});
}

TEST_F(WindowBase, ContentIsMeasuredOnlyByAPendingScreenPaint) {
    auto window = Window();
    // Extents are taken only when a layout is pending and the paint is on screen; the width adds
    // the left margin, giving 100 + Margin().
    window->LayoutPendingFlag = true;
    window->PaintingOnScreenFlag = true;
    window->ExtendContent(100, 50);
    EXPECT_EQ(window->ContentWidth(), 100 + window->Margin());
    EXPECT_EQ(window->ContentHeight(), 50);
    window->ExtendContent(0, 40);
    EXPECT_EQ(window->ContentHeight(), 50) << "extents only grow";
    // Printer and picture paints are not on the screen.
    window->PaintingOnScreenFlag = false;
    // Not on screen: the 500 x 500 extent is ignored, as it is after the layout is no longer
    // pending.
    window->ExtendContent(500, 500);
    window->PaintingOnScreenFlag = true;
    window->LayoutPendingFlag = false;
    window->ExtendContent(500, 500);
    EXPECT_EQ(window->ContentHeight(), 50);
}

TEST_F(WindowBase, AGradientOfOneBandIsTheStartColourAndBandsMeetWithoutGaps) {
    QImage image(30, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas(painter);
    // One band fills the whole rectangle with the start colour, so pixel (9, 9) stays black.
    TFenetreMDI::DrawGradient(canvas, QColor(0, 0, 0), QColor(200, 100, 0), QRect(0, 0, 10, 10), 1,
                              true);
    // Three bands go from start to end in halves: black, (100, 50, 0), (200, 100, 0). Over 20
    // pixels the edges are 20 * 1 / 3 = 6.67, rounded to 7, and 20 * 2 / 3 = 13.33, rounded to 13,
    // i.e. absolute x 17 and 23.
    TFenetreMDI::DrawGradient(canvas, QColor(0, 0, 0), QColor(200, 100, 0), QRect(10, 0, 20, 10), 3,
                              true);
    TFenetreMDI::DrawGradient(canvas, QColor(0, 0, 0), QColor(200, 100, 0), QRect(0, 0, 5, 5), 0,
                              true);
    painter.end();
    EXPECT_EQ(image.pixel(9, 9), qRgb(0, 0, 0));
    // Three bands over 20 pixels: 0-6, 7-12, 13-19 (MulDiv edges 7 and 13).
    EXPECT_EQ(image.pixel(16, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(17, 5), qRgb(100, 50, 0));
    EXPECT_EQ(image.pixel(22, 5), qRgb(100, 50, 0));
    EXPECT_EQ(image.pixel(23, 5), qRgb(200, 100, 0));
    EXPECT_EQ(image.pixel(29, 0), qRgb(200, 100, 0));
}

TEST_F(WindowBase, AMeasuredWindowFitsItsPageUnlessMaximized) {
    QMainWindow main;
    // Released because the frame takes ownership; the frame is deleted at the end.
    TExampleWindow* window = Window().release();
    QMdiSubWindow* frame = Framed(main, window);
    frame->resize(600, 500);
    window->show();
    // Painting measures the content and shrinks the 600 x 500 frame to the page height, while the
    // paint surface keeps at least the content height.
    window->ZonePaintPaint();
    const QSize fitted = frame->size();
    EXPECT_LT(fitted.height(), 500);
    EXPECT_GE(window->ZonePaint().height(), window->ContentHeight());

    // Maximized, the frame keeps its size through a relayout and a paint, and the paint settles
    // the pending layout.
    frame->showMaximized();
    const QSize maximized = frame->size();
    window->Relayout();
    window->ZonePaintPaint();
    EXPECT_EQ(frame->size(), maximized);
    EXPECT_FALSE(window->LayoutPending());
    delete frame;
}

// A popup choice ends with Relayout: the page surface, a child of the
// window, must be painted again, not only the window behind it.
TEST_F(WindowBase, RelayoutRepaintsThePageSurface) {
    // Counts paint events on the page surface and returns false, so they are still delivered and
    // painted.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    QMainWindow main;
    TExampleWindow* window = Window().release();
    QMdiSubWindow* frame = Framed(main, window);
    window->ZonePaint().installEventFilter(&counter);
    window->show();
    // Several rounds let the show, layout and paint events queued one after another be handled.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    ASSERT_GE(counter.paints, 1);
    ASSERT_FALSE(window->LayoutPending());
    counter.paints = 0;
    window->Relayout();
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    EXPECT_FALSE(window->LayoutPending());
    delete frame;
}

TEST_F(WindowBase, ALanguageChangeTranslatesTheCountryAndThePopup) {
    auto window = Window();
    // Cleared so the check below shows ApplyLanguageToWindow itself set it.
    window->LanguageApplied = false;
    SelectLanguage("brezolfr");
    window->ApplyLanguageToWindow();
    window->RefreshCaption();
    EXPECT_TRUE(window->LanguageApplied);
    EXPECT_EQ(window->TranslatedCountry, QStringLiteral("France"));
    // The place item's text must equal the new language's string 8101, so the popup was rebuilt or
    // renamed.
    EXPECT_EQ(window->PopupMenu()->FindItem(TFenetreMDI::PlaceHomeItem)->menuItem->text(),
              environment_->language->GetString(8101));
    // A second switch, to Greek, must replace the French country name too.
    SelectLanguage("brezolgr");
    window->ApplyLanguageToWindow();
    EXPECT_EQ(window->TranslatedCountry, QString::fromUtf8("\u0393\u03b1\u03bb\u03bb\u03af\u03b1"));
}

TEST_F(WindowBase, AGreekTitleIsMeasuredAsThePageDrawsIt) {
    SelectLanguage("brezolgr");
    auto window = Window();
    window->RefreshCaption();
    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter painter(&surface);
    TCanvas canvas(painter);
    // The Unicode charset and the title font are those the page draws the title with, so the
    // stored TitleWidth must equal this measure.
    canvas.SetCharset(canvastext::UnicodeCharset);
    window->UseTitleFont(canvas);
    ASSERT_TRUE(window->windowTitle().contains(QChar(0x0393)));
    EXPECT_EQ(window->TitleWidth, CanvasTextWidth(canvas, window->windowTitle()));
}

} // namespace

namespace {

TEST_F(WindowBase, TeamBlazonsComeFromTheLeaguesBlazonFileAndFitTheirBox) {
    auto without = Window();
    // A window without a blazon service loads nothing, and no bitmap is given for any team.
    without->LoadTeamBlazons(false);
    EXPECT_FALSE(without->HasBlazons(false));
    QImage none;
    EXPECT_FALSE(without->TeamBlazonBitmap(2, Qt::white, none, 16, 16));

    const leaguedialogstest::StartedBlazons blazons;
    ASSERT_TRUE(blazons.IsValid());
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString bitmap = QString::fromStdString(file_) + QStringLiteral(".bmp");
    ASSERT_TRUE(picture.save(bitmap, "BMP"));
    // Only team 2 gets a picture, a blue 40 x 20 bitmap.
    blazons.Give(file_, 2, bitmap);

    TWindowServices services = Services();
    services.blazons = &blazons;
    TParam parameters;
    std::unique_ptr<TFormMDITmpl> window(CreateExampleWindow(services, parameters));
    window->LoadTeamBlazons(false);
    ASSERT_TRUE(window->HasBlazons(false));
    QImage fitted;
    EXPECT_FALSE(window->TeamBlazonBitmap(1, Qt::white, fitted, 16, 16)) << "team 1 has none";
    // Scaled by 16 / 40 = 0.4 to 16 x 8 and centred in 16 x 16, it covers rows 4 to 11, so row 8
    // is blue and row 1 white.
    ASSERT_TRUE(window->TeamBlazonBitmap(2, Qt::white, fitted, 16, 16));
    EXPECT_EQ(fitted.size(), QSize(16, 16));
    // 40 x 20 fitted into 16 x 16: 16 x 8, centred on white.
    EXPECT_EQ(fitted.pixel(8, 8), qRgb(0, 0, 255));
    EXPECT_EQ(fitted.pixel(8, 1), qRgb(255, 255, 255));
    // Printed, the blazon keeps its screen size times the print scale.
    window->Printing = true;
    // At print scale 4 the 40 x 20 picture becomes 160 x 80, centred in 200 x 200: columns 20 to
    // 179 and rows 60 to 139, checked at both blue edges and just outside them.
    window->SetPrintScale(4.0);
    ASSERT_TRUE(window->TeamBlazonBitmap(2, Qt::white, fitted, 200, 200));
    window->Printing = false;
    window->SetPrintScale(1.0);
    EXPECT_EQ(fitted.pixel(20, 100), qRgb(0, 0, 255));
    EXPECT_EQ(fitted.pixel(179, 61), qRgb(0, 0, 255));
    EXPECT_EQ(fitted.pixel(19, 100), qRgb(255, 255, 255));
    EXPECT_EQ(fitted.pixel(100, 59), qRgb(255, 255, 255));

    // The small blazons are loaded as well; team 2's is no wider than 16, and team 3, given none,
    // has none.
    window->LoadTeamBlazons(true);
    ASSERT_NE(window->TeamBlazon(2, true), nullptr);
    EXPECT_EQ(window->TeamBlazon(3, true), nullptr);
    EXPECT_LE(window->TeamBlazon(2, true)->width(), 16);
}

} // namespace

namespace {

TEST_F(WindowBase, OnScreenThePageHasNeitherTitleNorCopyrightAndStartsOneLineDown) {
    environment_->settings->SetOption(1, true);
    environment_->settings->SetOption(2, true);
    auto window = Window();
    window->resize(400, 300);
    window->show();
    window->ZonePaintPaint();
    const QImage screen = window->ZonePaint().grab().toImage();
    int top = screen.height();
    int left = screen.width();
    int bottom = -1;
    // Finds the bounding box of every non-white pixel, masking off alpha so only RGB is compared.
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if ((screen.pixel(x, y) & 0xffffff) != 0xffffff) {
                top = std::min(top, y);
                left = std::min(left, x);
                bottom = std::max(bottom, y);
            }
    const int line = window->LineHeight();
    // The first ink lies on the second line, one line height down.
    EXPECT_GE(top, line);
    EXPECT_LT(top, 2 * line);
    EXPECT_GE(left, window->Margin());
    EXPECT_LT(left, window->Margin() + window->SpaceWidth);
    EXPECT_LT(bottom, 5 * line) << "four teams and no copyright line";
    // The grabbed surface has exactly the measured content size.
    EXPECT_EQ(screen.size(), QSize(window->ContentWidth(), window->ContentHeight()));
}

} // namespace
