/*
 * Sets up the window tests' fixture and reads the windows' output back for them. SetUp makes the
 * GUI application and a program environment before the base fixture, and TearDown takes the window
 * and catalogue down before the base fixture and the environment last. MakeWindow builds the
 * services and parameters a creator needs and keeps the window in window_, replacing any earlier
 * one. Text, PageText and RenderPdf write into the temporary folder and read the files back, the
 * last two through the external pdftotext and pdftoppm tools. The catalogue is made the first time
 * it is asked for.
 */
#include "TableWindowFixture.h"

#include "Canvas.h"
#include "ProgramFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "windows/framework/PagePrint.h"

#include <CodePage.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

namespace tabletest {

void TableWindowTest::SetUp() {
    testsupport::ensureGuiApplication();
    environment_ = std::make_unique<commandstest::ProgramEnvironment>();
    TableTest::SetUp();
}

void TableWindowTest::TearDown() {
    // This reverses SetUp's order: the window and catalogue are released first and the environment
    // last, after everything made from it.
    window_.reset();
    catalogue_.reset();
    TableTest::TearDown();
    environment_.reset();
}

TFormMDITmpl& TableWindowTest::MakeWindow(Creator create, TLeagueDataExpanded& league,
                                          std::initializer_list<int> values) {
    TWindowServices services{*environment_->language, *environment_->settings};
    // The lambda keeps a reference to league, so the league must stay alive for as long as the
    // window may call it.
    services.openLeague = [&league] { return &league; };
    services.catalogue = catalogue_.get();
    services.blazons = blazons_;
    TParam parameters;
    // The values fill the parameter slots in order; {8, 1, 0, 1, 0, 1} gives count 6 and values[0]
    // 8.
    for (int value : values)
        parameters.values[parameters.count++] = value;
    // The earlier window is deleted here, so a reference returned by an earlier call is no longer
    // usable after the next one.
    window_.reset(create(services, parameters));
    return *window_;
}

QStringList TableWindowTest::Text(TFenetreMDI& window) {
    const QString file = out_.filePath(QStringLiteral("window.txt"));
    window.SaveAsText(file);
    QFile text(file);
    EXPECT_TRUE(text.open(QIODevice::ReadOnly));
    // The split keeps empty parts, so a blank line of the export is an empty entry in the list.
    return platform::fromAnsi(text.readAll().toStdString()).split(QLatin1Char('\n'));
}

QString TableWindowTest::PageText(TFenetreMDI& window) {
    const QString pdf = out_.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        QPainter painter(&writer);
        platform::TCanvas canvas(painter);
        window.PrintCanvas(canvas);
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(30000));
    // The PDF keeps the ligatures its font shapes ("fi" as one letter, U+FB01):
    // read them back as the letters they join.
    QString page;
    for (const QChar character : QString::fromUtf8(text.readAllStandardOutput()))
        page += character.unicode() >= 0xFB00 && character.unicode() <= 0xFB06
                    ? QString(character).normalized(QString::NormalizationForm_KC)
                    : QString(character);
    return page;
}

void TableWindowTest::PrintToPdf(TFenetreMDI& window, const QString& file, int resolution) {
    QPdfWriter printer(file);
    printer.setResolution(resolution);
    EXPECT_TRUE(PrintPage(window, printer));
}

QImage TableWindowTest::RenderPdf(const QString& file, int resolution) {
    const QString rendered = out_.filePath(QStringLiteral("rendered"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(resolution), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), file, rendered});
    EXPECT_TRUE(render.waitForFinished(30000));
    return QImage(rendered + QStringLiteral(".png"));
}

QRect TableWindowTest::BoxOf(const QImage& picture, const std::function<bool(QRgb)>& picked) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picked(picture.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

TGestLeague& TableWindowTest::Catalogue() {
    if (!catalogue_) {
        // The constructor sees the temporary folder as the program folder, and then the build's
        // program directory is set back.
        platform::setProgramFolder(out_.path());
        catalogue_ = std::make_unique<TGestLeague>(*environment_->settings, nullptr);
        platform::setProgramFolder(testsupport::programDir());
    }
    return *catalogue_;
}

void TableWindowTest::AddSeason(const SmallLeague& season, int firstYear) {
    auto league = Open(season);
    std::string file;
    league->GetDataFileName(file);
    Catalogue().AddCatalogueEntry(std::uint16_t(firstYear), std::uint16_t(firstYear + 1),
                                  QStringLiteral("Testland"), "Test league", false, "", file, "",
                                  "");
    // Catalogue() has already run above, so catalogue_ is set when this line is reached.
    catalogue_->TranslateCatalogue();
}

} // namespace tabletest
