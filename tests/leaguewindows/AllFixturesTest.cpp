/*
 * Checks the all-fixtures window against a real season text and against small built leagues. Each
 * test opens a league through the TableWindowTest fixture, makes the window with Window, and reads
 * either its Fixtures() model, matchday by matchday, or the lines of its text export. The real
 * season must list every game exactly once, ordered by date and then by calendar slot, with the
 * champion's final line. The other tests cover the ranks the small table keeps, the date lines and
 * a game without a score in the text, and how a withdrawn team's games leave the list.
 */
#include "SeasonReader.h"
#include "TableWindowFixture.h"
#include "TeamName.h"
#include "TestPaths.h"
#include "windows/league/FormFixturesAll.h"

#include <map>
#include <tuple>

namespace tabletest {
namespace {

class AllFixturesTest : public TableWindowTest {
protected:
    // Makes the window through the fixture with no extra values and casts it to the fixtures form
    // so its model can be read.
    TFormFixturesAll& Window(TLeagueDataExpanded& league) {
        return static_cast<TFormFixturesAll&>(MakeWindow(CreateAllFixturesWindow, league, {}));
    }
};

TEST_F(AllFixturesTest, EveryGameOfARealSeasonOnceInDateThenCalendarOrder) {
    TSeasonReader reader;
    const auto season =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
    ASSERT_TRUE(season);
    auto league = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", {2, 10, 9, 7});
    ASSERT_TRUE(league);
    TFormFixturesAll& window = Window(*league);

    // Each game of the text by matchday, date, pairing and score.
    using Key = std::tuple<int, QDate, std::string, std::string, int, int>;
    // Counting each key, rather than storing it once, makes the comparison with the listed games
    // fail on a duplicate or a missing game.
    std::map<Key, int> expected;
    for (const TSeasonGame& game : season->games)
        ++expected[{game.matchday, game.date, ShortTeamName(game.homeTeam),
                    ShortTeamName(game.awayTeam), game.homeGoals, game.awayGoals}];
    // Twenty teams make 38 matchdays of 10 games, so 380 games.
    ASSERT_EQ(season->games.size(), 380u);

    const auto& matchdays = window.Fixtures().Matchdays();
    ASSERT_EQ(matchdays.size(), 38u);
    std::map<Key, int> listed;
    for (const auto& matchday : matchdays) {
        ASSERT_EQ(matchday.games.size(), 10u);
        // The calendar slot of each listed pairing.
        const auto slot = [&](int home, int away) {
            for (int g = 1; g <= 10; ++g) {
                std::uint8_t h = 0;
                std::uint8_t a = 0;
                // GetCalendarMatch writes the pairing of calendar game g into h and a.
                league->GetCalendarMatch(std::int16_t(matchday.number), std::int16_t(g), h, a);
                if (h == home && a == away)
                    return g;
            }
            return 0;
        };
        for (std::size_t k = 0; k < matchday.games.size(); ++k) {
            const auto& game = matchday.games[k];
            EXPECT_TRUE(game.Listed());
            // The names come from the league file, and the expected keys pass the text's names
            // through ShortTeamName, so both sides use the same short form.
            std::string home;
            std::string away;
            league->GetTeamName(std::uint8_t(game.home), home);
            league->GetTeamName(std::uint8_t(game.away), away);
            ++listed[{matchday.number, game.date, home, away, game.homeGoals, game.awayGoals}];
            if (k == 0)
                continue;
            const auto& before = matchday.games[k - 1];
            EXPECT_LE(before.date, game.date) << "matchday " << matchday.number;
            // Games on one date fall back to calendar order, so the earlier listed game must hold
            // the smaller slot.
            if (before.date == game.date) {
                EXPECT_LT(slot(before.home, before.away), slot(game.home, game.away))
                    << "matchday " << matchday.number;
            }
        }
        // Top three and bottom three of twenty teams, ranks in order.
        ASSERT_GE(matchday.lines.size(), 6u);
        EXPECT_EQ(matchday.lines.front().rank, 1);
        EXPECT_EQ(matchday.lines.back().rank, 20);
    }
    EXPECT_EQ(listed, expected);

    // Barcelona won the league with 91 points and a goal difference of +83.
    const auto& top = matchdays.back().lines.front();
    std::string champion;
    league->GetTeamName(std::uint8_t(top.team), champion);
    EXPECT_EQ(champion, "FC Barcelona");
    EXPECT_EQ(top.points, 91);
    EXPECT_EQ(top.goalDifference, 83);

    const QStringList lines = Text(window);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("All fixtures of the league Spain - ")));
    EXPECT_EQ(lines.at(2), QStringLiteral("1st day"));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("  "))); // the first date
    EXPECT_EQ(lines.count(QStringLiteral("38th day")), 1);
}

TEST_F(AllFixturesTest, SmallTableShowsTheTopTheFavouriteBetweenAndTheLastActiveTeams) {
    struct Case {
        int teams, out, favouriteRank;
        std::vector<int> ranks;
    };
    // Each case is teams, teams out, the favourite's rank and the ranks expected. A favourite
    // ranked 10 is added between the top three and the bottom three. One ranked 2 or 18 is already
    // shown and adds nothing. With two of 20 teams out, the bottom three are 16 to 18. Five teams
    // or fewer show every active team.
    const Case cases[] = {
        {20, 0, 0, {1, 2, 3, 18, 19, 20}},
        {20, 0, 10, {1, 2, 3, 10, 18, 19, 20}},
        {20, 0, 17, {1, 2, 3, 17, 18, 19, 20}},
        {20, 0, 18, {1, 2, 3, 18, 19, 20}},
        {20, 0, 2, {1, 2, 3, 18, 19, 20}},
        {20, 2, 17, {1, 2, 3, 16, 17, 18}},
        {5, 0, 0, {1, 2, 3, 4, 5}},
        {4, 0, 0, {1, 2, 3, 4}},
        {4, 1, 0, {1, 2, 3}},
        {3, 0, 0, {1, 2, 3}},
        {2, 0, 0, {1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TAllFixtures::ShownRanks(c.teams, c.out, c.favouriteRank), c.ranks)
            << c.teams << " teams, " << c.out << " out, favourite " << c.favouriteRank;
}

TEST_F(AllFixturesTest, DateLinesAndAGameWithoutScoreInTheTextExport) {
    SmallLeague small;
    // Twelve games, each won 2-1 at home, make a double round robin of four teams: six matchdays
    // of two games.
    small.games = RoundRobin(std::vector<std::pair<int, int>>(12, {2, 1}));
    // Matchday 1: game 2 (3-4) a day before game 1; matchday 2: both games on
    // one date, 2-4 without a score.
    small.games[0].date = QDate(2020, 1, 5);
    small.games[1].date = QDate(2020, 1, 4);
    small.games[2].date = small.games[3].date = QDate(2020, 1, 12);
    // A score of -1 for both sides marks the game as unplayed; its text line then shows the
    // pairing alone.
    small.games[3].homeGoals = small.games[3].awayGoals = -1;
    auto league = Open(small);
    TFormFixturesAll& window = Window(*league);
    ASSERT_EQ(window.Fixtures().Matchdays().size(), 6u);
    EXPECT_EQ(window.Fixtures().Matchdays()[0].games[0].home, 3); // the earlier date first

    // The data library keeps the year the season gives the month.
    const int year = window.Fixtures().Matchdays()[0].games[0].date.year();
    const auto date = [&](int day) {
        return QStringLiteral("  ") +
               window.Language().StringDate(std::uint8_t(day), 1, year, false, false);
    };
    const QStringList lines = Text(window);
    EXPECT_EQ(lines.mid(2, 11).join(QLatin1Char('|')).toStdString(),
              (QStringList{
                   QStringLiteral("1st day"), date(4), QStringLiteral("  Team 3 - Team 4  2 - 1"),
                   date(5), QStringLiteral("  Team 1 - Team 2  2 - 1"), QString(),
                   QStringLiteral("2nd day"), date(12), QStringLiteral("  Team 1 - Team 3  2 - 1"),
                   QStringLiteral("  Team 2 - Team 4"), QString()})
                  .join(QLatin1Char('|'))
                  .toStdString());
}

TEST_F(AllFixturesTest, TeamWithdrawnWithoutScoreLeavesTheListAndTheSmallTable) {
    SmallLeague small;
    small.games = RoundRobin(std::vector<std::pair<int, int>>(12, {2, 1}));
    // By the checks below, team 1's withdrawal takes effect from matchday 3, with its earlier
    // games kept.
    small.withdrawals = {{1, 253, 0, 3, 3}};
    auto league = Open(small);
    TFormFixturesAll& window = Window(*league);
    const auto& matchdays = window.Fixtures().Matchdays();
    ASSERT_EQ(matchdays.size(), 6u);
    for (const auto& matchday : matchdays) {
        for (const auto& game : matchday.games) {
            const bool withTeam1 = game.home == 1 || game.away == 1;
            EXPECT_EQ(game.Listed(), !withTeam1 || matchday.number < 3)
                << "matchday " << matchday.number << " " << game.home << "-" << game.away;
        }
        // Four teams: all four lines until one is out, then the top three.
        EXPECT_EQ(matchday.lines.size(), matchday.number < 3 ? 4u : 3u)
            << "matchday " << matchday.number;
    }
    const QStringList lines = Text(window);
    // Team 1's home game against Team 4 must be absent from the text, while Team 2 - Team 3,
    // between two active teams, still shows once.
    EXPECT_EQ(lines.count(QStringLiteral("  Team 1 - Team 4  2 - 1")), 0);
    EXPECT_EQ(lines.count(QStringLiteral("  Team 2 - Team 3  2 - 1")), 1);
}

} // namespace
} // namespace tabletest
