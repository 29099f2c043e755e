#include "binding/Resource.h"
#include "CommandsFixture.h"
#include "menus/HMIPopupMenu.h"
#include "TableFixture.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "windows/consult/Cons.h"

#include <CodePage.h>

#include <QDir>
#include <QFile>

#include <memory>

namespace tabletest {
namespace {

// The consultation window over the sample league of the full-event season
// (Spain 2025/26, 20 teams, 38 matchdays, every game's events).
class ConsWindowTest : public TableTest {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        environment_ = std::make_unique<commandstest::ProgramEnvironment>();
        TableTest::SetUp();
        resource_ = std::make_unique<CResource>();
        league_ = OpenFile(testsupport::programDir() + QStringLiteral("/sample/es-2025-26.chp"));
    }
    void TearDown() override {
        window_.reset();
        league_.reset();
        TableTest::TearDown();
        environment_.reset();
    }

    // The window as the factory makes it with the view and the matchday.
    TCons* Window(int view, int matchday) {
        TWindowServices services{*environment_->language, *environment_->settings};
        TLeagueDataExpanded* league = league_.get();
        services.openLeague = [league] { return league; };
        services.resource = resource_.get();
        TParam parameters;
        parameters.values[0] = view;
        parameters.values[1] = matchday;
        parameters.count = 2;
        window_.reset(static_cast<TCons*>(CreateConsWindow(services, parameters)));
        return window_.get();
    }

    QByteArray Export(bool html) {
        const QString file = out_.filePath(html ? QStringLiteral("results.html")
                                                : QStringLiteral("results.txt"));
        if (html)
            window_->SaveAsHTML(file);
        else
            window_->SaveAsText(file);
        EXPECT_FALSE(window_->OutputFailed());
        QFile exported(file);
        EXPECT_TRUE(exported.open(QIODevice::ReadOnly));
        return exported.readAll();
    }

    static QByteArray Golden(const char* name) {
        QFile file(QStringLiteral(CONSULT_GOLDEN_DIR "/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }

    std::unique_ptr<commandstest::ProgramEnvironment> environment_;
    std::unique_ptr<TLeagueDataExpanded> league_;
    std::unique_ptr<CResource> resource_;
    std::unique_ptr<TCons> window_;
    testsupport::TempFolder out_;
};

TEST_F(ConsWindowTest, PlayedMatchdayExportsAsTheGoldenTextAndHtml) {
    ASSERT_TRUE(league_);
    TCons* window = Window(1, 30);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->CanSaveAsText());
    // The text without its last line, which names the program's version.
    QString text = platform::fromAnsi(Export(false).toStdString());
    text.truncate(text.lastIndexOf(QStringLiteral("Powered by")));
    EXPECT_EQ(text, QString::fromUtf8(Golden("1-30.txt")));
    // The HTML body, from the table to the exempt line.
    const QByteArray html = Export(true);
    const qsizetype begin = html.indexOf("<center>");
    const qsizetype end = html.indexOf("</table></center>");
    ASSERT_GE(begin, 0);
    ASSERT_GT(end, begin);
    EXPECT_EQ(html.mid(begin, end - begin) + "\n", Golden("1-30.html"));
    // The pictures beside the page: the ball and the two cards.
    for (int index = 1; index <= 3; ++index)
        EXPECT_TRUE(QFile::exists(out_.filePath(QStringLiteral("results_%1.png").arg(index))))
            << index;
}

TEST_F(ConsWindowTest, ParametersOutOfRangeOpenTheLastPlayedMatchday) {
    ASSERT_TRUE(league_);
    const int last = league_->GetLastDay();
    const struct {
        int view;
        int matchday;
        int page;
        int shown;
    } cases[] = {{0, 0, 1, last}, {11, 200, 1, last}, {-3, -1, 1, last}, {9, 10, 9, 10}};
    for (const auto& c : cases) {
        TCons* window = Window(c.view, c.matchday);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->Page, c.page) << c.view;
        EXPECT_EQ(window->Matchday(), c.shown) << c.matchday;
    }
    EXPECT_EQ(Window(1, 38 + 1)->Matchday(), last);
}

TEST_F(ConsWindowTest, MatchdayTablesAgreeWithTheSeason) {
    ASSERT_TRUE(league_);
    TCons* window = Window(1, 10);
    ASSERT_TRUE(window);
    const TConsData& data = window->Data();
    EXPECT_TRUE(data.HasPlayedGames);
    EXPECT_FALSE(data.FirstLegKnown) << "matchday 10 lies in the first leg";
    // Every slot names a team once; the games follow their dates.
    std::vector<int> seen(21, 0);
    for (int slot = 1; slot <= 20; ++slot)
        ++seen[std::size_t(data.Team(data.DisplayOrder[std::size_t(slot)]))];
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), 20);
    for (int position = 2; position <= data.GameCount; ++position)
        EXPECT_LE(data.GameDate[std::size_t(data.GameOrder[std::size_t(position - 1)])],
                  data.GameDate[std::size_t(data.GameOrder[std::size_t(position)])]);
    // Goals kept per side add up to the score where the events do.
    int bins = 0;
    for (int bin = 1; bin <= 8; ++bin)
        bins += data.GoalBins[std::size_t(bin)];
    EXPECT_EQ(bins, data.TotalGoals);
    EXPECT_EQ(data.HomeWins + data.Draws + data.AwayWins, 10);
}

} // namespace
} // namespace tabletest
