#include "TableWindowFixture.h"

#include "TestPaths.h"
#include "windows/team/StatistiquesEquipe.h"

#include <QByteArray>

namespace tabletest {
namespace {

constexpr int nextMatchesPage = 11;
constexpr int pointsAgainstPage = 24;
constexpr int refereesPage = 27;

// The window opened on a page: which page it shows, its page as drawn and
// its HTML export.
class TeamPageFallbackTest : public TableWindowTest {
protected:
    TStatistiquesEquipe& Window(TLeagueDataExpanded& league, int page, int team) {
        return static_cast<TStatistiquesEquipe&>(
            MakeWindow(CreateTeamStatisticsWindow, league, {page, 1, 0, 1, 1, team}));
    }
    QByteArray Html(TStatistiquesEquipe& window) {
        const QString file = out_.filePath(QStringLiteral("team%1.html").arg(window.Page));
        window.SaveAsHTML(file);
        return testsupport::readFile(file);
    }
};

// A season played out, without referees, team 4 withdrawn from matchday 4
// (its later games stay 1-0 in the league file).
SmallLeague Finished() {
    SmallLeague season;
    season.games = RoundRobin(std::vector<std::pair<int, int>>(12, {1, 0}));
    season.withdrawals = {{4, 0, 0, 4, 4}};
    return season;
}

// A page whose item is off still opens when it has only its empty state to
// show: no match to come, no referee, the points of a withdrawn team.
TEST_F(TeamPageFallbackTest, PagesWithNothingToListStayAndSaySo) {
    const auto league = Open(Finished());
    ASSERT_TRUE(league);

    TStatistiquesEquipe& next = Window(*league, nextMatchesPage, 1);
    EXPECT_FALSE(next.PageAvailable(nextMatchesPage));
    ASSERT_EQ(next.Page, nextMatchesPage);
    EXPECT_TRUE(PageText(next).contains(QStringLiteral("No match.")))
        << PageText(next).toStdString();
    EXPECT_TRUE(Html(next).contains("No match.<br />"));

    TStatistiquesEquipe& referees = Window(*league, refereesPage, 1);
    EXPECT_FALSE(referees.PageAvailable(refereesPage));
    ASSERT_EQ(referees.Page, refereesPage);
    const QByteArray html = Html(referees);
    EXPECT_TRUE(html.contains(QByteArray::fromStdString(TFenetreMDI::TableTag() + "</table>")))
        << html.toStdString();
    EXPECT_FALSE(html.contains("clsRefereeName"));

    TStatistiquesEquipe& points = Window(*league, pointsAgainstPage, 4);
    EXPECT_FALSE(points.PageAvailable(pointsAgainstPage));
    EXPECT_EQ(points.Page, pointsAgainstPage);
}

// Only a withdrawal sends the next matches back to the general page.
TEST_F(TeamPageFallbackTest, AWithdrawnTeamsNextMatchesGiveWayToTheGeneralPage) {
    const auto league = Open(Finished());
    ASSERT_TRUE(league);
    EXPECT_EQ(Window(*league, nextMatchesPage, 4).Page, 1);
}

} // namespace
} // namespace tabletest
