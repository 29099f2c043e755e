/*
 * Tests of the player ranking table over an example window. Each test adds counts or values per
 * player, then sorts or averages them, and checks the rows, the name text and the text, HTML and
 * XML exports. SetUp builds the window first and then the table on the window's pointer. TearDown
 * frees them in the reverse order, so the table never outlives the window it was given. TextBody
 * reduces a text export to its ranking lines so the expectations can compare them whole.
 */
#include "ExampleWindow.h"
#include "WindowFixture.h"

#include "TempFolder.h"
#include "windows/framework/PrintTablePlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::readFile;

// The sample league has matchday 1 played (the last played matchday).
class PrintTablePlayerTest : public frameworktest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        window_ = std::unique_ptr<TExampleWindow>(
            static_cast<TExampleWindow*>(CreateExampleWindow(Services(), TParam())));
        table_ = std::make_unique<TPrintTablePlayer>(window_.get());
        table_->Init(8, 1);
    }
    void TearDown() override {
        table_.reset();
        window_.reset();
        WindowFixture::TearDown();
    }
    QString Path(const char* name) const { return folder_.filePath(QLatin1String(name)); }
    // Calls AddCount once per wanted unit, so count 3 yields a row counted 3; the team's name is
    // always "Team " plus its number.
    void Add(int player, const char* name, int team, int count, int matchday = 0) {
        for (int n = 0; n < count; ++n)
            table_->AddCount(player, QString::fromUtf8(name), team,
                             QStringLiteral("Team %1").arg(team), matchday);
    }
    QByteArray TextBody() {
        table_->SaveAsText(QStringLiteral("Title"), 22201, Path("players.txt"));
        const QByteArray text = readFile(Path("players.txt"));
        // Skips the title and its blank line: the body starts two bytes after the first empty
        // line.
        const QByteArray body = text.mid(text.indexOf("\n\n") + 2);
        // Drops the closing lines after the last empty line, leaving only the ranking rows without
        // a trailing line end.
        return body.left(body.lastIndexOf("\n\n"));
    }

    std::unique_ptr<TExampleWindow> window_;
    std::unique_ptr<TPrintTablePlayer> table_;
};

// Al and Bo both have 5, so they share rank 1 on one line, and Cid's 3 takes rank 3, not 2.
// Without shared ranks the line opens with the count padded to two places instead of a rank.
TEST_F(PrintTablePlayerTest, PlayersOfOneCountShareALineAndARank) {
    Add(1, "Cid", 4, 3);
    Add(2, "Bo", 4, 5);
    Add(3, "Al", 2, 5);
    table_->Sort(false);
    ASSERT_EQ(table_->Count(), 3);
    EXPECT_EQ(table_->Items(0)->name, QStringLiteral("Al")) << "equal counts: lower team first";
    // One past the last row answers null rather than failing.
    EXPECT_EQ(table_->Items(3), nullptr);
    EXPECT_EQ(TextBody(), "1. Al (Team 2), Bo (Team 4)  5\n"
                          "3. Cid (Team 4)  3");

    table_->SetShareRanks(false);
    EXPECT_EQ(TextBody(), " 5 Al (Team 2), Bo (Team 4)\n"
                          " 3 Cid (Team 4)");
}

// Al and Bo of team 3 tie with Cid of team 1 at 2. Team 1 comes first, and team 3's two players
// are listed together with one "(Team 3)" after the second.
TEST_F(PrintTablePlayerTest, OneTeamsPlayersOfOneCountCloseWithOneSuffix) {
    Add(1, "Al", 3, 2);
    Add(2, "Bo", 3, 2);
    Add(1, "Cid", 1, 2);
    table_->Sort(false);
    EXPECT_EQ(TextBody(), "1. Cid (Team 1), Al, Bo (Team 3)  2");
}

// The same name and player number in two teams makes two rows, and another number in the same team
// makes a third. Only team 1's row gets both of its adds, so it leads with 2.
TEST_F(PrintTablePlayerTest, RowsAreKeyedByTeamAndPlayerNotByName) {
    Add(7, "Same Name", 1, 2);
    Add(7, "Same Name", 3, 1);
    Add(8, "Same Name", 3, 1);
    table_->Sort(false);
    ASSERT_EQ(table_->Count(), 3);
    EXPECT_EQ(table_->Items(0)->count, 2);
    EXPECT_EQ(table_->Items(0)->teamNames, QStringList{QStringLiteral("Team 1")});
}

// Reads the expected names from the league for the same two numbers passed to GetPlayerName, then
// adds twice. Both adds count, but only the one with a non-zero matchday counts as a game.
TEST_F(PrintTablePlayerTest, NamesComeFromTheLeague) {
    std::uint8_t position = 0;
    std::string player;
    ASSERT_TRUE(league_->GetPlayerName(1, 1, position, player));
    std::string team;
    league_->GetTeamName(1, team);
    table_->AddPlayerCount(1, 1, 1);
    table_->AddPlayerCount(1, 1, 0);
    ASSERT_EQ(table_->Count(), 1);
    EXPECT_EQ(table_->Items(0)->name, QString::fromLatin1(player.c_str()));
    EXPECT_EQ(table_->Items(0)->teamNames.value(0), QString::fromLatin1(team.c_str()));
    EXPECT_EQ(table_->Items(0)->count, 2);
    EXPECT_EQ(table_->Items(0)->countedGames, 1);
}

// Al gets both counts on matchday 1, the last played, so the name ends in "(+2)". Bo's count has
// matchday 0 and shows no gain. With matchdays shown, the suffix gives the matchday and team
// instead.
TEST_F(PrintTablePlayerTest, TheGainOfTheLastMatchdayFollowsTheName) {
    // A name a format would read stays as typed.
    Add(1, "Al %1 %d", 2, 2, 1);
    Add(2, "Bo", 2, 1);
    table_->Sort(false);
    EXPECT_EQ(table_->NameText(*table_->Items(0)), QStringLiteral("Al %1 %d (+2)"));
    EXPECT_EQ(table_->NameText(*table_->Items(1)), QStringLiteral("Bo")) << "no matchday, no gain";
    table_->SetShowGain(false);
    EXPECT_EQ(table_->NameText(*table_->Items(0)), QStringLiteral("Al %1 %d"));
    table_->SetShowMatchdays(true);
    EXPECT_EQ(table_->NameText(*table_->Items(0)), QStringLiteral("Al %1 %d (1st Team 2)"));
}

// Each game is one AddValue call on matchday 1, with the whole sum on the first. Half averages
// 3.705 / 3 = 1.235, expected as 1.23. Above averages 1.2351, which rounds up to 1.24. Short has 2
// games, under the minimum of 3. None has no game at all. The second call runs on the two rows the
// first one left.
TEST_F(PrintTablePlayerTest, AveragesRoundHalvesDownAndDropPlayersWithFewGames) {
    const struct {
        const char* name;
        double sum;
        int games;
    } rows[] = {{"Half", 3.705, 3}, {"Above", 3.7053, 3}, {"Short", 9.0, 2}};
    for (int n = 0; n < 3; ++n)
        for (int game = 0; game < rows[n].games; ++game)
            table_->AddValue(n + 1, QString::fromLatin1(rows[n].name), 1, QStringLiteral("T"), 1,
                             game == 0 ? rows[n].sum : 0.0);
    // Added without a matchday: no game to average over.
    table_->AddValue(9, QStringLiteral("None"), 1, QStringLiteral("T"), 0, 4.0);
    table_->ComputeAverages(3);
    ASSERT_EQ(table_->Count(), 2);
    EXPECT_DOUBLE_EQ(table_->Items(0)->value, 1.23);
    EXPECT_DOUBLE_EQ(table_->Items(1)->value, 1.24);

    table_->ComputeAverages(0);
    EXPECT_EQ(table_->Count(), 2) << "without a minimum every player with games stays";
}

// Picks a team other than the league's favourite for the second row. In HTML the favourite's row
// is wrapped in the loved class, with "<" and ">" escaped. XML marks the same row with
// select="yes" and lists its teams and days.
TEST_F(PrintTablePlayerTest, HtmlMarksTheFavouriteTeamsPlayers) {
    const int favourite = league_->GetLovedTeam();
    ASSERT_GT(favourite, 0);
    const int other = favourite == 1 ? 2 : 1;
    Add(1, "Loved <One>", favourite, 2, 1);
    Add(2, "Other", other, 1);
    table_->Sort(false);
    table_->SaveAsHTML(true, QStringLiteral("Title"), 22201, Path("players.htm"));
    const QByteArray html = readFile(Path("players.htm"));
    EXPECT_TRUE(html.contains(R"(<tr><td class="clsRank">1.&nbsp;</td><td class="clsPlayers">)"
                              R"(<span class="clsPlayersLoved">Loved &lt;One&gt; (+2)</span>)"))
        << html.toStdString();
    EXPECT_TRUE(html.contains(R"(&nbsp;<span class="clsNumberEnd"> 2</span></td></tr>)"));
    EXPECT_TRUE(html.contains(R"( <span class="clsNumberEnd"> 1</span></td></tr></table>)"));

    table_->SaveAsXML(QStringLiteral("Title"), 22201, Path("players.xml"), 0);
    const QByteArray xml = readFile(Path("players.xml"));
    EXPECT_TRUE(xml.contains("<player rank=\"1\" select=\"yes\">\n<name>Loved &lt;One&gt;</name>\n"
                             "<teams>\n<team>Team " +
                             QByteArray::number(favourite) +
                             "</team>\n</teams>\n<days>\n"
                             "<day select=\"yes\" number=\"2\">1</day>\n</days>\n"
                             "<value>2</value>\n</player>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<player rank=\"2\">"));
}

// With no row, each export writes its empty text: "No scorer." in the text and the HTML cell, and
// an empty element in XML.
TEST_F(PrintTablePlayerTest, AnEmptyRankingShowsItsEmptyText) {
    table_->SaveAsText(QStringLiteral("Title"), 22201, Path("players.txt"));
    EXPECT_TRUE(readFile(Path("players.txt")).contains("Title\n\nNo scorer.\n"));
    table_->SaveAsXML(QStringLiteral("Title"), 22201, Path("players.xml"), 0);
    EXPECT_TRUE(readFile(Path("players.xml")).contains("\n<tableplayer />\n"));
    table_->SaveAsHTML(true, QStringLiteral("Title"), 22201, Path("players.htm"));
    EXPECT_TRUE(readFile(Path("players.htm")).contains(R"(<td class="clsNone">No scorer.</td>)"));
}

} // namespace
