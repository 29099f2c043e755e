#include "CommandsFixture.h"
#include "ExampleWindow.h"
#include "WindowFixture.h"

#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "GestPict.h"
#include "ProcessTempFolder.h"
#include "shell/output/SaveWindow.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "utilities/Printers.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/PagePicture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

constexpr int titleOption = 1;
constexpr int copyrightOption = 2;

// The example window drawn as a window that breaks no page of its own: its
// lines one under the other, whatever the sheet.
class TUnbrokenWindow : public TExampleWindow {
public:
    using TExampleWindow::TExampleWindow;

    void PrintCanvas(TCanvas& canvas) override {
        int x = 0;
        int y = 0;
        BeginPage(canvas, x, y);
        for (const QString& line : Lines()) {
            CanvasTextOut(canvas, x, y, line);
            y += LineHeight();
        }
        EndPage(canvas, x, y);
    }
};

// The example window open in an MDI area, with the main window's outputs.
class PrintAndPicture : public frameworktest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        TPrmSoftware& settings = *environment_->settings;
        settings.SetOption(titleOption, true);
        settings.SetOption(copyrightOption, true);
        main_.setCentralWidget(area_);
        main_.resize(800, 600);
        main_.show();
        output_ = std::make_unique<CSaveWindow>(&main_, *area_, settings, *environment_->language,
                                                nullptr);
    }
    void TearDown() override {
        output_.reset();
        delete window_;
        WindowFixture::TearDown();
    }
    TExampleWindow& Open(int repeats, bool breaksItsPages = true) {
        TParam parameters;
        parameters.count = 1;
        parameters.values[0] = repeats;
        if (breaksItsPages) {
            window_ = static_cast<TExampleWindow*>(CreateExampleWindow(Services(), parameters));
        } else {
            window_ = new TUnbrokenWindow(Services(), repeats);
            window_->LoadLeagueInfo();
            window_->FinishCreate();
        }
        area_->setActiveSubWindow(area_->addSubWindow(window_));
        window_->show();
        return *window_;
    }
    void Close() {
        delete window_;
        window_ = nullptr;
    }
    // The rightmost ink of the rows first to last (excluded); -1 for none.
    static int InkRight(const QImage& picture, int first, int last) {
        int right = -1;
        for (int y = std::max(0, first); y < std::min(last, picture.height()); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 255))
                    right = std::max(right, x);
        return right;
    }

    const bool gui_ = (testsupport::ensureGuiApplication(), true);
    QMainWindow main_;
    QMdiArea* area_ = new QMdiArea;
    TExampleWindow* window_ = nullptr;
    std::unique_ptr<CSaveWindow> output_;
};

// A page longer than a sheet goes on over the sheets it needs, each with the
// window's title first and the copyright footer last, every line printed once
// and none under the footer: from a window that breaks its pages itself, or
// from one that leaves it to the print.
TEST_F(PrintAndPicture, APageLongerThanASheetPrintsOnTwoSheetsEachWithItsTitleAndFooter) {
    if (PrintersAvailable() != 0)
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    for (const bool breaksItsPages : {true, false}) {
        SCOPED_TRACE(breaksItsPages ? "the window breaks its pages" : "the print breaks them");
        TExampleWindow& window = Open(25, breaksItsPages);
        // Without a printer the user names the PDF file and is told where it went.
        const QString pdf =
            environment_->home() + QStringLiteral("/sheets%1.pdf").arg(int(breaksItsPages));
        commandstest::answerNextSaveDialog(pdf);
        commandstest::MessageBoxes told;
        output_->PrintActiveWindow();
        EXPECT_FALSE(window.Printing);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
        EXPECT_EQ(told.texts.size(), 1);

        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QStringList sheets = QString::fromUtf8(text.readAllStandardOutput())
                                       .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        ASSERT_EQ(sheets.size(), 2);
        const QString footer = TLanguage::AnsiToWide(application_.FullTitle());
        QStringList printed;
        for (const QString& sheet : sheets) {
            const QStringList rows = sheet.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_GE(rows.size(), 3);
            EXPECT_EQ(rows.first().trimmed(), window.windowTitle());
            EXPECT_EQ(rows.last().trimmed(), footer);
            for (const QString& row : rows.mid(1, rows.size() - 2))
                printed << row.trimmed();
        }
        EXPECT_EQ(printed, window.Lines()) << "every line printed once, in order";
        Close();
    }
}

TEST_F(PrintAndPicture, TheClipboardPictureHasTheTitleAndCopyrightLinesTheOptionsAsk) {
    TExampleWindow& window = Open(1);
    TPrmSoftware& settings = *environment_->settings;
    for (const bool title : {false, true})
        for (const bool copyright : {false, true}) {
            settings.SetOption(titleOption, title);
            settings.SetOption(copyrightOption, copyright);
            output_->CopyActiveWindow();
            const QImage copied = QGuiApplication::clipboard()->image();
            window.ZonePaintPaint();
            const int line = window.LineHeight();
            EXPECT_EQ(copied.height(), window.ContentHeight() +
                                           (title ? window.TitleHeight + line : 0) +
                                           (copyright ? window.CopyrightHeight + line : 0))
                << title << copyright;
            EXPECT_GE(copied.width(), window.ContentWidth());
            // The title is wider than the team lines; the copyright line comes
            // below the last team, which the title pushes two lines down.
            const int titleBottom = line + window.TitleHeight;
            EXPECT_EQ(InkRight(copied, 0, titleBottom) > window.ContentWidth(), title)
                << title << copyright;
            const int bodyEnd = window.ContentHeight() + (title ? 2 * line : 0);
            EXPECT_EQ(InkRight(copied, bodyEnd, copied.height()) >= 0, copyright)
                << title << copyright;
            // The widest line, whichever it is, keeps the margin on the right
            // too (a glyph may overhang its advance by a pixel).
            EXPECT_GE(copied.width() - 1 - InkRight(copied, 0, copied.height()),
                      window.Margin() - 1)
                << title << copyright;
        }
}

TEST_F(PrintAndPicture, ThePictureIsSavedInEveryFormatOfThePictureLibrary) {
    TExampleWindow& window = Open(1);
    const QSize size = MeasurePagePicture(window);
    const TGestPict pictures(1, 1, 0);
    ASSERT_TRUE(pictures.IsValid());
    pictures.Start(&main_);
    ASSERT_GE(pictures.GetFormatNumber(), 4);
    for (std::uint16_t n = 1; n <= pictures.GetFormatNumber(); ++n) {
        const QString pattern = QString::fromStdString(pictures.GetFormatName(n)).section('|', 1);
        const QString name = environment_->home() + "/page" + pattern.section('*', 1);
        output_->SaveWindowAsPicture(window, name, pictures, false);
        QImageReader reader(name);
        const QImage saved = reader.read();
        ASSERT_FALSE(saved.isNull()) << name.toStdString();
        EXPECT_EQ(saved.size(), size) << name.toStdString();
    }
    pictures.Stop();
    EXPECT_TRUE(QDir(platform::processTempFolder()).entryList({"*.bmp"}).isEmpty());
}

TEST_F(PrintAndPicture, HtmlPicturesGoBesideThePageInTheChosenFormatTransparentOnTheirCorner) {
    TExampleWindow& window = Open(1);
    // Named as a format would read it: the pictures go beside the page all the same.
    const QString folder = environment_->home() + "/my.pages %1 %d %s %%";
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage bitmap(8, 8, QImage::Format_RGB32);
    bitmap.fill(QColor(10, 200, 30));
    bitmap.setPixel(4, 4, qRgb(0, 0, 255));
    for (const auto& [format, extension] : {std::pair{1, "png"}, std::pair{2, "gif"}}) {
        environment_->settings->SetSaveAsParam(1, 2, format);
        const QString saved = window.SaveHTMLPicture(bitmap, true, folder + "/table.v2.htm", 3);
        EXPECT_EQ(saved, folder + "/table.v2_3." + extension);
        const QImage read(saved);
        ASSERT_FALSE(read.isNull()) << extension;
        EXPECT_EQ(qAlpha(read.pixel(0, 0)), 0) << extension;
        EXPECT_EQ(read.pixel(4, 4), qRgb(0, 0, 255)) << extension;
    }
    environment_->settings->SetSaveAsParam(1, 2, 3);
    EXPECT_EQ(window.SaveHTMLPicture(bitmap, true, folder + "/table.htm", 3), QString())
        << "no picture format: no picture for the page to link";
    EXPECT_EQ(window.SaveBlazonPicture(1, 16, 16, folder + "/table.htm"), QString())
        << "the league has no blazons";
}

} // namespace
