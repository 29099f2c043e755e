/*
 * Checks the team shape view, which shows for every team and matchday whether that team won, drew,
 * lost or did not play, and whether it played at home. TTeamShape computes a grid of cells per row
 * and matchday; the window turns each cell into a letter or a graphic cell for text and HTML
 * output. The league used has a repeated pairing, a forfeit and a team taken out of the league to
 * cover the edge cases.
 */
#include "TableWindowFixture.h"
#include "windows/league/FormTeamShape.h"

#include <algorithm>

namespace tabletest {
namespace {

using Shape = TTeamShape;

class TeamShapeTest : public TableWindowTest {
protected:
    // The shape window takes no creation parameters.
    TFormTeamShape& Window(TLeagueDataExpanded& league) {
        return static_cast<TFormTeamShape&>(MakeWindow(CreateTeamShapeWindow, league, {}));
    }
    // Two matchdays: Team 1 hosts Team 2 on both (2-0, then 0-1); Team 3
    // hosts Team 4 (1-1, then a forfeit 3-0); Team 5 hosts Team 6, excluded.
    static SmallLeague League() {
        SmallLeague league;
        league.teams = 6;
        league.matchdays = 2;
        const auto game = [](int day, int home, int away, int homeGoals, int awayGoals) {
            SmallLeague::Game g;
            g.matchday = day;
            g.home = home;
            g.away = away;
            g.homeGoals = homeGoals;
            g.awayGoals = awayGoals;
            return g;
        };
        league.games = {game(1, 1, 2, 2, 0), game(1, 3, 4, 1, 1), game(1, 5, 6, 1, 1),
                        game(2, 1, 2, 0, 1), game(2, 3, 4, 3, 0), game(2, 5, 6, 2, 2)};
        // Game index 4 is matchday 2's 3-4 3:0, marked as a forfeit that keeps its score.
        league.games[4].forfeited = true;
        // Team 6 is the team expected to have no row and to make team 5's games count as not
        // played.
        league.withdrawals = {{6, 254, 0, 1, 1}};
        return league;
    }
    // The window's text line of a team, without the line end.
    static QString LineOf(const QStringList& text, const QString& team) {
        // Each line is copied, so removing the carriage return leaves the window text untouched;
        // no matching line gives an empty string.
        for (QString line : text)
            if (line.startsWith(team))
                return line.remove(QLatin1Char('\r'));
        return {};
    }
};

TEST_F(TeamShapeTest, EachMatchdayShowsItsOwnGameFromTheTeamsSide) {
    auto league = Open(League());
    ASSERT_TRUE(league);
    Shape shape;
    shape.Compute(*league, 2);
    std::vector<int> rows = shape.Rows();
    // Rows come in the view's own order, so they are sorted before comparing with the team
    // numbers.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5})) << "the excluded team has no row";
    const auto cell = [&shape](int team, int day) {
        const auto& order = shape.Rows();
        // The row is the team's 1-based position in Rows.
        const int row = int(std::find(order.begin(), order.end(), team) - order.begin()) + 1;
        return std::pair{shape.At(row, day).home, shape.At(row, day).kind};
    };
    // The same pairing twice: each matchday keeps its own result.
    EXPECT_EQ(cell(1, 1), std::pair(true, int(Shape::Win)));
    EXPECT_EQ(cell(1, 2), std::pair(true, int(Shape::Loss)));
    EXPECT_EQ(cell(2, 1), std::pair(false, int(Shape::Loss)));
    EXPECT_EQ(cell(2, 2), std::pair(false, int(Shape::Win)));
    EXPECT_EQ(cell(3, 1), std::pair(true, int(Shape::Draw)));
    EXPECT_EQ(cell(3, 2), std::pair(true, int(Shape::Win))) << "a forfeit with its score";
    EXPECT_EQ(cell(4, 2), std::pair(false, int(Shape::Loss)));
    // The stored 1-1 against team 6 does not count: the cell keeps the home flag but has no
    // result.
    EXPECT_EQ(cell(5, 1), std::pair(true, int(Shape::NotPlayed))) << "against an excluded team";
    EXPECT_TRUE(shape.AnyNotPlayed());
}

TEST_F(TeamShapeTest, LettersTitleTextAndHtml) {
    auto league = Open(League());
    ASSERT_TRUE(league);
    TFormTeamShape& window = Window(*league);
    const QString letters[] = {
        window.ResultLetter(Shape::Win, true),      window.ResultLetter(Shape::Win, false),
        window.ResultLetter(Shape::Draw, true),     window.ResultLetter(Shape::Draw, false),
        window.ResultLetter(Shape::Loss, true),     window.ResultLetter(Shape::Loss, false),
        window.ResultLetter(Shape::NotPlayed, true)};
    EXPECT_EQ(QStringList(std::begin(letters), std::end(letters)),
              (QStringList{"W", "w", "T", "t", "L", "l", ""}));
    EXPECT_TRUE(window.Titre_Fenetre().startsWith("Team shape - ")) << "the season is played";
    EXPECT_EQ(window.HelpTopic, 2062u);

    const QStringList text = Text(window);
    EXPECT_EQ(LineOf(text, "Team 1"), "Team 1 W L");
    EXPECT_EQ(LineOf(text, "Team 2"), "Team 2 l w");
    EXPECT_EQ(LineOf(text, "Team 3"), "Team 3 T W");
    // Team 5's two not-played matchdays still take their place as blanks in the line.
    EXPECT_EQ(LineOf(text, "Team 5"), "Team 5    ");
    EXPECT_EQ(LineOf(text, "Team 6"), "");
    // Either line ending is accepted.
    EXPECT_TRUE(text.contains("w: Win (away)\r") || text.contains("w: Win (away)"))
        << text.join('|').toStdString();

    // Graphic mode by default: away games marked "-", the not-played line.
    const QString html = out_.filePath(QStringLiteral("shape.html"));
    window.SaveAsHTML(html);
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    // Away games are drawn with "-" in the cells.
    EXPECT_TRUE(page.contains(R"(<td class="clsFixtureLossGraphic">&nbsp;-&nbsp;</td>)"));
    EXPECT_TRUE(page.contains("clsCaptionGraphicNotPlayedText"));
    // Switching to text mode and saving to the same path overwrites the page with letter cells,
    // read back through a fresh QFile.
    window.TextItemClick();
    window.SaveAsHTML(html);
    QFile letterPage(html);
    ASSERT_TRUE(letterPage.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        letterPage.readAll().contains(R"(<td class="clsFixtureWinText">&nbsp;W&nbsp;</td>)"));
}

} // namespace
} // namespace tabletest
