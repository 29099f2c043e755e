#include "TableWindowFixture.h"
#include "windows/table/MatchsRetard.h"

#include <QDate>

namespace tabletest {
namespace {

class PostponedGamesTest : public TableWindowTest {
protected:
    TMatchsRetard& Window(TLeagueDataExpanded& league) {
        return static_cast<TMatchsRetard&>(MakeWindow(CreatePostponedGamesWindow, league, {}));
    }
    // Six matchdays of the four-team round robin, 1-0 unless a game is left
    // without a score; games dated day d of January 2020 unless given.
    static SmallLeague Season(std::initializer_list<int> unplayed) {
        SmallLeague league;
        league.games = RoundRobin(std::vector<std::pair<int, int>>(12, {1, 0}));
        for (int index : unplayed)
            league.games[std::size_t(index)].homeGoals =
                league.games[std::size_t(index)].awayGoals = -1;
        return league;
    }
};

TEST_F(PostponedGamesTest, ListsTheGamesWithoutScoreMatchdayByMatchdayWithTheirLabelOnce) {
    // Matchday 2 game 1 and 2 (1-3, 2-4) and matchday 5 game 2 (4-2) have no score.
    SmallLeague small = Season({2, 3, 9});
    small.games[2].date = QDate(2020, 3, 5);
    auto league = Open(small);
    TMatchsRetard& window = Window(*league);
    const auto& entries = window.Games().Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].matchday, 2);
    EXPECT_EQ(entries[0].home, 1);
    EXPECT_EQ(entries[0].away, 3);
    EXPECT_EQ(entries[2].matchday, 5);
    EXPECT_EQ(window.Titre_Fenetre().left(33), QStringLiteral("Postponed matches - 6th matchday "));

    const QStringList lines = Text(window);
    // Label on the first line of each group only, right-aligned; day and month with two digits.
    EXPECT_EQ(lines.at(2), QStringLiteral("2nd matchday - Team 1 - Team 3 05/03"));
    EXPECT_EQ(lines.at(3), QStringLiteral("               Team 2 - Team 4 02/01"));
    EXPECT_EQ(lines.at(4), QStringLiteral("5th matchday - Team 4 - Team 2 05/01"));
}

TEST_F(PostponedGamesTest, ExcludedTeamsAndWithdrawalsDecideWhatIsStillToBePlayed) {
    struct Case {
        const char* name;
        SmallLeague::Withdrawal withdrawal;
        std::size_t listed;
    };
    // Team 1's games without a score: matchday 2 (1-3) and matchday 5 (3-1).
    const Case cases[] = {
        {"excluded", {1, 254, 0, 0, 0}, 0},
        {"withdrawn without a score", {1, 253, 0, 3, 3}, 0},
        // Withdrawn with a score from matchday 4: the matchday 2 game is still
        // to be played, the matchday 5 one is forfeited.
        {"withdrawn with a score from matchday 4", {1, 0, 0, 4, 4}, 1},
        {"withdrawn with a score from matchday 1", {1, 0, 0, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallLeague small = Season({2, 8});
        small.withdrawals = {c.withdrawal};
        auto league = Open(small);
        EXPECT_EQ(Window(*league).Games().Entries().size(), c.listed);
    }
}

TEST_F(PostponedGamesTest, ALeagueWithEveryScoreSaysNoGame) {
    auto league = Open(Season({}));
    TMatchsRetard& window = Window(*league);
    EXPECT_TRUE(window.Games().Entries().empty());
    const QStringList lines = Text(window);
    // The title, an empty line, then the closing lines of the text frame.
    EXPECT_TRUE(lines.at(2).isEmpty());
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("Powered by")));
}

} // namespace
} // namespace tabletest
