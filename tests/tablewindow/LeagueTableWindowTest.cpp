#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "CommandsFixture.h"
#include "menus/HMIPopupMenu.h"
#include "PublishedTables.h"
#include "TableFixture.h"
#include "TableWindowFixture.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "windows/table/MDIClass.h"
#include "XmlValidity.h"

#include <CodePage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace tabletest {
namespace {

class LeagueTableWindowTest : public TableWindowTest {
protected:
    // Parameters as the factory hands them: kind, venue, last-N, first, last, -, full.
    TMDIClass& Window(TLeagueDataExpanded& league, std::initializer_list<int> values) {
        return static_cast<TMDIClass&>(MakeWindow(CreateLeagueTableWindow, league, values));
    }

    // The rows of the text export, split at blanks, after the header line.
    static std::vector<QStringList> Rows(const QStringList& lines, int count) {
        std::vector<QStringList> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(lines.at(3 + i).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        return rows;
    }
};

// After matchday 1 team 3 leads (2-0) before team 1 (1-0); on matchday 2
// team 1 beats team 3 3-0 and teams 2 and 4 draw.
const std::vector<std::pair<int, int>> overtaking{{1, 0}, {2, 0}, {3, 0}, {1, 1}};

TEST_F(LeagueTableWindowTest, FinalTableOfARealSeasonIsThePublishedOneAndHomeAndAwayAddUp) {
    auto league = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", {2, 10, 9, 7});
    ASSERT_TRUE(league);
    TMDIClass& window = Window(*league, {0, 1, 0, 1, 38, 0, 1});
    ASSERT_TRUE(window.IsFinalTable());
    EXPECT_TRUE(window.ShowsFullTable());
    const QStringList lines = Text(window);
    // No matchday part in the title of a final table.
    EXPECT_TRUE(lines.at(0).startsWith(
        QStringLiteral("League table - 2015/16 - Spain - Primera Divisi\u00f3n")))
        << lines.at(0).toStdString();
    const std::vector<QStringList> rows = Rows(lines, 20);
    for (std::size_t place = 0; place < 20; ++place) {
        const PublishedRow& expected = spain[place];
        QStringList cells = rows[place];
        SCOPED_TRACE(expected.team);
        // Mark, rank, the team's words, then Pld W D L GF GA GD Pts and the
        // home and away blocks of six numbers each.
        ASSERT_GE(cells.size(), 2 + 1 + 20);
        const QStringList numbers = cells.mid(cells.size() - 20);
        const QString team = cells.mid(2, cells.size() - 22).join(QLatin1Char(' '));
        EXPECT_EQ(team, QString::fromUtf8(expected.team));
        EXPECT_EQ(numbers[0].toInt(), 38);
        EXPECT_EQ(numbers[1].toInt(), expected.won);
        EXPECT_EQ(numbers[2].toInt(), expected.drawn);
        EXPECT_EQ(numbers[3].toInt(), expected.lost);
        EXPECT_EQ(numbers[4].toInt(), expected.goalsFor);
        EXPECT_EQ(numbers[5].toInt(), expected.goalsAgainst);
        EXPECT_EQ(numbers[6].toInt(), expected.goalsFor - expected.goalsAgainst);
        EXPECT_EQ(numbers[7].toInt(), expected.points);
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(numbers[8 + column].toInt() + numbers[14 + column].toInt(),
                      numbers[column].toInt())
                << "column " << column;
    }
}

TEST_F(LeagueTableWindowTest, RankChangesAgainstThePreviousMatchdayAndSharedRanks) {
    SmallLeague small;
    small.games = RoundRobin(overtaking);
    auto league = Open(small);
    const QStringList lines = Text(Window(*league, {0, 1, 0, 1, 2}));
    EXPECT_TRUE(
        lines.at(0).startsWith(QStringLiteral("League table at latest matchday (2nd) - 2019/20")))
        << lines.at(0).toStdString();
    const std::vector<QStringList> rows = Rows(lines, 4);
    // Mark letters: team 1 up, team 3 down, teams 2 and 4 unchanged.
    EXPECT_EQ(rows[0].mid(0, 2), QStringList({"U", "01."}));
    EXPECT_EQ(rows[1].mid(0, 2), QStringList({"D", "02."}));
    EXPECT_EQ(rows[2].mid(0, 2), QStringList({"S", "03."}));
    // Teams 2 and 4 have 1 point, -1 goals... team 2 scored 1 against 2.
    EXPECT_EQ(rows[3].at(0), QStringLiteral("S"));

    // A tie on points, goal difference and goals for shares the rank.
    SmallLeague tied;
    tied.games = RoundRobin({{1, 0}, {1, 0}});
    auto tiedLeague = Open(tied);
    const std::vector<QStringList> tiedRows = Rows(Text(Window(*tiedLeague, {0, 1, 0, 1, 1})), 4);
    // No marks at matchday 1: the rank comes first.
    EXPECT_EQ(tiedRows[0].at(0), QStringLiteral("01."));
    EXPECT_EQ(tiedRows[1].at(0), QStringLiteral("--."));
    EXPECT_EQ(tiedRows[2].at(0), QStringLiteral("03."));
    EXPECT_EQ(tiedRows[3].at(0), QStringLiteral("--."));
    // At matchday 1 there are no marks.
    EXPECT_FALSE(static_cast<TMDIClass&>(*window_).Table().HasMarks());
}

TEST_F(LeagueTableWindowTest, NegativePointsGetASignColumnAndNumbersTheirLeadingZeros) {
    SmallLeague small;
    small.games = RoundRobin(overtaking);
    small.penaltyPoints = {{4, -5}};
    auto league = Open(small);
    const std::vector<QStringList> rows = Rows(Text(Window(*league, {0, 1, 0, 1, 2})), 4);
    // Team 4: 1 point less 5 is -4, shown "-04"; the others get a "+".
    EXPECT_EQ(rows[3].last(), QStringLiteral("-04"));
    EXPECT_EQ(rows[0].last(), QStringLiteral("+06"));
    // Played and won with a leading zero.
    EXPECT_TRUE(rows[0].contains(QStringLiteral("02")));
}

TEST_F(LeagueTableWindowTest, PopupShortAndFullTableExcludeEachOtherAndMatchdayOneHasNoFullItem) {
    SmallLeague small;
    small.games = RoundRobin(overtaking);
    auto league = Open(small);
    TMDIClass& window = Window(*league, {0, 1, 0, 1, 2, 0, 1});
    THMIPopupMenu& popup = *window.PopupMenu();
    ASSERT_TRUE(popup.FindItem(TMDIClass::ShortTableItem));
    ASSERT_TRUE(popup.FindItem(TMDIClass::FullTableItem));
    EXPECT_TRUE(window.ShowsFullTable());
    popup.FindItem(TMDIClass::ShortTableItem)->menuItem->trigger();
    EXPECT_TRUE(window.ShowsShortTable());
    EXPECT_FALSE(window.ShowsFullTable());
    // The short table writes rank, team and points only.
    const std::vector<QStringList> rows = Rows(Text(window), 1);
    EXPECT_EQ(rows[0].size(), 3 + 1); // "01.", two words of the team name, points
    popup.FindItem(TMDIClass::FullTableItem)->menuItem->trigger();
    EXPECT_FALSE(window.ShowsShortTable());

    TMDIClass& first = Window(*league, {0, 1, 0, 1, 1, 0, 1});
    EXPECT_FALSE(first.PopupMenu()->FindItem(TMDIClass::FullTableItem));
    TMDIClass& home = Window(*league, {0, 2, 0, 1, 2});
    EXPECT_FALSE(home.PopupMenu()->FindItem(TMDIClass::FullTableItem));
    EXPECT_TRUE(home.Titre_Fenetre().startsWith(QStringLiteral("League table at home at latest")));
}

TEST_F(LeagueTableWindowTest, HomeTablesOfTheLastMatchdaysTakeHalfOfN) {
    SmallLeague small;
    small.games = RoundRobin(overtaking);
    auto league = Open(small);
    environment_->settings->SetNumber(3, 7);
    environment_->settings->SetOption(13, false);
    TMDIClass& window = Window(*league, {0, 2, 1, 1, 2});
    EXPECT_EQ(window.Table().N(), 3);
    EXPECT_TRUE(window.Titre_Fenetre().contains(QStringLiteral(" - 3 last matchdays")))
        << window.Titre_Fenetre().toStdString();
}

TEST_F(LeagueTableWindowTest, ExcludedAndWithdrawnTeamsGetTheirNotes) {
    SmallLeague small;
    small.games = RoundRobin(overtaking);
    small.withdrawals = {{2, 254, 0, 0, 0}, {4, 253, 0, 2, 2}};
    auto league = Open(small);
    TMDIClass& window = Window(*league, {0, 1, 0, 1, 2});
    EXPECT_EQ(window.Table().ListedPositions().size(), 2u);
    const QStringList notes = window.Notes();
    EXPECT_EQ(notes.size(), 3) << notes.join('|').toStdString();
    EXPECT_EQ(notes.filter(QStringLiteral("expelled")).size(), 2);
    EXPECT_EQ(notes.filter(QStringLiteral("withdrawn from 2nd matchday")).size(), 1);

    // Withdrawn from matchday 2 with a score, the team is listed normally at matchday 1.
    SmallLeague later;
    later.games = RoundRobin(overtaking);
    later.withdrawals = {{4, 0, 0, 2, 2}};
    auto laterLeague = Open(later);
    TMDIClass& early = Window(*laterLeague, {0, 1, 0, 1, 1});
    EXPECT_EQ(early.Table().ListedPositions().size(), 4u);
    EXPECT_TRUE(early.Notes().isEmpty());
}

TEST_F(LeagueTableWindowTest, XmlValidatesWithAHostileTeamNameAndHtmlRanksFitTheTeamCount) {
    SmallLeague tied;
    tied.games = RoundRobin({{1, 0}, {1, 0}});
    tied.names = {"A&B <C> \"\xC9t\xE9\""};
    auto league = Open(tied);
    TMDIClass& window = Window(*league, {0, 1, 0, 1, 1});
    ASSERT_TRUE(window.CanSaveAsXML());
    const QString xml = out_.filePath(QStringLiteral("table.xml"));
    window.SaveAsXML(xml, 0);
    // The document names its DTD, copied into the DTD folder: validate against ours.
    EXPECT_TRUE(testsupport::isValidXml(xml, testsupport::programDir() + "/soccer.dtd"));
    QFile file(xml);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("<Name>A&amp;B &lt;C&gt; &quot;\xC3\x89t\xC3\xA9&quot;</Name>"))
        << bytes.toStdString();
    EXPECT_EQ(bytes.count("<TeamRecord "), 4);

    const QString html = out_.filePath(QStringLiteral("table.html"));
    window.SaveAsHTML(html);
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray body = page.readAll();
    // Four teams: "1." and "-" for the shared rank, no leading zero.
    EXPECT_TRUE(body.contains(">&nbsp;1.</td>")) << body.toStdString();
    EXPECT_TRUE(body.contains(">&nbsp;-</td>"));
    EXPECT_FALSE(body.contains("&nbsp;01."));
    EXPECT_TRUE(body.contains("A&amp;B &lt;C&gt;"));
}

} // namespace
} // namespace tabletest

namespace tabletest {
namespace {

// The outputs of a small table whose team names hold markup characters and
// accented letters, against files reviewed by hand: text in the code page of
// an 8-bit language, in the DOS code page and in UTF-8 (a Unicode language),
// HTML with the style sheets inline, linked by name and linked by page, XML.
class LeagueTableGoldenTest : public LeagueTableWindowTest {
protected:
    TMDIClass& Tied() {
        SmallLeague tied;
        tied.games = RoundRobin({{2, 1}, {0, 0}, {1, 1}, {3, 0}});
        tied.names = {"A&B <C> \xC9t\xE9", "M\xE1laga"};
        league_ = Open(tied);
        return Window(*league_, {0, 1, 0, 1, 2, 0, 1});
    }
    void SelectLanguage(const char* baseName) {
        TLanguage& language = *environment_->language;
        for (int n = 1; n <= language.GetLanguageCount(); ++n)
            if (QFileInfo(QString::fromStdString(language.GetLanguageFileName(n)))
                    .completeBaseName() == QLatin1String(baseName))
                language.SelectLanguage(n);
    }
    void ExpectGolden(const QString& written, const QString& golden) {
        QFile actual(written);
        ASSERT_TRUE(actual.open(QIODevice::ReadOnly)) << written.toStdString();
        QFile expected(testsupport::fixturePath(QStringLiteral("tablewindow/") + golden));
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << golden.toStdString();
        EXPECT_EQ(actual.readAll(), expected.readAll()) << golden.toStdString();
    }
    std::unique_ptr<TLeagueDataExpanded> league_;
};

TEST_F(LeagueTableGoldenTest, TextInTheThreeEncodings) {
    TMDIClass& window = Tied();
    window.SaveAsText(out_.filePath("ansi.txt"));
    ExpectGolden(out_.filePath("ansi.txt"), QStringLiteral("table-ansi.txt"));
    environment_->settings->SetOption(8, true);
    window.SaveAsText(out_.filePath("oem.txt"));
    ExpectGolden(out_.filePath("oem.txt"), QStringLiteral("table-oem.txt"));
    environment_->settings->SetOption(8, false);
    SelectLanguage("brezolgr");
    TMDIClass& greek = Tied();
    greek.SaveAsText(out_.filePath("utf8.txt"));
    ExpectGolden(out_.filePath("utf8.txt"), QStringLiteral("table-utf8.txt"));
}

TEST_F(LeagueTableGoldenTest, HtmlInTheThreeStyleModesAndXml) {
    TMDIClass& window = Tied();
    for (int mode : {1, 2, 3}) {
        ASSERT_TRUE(environment_->settings->SetSaveAsParam(1, 1, mode));
        const QString page = out_.filePath(QStringLiteral("table%1.html").arg(mode));
        window.SaveAsHTML(page);
        ExpectGolden(page, QStringLiteral("table-css%1.html").arg(mode));
    }
    window.SaveAsXML(out_.filePath("table.xml"), 0);
    ExpectGolden(out_.filePath("table.xml"), QStringLiteral("table.xml"));
}

} // namespace
} // namespace tabletest
