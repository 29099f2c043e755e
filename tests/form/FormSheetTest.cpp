#include "TableFixture.h"
#include "windows/form/PredictionCheck.h"
#include "windows/form/StatFormForecast.h"
#include "windows/form/StatFormSheet.h"

#include <numeric>

namespace tabletest {
namespace {

using Score = std::pair<int, int>;

// A home entry of team 1 with its home row and home games, and its earlier
// meetings with team 2; both rows' other fields do not matter here.
TStatFormTeam HomeEntry(int played, int won, int drawn, const std::vector<Score>& games,
                        const std::vector<Score>& meetings) {
    TStatFormTeam entry;
    entry.team = 1;
    entry.role = HomeTeam;
    entry.venueRows = {{played, 1, 1, 0, 0, 0, 0, won, drawn}};
    for (const Score& score : games)
        entry.venueGames.push_back({1, 9, score.first, score.second});
    for (const Score& score : meetings)
        entry.previousMeetings.push_back({1, 2, score.first, score.second});
    return entry;
}

// The visiting team 2 with its away row and away games (home goals first).
TStatFormTeam AwayEntry(int played, int won, int drawn, const std::vector<Score>& games) {
    TStatFormTeam entry;
    entry.team = 2;
    entry.role = AwayTeam;
    entry.venueRows = {{played, 1, 2, 0, 0, 0, 0, won, drawn}};
    for (const Score& score : games)
        entry.venueGames.push_back({9, 2, score.first, score.second});
    return entry;
}

TEST(FormForecast, BlendsVenueFormTrendAndEarlierMeetings) {
    const std::vector<Score> homeGames{{2, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Score> awayGames{{1, 2}, {1, 1}, {0, 0}, {2, 1}};
    const std::vector<Score> meetings{{1, 0}, {2, 2}, {0, 1}};
    // Three older home defeats: only the four most recent home games weigh in.
    std::vector<Score> sevenHomeGames{{0, 3}, {0, 3}, {0, 3}};
    sevenHomeGames.insert(sevenHomeGames.end(), homeGames.begin(), homeGames.end());
    struct Case {
        const char* name;
        TStatFormTeam home, away;
        bool forecast;
        double homeWin, draw;
    } cases[] = {
        {"rows and form", HomeEntry(5, 3, 1, homeGames, {}), AwayEntry(5, 1, 2, awayGames), true,
         50, 30},
        {"with meetings", HomeEntry(5, 3, 1, homeGames, meetings), AwayEntry(5, 1, 2, awayGames),
         true, 44, 31},
        {"over 100 scaled down", HomeEntry(2, 2, 0, {{2, 0}, {1, 0}}, {}),
         AwayEntry(2, 0, 2, {{1, 1}, {0, 0}}), true, 50, 50},
        {"meetings alone", HomeEntry(0, 0, 0, {}, meetings), AwayEntry(0, 0, 0, {}), true, 33, 33},
        {"nothing known", HomeEntry(0, 0, 0, {}, {}), AwayEntry(0, 0, 0, {}), false, 0, 0},
        {"one side without games", HomeEntry(5, 3, 1, homeGames, {}), AwayEntry(0, 0, 0, {}), false,
         0, 0},
        {"last four of seven", HomeEntry(5, 3, 1, sevenHomeGames, {}),
         AwayEntry(5, 1, 2, awayGames), true, 50, 30},
    };
    for (Case& c : cases) {
        ComputeForecast(c.home, c.away, 4);
        EXPECT_EQ(c.home.forecast, c.forecast) << c.name;
        EXPECT_EQ(c.home.homeWin, c.homeWin) << c.name;
        EXPECT_EQ(c.home.draw, c.draw) << c.name;
        EXPECT_GE(c.home.AwayWin(), 0) << c.name;
    }
}

TEST(FormForecast, TiedTopPercentagesMakeEachOfThemRight) {
    TStatFormTeam tied;
    tied.forecast = true;
    tied.homeWin = 50;
    tied.draw = 50;
    EXPECT_TRUE(IsPredictionRight(tied, 1));
    EXPECT_TRUE(IsPredictionRight(tied, 2));
    EXPECT_FALSE(IsPredictionRight(tied, 3));
    TStatFormTeam three = tied;
    three.homeWin = 33;
    three.draw = 33; // away 34
    EXPECT_FALSE(IsPredictionRight(three, 1));
    EXPECT_TRUE(IsPredictionRight(three, 3));
}

TEST(PredictionCheckTest, SharePerMatchdayAndTeamChecksOfBothTeams) {
    // Matchday 1: nine games, eight with a forecast of a home win; four end
    // in a home win, four in a draw, and the one without a forecast counts
    // as wrong: 400 / 9 cut to 44.
    TStatFormTeam homeWin;
    homeWin.forecast = true;
    homeWin.homeWin = 60;
    homeWin.draw = 20;
    std::vector<TCheckedGame> games;
    for (int g = 0; g < 9; ++g)
        games.push_back({1, 2 * g + 1, 2 * g + 2, 1, g < 4 ? 0 : 1, g < 8 ? &homeWin : nullptr});
    // Matchday 2: one away win, predicted wrong.
    games.push_back({2, 2, 1, 0, 3, &homeWin});
    const TPredictionCheck check(games, 18);
    ASSERT_EQ(check.DayChecks().size(), 2u);
    EXPECT_EQ(check.DayChecks()[0].matchday, 1);
    EXPECT_EQ(check.DayChecks()[0].value, 44);
    EXPECT_EQ(check.DayChecks()[1].value, 0);
    // Two team checks per game with a forecast, home team first, one right flag.
    ASSERT_EQ(check.TeamChecks().size(), 18u);
    const TStatFormCheck& home = check.TeamChecks()[0];
    const TStatFormCheck& away = check.TeamChecks()[1];
    EXPECT_EQ(home.team, 1);
    EXPECT_EQ(home.value, 1);
    EXPECT_EQ(away.value, 1);
    EXPECT_EQ(home.win, 1);
    EXPECT_EQ(away.loss, 1);
    EXPECT_EQ(away.win + away.draw, 0);
    const TStatFormCheck& drawn = check.TeamChecks()[8]; // game 5, a draw
    EXPECT_EQ(drawn.value, 0);
    EXPECT_EQ(drawn.draw, 1);
    // Teams 17 and 18 played only the game without a forecast.
    EXPECT_TRUE(check.HasTeamChecks(16));
    EXPECT_FALSE(check.HasTeamChecks(17));
    EXPECT_FALSE(check.HasTeamChecks(18));
    EXPECT_FALSE(check.HasTeamChecks(19));
}

TEST(FormSheetRows, TheExtractHoldsTwoRowsAboveAndBelowTheTeam) {
    TStandings rows(20);
    for (int t = 0; t < 20; ++t)
        rows[std::size_t(t)] = {60 - 2 * t, 30, 15, 5, 0, 40, 20 + t};
    TTeamOrder order(20);
    std::iota(order.begin(), order.end(), 1);
    const auto ranks = [](const std::vector<TStatFormRankRow>& extract) {
        std::vector<int> result;
        for (const TStatFormRankRow& row : extract)
            result.push_back(row.rank);
        return result;
    };
    EXPECT_EQ(ranks(TStatFormSheet::ExtractRankRows(1, rows, order)), (std::vector{1, 2, 3}));
    EXPECT_EQ(ranks(TStatFormSheet::ExtractRankRows(19, rows, order)),
              (std::vector{17, 18, 19, 20}));
    const std::vector<TStatFormRankRow> leader = TStatFormSheet::ExtractRankRows(1, rows, order);
    EXPECT_EQ(leader[0].points, 60);
    EXPECT_EQ(leader[0].goalDifference, 20);
    EXPECT_EQ(leader[1].team, 2);
    EXPECT_TRUE(TStatFormSheet::ExtractRankRows(21, rows, order).empty());
    TTeamOrder four{3, 1, 4, 2};
    EXPECT_EQ(ranks(TStatFormSheet::ExtractRankRows(1, rows, four)), (std::vector{1, 2, 3, 4}));
}

class FormSheetTest : public TableTest {
protected:
    TStatFormSheet Sheet(TLeagueDataExpanded& league, int mode, int value = 0, int value2 = 0,
                         const std::vector<TStatFormSeason>& seasons = {}) {
        TStatFormSheet sheet(league, mode, value, value2, {});
        sheet.ComputeSheet(seasons);
        return sheet;
    }
    static std::vector<int> HomeGoals(const std::vector<TStatFormGame>& games) {
        std::vector<int> result;
        for (const TStatFormGame& game : games)
            result.push_back(game.homeGoals);
        return result;
    }
};

// Matchdays 1-3 played: 1-2 2:0, 3-4 1:1; 1-3 1:0, 2-4 0:2; 1-4 0:0, 2-3 3:1.
std::vector<Score> FirstHalf() {
    std::vector<Score> scores{{2, 0}, {1, 1}, {1, 0}, {0, 2}, {0, 0}, {3, 1}};
    scores.resize(12, {-1, -1});
    return scores;
}

TEST_F(FormSheetTest, NextMatchdayGamesUseTheLastTableAndModeFourMatchesModeTwo) {
    SmallLeague small;
    small.games = RoundRobin(FirstHalf());
    small.lastPlayed = 3;
    auto league = Open(small);
    // Matchday 4, game 1: team 2 receives team 1.
    const TStatFormSheet two = Sheet(*league, 2, 1);
    const TStatFormSheet four = Sheet(*league, 4, 2, 1);
    EXPECT_EQ(four.GetMode(), 2);
    for (const TStatFormSheet* sheet : {&two, &four}) {
        ASSERT_EQ(sheet->Entries().size(), 2u);
        EXPECT_EQ(sheet->FindReferenceDay(1), 3);
        EXPECT_EQ(sheet->Entries()[0].team, 2);
        EXPECT_EQ(sheet->Entries()[1].team, 1);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const TStatFormTeam& a = two.Entries()[i];
        const TStatFormTeam& b = four.Entries()[i];
        EXPECT_EQ(a.role, b.role);
        ASSERT_EQ(a.overallRows.size(), b.overallRows.size());
        for (std::size_t r = 0; r < a.overallRows.size(); ++r)
            EXPECT_EQ(a.overallRows[r].team, b.overallRows[r].team);
        EXPECT_EQ(HomeGoals(a.playedGames), HomeGoals(b.playedGames));
        EXPECT_EQ(a.comingGames.size(), b.comingGames.size());
        EXPECT_EQ(a.forecast, b.forecast);
        EXPECT_EQ(a.homeWin, b.homeWin);
        EXPECT_EQ(a.draw, b.draw);
    }
    // Team 1 leads with 7 points; team 2 is third with 3 and its venue
    // (home) table counts its two home games.
    const TStatFormTeam& home = two.Entries()[0];
    const TStatFormRankRow* own = TStatFormSheet::FindRankRow(2, home.overallRows);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->points, 3);
    EXPECT_EQ(own->played, 3);
    const TStatFormRankRow* atHome = TStatFormSheet::FindRankRow(2, home.venueRows);
    ASSERT_NE(atHome, nullptr);
    EXPECT_EQ(atHome->played, 2);
    EXPECT_EQ(home.venueGames.size(), 2u);
    EXPECT_EQ(home.comingGames.size(), 3u);
    // Team 1 has not played away yet and the pair never met: no forecast.
    EXPECT_FALSE(home.forecast);
    // The visitor's ranks in its games: its own place in the table.
    const TStatFormTeam& visitor = two.Entries()[1];
    EXPECT_EQ(visitor.playedGames.front().homeRank, 1);
    EXPECT_TRUE(visitor.previousMeetings.empty());
}

TEST_F(FormSheetTest, AnEarlierGameOfThePairIsShownAsBeforeItsMatchday) {
    std::vector<Score> scores(12, {1, 0});
    SmallLeague small;
    small.games = RoundRobin(scores);
    auto league = Open(small);
    // Team 1 received team 3 on matchday 2: the sheet shows the league
    // after matchday 1, every later score hidden.
    const TStatFormSheet sheet = Sheet(*league, 4, 1, 3);
    EXPECT_EQ(sheet.FindReferenceDay(1), 1);
    const TStatFormTeam& home = sheet.Entries()[0];
    EXPECT_EQ(home.playedGames.size(), 1u);
    EXPECT_EQ(home.comingGames.size(), 5u);
    for (const TStatFormGame& game : home.comingGames)
        EXPECT_EQ(game.homeGoals, -1);
    EXPECT_EQ(TStatFormSheet::FindRankRow(1, home.overallRows)->played, 1);
    // Team 3 receives team 1 on matchday 5: that pair's reference is matchday 4.
    EXPECT_EQ(Sheet(*league, 4, 3, 1).FindReferenceDay(1), 4);
    // Two teams that never meet with the first at home: the last table.
    EXPECT_EQ(Sheet(*league, 4, 1, 1).FindReferenceDay(1), 6);
}

TEST_F(FormSheetTest, CheckModeStartsFromEmptyTablesAndSkipsPostponedGames) {
    std::vector<Score> scores = FirstHalf();
    scores[3] = {-1, -1}; // matchday 2, 2-4 postponed
    SmallLeague small;
    small.games = RoundRobin(scores);
    small.lastPlayed = 3;
    auto league = Open(small);
    const TStatFormSheet sheet = Sheet(*league, 5);
    // Five played games of matchdays 1-3, two entries each, in calendar order.
    ASSERT_EQ(sheet.Entries().size(), 10u);
    EXPECT_EQ(sheet.Entries()[4].team, 1);
    EXPECT_EQ(sheet.Entries()[5].team, 3);
    EXPECT_EQ(sheet.Entries()[6].team, 1);
    EXPECT_EQ(sheet.Entries()[7].team, 4);
    // A game of matchday 1: every table empty, no played game.
    EXPECT_EQ(sheet.FindReferenceDay(1), 0);
    for (const TStatFormRankRow& row : sheet.Entries()[0].overallRows)
        EXPECT_EQ(row.played, 0);
    EXPECT_TRUE(sheet.Entries()[0].playedGames.empty());
    EXPECT_FALSE(sheet.Entries()[0].forecast);
    // Matchday 3's games use the table after matchday 2.
    EXPECT_EQ(sheet.FindReferenceDay(7), 2);
    // No forecast on matchday 1; on later ones the played games weigh in.
    const TPredictionCheck& check = sheet.Predictions();
    ASSERT_EQ(check.DayChecks().size(), 3u);
    EXPECT_EQ(check.DayChecks()[0].value, 0);
    for (const TStatFormCheck& teamCheck : check.TeamChecks())
        EXPECT_GE(teamCheck.matchday, 2);
    // Both teams of a game share the right flag; their results mirror.
    for (std::size_t n = 0; n + 1 < check.TeamChecks().size(); n += 2) {
        const TStatFormCheck& home = check.TeamChecks()[n];
        const TStatFormCheck& away = check.TeamChecks()[n + 1];
        EXPECT_EQ(home.value, away.value);
        EXPECT_EQ(home.win, away.loss);
        EXPECT_EQ(home.draw, away.draw);
    }
}

TEST_F(FormSheetTest, GamesOfOneDateAndGamesAgainstAnExcludedTeam) {
    SmallLeague small;
    small.games = RoundRobin(std::vector<Score>(12, {2, 1}));
    // Matchdays 3 (1-4) and 4 (2-1) on one date.
    for (SmallLeague::Game& game : small.games)
        if (game.matchday == 3 || game.matchday == 4)
            game.date = QDate(2020, 1, 3);
    auto league = Open(small);
    const TStatFormSheet sheet = Sheet(*league, 1, 1);
    const std::vector<TStatFormGame>& games = sheet.Entries()[0].playedGames;
    ASSERT_EQ(games.size(), 6u);
    EXPECT_EQ(games[2].home, 2); // matchday 4 first
    EXPECT_EQ(games[3].away, 4);

    small.withdrawals = {{4, 254}};
    auto excluded = Open(small);
    const TStatFormSheet without = Sheet(*excluded, 1, 1);
    EXPECT_EQ(without.Entries()[0].playedGames.size(), 4u);
    for (const TStatFormGame& game : without.Entries()[0].playedGames)
        EXPECT_TRUE(game.home != 4 && game.away != 4);
}

TEST_F(FormSheetTest, ModesTwoAndThreeOfferNothingOnceTheSeasonIsFinished) {
    SmallLeague small;
    small.games = RoundRobin(std::vector<Score>(12, {0, 0}));
    auto league = Open(small);
    for (int mode : {2, 3}) {
        const TStatFormSheet sheet = Sheet(*league, mode, 1);
        EXPECT_TRUE(sheet.SeasonFinished()) << mode;
        EXPECT_TRUE(sheet.Entries().empty()) << mode;
    }
    EXPECT_EQ(Sheet(*league, 1, 3).Entries().size(), 1u);
    // Out-of-range values fall back to the first team or game; an unknown
    // mode is the day forecast.
    SmallLeague half;
    half.games = RoundRobin(FirstHalf());
    half.lastPlayed = 3;
    auto running = Open(half);
    EXPECT_EQ(Sheet(*running, 1, 99).Entries()[0].team, 1);
    EXPECT_EQ(Sheet(*running, 2, 7).Entries()[0].team, 2);
    const TStatFormSheet forecast = Sheet(*running, 0);
    EXPECT_EQ(forecast.GetMode(), 3);
    ASSERT_EQ(forecast.Entries().size(), 4u);
    EXPECT_EQ(forecast.Entries()[2].role, HomeTeam);
    EXPECT_EQ(forecast.Entries()[3].role, AwayTeam);
}

TEST_F(FormSheetTest, EarlierMeetingsOfTheSameHomeAndAwayNames) {
    // Two earlier seasons: 1-2 won 2-0, then drawn 1-1; in the second one
    // 3-4 (the first game of that pair) was not played.
    // Every test league is of season 2019/20: the older one is played in
    // September, the later one in December, so that their dates differ.
    SmallLeague older;
    older.games = RoundRobin({{2, 0}, {3, 3}});
    for (SmallLeague::Game& game : older.games)
        game.date = QDate(2019, 9, 1);
    SmallLeague last;
    last.games = RoundRobin({{1, 1}, {-1, -1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 2}});
    for (SmallLeague::Game& game : last.games)
        game.date = QDate(2019, 12, game.matchday);
    // A promoted team: team 2 had another name in the older season.
    SmallLeague renamed;
    renamed.names = {"Team 1", "Newcomer"};
    renamed.games = RoundRobin({{5, 0}});
    std::vector<TStatFormSeason> seasons;
    int year = 2016;
    for (SmallLeague* earlier : {&renamed, &older, &last}) {
        auto league = Open(*earlier);
        std::string file;
        league->GetDataFileName(file);
        seasons.push_back({file, year, year + 1});
        ++year;
    }
    SmallLeague coming;
    coming.games = RoundRobin(std::vector<Score>(12, {-1, -1}));
    coming.lastPlayed = 0;
    auto league = Open(coming);
    const TStatFormSheet sheet = Sheet(*league, 3, 0, 0, seasons);
    ASSERT_EQ(sheet.Entries().size(), 4u);
    const std::vector<TStatFormGame>& onetwo = sheet.Entries()[0].previousMeetings;
    ASSERT_EQ(onetwo.size(), 2u);
    EXPECT_EQ(onetwo[0].homeGoals, 2);
    EXPECT_EQ(onetwo[0].firstYear, 2017);
    EXPECT_EQ(onetwo[1].homeGoals, 1);
    EXPECT_EQ(onetwo[1].matchday, 1);
    EXPECT_EQ(onetwo[1].lastYear, 2019);
    EXPECT_EQ(onetwo[1].home, 1);
    // 3-4: 3-3 once; the unplayed first game of the other season counts nothing.
    EXPECT_EQ(sheet.Entries()[2].previousMeetings.size(), 1u);
    EXPECT_TRUE(sheet.Entries()[1].previousMeetings.empty());
    // The meetings alone make a forecast before any game is played.
    EXPECT_TRUE(sheet.Entries()[0].forecast);
}

} // namespace
} // namespace tabletest
