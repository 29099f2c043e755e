/*
 * Converts two real season texts into leagues and checks the computed standings. Final tables are
 * compared with the published ones. Home, away and matchday-ten tables are compared with rows
 * summed again from the same text. The last five by date is compared with the last five by
 * matchday. SumRows is the independent reference: it reads the text again, maps each team to its
 * number through ShortTeamName, and adds up results in date order.
 */
#include "PublishedTables.h"
#include "SeasonReader.h"
#include "TableFixture.h"
#include "TeamName.h"

#include <CodePage.h>
#include <TestPaths.h>

#include <algorithm>
#include <functional>
#include <map>

namespace tabletest {
namespace {

const std::vector<int> spanishRules{2, 10, 9, 7};
const std::vector<int> englishRules{2, 9, 7};

class RealSeasonTest : public TableTest {
protected:
    // platform::fromAnsi turns the stored name into a QString that compares with the UTF-8
    // published names.
    static QString TeamName(const TLeagueDataExpanded& league, int team) {
        std::string name;
        league.GetTeamName(std::uint8_t(team), name);
        return platform::fromAnsi(name);
    }

    template <std::size_t N>
    static void ExpectPublished(const TLeagueDataExpanded& league, const TStandings& rows,
                                const TTeamOrder& order, const PublishedRow (&published)[N]) {
        // N is taken from the array type, and the computed order must list exactly that many
        // teams.
        ASSERT_EQ(order.size(), N);
        for (std::size_t place = 0; place < N; ++place) {
            const PublishedRow& expected = published[place];
            // Row looks the row up by team number, so each place is checked against the team the
            // computed order puts there.
            const TStandingsRow& row = Row(rows, order[place]);
            SCOPED_TRACE(testing::Message() << "place " << place + 1);
            EXPECT_EQ(TeamName(league, order[place]), QString::fromUtf8(expected.team));
            EXPECT_EQ(row.points, expected.points);
            EXPECT_EQ(row.played, 38);
            EXPECT_EQ(row.won, expected.won);
            EXPECT_EQ(row.drawn, expected.drawn);
            EXPECT_EQ(row.Lost(), expected.lost);
            EXPECT_EQ(row.goalsFor, expected.goalsFor);
            EXPECT_EQ(row.goalsAgainst, expected.goalsAgainst);
        }
    }

    // Rows summed straight from the results text: the games each team's
    // filter keeps, most recent first by date (ties in text order).
    using GameFilter = std::function<bool(const TSeasonGame& game, bool home)>;
    static TStandings SumRows(const TLeagueDataExpanded& league, const QString& fixture,
                              const GameFilter& keep, int lastN = 0) {
        TSeasonReader reader;
        const TSeason season =
            *reader.Read(testsupport::fixturePath(QStringLiteral("seasons/") + fixture));
        // Maps stored team names to numbers. The .at lookup below throws if a text name, once
        // shortened, is not in the league.
        std::map<std::string, int> teamNumbers;
        for (int team = 1; team <= league.GetTeamsCount(); ++team) {
            std::string name;
            league.GetTeamName(std::uint8_t(team), name);
            teamNumbers[name] = team;
        }
        std::vector<TSeasonGame> games = season.games;
        // stable_sort by date, newest first, keeps games of the same date in text order, so with
        // lastN each team counts its most recent games.
        std::stable_sort(
            games.begin(), games.end(),
            [](const TSeasonGame& a, const TSeasonGame& b) { return a.date > b.date; });
        TStandings rows(league.GetTeamsCount());
        for (const TSeasonGame& game : games) {
            for (const bool home : {true, false}) {
                TStandingsRow& row = rows[std::size_t(
                    teamNumbers.at(ShortTeamName(home ? game.homeTeam : game.awayTeam)) - 1)];
                // Once a team has lastN games it takes no more. Games its filter drops do not
                // count toward that number.
                if (!keep(game, home) || (lastN > 0 && row.played == lastN))
                    continue;
                const int own = home ? game.homeGoals : game.awayGoals;
                const int other = home ? game.awayGoals : game.homeGoals;
                ++row.played;
                row.goalsFor += own;
                row.goalsAgainst += other;
                row.won += own > other;
                row.drawn += own == other;
                // Three points for a win and one for a draw: a 2-1 gives the home team 3 points
                // and the away team 0.
                row.points += own > other ? 3 : (own == other ? 1 : 0);
            }
        }
        return rows;
    }

    static void ExpectRows(const TStandings& rows, const TStandings& expected) {
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t t = 0; t < rows.size(); ++t) {
            SCOPED_TRACE(testing::Message() << "team " << t + 1);
            EXPECT_EQ(rows[t].points, expected[t].points);
            EXPECT_EQ(rows[t].played, expected[t].played);
            EXPECT_EQ(rows[t].won, expected[t].won);
            EXPECT_EQ(rows[t].drawn, expected[t].drawn);
            EXPECT_EQ(rows[t].goalsFor, expected[t].goalsFor);
            EXPECT_EQ(rows[t].goalsAgainst, expected[t].goalsAgainst);
        }
    }

    // Points, then goal difference, then goals scored never rise down the table.
    static void ExpectRankedByPointsDifferenceGoals(const TStandings& rows,
                                                    const TTeamOrder& order) {
        // std::tuple compares element by element, so the check holds when points are higher, or
        // equal with a difference at least as good, and so on down to goals scored.
        const auto key = [&](int team) {
            const TStandingsRow& row = Row(rows, team);
            return std::tuple(row.points, row.goalsFor - row.goalsAgainst, row.goalsFor);
        };
        for (std::size_t place = 1; place < order.size(); ++place)
            EXPECT_GE(key(order[place - 1]), key(order[place])) << "place " << place + 1;
    }
};

TEST_F(RealSeasonTest, SpainFinalTableOrdersLevelTeamsByHeadToHead) {
    const auto league = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", spanishRules);
    ASSERT_EQ(league->GetLastDay(), 38);
    TStandings rows;
    TTeamOrder order;
    // Matchdays 1 to 38 with limit 38 and all venues give the whole season.
    league->ComputeStandings(rows, order, 1, 38, 38, AllGames);
    ExpectPublished(*league, rows, order, spain);
}

TEST_F(RealSeasonTest, EnglandFinalTableIsDecidedOnGoalDifference) {
    const auto league = OpenSeason(QStringLiteral("en-2011-12.txt"), "England", englishRules);
    TStandings rows;
    TTeamOrder order;
    league->ComputeStandings(rows, order, 1, 38, 38, AllGames);
    // Level teams here, such as the two on 89 points, must come out in goal-difference order.
    ExpectPublished(*league, rows, order, england);
}

TEST_F(RealSeasonTest, HomeAwayAndMatchdayTenTables) {
    const auto league = OpenSeason(QStringLiteral("en-2011-12.txt"), "England", englishRules);
    const QString fixture = QStringLiteral("en-2011-12.txt");
    struct Case {
        const char* name;
        int last;
        int venue;
        GameFilter keep;
    };
    const std::vector<Case> cases{
        {"home", 38, HomeGames, [](const TSeasonGame&, bool home) { return home; }},
        {"away", 38, AwayGames, [](const TSeasonGame&, bool home) { return !home; }},
        {"after matchday 10", 10, AllGames,
         [](const TSeasonGame& game, bool) { return game.matchday <= 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStandings rows;
        TTeamOrder order;
        // With limit 38 no game is cut, so only the venue or the last matchday decides which games
        // count.
        league->ComputeStandings(rows, order, 1, c.last, 38, c.venue);
        ExpectRows(rows, SumRows(*league, fixture, c.keep));
        ExpectRankedByPointsDifferenceGoals(rows, order);
    }
}

TEST_F(RealSeasonTest, SpainAfterMatchdayTenWithHeadToHeadSoFar) {
    const auto league = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", spanishRules);
    TStandings rows;
    TTeamOrder order;
    league->ComputeStandings(rows, order, 1, 10, 38, AllGames);
    ExpectRows(rows, SumRows(*league, QStringLiteral("es-2015-16.txt"),
                             [](const TSeasonGame& game, bool) { return game.matchday <= 10; }));
    // Only points are checked for order, because level teams here are ordered head to head rather
    // than by goal difference.
    for (std::size_t place = 1; place < order.size(); ++place)
        EXPECT_GE(Row(rows, order[place - 1]).points, Row(rows, order[place]).points);
}

TEST_F(RealSeasonTest, LastFiveTableByDateCountsPostponedGamesWhenPlayed) {
    const auto league = OpenSeason(QStringLiteral("en-2011-12.txt"), "England", englishRules);
    TStandings byDate;
    TTeamOrder order;
    // The last five games of each team, taken by date.
    league->ComputeStandingsLastMatches(byDate, order, 5, AllGames);
    ExpectRows(byDate, SumRows(
                           *league, QStringLiteral("en-2011-12.txt"),
                           [](const TSeasonGame&, bool) { return true; }, 5));
    ExpectRankedByPointsDifferenceGoals(byDate, order);

    TStandings byMatchday;
    // The last five by matchday: limit 5 over matchdays 1 to 38.
    league->ComputeStandings(byMatchday, order, 1, 38, 5, AllGames);
    int differing = 0;
    for (std::size_t t = 0; t < byDate.size(); ++t)
        differing += byDate[t].goalsFor != byMatchday[t].goalsFor ||
                     byDate[t].goalsAgainst != byMatchday[t].goalsAgainst;
    // Games played later than their matchday change some team's last five, so at least one team
    // must differ in goals between the two views.
    EXPECT_GT(differing, 0);
}

} // namespace
} // namespace tabletest
