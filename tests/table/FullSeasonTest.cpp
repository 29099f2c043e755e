/*
 * Checks how full-event season texts are read: minutes with added time, nested substitutions, own
 * goals, goal lists on one side only, and the error for goals that do not match the score. It also
 * checks what the converted sample league stores for real games, that red cards match between the
 * text and the league, and how a Yellow-Red without its first yellow is stored.
 * FullSampleLeagueTest opens the built sample once per test. Its helpers turn team names into
 * numbers and slots into player names for the comparisons.
 */
#include "FullSeasonConverter.h"
#include "FullSeasonReader.h"
#include "MatchMinute.h"
#include "TableFixture.h"
#include "TeamName.h"
#include "windows/framework/LeagueGames.h"
#include "windows/rankings/GameCards.h"

#include <CodePage.h>
#include <TestPaths.h>

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace tabletest {
namespace {

TEST(MatchMinuteTest, StoresAddedTimeAsALeagueFileDoes) {
    const struct {
        const char* text;
        int stored;
    } cases[] = {{"57'", 57}, {"90'", 90}, {"90+4'", 94}, {"90+13'", 100}, {"45+2'", 102}};
    for (const auto& c : cases) {
        const auto time = ReadMatchMinute(QString::fromLatin1(c.text));
        ASSERT_TRUE(time) << c.text;
        EXPECT_EQ(StoredMinute(*time), c.stored) << c.text;
    }
    // A minute without its closing apostrophe is not read as a minute.
    EXPECT_FALSE(ReadMatchMinute(QStringLiteral("57")));
}

TEST(FullSeasonReaderTest, ReadsNestedSubstitutionsOwnGoalsAndOneSidedGoalLists) {
    testsupport::TempFolder folder;
    const QString path =
        folder.write(QStringLiteral("full.txt"),
                     "= Testland | Liga 2025/26\n"
                     "\xE2\x96\xAA Regular Season - 1\n"
                     "Sat Aug 16 19:30 UTC+2 @ Big Ground, Town, Att: 100\n"
                     "  Alpha v Beta  0-2 (0-1)\n"
                     "     (Bo 7', Al Two 45+1'(og))\n"
                     "\n"
                     "Alpha: Al One - Al Two (79' Al Three (89' Al Four)), Al Five [c] -\n"
                     "      Al Six\n"
                     "    Yellow-Red: Al Five 80'\n"
                     "\n"
                     "Beta: Bo - Bi\n"
                     "\n"
                     "Refs: Ref One, Ref Two\n");
    TFullSeasonReader reader;
    const auto season = reader.Read(path);
    ASSERT_TRUE(season) << reader.ErrorText().toStdString();
    EXPECT_EQ(season->season.competition, QStringLiteral("Liga"));
    ASSERT_EQ(season->events.size(), 1u);
    const TGameEvents& game = season->events[0];
    EXPECT_EQ(game.venue, QStringLiteral("Big Ground"));
    EXPECT_EQ(game.city, QStringLiteral("Town"));
    EXPECT_EQ(game.attendance, 100);
    EXPECT_EQ(game.referees, QStringList({QStringLiteral("Ref One"), QStringLiteral("Ref Two")}));

    // Without ";" the goals are the away side's, which alone scored.
    const TSideEvents& home = game.sides[Home];
    const TSideEvents& away = game.sides[Away];
    EXPECT_TRUE(home.goals.empty());
    // Bo's goal at 7' and Al Two's own goal both count for Beta, matching the 0-2.
    ASSERT_EQ(away.goals.size(), 2u);
    EXPECT_EQ(away.goals[1].scorer, QStringLiteral("Al Two"));
    EXPECT_TRUE(away.goals[1].ownGoal);
    // 45+1' is stored as 101, the first-half added-time form checked above.
    EXPECT_EQ(StoredMinute(away.goals[1].time), 101);

    // Hyphens separate the lines: Al One; then Al Two and Al Five; then Al Six on the continuation
    // line. Players coming on in brackets are not in lineUp, so it holds four.
    EXPECT_EQ(home.lines, 3);
    ASSERT_EQ(home.lineUp.size(), 4u);
    EXPECT_EQ(home.lineUp[2].player, QStringLiteral("Al Five"));
    EXPECT_EQ(home.lineUp[3].line, 3);
    ASSERT_EQ(home.substitutions.size(), 2u);
    // The nested brackets give two changes, checked in either order. Al Three replaces Al Two at
    // 79', and the other change brings Al Four on at 89'.
    for (const auto& change : home.substitutions) {
        const bool first = change.playerOff == QStringLiteral("Al Two");
        EXPECT_EQ(change.playerOn, first ? QStringLiteral("Al Three") : QStringLiteral("Al Four"));
        EXPECT_EQ(change.time.minute, first ? 79 : 89);
    }
    ASSERT_EQ(home.cards.size(), 1u);
    // The Yellow-Red line becomes one SecondYellow card for Alpha.
    EXPECT_EQ(home.cards[0].kind, TCardKind::SecondYellow);
    EXPECT_TRUE(away.cards.empty());
}

TEST(FullSeasonReaderTest, RefusesGoalsThatDoNotAddUpToTheScore) {
    testsupport::TempFolder folder;
    const QString path =
        folder.write(QStringLiteral("bad.txt"), "= Liga 2025/26\n"
                                                "Regular Season - 1\n"
                                                "Sat Aug 16 19:30 @ Ground, Town, Att: 1\n"
                                                "  Alpha v Beta  2-0\n"
                                                "     (Al 7')\n");
    TFullSeasonReader reader;
    EXPECT_FALSE(reader.Read(path));
    EXPECT_EQ(reader.ErrorText(), QStringLiteral("line 5: the goals do not add up to the score"));
}

// The sample league the build converts from the full-event season.
class FullSampleLeagueTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        league_ = OpenFile(testsupport::programDir() + QStringLiteral("/sample/es-2025-26.chp"));
    }

    // Team numbers run from 1. A return of 0 means no team has that name, which the test checks
    // before using the numbers.
    int Team(const char* name) const {
        for (std::uint8_t team = 1; team <= league_->GetNumberTeams(); ++team) {
            std::string text;
            league_->GetTeamName(team, text);
            if (text == name)
                return team;
        }
        return 0;
    }
    std::string Player(int team, int player) const {
        std::uint8_t position = 0;
        std::string name;
        league_->GetPlayerName(std::uint8_t(team), std::uint8_t(player), position, name);
        return name;
    }
    // Converts a UTF-8 literal with platform::toAnsi so it compares equal with names read through
    // Player.
    static std::string Ansi(const char* utf8) { return platform::toAnsi(QString::fromUtf8(utf8)); }

    std::unique_ptr<TLeagueDataExpanded> league_;
};

TEST_F(FullSampleLeagueTest, HoldsTheGamesEventsAsTheTextGivesThem) {
    std::string country;
    league_->GetCountryName(country);
    EXPECT_EQ(country, "Espagne");
    const int girona = Team("Girona FC");
    const int rayo = Team("Rayo Vallecano");
    const int levante = Team("Levante UD");
    ASSERT_TRUE(girona && rayo && levante);
    std::uint8_t home = 0;
    std::uint8_t away = 0;
    // The arguments below are matchday, game, side (1 home, 2 away) and slot, as the named cases
    // show. Here matchday 1, game 1 is Girona at home to Rayo.
    league_->GetCalendarMatch(1, 1, home, away);
    ASSERT_EQ(home, girona);
    ASSERT_EQ(away, rayo);

    // Girona FC v Rayo Vallecano, Montilivi, 12403; Alberola Rojas the referee.
    EXPECT_EQ(league_->GetCrowds(1, 1), 12403);
    std::string text;
    league_->GetRefereeName(std::uint8_t(league_->GetRefereeMatch(1, 1)), text);
    EXPECT_EQ(text, "Javier Alberola Rojas");
    league_->GetStadiumName(std::uint8_t(girona), text);
    EXPECT_EQ(text, "Estadi Municipal de Montilivi");
    EXPECT_EQ(Player(girona, league_->GetFullPlayer(1, 1, 1, 1)), "Paulo Gazzaniga");
    // "Red: Paulo Gazzaniga 43'"
    EXPECT_EQ(Player(girona, league_->GetCardName(1, 1, 1, 1)), "Paulo Gazzaniga");
    // Card type 2 is red, as in the Yellow and Yellow-Red case below, where both slots hold 1.
    EXPECT_EQ(league_->GetCardType(1, 1, 1, 1), 2);
    // The first change in time: "Yaser ASPRILLA (45' Cristian Portugués Manzanera)".
    std::int16_t on = 0, off = 0, minute = 0, added = 0;
    league_->GetSubstitute(1, 1, 1, 1, on, off, minute, added);
    EXPECT_EQ(Player(girona, on), Ansi("Cristian Portugués Manzanera"));
    EXPECT_EQ(Player(girona, off), "Yaser ASPRILLA");
    EXPECT_EQ(minute, 45);
    // Five changes: the three earliest are kept.
    league_->GetSubstitute(1, 1, 1, 3, on, off, minute, added);
    EXPECT_EQ(minute, 58);
    // "Isi Palazón 45'(p)", Rayo's third goal.
    EXPECT_EQ(Player(rayo, league_->GetScorerName(1, 1, 2, 3)), Ansi("Isi Palazón"));
    // Scorer type 1 marks a penalty "(p)"; type 2, further down, marks an own goal "(og)".
    EXPECT_EQ(league_->GetScorerType(1, 1, 2, 3), 1);

    // Real Oviedo at Villarreal: "Yellow: Alberto Reina 18'", "Yellow-Red: Alberto Reina 27'":
    // two yellow cards, the second sending him off, and no red card besides.
    const int cards[][2] = {{18, 1}, {27, 1}};
    for (int n = 1; n <= 2; ++n) {
        league_->GetCardMinute(1, 2, 2, std::int16_t(n), minute, added);
        EXPECT_EQ(minute, cards[n - 1][0]) << n;
        EXPECT_EQ(league_->GetCardType(1, 2, 2, std::int16_t(n)), cards[n - 1][1]) << n;
        EXPECT_EQ(Player(Team("Real Oviedo"), league_->GetCardName(1, 2, 2, std::int16_t(n))),
                  "Alberto Reina");
    }
    // A slot past the last card holds player 0.
    EXPECT_EQ(league_->GetCardName(1, 2, 2, 3), 0);

    // RCD Mallorca v Barcelona: "Lamine YAMAL 90+4'".
    league_->GetScorerMinute(1, 3, 2, 3, minute, added);
    EXPECT_EQ(minute, 90);
    EXPECT_EQ(added, 4);

    // Levante UD v Barcelona, matchday 2: "José Luis Morales 45+7'(p)" for Levante and
    // "Unai Elgezabal 90+1'(og)" for Barcelona, kept under Levante after its own goals.
    league_->GetScorerMinute(2, 4, 1, 2, minute, added);
    EXPECT_EQ(minute, 45);
    EXPECT_EQ(added, 7);
    EXPECT_EQ(league_->GetScorerType(2, 4, 1, 2), 1);
    // Slot 21 on Levante's side holds the Barcelona player's own goal. The same slot on
    // Barcelona's side is empty, checked just below.
    EXPECT_EQ(Player(levante, league_->GetScorerName(2, 4, 1, 21)), "Unai Elgezabal");
    EXPECT_EQ(league_->GetScorerType(2, 4, 1, 21), 2);
    league_->GetScorerMinute(2, 4, 1, 21, minute, added);
    EXPECT_EQ(minute, 90);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(league_->GetScorerName(2, 4, 2, 21), 0);
}

// Red cards per team and per player (league names, the clubs' as the build
// names them) as the season text lists them: every "Red:" and every
// "Yellow-Red:" entry of a team's block.
struct RedCardCounts {
    // Red cards per team name.
    std::map<std::string, int> teams;
    // Red cards per team and player name pair.
    std::map<std::pair<std::string, std::string>, int> players;
    int total = 0;
};

// Goes through the file line by line. A line that begins with a non-blank name followed by a colon
// and a blank sets the current team, mapped through SampleClubName. Each comma-separated entry on
// a Red or Yellow-Red line then counts once for that team, once for the team and player pair, and
// once in the total.
RedCardCounts CountRedCardsOfText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    static const QRegularExpression teamBlock(QStringLiteral(R"(^(\S[^:]*):\s)"));
    static const QRegularExpression redLine(QStringLiteral(R"(^\s+(?:Red|Yellow-Red):\s*(.*)$)"));
    // Cuts the minute and everything after it, so "Alberto Reina 27'" becomes "Alberto Reina".
    static const QRegularExpression minute(QStringLiteral(R"(\s*\d+(?:\+\d+)?'.*$)"));
    RedCardCounts counts;
    std::string team;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (const auto block = teamBlock.match(line); block.hasMatch())
            team = SampleClubName(block.captured(1));
        const auto red = redLine.match(line);
        if (!red.hasMatch())
            continue;
        for (QString player : red.captured(1).split(QLatin1Char(','))) {
            player = player.trimmed().remove(minute);
            ++counts.teams[team];
            // The player name goes through ShortName with 29 so that it compares with the names
            // read back from the league.
            ++counts.players[{team, ShortName(player, 29)}];
            ++counts.total;
        }
    }
    return counts;
}

TEST_F(FullSampleLeagueTest, CountsEachSendingOffOnceForItsTeamAndItsPlayer) {
    const RedCardCounts text = CountRedCardsOfText(
        testsupport::fixturePath(QStringLiteral("seasons/es-2025-26-full.txt")));
    // 69 "Red:" and 38 "Yellow-Red:" entries.
    EXPECT_EQ(text.total, 107);

    RedCardCounts league;
    // Counts each card the league stores with red set, keyed by the league's team name and stored
    // player name, just as the text counts are keyed.
    ForEachCountedGame(*league_, 0, [&](const TLeagueGame& game) {
        ForEachGameCard(*league_, game, [&](const TGameCard& card) {
            if (!card.red)
                return;
            std::string team;
            league_->GetTeamName(std::uint8_t(card.team), team);
            ++league.teams[team];
            ++league.players[{team, Player(card.team, card.player)}];
            ++league.total;
        });
    });
    // Equal totals, team counts and player counts together show that no sending-off is lost,
    // doubled or put under another team or player.
    EXPECT_EQ(league.total, text.total);
    EXPECT_EQ(league.teams, text.teams);
    EXPECT_EQ(league.players, text.players);
}

// A sending-off for a second yellow card whose first the text does not list
// still shows as two yellow cards of the player.
TEST_F(TableTest, ASecondYellowWithoutItsFirstIsStoredAsTwoYellowCards) {
    const QString path = folder_.write(QStringLiteral("cards.txt"),
                                       "= Testland | Liga 2025/26\n"
                                       "\xE2\x96\xAA Regular Season - 1\n"
                                       "Sat Aug 16 19:30 UTC+2 @ Big Ground, Town, Att: 100\n"
                                       "  Alpha v Beta  0-0 (0-0)\n"
                                       "\n"
                                       "Alpha: Al One - Al Two\n"
                                       "    Yellow: Al One 10'\n"
                                       "    Yellow-Red: Al One 50', Al Two 60'\n"
                                       "\n"
                                       "Beta: Bo - Bi\n"
                                       "\n"
                                       "Refs: Ref One\n");
    TFullSeasonReader reader;
    const auto season = reader.Read(path);
    ASSERT_TRUE(season) << reader.ErrorText().toStdString();
    const QString fileName = NewFileName();
    QString error;
    ASSERT_TRUE(ConvertFullSeason(*season, "Testland", {2}, fileName, *writer_, error))
        << error.toStdString();
    const auto league = OpenFile(fileName);
    ASSERT_TRUE(league);
    // Slot: stored minute and colour (1 yellow, 2 red), in time order.
    const int expected[][2] = {{10, 1}, {50, 1}, {60, 1}, {60, 1}};
    for (int n = 1; n <= 4; ++n) {
        std::int16_t minute = 0, added = 0;
        league->GetCardMinute(1, 1, 1, std::int16_t(n), minute, added);
        EXPECT_EQ(minute, expected[n - 1][0]) << n;
        EXPECT_EQ(league->GetCardType(1, 1, 1, std::int16_t(n)), expected[n - 1][1]) << n;
    }
    // There is no fifth slot: the Yellow-Red entries add no separate red card.
    EXPECT_EQ(league->GetCardName(1, 1, 1, 5), 0);
}

} // namespace
} // namespace tabletest
