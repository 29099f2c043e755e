/*
 * Tests the window that shows, for one rank of the table, the result the team at that rank got in
 * the next matchday's game. The window takes no parameters; its popup picks the rank, and rank 1
 * is shown first. Results holds one record per matchday with counts and an average of points. The
 * page and its saved HTML list these records, with the ranked team's blazon, when the blazon
 * library holds one, as a 10 by 10 picture beside the page. OpenScores opens the shared scores and
 * reports the league file, which blazons are given against.
 */
#include "binding/PrmSoftware.h"
#include "menus/HMIPopupMenu.h"
#include "StartedBlazons.h"
#include "TableWindowFixture.h"
#include "windows/form/FormResultLeader.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

namespace tabletest {
namespace {

// Matchdays 1-4 played: 1-2 1:0, 3-4 1:1; 1-3 2:0, 2-4 0:0; 1-4 3:1, 2-3 1:1;
// 2-1 1:1, 4-3 0:0. Team 1 leads from matchday 1 on: wins at home on
// matchdays 2 and 3, draws away on matchday 4.
const std::vector<std::pair<int, int>> scores{{1, 0}, {1, 1}, {2, 0}, {0, 0},
                                              {3, 1}, {1, 1}, {1, 1}, {0, 0}};

class ResultLeaderWindowTest : public TableWindowTest {
protected:
    TFormResultLeader& Window(TLeagueDataExpanded& league) {
        return static_cast<TFormResultLeader&>(MakeWindow(CreateResultLeaderWindow, league, {}));
    }
    // The league of the scores above, and the name of its file.
    std::unique_ptr<TLeagueDataExpanded> OpenScores(std::string& leagueFile) {
        SmallLeague small;
        small.games = RoundRobin(scores);
        auto league = Open(small);
        league->GetDataFileName(leagueFile);
        return league;
    }
};

TEST_F(ResultLeaderWindowTest, TheLeaderAtTheNextMatchdayWithTheLeaguesPoints) {
    SmallLeague small;
    small.games = RoundRobin(scores);
    auto league = Open(small);
    TFormResultLeader& window = Window(*league);
    const TRankNextResults& results = window.Results();
    // Team 1 leads after matchdays 1 to 3, then wins at home on matchday 2 (2:0), wins at home on
    // matchday 3 (3:1) and draws away on matchday 4 (1:1). That makes 2 wins and 1 draw, and (3 +
    // 3 + 1) / 3 = 7/3 points.
    EXPECT_EQ(results.Wins(1), 2);
    EXPECT_EQ(results.Draws(1), 1);
    EXPECT_EQ(results.Defeats(1), 0);
    EXPECT_DOUBLE_EQ(results.Average(1), 7.0 / 3);
    const std::vector<TRankNextResult> records = results.Records(1);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].matchday, 1);
    EXPECT_EQ(records[0].team, 1);
    // After matchday 1 the leader's next game is 1-3 of matchday 2, so the opponent is team 3.
    EXPECT_EQ(records[0].opponent, 3);
    EXPECT_EQ(records[0].venue, 2);
    // Record 2 is matchday 4's 1:1 at team 2, the draw; its venue differs from record 0's home
    // game.
    EXPECT_EQ(records[2].result, 2);
    EXPECT_EQ(records[2].venue, 3);

    const QStringList lines = Text(window);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Result at the next day of the rank 1st - ")))
        << lines.at(0).toStdString();
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("2 win, 1 tie, no defeat."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Average: 2.33 points per game.")))
        << text.toStdString();
    // "(a)" is in the text, and matchday 4's draw at team 2 is the only away game among the three.
    EXPECT_TRUE(text.contains(QStringLiteral("(a)")));

    const QString page = out_.path() + QStringLiteral("/leader.html");
    window.SaveAsHTML(page);
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(file.readAll());
    // One opponent-rank cell per record, three in all.
    EXPECT_EQ(html.count(QStringLiteral("clsOpponentRank")), 3) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("2 win, 1 tie, no defeat.")));
    EXPECT_TRUE(html.contains(QStringLiteral("Average: 2.33 points per game.")));

    // Popup item 4 switches the window to rank 4, and the title follows.
    window.PopupMenu()->FindItem(4)->menuItem->trigger();
    EXPECT_EQ(window.ShownRank(), 4);
    EXPECT_TRUE(Text(window).at(0).contains(QStringLiteral("rank 4th")));
}

TEST_F(ResultLeaderWindowTest, TheHtmlPageShowsTheRankedTeamsBlazon) {
    std::string leagueFile;
    auto league = OpenScores(leagueFile);
    const leaguedialogstest::StartedBlazons blazons;
    ASSERT_TRUE(blazons.IsValid());
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString bitmap = out_.filePath(QStringLiteral("blazon.bmp"));
    ASSERT_TRUE(picture.save(bitmap, "BMP"));
    blazons.Give(leagueFile, 1, bitmap);
    // Set before the window is built so that the window finds team 1's blazon; the local blazons
    // must outlive the window.
    blazons_ = &blazons;
    TFormResultLeader& window = Window(*league);

    // The leader (team 1) has a blazon; rank 4's teams have none.
    const QString page = out_.filePath(QStringLiteral("leader.html"));
    window.SaveAsHTML(page);
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(file.readAll());
    // The 40 by 20 bitmap shows as a 10 by 10 picture named after the page, with the team name as
    // alt text, once in each of the three rows.
    const QString tag =
        QStringLiteral(
            R"(<td class="clsTeam">&nbsp;<img src="leader_1.png" width="10" height="10" alt="%1" />&nbsp;</td>)")
            .arg(QStringLiteral("Team 1"));
    EXPECT_EQ(html.count(tag), 3) << html.toStdString();
    EXPECT_TRUE(QFile::exists(out_.filePath(QStringLiteral("leader_1.png"))));

    window.PopupMenu()->FindItem(4)->menuItem->trigger();
    window.SaveAsHTML(page);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rank4 = QString::fromLatin1(file.readAll());
    // Rank 4's teams have no blazon: no image at all, only an empty padded cell per row.
    EXPECT_FALSE(rank4.contains(QStringLiteral("<img"))) << rank4.toStdString();
    EXPECT_EQ(rank4.count(QStringLiteral(R"(<td class="clsTeam">&nbsp;</td>)")), 3)
        << rank4.toStdString();
}

// The leader's blazon in the page's picture, 10 by 10, in both picture
// formats: a field that reaches the corner and a white disc keep their
// colours; only the margin fitting adds, and the corner colour of a blazon
// marked transparent, let the page through.
TEST_F(ResultLeaderWindowTest, TheBlazonPictureOfThePageKeepsTheBlazonsOwnColours) {
    std::string leagueFile;
    auto league = OpenScores(leagueFile);
    const leaguedialogstest::StartedBlazons blazons;
    ASSERT_TRUE(blazons.IsValid());
    blazons_ = &blazons;
    // Left half blue, right half red: scaled to 10 by 10, the corner (0, 0) is blue while (5, 5)
    // and (9, 5) fall in the red half.
    QImage halves(20, 20, QImage::Format_RGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            halves.setPixel(x, y, qRgb(0, 0, 255));
    // A green field with a white disc of radius 6 at (10, 10): at 10 by 10, (5, 5) is in the disc,
    // while (9, 5) maps near x = 18, outside it, and stays green.
    QImage disc(20, 20, QImage::Format_RGB32);
    disc.fill(QColor(0, 128, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if ((x - 10) * (x - 10) + (y - 10) * (y - 10) < 36)
                disc.setPixel(x, y, qRgb(255, 255, 255));
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(qRgb(0, 0, 255));
    // Pixels with alpha 0 are read as 0 by the lambda below, so any fully transparent pixel
    // matches this value whatever its colour bits.
    const QRgb none = 0;
    const struct {
        const char* name;
        QImage picture;
        bool transparent;
        // Expected pixels of the saved picture: corner, centre, right edge.
        QRgb corner, centre, right;
    } cases[] = {
        {"two halves", halves, false, qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(255, 0, 0)},
        {"disc on a field", disc, false, qRgb(0, 128, 0), qRgb(255, 255, 255), qRgb(0, 128, 0)},
        {"disc marked transparent", disc, true, none, qRgb(255, 255, 255), none},
        // Fitted 10 by 5, two rows of margin above.
        {"wide", wide, false, none, qRgb(0, 0, 255), qRgb(0, 0, 255)},
    };
    const QString bitmap = out_.filePath(QStringLiteral("blazon.bmp"));
    const QString page = out_.filePath(QStringLiteral("leader.html"));
    for (const auto& [format, extension] : {std::pair{1, "png"}, std::pair{2, "gif"}}) {
        // As the pairing shows, format 1 gives .png pictures and format 2 gives .gif pictures.
        environment_->settings->SetSaveAsParam(1, 2, format);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + extension);
            ASSERT_TRUE(c.picture.save(bitmap, "BMP"));
            // Each case replaces team 1's blazon; transparent marks its corner colour to be let
            // through.
            blazons.Give(leagueFile, 1, bitmap, c.transparent);
            Window(*league).SaveAsHTML(page);
            // Dropped after each save so that the next case builds a fresh window with the new
            // blazon.
            window_.reset();
            const QImage saved(out_.filePath(QStringLiteral("leader_1.") + extension));
            ASSERT_EQ(saved.size(), QSize(10, 10));
            const auto pixel = [&saved](int x, int y) {
                const QRgb p = saved.pixel(x, y);
                return qAlpha(p) == 0 ? none : p;
            };
            EXPECT_EQ(pixel(0, 0), c.corner);
            EXPECT_EQ(pixel(5, 5), c.centre);
            EXPECT_EQ(pixel(9, 5), c.right);
        }
    }
}

// The same window of two seasons saved in one folder, under titles that
// differ only after a dot ("1. Platz"): each page links pictures of its own,
// named after the whole page name, which show its own season's blazon.
TEST_F(ResultLeaderWindowTest, PagesWhoseNamesDifferAfterADotLinkTheirOwnPictures) {
    const leaguedialogstest::StartedBlazons blazons;
    ASSERT_TRUE(blazons.IsValid());
    blazons_ = &blazons;
    SmallLeague small;
    small.games = RoundRobin(scores);
    // Blue for the first season and red for the second, so each picture's colour shows which
    // season's blazon it holds.
    const std::pair<Qt::GlobalColor, const char*> seasons[] = {{Qt::blue, "2019_2020"},
                                                               {Qt::red, "2020_2021"}};
    std::vector<QStringList> linked;
    for (const auto& [colour, season] : seasons) {
        auto league = Open(small);
        std::string leagueFile;
        league->GetDataFileName(leagueFile);
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(colour);
        const QString bitmap = out_.filePath(QStringLiteral("blazon.bmp"));
        ASSERT_TRUE(picture.save(bitmap, "BMP"));
        blazons.Give(leagueFile, 1, bitmap);
        const QString page =
            out_.filePath(QStringLiteral("Ergebnis am nächsten Spieltag des 1. Platzes - %1.htm")
                              .arg(QLatin1String(season)));
        Window(*league).SaveAsHTML(page);
        window_.reset();
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QRegularExpression source(QStringLiteral("<img src=\"([^\"]+)\""));
        QStringList files;
        for (auto match = source.globalMatch(QString::fromLatin1(file.readAll())); match.hasNext();)
            files << out_.filePath(QUrl::fromPercentEncoding(match.next().captured(1).toLatin1()));
        // The same blazon picture serves every row of one page, hence the duplicates.
        files.removeDuplicates();
        ASSERT_FALSE(files.isEmpty()) << season;
        for (const QString& linkedFile : files)
            EXPECT_TRUE(QFile::exists(linkedFile)) << linkedFile.toStdString();
        linked.push_back(files);
    }
    for (const QString& file : linked[0])
        EXPECT_FALSE(linked[1].contains(file)) << "both pages link " << file.toStdString();
    EXPECT_EQ(QImage(linked[0].front()).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(QImage(linked[1].front()).pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(ResultLeaderWindowTest, NoPlayedGameGivesNoLetterAndNoAverage) {
    SmallLeague small;
    small.games = RoundRobin(std::vector<std::pair<int, int>>(12, {-1, -1}));
    auto league = Open(small);
    TFormResultLeader& window = Window(*league);
    for (const TRankNextResult& record : window.Results().Records(1))
        EXPECT_EQ(record.result, 0) << "matchday " << record.matchday;
    const QString text = Text(window).join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("No win, no tie, no defeat."))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Average")));
}

TEST_F(ResultLeaderWindowTest, RanksAboveTheActiveTeamsAreDisabled) {
    SmallLeague small;
    small.games = RoundRobin(scores);
    // With this withdrawal, rank 3 stays enabled in the popup while rank 4 is disabled: ranks past
    // the count of active teams cannot be picked.
    small.withdrawals = {{4, 254}};
    auto league = Open(small);
    TFormResultLeader& window = Window(*league);
    EXPECT_TRUE(window.PopupMenu()->FindItem(3)->menuItem->isEnabled());
    EXPECT_FALSE(window.PopupMenu()->FindItem(4)->menuItem->isEnabled());
}

} // namespace
} // namespace tabletest
