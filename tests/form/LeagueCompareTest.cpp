#include "TableWindowFixture.h"
#include "windows/form/FormLeagueCompare.h"

namespace tabletest {
namespace {

// Matchdays 1 and 2 of the four-team round robin played: 1-2 1-0, 3-4 2-2,
// 1-3 0-3, 2-4 1-1 (goals: team 1 one, team 2 one, team 3 five, team 4 three).
SmallLeague TwoMatchdays() {
    // Twelve games of a four-team double round robin; only the first four (matchdays 1 and 2) get
    // scores, the rest stay at {-1, -1} as unplayed.
    std::vector<std::pair<int, int>> scores(12, {-1, -1});
    scores[0] = {1, 0};
    scores[1] = {2, 2};
    scores[2] = {0, 3};
    scores[3] = {1, 1};
    SmallLeague league;
    league.games = RoundRobin(scores);
    return league;
}

class LeagueCompareTest : public TableWindowTest {
protected:
    TFormLeagueCompare& Window(TLeagueDataExpanded& league, int mode) {
        return static_cast<TFormLeagueCompare&>(
            MakeWindow(CreateFormLeagueCompare, league, {mode}));
    }
};

TEST_F(LeagueCompareTest, SummaryOfOneLeagueWithItsExtremes) {
    auto league = Open(TwoMatchdays());
    ASSERT_TRUE(league);
    TFormLeagueCompare& window = Window(*league, 0);
    EXPECT_FALSE(window.Comparison());
    ASSERT_EQ(window.RowCount(), 29);
    const QStringList lines = Text(window);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("League summary - ")))
        << lines.at(0).toStdString();
    // Worked from TwoMatchdays: 10 goals in 4 games is 2.50; home goals 1+2+0+1 = 4 give 1.00,
    // away goals 0+2+3+1 = 6 give 1.50. One home win (1-0), two draws and one away win (0-3) give
    // 25/50/25%, and 4 of 12 games played gives 33.33%, leaving 8.
    const QStringList expected = {
        QStringLiteral("Total goals 10"),
        QStringLiteral("Goals per match 2.50"),
        QStringLiteral("Home goals (average) 1.00"),
        QStringLiteral("Away goals (average) 1.50"),
        // No goal minute recorded: no halves.
        QStringLiteral("1st-half goals N/A"),
        QStringLiteral("2nd-half goals N/A"),
        QStringLiteral("Home wins 25.00%"),
        QStringLiteral("Draws 50.00%"),
        QStringLiteral("Away wins 25.00%"),
        QStringLiteral("Matches played 33.33%"),
        QStringLiteral("Matches remaining 8"),
        QStringLiteral("Yellow cards (average) N/A"),
        QStringLiteral("2x yellow cards (average) N/A"),
        QStringLiteral("Red cards (average) N/A"),
        QStringLiteral("Attendance (average) N/A"),
        QStringLiteral("Best attack Team 3 (5)"),
        QStringLiteral("Best home attack Team 3 (2)"),
        QStringLiteral("Best away attack Team 3, Team 4 (3)"),
        // Tied teams from the highest number down.
        QStringLiteral("Worst attack Team 2, Team 1 (1)"),
    };
    for (qsizetype n = 0; n < expected.size(); ++n)
        EXPECT_EQ(lines.at(2 + n), expected[n]) << n;
    // Rows 27 and 28, the crowd extremes, are N/A since no game has an attendance.
    EXPECT_EQ(lines.at(2 + 27), QStringLiteral("Most attended match N/A"));
    EXPECT_EQ(lines.at(2 + 28), QStringLiteral("Least attended match N/A"));
}

// Teams named as a format would read them show as typed.
TEST_F(LeagueCompareTest, TeamNamesShowAsTypedInTheExtremesAndGames) {
    SmallLeague small = TwoMatchdays();
    // Only the first three teams are renamed; each name holds format markers that must print
    // literally.
    small.names = {"One %1", "Two %d %%", "Three %1 %s"};
    // The only crowd of the league, so this game is the most attended match.
    small.games[0].crowd = 900; // 1-2 1-0
    auto league = Open(small);
    ASSERT_TRUE(league);
    const QStringList lines = Text(Window(*league, 0));
    ASSERT_GE(lines.size(), 31);
    EXPECT_EQ(lines.at(2 + 15), QStringLiteral("Best attack Three %1 %s (5)"));
    EXPECT_EQ(lines.at(2 + 18), QStringLiteral("Worst attack Two %d %%, One %1 (1)"));
    EXPECT_EQ(lines.at(2 + 27), QStringLiteral("Most attended match One %1 1 - 0 Two %d %% (900)"));
}

TEST_F(LeagueCompareTest, NoPlayedGameShowsNotAvailableButTheGamesToPlay) {
    SmallLeague small;
    small.games = RoundRobin(std::vector<std::pair<int, int>>(12, {-1, -1}));
    auto league = Open(small);
    ASSERT_TRUE(league);
    TFormLeagueCompare& window = Window(*league, 0);
    const TLeagueSummary& summary = window.Summaries().front();
    for (int row = 0; row < window.RowCount(); ++row) {
        bool left = false;
        const QString value = window.RowValue(summary, row, left);
        // Row 9 is the share of matches played and row 10 the matches remaining: with nothing
        // played they are 0.00% and all 12, and every other row has nothing to show.
        if (row == 9)
            EXPECT_EQ(value, QStringLiteral("0.00%"));
        else if (row == 10)
            EXPECT_EQ(value, QStringLiteral("12"));
        else
            EXPECT_EQ(value, QStringLiteral("N/A")) << row;
    }
}

TEST_F(LeagueCompareTest, ComparisonAddsTheListedLeaguesOfTheSeasonOnce) {
    auto open = Open(TwoMatchdays());
    ASSERT_TRUE(open);
    std::string openFile;
    open->GetDataFileName(openFile);
    // Another league of the same season, listed; one listed only with its
    // country in other letter case; one of another season.
    SmallLeague other = TwoMatchdays();
    // Game 1-2 becomes 5-0, so this league's total is 10 - 1 + 5 = 14 goals.
    other.games[0].homeGoals = 5;
    auto second = Open(other);
    std::string secondFile;
    second->GetDataFileName(secondFile);
    TGestLeague& catalogue = Catalogue();
    // Four entries: the open league, a second one of the same season, a third one of that season,
    // and the second one again under an earlier season.
    catalogue.AddCatalogueEntry(2019, 2020, QStringLiteral("Testland"), "Test league", false, "",
                                openFile, "", "");
    catalogue.AddCatalogueEntry(2019, 2020, QStringLiteral("Otherland"), "Other league", false, "",
                                secondFile, "", "");
    catalogue.AddCatalogueEntry(2019, 2020, QStringLiteral("Thirdland"), "Third league", false, "",
                                secondFile, "", "");
    catalogue.AddCatalogueEntry(2018, 2019, QStringLiteral("Otherland"), "Other league", false, "",
                                secondFile, "", "");
    TPrmSoftware& settings = *environment_->settings;
    settings.ClearLeagueCompare();
    // "thirdland" differs from the catalogue's "Thirdland" only in letter case and is not matched,
    // so with the 2018 entry left out too, two summaries remain.
    for (const auto& [country, league] :
         {std::pair("Testland", "Test league"), std::pair("Otherland", "Other league"),
          std::pair("thirdland", "Third league")})
        settings.AddLeagueCompare(QLatin1String(country), QLatin1String(league));
    TFormLeagueCompare& window = Window(*open, 1);
    EXPECT_TRUE(window.Comparison());
    ASSERT_EQ(window.Summaries().size(), 2u);
    EXPECT_EQ(window.RowCount(), 15);
    const QStringList lines = Text(window);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("League comparison - ")));
    // In comparison mode the first rows head each league's column with its country, then its
    // league name.
    EXPECT_EQ(lines.at(2), QStringLiteral("Testland Otherland"));
    EXPECT_EQ(lines.at(3), QStringLiteral("Test league Other league"));
    EXPECT_EQ(lines.at(4), QStringLiteral("Total goals 10 14"));
    const QString html = out_.filePath(QStringLiteral("compare.html"));
    window.SaveAsHTML(html);
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray body = page.readAll();
    // Each row becomes a title cell plus one value cell per league, both padded with &nbsp;.
    EXPECT_TRUE(body.contains("<tr><td class=\"clsGoalsTotalTitle\">&nbsp;Total goals</td><td "
                              "class=\"clsGoalsTotalValue\">&nbsp;10&nbsp;</td><td "
                              "class=\"clsGoalsTotalValue\">&nbsp;14&nbsp;</td></tr>"));
    EXPECT_EQ(body.count("class=\"clsTitleCountry\""), 3);
    EXPECT_FALSE(body.contains("clsTitleFlag")) << "no flag library in the test";
}

} // namespace
} // namespace tabletest
