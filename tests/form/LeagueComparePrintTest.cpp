#include "binding/GestFlag.h"
#include "TableWindowFixture.h"
#include "TestPaths.h"
#include "windows/form/FormLeagueCompare.h"
#include "windows/framework/PagePicture.h"

#include <QColor>
#include <QDir>
#include <QFile>

#include <memory>

namespace tabletest {
namespace {

constexpr int flagsFolder = 6;

// The strongly coloured pixels of a page are the flag's, the rest of the
// page being black text on white and pale shading.
bool Coloured(QRgb pixel) {
    return QColor(pixel).hsvSaturation() > 150;
}

class LeagueComparePrintTest : public TableWindowTest {
protected:
    void TearDown() override {
        window_.reset();
        if (flags_)
            flags_->Stop();
        TableWindowTest::TearDown();
    }
    // The flag library over the program's flags, copied to the settings'
    // flags folder.
    void StartFlags() {
        const QString program = testsupport::programDir() + QStringLiteral("/Flags/");
        for (const QString& name : QDir(program).entryList({QStringLiteral("*.fgc")}))
            QFile::copy(program + name, flagFolder_.filePath(name));
        environment_->settings->SetFolder(flagsFolder, flagFolder_.path());
        flags_ = std::make_unique<TGestFlag>();
        ASSERT_TRUE(flags_->IsValid());
        flags_->Start(nullptr, "Brezolant\\Commands", "Brezolant", "", "brezolen.dll");
    }
    // The page printed on a PDF of the resolution, rendered back at the
    // screen's resolution.
    QImage PrintedAtScreenResolution(TFenetreMDI& window, int resolution) {
        const QString pdf = out_.filePath(QStringLiteral("compare.pdf"));
        PrintToPdf(window, pdf, resolution);
        return RenderPdf(pdf, window.logicalDpiX());
    }

    testsupport::TempFolder flagFolder_;
    // Loaded from the program folder, which the fixture sets up first.
    std::unique_ptr<TGestFlag> flags_;
};

// The printed flag of a compared league is as large, against the page, as
// on screen: scaled by the printer's resolution as the text is.
TEST_F(LeagueComparePrintTest, ThePrintedFlagKeepsItsScreenSize) {
    SmallLeague season;
    season.games = RoundRobin(std::vector<std::pair<int, int>>(12, {1, 0}));
    auto open = Open(season);
    ASSERT_TRUE(open);
    auto other = Open(season);
    std::string otherFile;
    other->GetDataFileName(otherFile);
    Catalogue().AddCatalogueEntry(2019, 2020, QStringLiteral("France"), "Ligue", false, "",
                                  otherFile, "", "");
    environment_->settings->ClearLeagueCompare();
    environment_->settings->AddLeagueCompare(QStringLiteral("France"), QStringLiteral("Ligue"));
    ASSERT_NO_FATAL_FAILURE(StartFlags());

    TWindowServices services{*environment_->language, *environment_->settings};
    services.openLeague = [&open] { return open.get(); };
    services.catalogue = &Catalogue();
    services.flags = flags_.get();
    TParam comparison;
    comparison.values[comparison.count++] = 1;
    window_.reset(CreateFormLeagueCompare(services, comparison));
    ASSERT_TRUE(window_);
    auto& window = static_cast<TFormLeagueCompare&>(*window_);
    ASSERT_EQ(window.Summaries().size(), 2u);
    ASSERT_FALSE(window.Summaries().back().flag.isNull()) << "France has a flag";

    const QRect screen = BoxOf(DrawPagePicture(window), Coloured);
    ASSERT_GT(screen.width(), 8);
    for (const int resolution : {300, 1200}) {
        const QRect printed = BoxOf(PrintedAtScreenResolution(window, resolution), Coloured);
        // Text heights on paper differ a little from the screen's scaled.
        EXPECT_NEAR(printed.width(), screen.width(), screen.width() / 5) << resolution;
        EXPECT_NEAR(printed.height(), screen.height(), screen.height() / 5) << resolution;
    }
}

} // namespace
} // namespace tabletest
