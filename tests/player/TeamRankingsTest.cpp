/*
 * Checks the team rankings (crowds, penalties, substitutions and players used, game marks, cards,
 * results) and the per-player card tables. Expected values are either recomputed from the parsed
 * full season or written out by hand for small leagues. It then tests three helpers on their own:
 * the minimum number of marked games, the mark scale, and the venue tallies with truncation.
 * ByName turns a ranking's per-team values into a map keyed by short team name, and Add builds
 * expected maps the same way, so one EXPECT_EQ compares a whole ranking. Expected maps index
 * venues as 0 all, 1 home, 2 away, while the rankings' Values take 1 to 3.
 */
#include "PlayerFixture.h"

#include "TeamName.h"
#include "windows/player/CardsRanking.h"
#include "windows/player/PlayerMarksRanking.h"
#include "windows/rankings/CardsPerTeamRanking.h"
#include "windows/rankings/CrowdsRanking.h"
#include "windows/rankings/GameMarksRanking.h"
#include "windows/rankings/MarkScale.h"
#include "windows/rankings/PenaltiesRanking.h"
#include "windows/rankings/ResultTables.h"
#include "windows/rankings/SubstitutionsRanking.h"
#include "windows/rankings/VenueTallies.h"

#include <algorithm>
#include <map>
#include <set>

namespace playertest {
namespace {

// Expected values by short team name, one map per venue (0 all, 1 home, 2 away).
using VenueValues = std::array<std::map<std::string, double>, 3>;

class TeamRankingsTest : public PlayerTest {
protected:
    // The ranking's values by short team name.
    static std::map<std::string, double> ByName(const TLeagueDataExpanded& league,
                                                const TTeamRankingValues& values) {
        // values is indexed by team number minus one. Teams without a value, such as an excluded
        // team, are left out, so an expected map must omit them rather than hold zero.
        std::map<std::string, double> named;
        for (std::size_t n = 0; n < values.size(); ++n)
            if (values[n]) {
                std::string name;
                // GetTeamName takes the team number as a uint8_t, one more than the index.
                league.GetTeamName(std::uint8_t(n + 1), name);
                named[name] = *values[n];
            }
        return named;
    }
    // Adds to a team's all-games value and to its venue's.
    static void Add(VenueValues& values, const QString& team, int side, double value) {
        // Home and Away act as 0 and 1, so side + 1 gives the venue; the all-games slot 0 always
        // receives the value too.
        for (int venue : {0, side + 1})
            values[std::size_t(venue)][ShortTeamName(team)] += value;
    }
};

TEST_F(TeamRankingsTest, AverageCrowdsOfTheFullSeason) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    VenueValues sums, games;
    for (std::size_t n = 0; n < season_.season.games.size(); ++n) {
        // A game with no positive attendance is skipped entirely, adding neither to the sum nor to
        // the count of games that divides it.
        const int crowd = season_.events[n].attendance;
        if (crowd <= 0)
            continue;
        const TSeasonGame& game = season_.season.games[n];
        Add(sums, game.homeTeam, Home, crowd);
        Add(games, game.homeTeam, Home, 1);
        Add(sums, game.awayTeam, Away, crowd);
        Add(games, game.awayTeam, Away, 1);
    }
    const TCrowdsRanking crowds(*league);
    for (int venue = 1; venue <= 3; ++venue) {
        std::map<std::string, double> expected;
        // The ranking holds whole spectators, so the expected average is floored.
        for (const auto& [team, sum] : sums[std::size_t(venue - 1)])
            expected[team] = std::floor(sum / games[std::size_t(venue - 1)][team]);
        EXPECT_EQ(ByName(*league, crowds.Values(1, venue)), expected) << venue;
        // Each venue map covers all 20 teams of the season.
        EXPECT_EQ(expected.size(), 20u);
    }
}

TEST_F(TeamRankingsTest, PenaltiesScoredAndConcededInTheFullSeason) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    VenueValues scored, conceded;
    int total = 0;
    for (std::size_t n = 0; n < season_.season.games.size(); ++n) {
        const TSeasonGame& game = season_.season.games[n];
        const QString teams[2] = {game.homeTeam, game.awayTeam};
        for (int side : {Home, Away}) {
            // Every team is listed, also without a penalty.
            Add(scored, teams[side], side, 0);
            Add(conceded, teams[side], side, 0);
            // A penalty flagged as an own goal is not counted. The conceded penalty goes to the
            // other side, at that side's own venue.
            for (const TGoalEvent& goal : season_.events[n].sides[std::size_t(side)].goals)
                if (goal.penalty && !goal.ownGoal) {
                    Add(scored, teams[side], side, 1);
                    Add(conceded, teams[1 - side], 1 - side, 1);
                    ++total;
                }
        }
    }
    // Makes sure the comparison covers many penalties rather than passing on nearly empty maps.
    EXPECT_GT(total, 50);
    const TPenaltiesRanking penalties(*league);
    for (int venue = 1; venue <= 3; ++venue) {
        EXPECT_EQ(ByName(*league, penalties.Values(TPenaltiesRanking::Scored, venue)),
                  scored[std::size_t(venue - 1)])
            << venue;
        EXPECT_EQ(ByName(*league, penalties.Values(TPenaltiesRanking::Conceded, venue)),
                  conceded[std::size_t(venue - 1)])
            << venue;
    }
}

TEST_F(TeamRankingsTest, CrowdsAndPenaltiesSkipWhatDoesNotCount) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        // Home crowds 10,000 and 15,001 of team 1: 12,500, the remainder dropped.
        w.SetFixtures(1, 1, 2, 1);
        w.SetCrowds(1, 1, 10000);
        w.SetScorer(1, 1, 1, 1, 2, 10, 1); // a penalty of team 1
        w.SetScorer(1, 1, 1, 2, 3, 20, 0); // an ordinary goal
        w.SetScorer(1, 1, 2, 1, 1, 30, 2); // an own goal
        w.SetFixtures(2, 1, 0, 0);
        w.SetCrowds(2, 1, 0);              // no crowd: no game either
        w.SetScorer(2, 1, 2, 1, 4, 50, 1); // team 1's penalty away
        // Team 4 excluded: its games count for nobody.
        w.SetFixtures(1, 2, 1, 1);
        w.SetCrowds(1, 2, 99999);
        w.SetScorer(1, 2, 1, 1, 1, 5, 1);
        w.SetWithdrawal(4, 254, 0, 0, 0);
        // A forfeited game counts for nobody.
        w.SetFixtures(2, 2, 3, 0);
        w.SetWithdrawalGame(2, 2, true);
        w.SetCrowds(2, 2, 5000);
    });
    ASSERT_TRUE(league);
    const TCrowdsRanking crowds(*league);
    // Only matchday 1's team 1 v team 2 crowd counts. The crowd-0 game is no game, and team 4's
    // games and the forfeit count for nobody, so teams 3 and 4 are absent.
    EXPECT_EQ(ByName(*league, crowds.Values(1, 1)),
              (std::map<std::string, double>{{"Team 1", 10000}, {"Team 2", 10000}}));
    EXPECT_EQ(ByName(*league, crowds.Values(1, 3)),
              (std::map<std::string, double>{{"Team 2", 10000}}));
    const TPenaltiesRanking penalties(*league);
    // Team 1's away penalty still counts although that game had no crowd. The ordinary goal and
    // the own goal add nothing. Team 3 is listed at 0; team 4 is not listed at all.
    EXPECT_EQ(ByName(*league, penalties.Values(TPenaltiesRanking::Scored, 1)),
              (std::map<std::string, double>{{"Team 1", 2}, {"Team 2", 0}, {"Team 3", 0}}));
    // Team 2 concedes team 1's penalty at home on matchday 2 and away on matchday 1, one at each
    // venue.
    EXPECT_EQ(ByName(*league, penalties.Values(TPenaltiesRanking::Conceded, 2)),
              (std::map<std::string, double>{{"Team 1", 0}, {"Team 2", 1}, {"Team 3", 0}}));
    EXPECT_EQ(ByName(*league, penalties.Values(TPenaltiesRanking::Conceded, 3)),
              (std::map<std::string, double>{{"Team 1", 0}, {"Team 2", 1}, {"Team 3", 0}}));
}

// Players used counts, per team and venue, each distinct starter and each player brought on for
// someone within the first three substitutions.
TEST_F(TeamRankingsTest, PlayersUsedPerTeamInTheFullSeason) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    std::array<std::map<std::string, std::set<QString>>, 3> used;
    for (std::size_t n = 0; n < season_.season.games.size(); ++n) {
        const TSeasonGame& game = season_.season.games[n];
        const QString teams[2] = {game.homeTeam, game.awayTeam};
        for (int side : {Home, Away}) {
            const TSideEvents& events = season_.events[n].sides[std::size_t(side)];
            for (int venue : {0, side + 1}) {
                // The set drops repeats, so a player used in many games counts once per team and
                // venue.
                std::set<QString>& players = used[std::size_t(venue)][ShortTeamName(teams[side])];
                for (const TStarter& starter : events.lineUp)
                    players.insert(starter.player);
                // A league file keeps the first three substitutions of a side.
                std::vector<TSubstitutionEvent> substitutions = events.substitutions;
                // A stable sort by time keeps the entry order among equal times before the first
                // three are kept.
                std::stable_sort(substitutions.begin(), substitutions.end(),
                                 [](const auto& a, const auto& b) { return a.time < b.time; });
                substitutions.resize(std::min<std::size_t>(substitutions.size(), 3));
                // A substitution with no player going off brings no one on.
                for (const TSubstitutionEvent& substitution : substitutions)
                    if (!substitution.playerOff.isEmpty())
                        players.insert(substitution.playerOn);
            }
        }
    }
    const TSubstitutionsRanking ranking(*league);
    for (int venue = 1; venue <= 3; ++venue) {
        std::map<std::string, double> expected;
        for (const auto& [team, players] : used[std::size_t(venue - 1)])
            expected[team] = double(players.size());
        EXPECT_EQ(ByName(*league, ranking.Values(TSubstitutionsRanking::PlayersUsed, venue)),
                  expected)
            << venue;
    }
}

TEST_F(TeamRankingsTest, SubstitutionsPerGameAndPlayersUsed) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 0);
        for (int n = 1; n <= 3; ++n) {
            w.SetFullPlayer(1, 1, 1, n, n);
            // Team 1 at home: three substitutions at 61', 62' and 63', each bringing on player 4,
            // who still counts as one player used.
            w.SetSubstitute(1, 1, 1, n, 4, n, 60 + n); // player 4 comes on three times
        }
        w.SetSubstitute(1, 1, 2, 1, 5, 0, 70); // no player replaced: nothing
        w.SetFixtures(2, 1, 0, 0);
        w.SetFullPlayer(2, 1, 2, 1, 1);
        w.SetSubstitute(2, 1, 2, 1, 5, 1, 80);
    });
    ASSERT_TRUE(league);
    const TSubstitutionsRanking ranking(*league);
    using Values = std::map<std::string, double>;
    const int subs = TSubstitutionsRanking::Substitutions;
    // Team 1 made 3 substitutions at home and 1 away, so the all-games figure is the per-game
    // average (3 + 1) / 2 = 2. Team 2's entry without a player going off counts as none.
    EXPECT_EQ(ByName(*league, ranking.Values(subs, 2)),
              (Values{{"Team 1", 3}, {"Team 2", 0}, {"Team 3", 0}, {"Team 4", 0}}));
    EXPECT_EQ(ByName(*league, ranking.Values(subs, 3)),
              (Values{{"Team 1", 1}, {"Team 2", 0}, {"Team 3", 0}, {"Team 4", 0}}));
    EXPECT_EQ(ByName(*league, ranking.Values(subs, 1)),
              (Values{{"Team 1", 2}, {"Team 2", 0}, {"Team 3", 0}, {"Team 4", 0}}));
    // All games: starters 1, 2 and 3 plus substitute 4 on matchday 1, then starter 1 and
    // substitute 5 on matchday 2, make five distinct players. Away there are only players 1 and 5.
    EXPECT_EQ(ByName(*league, ranking.Values(TSubstitutionsRanking::PlayersUsed, 1)),
              (Values{{"Team 1", 5}, {"Team 2", 0}, {"Team 3", 0}, {"Team 4", 0}}));
    EXPECT_EQ(ByName(*league, ranking.Values(TSubstitutionsRanking::PlayersUsed, 3)),
              (Values{{"Team 1", 2}, {"Team 2", 0}, {"Team 3", 0}, {"Team 4", 0}}));
}

TEST_F(TeamRankingsTest, GameMarksCountForBothTeamsUnlessNoneWasGiven) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 0);
        w.SetFixtures(2, 1, 2, 2);
        w.SetFixtures(1, 2, 0, 0);
    });
    ASSERT_TRUE(league);
    // The file sets no scale (0 marks up to 0): marks count as stored, and
    // the highest plus one, 1, is "no mark".
    ASSERT_EQ(league->GetMarkGame(1), 0);
    ASSERT_LE(league->GetMarkGame(2), 1);
    // Arguments read matchday, game, mark. Teams 1 and 2 met twice, with marks 12 and 15, so each
    // team's all-games average is 13.5 and its home value is the mark of its home game.
    league->SetMarkMatch(1, 1, 12);
    league->SetMarkMatch(2, 1, 15);
    // With mark 1 as "no mark", teams 3 and 4 are missing from both maps.
    league->SetMarkMatch(1, 2, 1);
    const TGameMarksRanking marks(*league);
    using Values = std::map<std::string, double>;
    EXPECT_EQ(ByName(*league, marks.Values(1, 1)), (Values{{"Team 1", 13.5}, {"Team 2", 13.5}}));
    EXPECT_EQ(ByName(*league, marks.Values(1, 2)), (Values{{"Team 1", 12}, {"Team 2", 15}}));
}

// The cards of the text as a league file keeps them: a "Yellow-Red" is the
// player's second yellow card, in time order, at most 15 per side; then
// counted with the second yellow of a player in a game as a red card.
TEST_F(TeamRankingsTest, CardsPerTeamAndPlayerInTheFullSeason) {
    // Rebuilds what the league file keeps: each side's cards sorted by time and capped, repeated
    // yellows turned red, then tallied per team page and per player colour.
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    std::array<VenueValues, 3> teams;     // yellow, red, fair play
    std::array<PlayerCounts, 2> allGames; // yellow, red
    for (std::size_t n = 0; n < season_.season.games.size(); ++n) {
        const TSeasonGame& game = season_.season.games[n];
        const QString names[2] = {game.homeTeam, game.awayTeam};
        for (int side : {Home, Away}) {
            for (auto& page : teams)
                Add(page, names[side], side, 0);
            std::vector<TCardEvent> cards = season_.events[n].sides[std::size_t(side)].cards;
            std::stable_sort(cards.begin(), cards.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
            std::vector<std::pair<QString, bool>> entries; // player, red
            // A "Yellow-Red:" is stored as the player's second yellow card alone.
            for (const TCardEvent& card : cards)
                entries.emplace_back(card.player, card.kind == TCardKind::Red);
            // Keeps at most 15 cards per side; later cards in time order are dropped before
            // counting.
            entries.resize(std::min<std::size_t>(entries.size(), 15));
            std::set<QString> booked;
            for (auto [player, red] : entries) {
                // A second or later yellow for the same player in this game becomes red. booked is
                // rebuilt for each side and game, so cards from different games never combine.
                if (!red && !booked.insert(player).second)
                    red = true;
                Add(teams[red ? 1 : 0], names[side], side, 1);
                // Fair-play points: 1 per yellow, 3 per red.
                Add(teams[2], names[side], side, red ? 3 : 1);
                allGames[red ? 1 : 0][Key(names[side], player)] += 1;
            }
        }
    }
    // Values take a page (1 yellow, 2 red, 3 fair play, as teams is laid out) and a venue.
    const TCardsPerTeamRanking cards(*league);
    for (int page = 1; page <= 3; ++page)
        for (int venue = 1; venue <= 3; ++venue)
            EXPECT_EQ(ByName(*league, cards.Values(page, venue)),
                      teams[std::size_t(page - 1)][std::size_t(venue - 1)])
                << page << " " << venue;
    // Table takes a colour (1 yellow, 2 red) and a venue; here, all games.
    TCardsRanking players(*league, nullptr);
    EXPECT_EQ(Counts(players.Table(1, 1)), allGames[0]);
    EXPECT_EQ(Counts(players.Table(2, 1)), allGames[1]);
}

TEST_F(TeamRankingsTest, ASecondYellowInAGameIsARedCard) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 0);
        // Player 1 of team 1: two yellows (one yellow, one red), a third (a second red).
        for (int n : {1, 2, 3})
            w.SetCard(1, 1, 1, n, 1, 10 * n, 1);
        // Player 2 of team 1: a yellow then a straight red.
        w.SetCard(1, 1, 1, 4, 2, 50, 1);
        w.SetCard(1, 1, 1, 5, 2, 60, 2);
        // The lists are per side: the away player 1 keeps his yellow.
        w.SetCard(1, 1, 2, 1, 1, 15, 1);
        // And per game: a yellow of player 1 a week later stays yellow.
        w.SetFixtures(2, 1, 0, 0);
        w.SetCard(2, 1, 2, 1, 1, 20, 1);
        // Team 4 withdrawn without a score: its games count for nobody.
        w.SetFixtures(1, 2, 0, 0);
        w.SetCard(1, 2, 1, 1, 1, 20, 2);
        w.SetWithdrawal(4, 253, 0, 1, 1);
    });
    ASSERT_TRUE(league);
    using Values = std::map<std::string, double>;
    const TCardsPerTeamRanking cards(*league);
    // Team 1 has 3 yellows: P1-1's first, P1-2's first and the away yellow of matchday 2. P1-1's
    // second and third yellows and P1-2's straight red make its 3 reds.
    EXPECT_EQ(ByName(*league, cards.Values(TCardsPerTeamRanking::Yellow, 1)),
              (Values{{"Team 1", 3}, {"Team 2", 1}, {"Team 3", 0}}));
    EXPECT_EQ(ByName(*league, cards.Values(TCardsPerTeamRanking::Red, 1)),
              (Values{{"Team 1", 3}, {"Team 2", 0}, {"Team 3", 0}}));
    // Team 1's home fair play: 2 yellows + 3 reds × 3 = 11.
    EXPECT_EQ(ByName(*league, cards.Values(TCardsPerTeamRanking::FairPlay, 2)),
              (Values{{"Team 1", 11}, {"Team 2", 0}, {"Team 3", 0}}));
    // Away: team 1's matchday-2 yellow and team 2's matchday-1 yellow score 1 point each. Team 3's
    // card came in the game with withdrawn team 4, so team 3 has 0 and team 4 is absent.
    EXPECT_EQ(ByName(*league, cards.Values(TCardsPerTeamRanking::FairPlay, 3)),
              (Values{{"Team 1", 1}, {"Team 2", 1}, {"Team 3", 0}}));
    TCardsRanking players(*league, nullptr);
    EXPECT_EQ(
        Counts(players.Table(1, 1)),
        (PlayerCounts{{{"Team 1", "P1-1"}, 2}, {{"Team 1", "P1-2"}, 1}, {{"Team 2", "P2-1"}, 1}}));
    // The player table still lists P3-1's red from the game against withdrawn team 4, which the
    // team pages leave out.
    EXPECT_EQ(
        Counts(players.Table(2, 2)),
        (PlayerCounts{{{"Team 1", "P1-1"}, 2}, {{"Team 1", "P1-2"}, 1}, {{"Team 3", "P3-1"}, 1}}));
}

// The chart's cells: the cards of each team and matchday per venue and
// colour (a second yellow red), -1 for a game not played, 0 for a forfeit;
// which matchdays are home games.
TEST_F(TeamRankingsTest, CardsPerMatchdayOfEachTeamAndVenue) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 0); // team 1 - team 2
        w.SetCard(1, 1, 1, 1, 1, 10, 1);
        w.SetCard(1, 1, 1, 2, 1, 20, 1); // a second yellow: red
        w.SetCard(1, 1, 2, 1, 2, 30, 1);
        w.SetFixtures(2, 1, 3, 0); // team 2 - team 1, forfeited
        w.SetWithdrawalGame(2, 1, true);
        w.SetCard(2, 1, 2, 1, 1, 10, 1);
        w.SetFixtures(2, 2, 0, 0); // team 4 - team 3; 3 - 4 of matchday 1 not played
        w.SetCard(2, 2, 2, 1, 3, 40, 2);
    });
    ASSERT_TRUE(league);
    const TCardsPerTeamRanking cards(*league);
    // Two matchdays, so each team has one cell per matchday.
    ASSERT_EQ(cards.Matchdays(), 2);
    constexpr int yellow = TCardsPerTeamRanking::Yellow;
    constexpr int red = TCardsPerTeamRanking::Red;
    const struct {
        int venue, colour, team, matchday, cards;
    } cells[] = {
        {1, yellow, 1, 1, 1}, {1, red, 1, 1, 1},    {2, red, 1, 1, 1},     {3, yellow, 1, 1, 0},
        {1, yellow, 2, 1, 1}, {3, yellow, 2, 1, 1}, {2, yellow, 2, 1, 0},  {1, yellow, 3, 1, -1},
        {2, red, 3, 1, -1},   {3, red, 3, 1, 0},    {3, yellow, 4, 1, -1}, {2, yellow, 4, 1, 0},
        {1, yellow, 1, 2, 0}, {1, red, 3, 2, 1},    {3, red, 3, 2, 1},     {2, red, 3, 2, 0}};
    // DayCards takes venue, colour, team and matchday. A game not played shows -1 at venue 1 and
    // at the venue where the team would have played it, but 0 at the other venue. Team 3 would
    // have been at home on matchday 1 and team 4 away, so their cells differ accordingly.
    for (const auto& c : cells)
        EXPECT_EQ(cards.DayCards(c.venue, c.colour, c.team, c.matchday), c.cards)
            << c.venue << " " << c.colour << " " << c.team << " " << c.matchday;
    // HomeGame takes a team, then a matchday, and is 1 for a home game: team 1 is at home on
    // matchday 1, team 4 on matchday 2.
    EXPECT_EQ(cards.HomeGame(1, 1), 1);
    EXPECT_EQ(cards.HomeGame(2, 1), 0);
    EXPECT_EQ(cards.HomeGame(1, 2), 0);
    EXPECT_EQ(cards.HomeGame(4, 2), 1);
    // Venue 4 lies outside 1 to 3 and yields 0 rather than failing.
    EXPECT_EQ(cards.DayCards(4, yellow, 1, 1), 0) << "out of range";
}

TEST_F(TeamRankingsTest, WinsDrawsLossesAndGoalDifferenceOfTheFullSeason) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    std::array<VenueValues, 4> expected; // wins, draws, losses, goal difference
    for (const TSeasonGame& game : season_.season.games) {
        const QString teams[2] = {game.homeTeam, game.awayTeam};
        const int goals[2] = {game.homeGoals, game.awayGoals};
        for (int side : {Home, Away}) {
            const int own = goals[side];
            const int other = goals[1 - side];
            Add(expected[0], teams[side], side, own > other ? 1 : 0);
            Add(expected[1], teams[side], side, own == other ? 1 : 0);
            Add(expected[2], teams[side], side, own < other ? 1 : 0);
            Add(expected[3], teams[side], side, own - other);
        }
    }
    // The pages run wins, draws, losses and goal difference, as expected is laid out; the last
    // argument is a matchday.
    const TResultTables tables(*league);
    // Values at matchday 38, the last, hold the whole season's totals.
    ASSERT_EQ(tables.Matchdays(), 38);
    for (int page = 1; page <= 4; ++page)
        for (int venue = 1; venue <= 3; ++venue)
            EXPECT_EQ(ByName(*league, tables.Values(page, venue, 38)),
                      expected[std::size_t(page - 1)][std::size_t(venue - 1)])
                << page << " " << venue;
}

TEST_F(TeamRankingsTest, AWithdrawnTeamLeavesTheTablesFromItsMatchday) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 2, 1);
        w.SetFixtures(1, 2, 1, 1);
        w.SetFixtures(2, 1, 0, 3);
        w.SetFixtures(2, 2, 2, 0);
        w.SetWithdrawal(4, 253, 0, 2, 2);
    });
    ASSERT_TRUE(league);
    const TResultTables tables(*league);
    using Values = std::map<std::string, double>;
    // Matchday 1: team 2 lost 2-1 to team 1 and teams 3 and 4 drew 1-1, so team 2 has the only
    // loss.
    EXPECT_EQ(ByName(*league, tables.Values(TResultTables::Losses, 1, 1)),
              (Values{{"Team 1", 0}, {"Team 2", 1}, {"Team 3", 0}, {"Team 4", 0}}));
    // Team 4 is gone from matchday 2; losses are played less won less drawn.
    EXPECT_EQ(ByName(*league, tables.Values(TResultTables::Losses, 1, 2)),
              (Values{{"Team 1", 0}, {"Team 2", 2}, {"Team 3", 0}}));
    // Away up to matchday 2: team 1 won 3-0 at team 2 (+3) and team 2 lost 2-1 at team 1 (-1).
    // Team 3's 0-2 at team 4 is gone with team 4, leaving team 3 at 0.
    EXPECT_EQ(ByName(*league, tables.Values(TResultTables::GoalDifference, 3, 2)),
              (Values{{"Team 1", 3}, {"Team 2", -1}, {"Team 3", 0}}));
}

TEST(PlayerMarksTest, TheFewestMarkedGamesOfTheAverageRule) {
    // The expected values fit matchdays × first argument / second argument, rounded up: 10 × 3 / 4
    // = 7.5 gives 8, and 9 × 2 / 3 = 6. A zero second argument gives 0 rather than dividing.
    EXPECT_EQ(TPlayerMarksRanking::MinimumMarkedGames(3, 4, 10), 8) << "7.5 rounded up";
    EXPECT_EQ(TPlayerMarksRanking::MinimumMarkedGames(2, 3, 9), 6);
    EXPECT_EQ(TPlayerMarksRanking::MinimumMarkedGames(3, 4, 3), 3) << "fewer matchdays than 4";
    EXPECT_EQ(TPlayerMarksRanking::MinimumMarkedGames(3, 0, 10), 0) << "no share: no division";
}

TEST(MarkScaleTest, StoredMarksOnTheLeaguesScale) {
    // The expected values fit stored × first / (second − 1): 15 × 10 / 20 = 7.5 and 12 × 20 / 20 =
    // 12.
    EXPECT_DOUBLE_EQ((TMarkScale{10, 21}.Value(15)), 7.5);
    EXPECT_DOUBLE_EQ((TMarkScale{20, 21}.Value(12)), 12.0);
    // A scale of one mark or none has no steps: the stored mark as it is.
    EXPECT_DOUBLE_EQ((TMarkScale{20, 1}.Value(5)), 5.0);
    EXPECT_DOUBLE_EQ((TMarkScale{20, 0}.Value(3)), 3.0);
}

TEST(VenueTalliesTest, AveragesAndTruncation) {
    // Add takes a team, the game's venue (1 home, 2 away) and a value; Average takes a venue from
    // 1 to 3 and a team. Team 1's home games average (10000 + 15001) / 2 = 12500.5, floored to
    // 12500, and all three of its games give 45001 / 3.
    TVenueTallies tallies(2);
    for (double crowd : {10000.0, 15001.0})
        tallies.Add(1, 1, crowd);
    tallies.Add(1, 2, 20000);
    EXPECT_EQ(std::floor(tallies.Average(2, 1)), 12500);
    EXPECT_DOUBLE_EQ(tallies.Average(1, 1), 15000.0 + 1.0 / 3);
    EXPECT_EQ(tallies.Average(3, 2), 0.0) << "no game, no division";
    // Truncation drops digits beyond hundredths without rounding: 6.789 becomes 6.78, not 6.79.
    EXPECT_DOUBLE_EQ(TruncateToHundredths(6.789), 6.78);
    EXPECT_DOUBLE_EQ(TruncateToHundredths(7.0 / 3), 2.33);
    EXPECT_DOUBLE_EQ(TruncateToHundredths(7.5), 7.5);
}

} // namespace
} // namespace playertest
