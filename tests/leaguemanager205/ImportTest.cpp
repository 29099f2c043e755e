#include "ConvertTestSupport.h"
#include "KilledChild.h"
#include "KilledReplacement.h"

#include "Library.h"
#include "ModalTimeLimit.h"
#include "SaveTemporary.h"
#include "TestPaths.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace plugintest {
namespace {

const QString created = QStringLiteral("League successfully created");
const QString program = QStringLiteral("League Manager 2.05");
const QString dialog = QStringLiteral("dialog Italia Serie A 2001/2002|2001/2002|Italia|Serie A");

// A team file: name, code, stadium, then the given player slots.
QByteArray TeamFile(const QByteArray& name, const QList<QByteArray>& playerSlots) {
    QByteArray text = "\"" + name + "\"\r\n\"T01\"\r\n\"Ground\"\r\n0\r\n\"\"\r\n";
    for (const QByteArray& slot : playerSlots)
        text += slot;
    return text;
}

QByteArray Player(const QByteArray& name, const QByteArray& position) {
    return "\"" + name + "\"\r\n\"\"\r\n\"" + position + "\"\r\n\"NAT\"\r\n\"\"\r\n";
}

const QByteArray emptySlot = Player("", "");

class Import : public ConvertTest {
protected:
    // A league of two teams, team files two.tea and three.tea... beside it.
    void WriteTeams(int count) {
        for (int team = 1; team <= count; ++team)
            WriteForeign(
                QStringLiteral("t%1.tea").arg(team),
                TeamFile("Team " + QByteArray::number(team),
                         {Player("Goalie", "GOALIE"), emptySlot, Player("Runner", "forward")}));
    }
    QByteArray League(int teams, const QByteArray& body, const QByteArray& version = "2.05",
                      const QByteArray& title = "Italia Serie A 2001/2002") {
        QByteArray text =
            version + "\r\n\"" + title + "\"\r\n" + QByteArray::number(teams) + "\r\n";
        for (int team = 1; team <= teams; ++team)
            text += "\"t" + QByteArray::number(team) + ".tea\"\r\n";
        return text + "3\r\n1\r\n0\r\n2\r\n1\r\n0\r\n4\r\n" + QByteArray::number(teams / 2) +
               "\r\n" + body;
    }
    void ImportLeague(const QByteArray& text) {
        convert_->ImportFolder(std::string(), DataFolderText(),
                               WriteForeign(QStringLiteral("serie.lge"), text).toStdString());
    }
    QString Imported() const { return DataFolder() + QStringLiteral("/serie.chp"); }
    QString Foreign() const { return folder_.filePath(QStringLiteral("serie.lge")); }
};

const QByteArray played =
    // 1 matchday, last played 1; game: 3-1, own date, crowd 80000; one
    // ordinary goal each side, one home penalty, an own goal counted for the
    // home side and a yellow card.
    "1\r\n1\r\n\"07 Sep 01\"\r\n1\r\n0\r\n1\r\n2\r\n3\r\n1\r\n\"21 Oct 01\"\r\n80000\r\n"
    "1\r\n1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n"
    "3\r\n10\r\n1\r\n47\r\n1\r\n88\r\n55\r\n60\r\n";

TEST_F(Import, ReadsTeamsPlayersResultsAndScorers) {
    WriteTeams(2);
    ImportLeague(League(2, played));
    // The title is proposed without its quotation marks.
    EXPECT_EQ(answers_.log, QStringList({dialog, created}));
    const QStringList facts = HeldFacts(data(), Imported());
    EXPECT_EQ(facts.value(0), QStringLiteral("Italia|Serie A|2001/2002"));
    EXPECT_TRUE(facts.contains(QStringLiteral("1.1 1-2 21.10.2001 3:1")))
        << facts.join(u'\n').toStdString();
    EXPECT_TRUE(facts.value(2).endsWith(QStringLiteral("points 3 1 0 / 2 0")))
        << facts.value(2).toStdString();
    const QStringList events = EventFacts(data(), Imported());
    // Slot 2 is empty: the forward keeps slot 3. Own goals and cards are not
    // carried.
    EXPECT_EQ(events, QStringList({"Ground", "1.1 Goalie 1", "1.3 Runner 4", "Ground",
                                   "2.1 Goalie 1", "2.3 Runner 4", "1.1 crowd 80000",
                                   "1.1 side 1 goal 1 by 3 at 10+0 kind 255",
                                   "1.1 side 1 goal 2 by 1 at 88+0 kind 1",
                                   "1.1 side 2 goal 1 by 1 at 47+0 kind 255"}));
}

TEST_F(Import, RefusesFilesLargerThanTheFormatHolds) {
    const QString program = QStringLiteral("League Manager 2.05");
    // A team file beyond 35 player slots, then a league file beyond 255
    // teams and matchdays.
    WriteTeams(2);
    const QString team = Enlarged(folder_.filePath(QStringLiteral("t2.tea")), 1 << 20, program);
    ImportLeague(League(2, played));
    EXPECT_EQ(answers_.log.mid(1), QStringList{ImportError(team)});

    WriteTeams(2);
    const QString league = folder_.filePath(QStringLiteral("big.lge"));
    WriteForeign(QStringLiteral("big.lge"), League(2, played));
    const QString refused = Enlarged(league, qint64(64) << 20, program);
    answers_.log.clear();
    convert_->ImportFolder(std::string(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log, QStringList{ImportError(refused)});
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

TEST_F(Import, RefusesADeviceOrAFifoUnread) {
    ExpectNonRegularFilesRefused(QStringLiteral("serie.lge"));
}

TEST_F(Import, RejectsAnotherVersionWithoutDialog) {
    WriteTeams(2);
    ImportLeague(League(2, played, "2.06"));
    EXPECT_EQ(answers_.log, QStringList{ImportError(NotAFileOf(Foreign(), program))});
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

TEST_F(Import, NamesTheFirstMissingTeamFile) {
    WriteTeams(4);
    QFile::remove(folder_.filePath(QStringLiteral("t3.tea")));
    QFile::remove(folder_.filePath(QStringLiteral("t4.tea")));
    ImportLeague(League(4, "1\r\n0\r\n\"\"\r\n0\r\n1\r\n1\r\n2\r\n0\r\n1\r\n3\r\n4\r\n"));
    const QString missing =
        QStringLiteral("File %1 not found.").arg(folder_.filePath(QStringLiteral("t3.tea")));
    EXPECT_EQ(answers_.log, QStringList({dialog, ImportError(missing)}));
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

TEST_F(Import, NamesTheGamesAndResultsItLeavesOut) {
    WriteTeams(2);
    // After its played flag: 1-2 2:1, no date, no crowd, ten counts of 0.
    const QByteArray playedGame =
        "\r\n0\r\n1\r\n2\r\n2\r\n1\r\n\"\"\r\n0\r\n" + QByteArray("0\r\n").repeated(10);
    struct Case {
        QByteArray body;
        int games, results;
        // The matchday from whose first game the file went unread, if any,
        // and the most games and results it may have held from there.
        int unreadDay = 0;
        int mostGames = 0, mostResults = 0;
        // The side taken as the league's own rule proves it, if any.
        QString taken = {};
    };
    // Two matchdays, a game to play in the first.
    const QByteArray firstDay = "2\r\n0\r\n\"07 Sep 01\"\r\n0\r\n1\r\n1\r\n2\r\n\"14 Sep 01\"\r\n";
    const Case cases[] = {
        // One matchday in the head, two in the file: the second one's game
        // is not read.
        {"1" + firstDay.mid(1) + "0\r\n1\r\n2\r\n1\r\n", 1, 0},
        // Flags 0 3 in the second matchday, then its teams, where the file
        // ends: the game is read, its damaged flag the only one it can be.
        {firstDay + "0\r\n3\r\n2\r\n1\r\n", 0, 0},
        // Flags 2 0 that end the file take the two lines of a slot without
        // game: nothing is lost.
        {firstDay + "2\r\n0\r\n", 0, 0},
        // Three matchdays, flags 1 1 in the first, where the file ends: what
        // it holds from there is not known.
        {"3\r\n0\r\n\"07 Sep 01\"\r\n1\r\n1\r\n", 0, 0, 1, 3, 3},
        // A game played by team 0: team 1, the one team without a game. Its
        // score 2:2, which no goal listed makes up, is left out: its record
        // holds a damaged line, and another one may have changed it unseen.
        {"1\r\n1\r\n\"07 Sep 01\"\r\n1\r\n0\r\n0\r\n2\r\n2\r\n1\r\n\"\"\r\n0\r\n"
         "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n",
         0, 1, 0, 0, 0, TakenSide(Foreign(), 1, 1, QStringLiteral("0"), QStringLiteral("Team 1"))},
        // Three matchdays, all played, the played flag of the second game
        // damaged to 0: the reading finds the third matchday again, and the
        // second game is read as a played game's record, without its score,
        // which no goal listed makes up.
        {"3\r\n3\r\n\"07 Sep 01\"\r\n1" + playedGame + "\"14 Sep 01\"\r\n0" + playedGame +
             "\"21 Sep 01\"\r\n1" + playedGame,
         0, 1},
        // A season under way: matchday 1 played, matchday 2 not planned with
        // its flags damaged to 0 2, matchday 3 planned: nothing is lost.
        {"3\r\n1\r\n\"07 Sep 01\"\r\n1" + playedGame +
             "\"\"\r\n0\r\n2\r\n\"\"\r\n0\r\n1\r\n2\r\n1\r\n",
         0, 0},
        // Flags 1 1 in the first two matchdays, the third one's game to
        // play: the two damaged slots may have held a game and a result
        // each, the third holds a game without result.
        {"3\r\n1\r\n\"07 Sep 01\"\r\n1\r\n1\r\n\"14 Sep 01\"\r\n1\r\n1\r\n"
         "\"21 Sep 01\"\r\n0\r\n1\r\n1\r\n2\r\n",
         0, 0, 1, 3, 2},
    };
    for (const Case& c : cases) {
        answers_.log.clear();
        ImportLeague(League(2, c.body));
        const QString unread =
            c.unreadDay > 0 ? UnreadFrom(Foreign(), c.unreadDay, 1, c.mostGames, c.mostResults)
                            : QString();
        EXPECT_EQ(answers_.log,
                  QStringList({dialog, CreatedWithSkipped(Foreign(), c.games, c.results) + unread +
                                           c.taken}));
        const QStringList facts = HeldFacts(data(), Imported());
        // Game 1.1 without a result: a game to play, or the game of team 0.
        EXPECT_EQ(facts.contains(QStringLiteral("1.1 1-2 7.9.2001 -1:-1")),
                  &c < &cases[3] || !c.taken.isEmpty())
            << facts.join(u'\n').toStdString();
        QFile::remove(Imported());
    }
}

TEST_F(Import, LeavesOutAndNamesTheGamesOfATeamTwiceInAMatchdayOrAgainstItself) {
    WriteTeams(4);
    const auto planned = [](int home, int away) {
        return "0\r\n1\r\n" + QByteArray::number(home) + "\r\n" + QByteArray::number(away) + "\r\n";
    };
    // Two matchdays planned, none played; the second one's games given.
    const auto season = [&planned](const QByteArray& secondDay) {
        return "2\r\n0\r\n\"07 Sep 01\"\r\n" + planned(1, 2) + planned(3, 4) + "\"14 Sep 01\"\r\n" +
               secondDay;
    };
    // Counted once, under their reason and what they cost, not among the
    // games not read.
    const QString heading = QStringLiteral(
        "\nGames of the file %1 without a result left out, as no team may play twice on a "
        "matchday or against itself: %2.");
    const QString line = QStringLiteral("\nMatchday 2, game %1 of the file %2: %3.");
    struct Case {
        QByteArray secondDay;
        int games;
        QString named;
    };
    const Case cases[] = {
        {planned(1, 3) + planned(2, 4), 0, QString()},
        // Team 1 of the first game flipped to 3: team 1 then plays nobody.
        {planned(3, 3) + planned(2, 4), 1,
         heading.arg(Foreign()).arg(1) +
             line.arg(1).arg(Foreign(), QStringLiteral("Team 3 plays against itself"))},
        // Team 2 of the second game flipped to 1: both games of team 1 go,
        // whichever of them the file held first.
        {planned(1, 3) + planned(1, 4), 2,
         heading.arg(Foreign()).arg(2) +
             line.arg(1).arg(Foreign(), QStringLiteral("Team 1 plays twice on that matchday")) +
             line.arg(2).arg(Foreign(), QStringLiteral("Team 1 plays twice on that matchday"))},
    };
    for (const Case& c : cases) {
        answers_.log.clear();
        ImportLeague(League(4, season(c.secondDay)));
        EXPECT_EQ(answers_.log,
                  QStringList({dialog, CreatedWithSkipped(Foreign(), 0, 0) + c.named}));
        const QStringList facts = HeldFacts(data(), Imported());
        EXPECT_EQ(facts.filter(QRegularExpression(QStringLiteral("^2\\.\\d 0-0 "))).size(), c.games)
            << facts.join(u'\n').toStdString();
        EXPECT_EQ(facts.filter(QRegularExpression(QStringLiteral("^1\\.\\d [1-4]-[1-4] "))).size(),
                  2);
        QFile::remove(Imported());
    }
}

// In a double round each pair meets once at each home: where a team has two
// games on a matchday and another none, the side whose team, so replaced,
// leaves no pair meeting twice at one home is taken as the team without a
// game, named; where both would do, both games are left out as before.
TEST_F(Import, ATeamTwiceInAMatchdayOfADoubleRoundIsPlacedByItsOtherMeetings) {
    WriteTeams(4);
    const auto planned = [](int home, int away) {
        return "0\r\n1\r\n" + QByteArray::number(home) + "\r\n" + QByteArray::number(away) + "\r\n";
    };
    const QByteArray none = "0\r\n0\r\n";
    // Six matchdays, none played; matchday 2 holds 1-3 and 2-4, its first
    // game's home team made 2. With `later`, matchdays 3 to 6 hold the
    // other meetings (1-4 among them), else no game.
    const auto season = [&](bool later) {
        const std::pair<int, int> games[] = {{1, 4}, {2, 3}, {2, 1}, {4, 3},
                                             {3, 1}, {4, 2}, {4, 1}, {3, 2}};
        QByteArray body = "6\r\n0\r\n\"07 Sep 01\"\r\n" + planned(1, 2) + planned(3, 4) +
                          "\"14 Sep 01\"\r\n" + planned(2, 3) + planned(2, 4);
        for (int day = 0; day < 4; ++day)
            body += "\"21 Sep 01\"\r\n" +
                    (later ? planned(games[2 * day].first, games[2 * day].second) +
                                 planned(games[2 * day + 1].first, games[2 * day + 1].second)
                           : none + none);
        return body;
    };
    const QString taken = QStringLiteral(
        "\nTaken as a reading of the season gives them, which the file does not prove:\nMatchday "
        "2, game 1 of the file %1: Team 2 "
        "has two games on that matchday; taken in this one as Team 1, the only team without a "
        "game, as only so no two teams meet twice at the same home in the season.");
    const QString twice = QStringLiteral(
        "\nGames of the file %1 without a result left out, as no team may play twice on a "
        "matchday or against itself: 2.\nMatchday 2, game 1 of the file %1: Team 2 plays twice "
        "on that matchday.\nMatchday 2, game 2 of the file %1: Team 2 plays twice on that "
        "matchday.");
    struct Case {
        bool later;
        QString named;
        const char* secondDay;
    };
    const Case cases[] = {{true, taken, "2.1 1-3 |2.2 2-4 "}, {false, twice, "2.1 0-0 |2.2 0-0 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.later ? "other meetings held" : "no other meeting held");
        answers_.log.clear();
        ImportLeague(League(4, season(c.later)));
        EXPECT_EQ(answers_.log, QStringList({dialog, CreatedWithSkipped(Foreign(), 0, 0) +
                                                         c.named.arg(Foreign())}));
        const QStringList facts = HeldFacts(data(), Imported());
        const QStringList expected = QString::fromLatin1(c.secondDay).split(u'|');
        for (const QString& game : expected)
            EXPECT_EQ(
                facts.filter(QRegularExpression(u'^' + QRegularExpression::escape(game))).size(), 1)
                << game.toStdString() << "\n"
                << facts.join(u'\n').toStdString();
        QFile::remove(Imported());
    }
}

TEST_F(Import, UpdatesAnOlderCopyOfTheSameLeagueWithoutAsking) {
    WriteTeams(2);
    ImportLeague(League(2, played));
    QFile league(Imported());
    ASSERT_TRUE(league.open(QIODevice::ReadWrite) &&
                league.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                   QFileDevice::FileModificationTime));
    league.close();
    // The home scorer's slot 3 stays filled: a scorer in an empty slot is
    // no scorer a file writes.
    WriteForeign(
        QStringLiteral("t1.tea"),
        TeamFile("Team One", {Player("Goalie", "GOALIE"), emptySlot, Player("Runner", "forward")}));
    answers_.log.clear();
    ImportLeague(League(2, played));
    EXPECT_EQ(answers_.log, QStringList({dialog, created}));
    EXPECT_EQ(HeldFacts(data(), Imported()).value(3), QStringLiteral("Team One"));
    EXPECT_EQ(QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("serie.chp")});
}

// The older copy holds results, scorers, cards and crowds where the file
// holds none, and a pairing in a slot the file leaves empty beside a game
// whose home side names no team: none of it stays, the side is not taken on
// the strength of that pairing, and what the games lose that the file does
// not give is named. A game the file confirms takes its scorers and crowd
// from the file and keeps the referee, cards and line-up it cannot carry.
TEST_F(Import, AnUpdateLeavesEveryGameAsTheFileHoldsIt) {
    WriteTeams(4);
    TLeagueFileWriter& w = *writer_;
    ASSERT_TRUE(w.Create("Italia", "Serie A", 2001, 2002, 4, 2, Imported()));
    for (int day = 1; day <= 2; ++day)
        for (int game = 1; game <= 2; ++game) {
            w.SetCalendarMatch(day, game, 2 * game - 1, 2 * game);
            w.SetMatchDay(day, game, 7 * day, 9, 2001);
            w.SetFixtures(day, game, 1, 0);
            w.SetCrowds(day, game, 9000);
            w.SetScorer(day, game, 1, 1, 1, 5, 255);
        }
    // Game 2 of matchday 1 had a second scorer; game 1 a card and a line-up.
    w.SetScorer(1, 2, 1, 2, 3, 50, 255);
    w.SetCard(1, 1, 1, 1, 1, 30, 1);
    w.SetFullPlayer(1, 1, 2, 1, 1);
    ASSERT_TRUE(w.Save());

    // Matchday 1: game 1 still to play, game 2 1:0 with one scorer; matchday
    // 2 still to play: game 1 of the same teams home and away the other way
    // round, game 2 no game.
    const QByteArray file =
        League(4, "2\r\n1\r\n\"07 Sep 01\"\r\n0\r\n1\r\n1\r\n2\r\n"
                  "1\r\n0\r\n3\r\n4\r\n1\r\n0\r\n\"\"\r\n500\r\n1\r\n" +
                      QByteArray("0\r\n").repeated(9) +
                      "1\r\n5\r\n\"14 Sep 01\"\r\n0\r\n1\r\n2\r\n1\r\n0\r\n0\r\n");
    ExpectAnUpdateHoldingTheFilesGamesOnly(
        WriteForeign(QStringLiteral("serie.lge"), file), Imported(),
        {{1, 2},
         {1, 1},
         true,
         {QStringLiteral("Matchday 1, game 1: 2 scorers, a crowd, 2 cards, a referee and 2 "
                         "line-up players removed, the file giving the game as not played."),
          QStringLiteral("Matchday 1, game 2: the crowd 100 and 2 scorers replaced by the "
                         "file's."),
          QStringLiteral("Matchday 2: a scorer and a crowd removed from Team 1 against Team 2, "
                         "the file holding no such game that matchday."),
          QStringLiteral("Matchday 2: a scorer and a crowd removed from Team 3 against Team 4, "
                         "the file holding no such game that matchday.")}});
}

// The record of a played game: teams, score, its own date line, crowd and
// the ordinary goals of each side (player slot, minute), those alone
// counted.
using Scorers = QList<std::pair<int, int>>;
QByteArray PlayedGame(int home, int away, int homeGoals, int awayGoals, const QByteArray& date,
                      int crowd, const Scorers& homeScorers, const Scorers& awayScorers) {
    const auto line = [](int value) { return QByteArray::number(value) + "\r\n"; };
    QByteArray text = "1\r\n0\r\n" + line(home) + line(away) + line(homeGoals) + line(awayGoals) +
                      "\"" + date + "\"\r\n" + line(crowd) + line(int(homeScorers.size())) +
                      line(int(awayScorers.size())) + QByteArray("0\r\n").repeated(8);
    for (const Scorers* scorers : {&homeScorers, &awayScorers})
        for (const auto& [player, minute] : *scorers)
            text += line(player) + line(minute);
    return text;
}

// An update finds each game of the older copy by its teams within its
// matchday: a game the file confirms keeps what the user gave it wherever
// the file places it, and its crowd, scorers and date where the file gives
// none or fewer scorers than goals; a crowd or scorer the file gives in
// place of the user's is named, as is all a game the file contradicts
// loses.
TEST_F(Import, AnUpdateKeepsWhatTheUserGaveWhereTheFileGivesNothing) {
    const QByteArray second = PlayedGame(3, 4, 1, 1, "", 6000, {{1, 30}}, {{3, 40}});
    struct Case {
        const char* name;
        QByteArray matchdayDate;
        QByteArray games;
        std::vector<UpdatedGame> kept;
        QStringList lines;
    };
    const Case cases[] = {
        {"the games in the other order",
         "08 Sep 01",
         second + PlayedGame(1, 2, 2, 0, "", 5000, {{1, 10}, {3, 20}}, {}),
         {{1, 1, 2, true}, {1, 2, 1, true}},
         {QStringLiteral("Matchday 1, game 1: an own goal replaced by the file's.")}},
        {"no crowd, date or scorers",
         "",
         PlayedGame(1, 2, 2, 0, "", 0, {}, {}) +
             PlayedGame(3, 4, 1, 1, "08 Sep 01", 6000, {{1, 30}}, {{3, 40}}),
         {{1, 1, 1, false}, {1, 2, 2, true}},
         {QStringLiteral("Matchday 1, game 2: an own goal replaced by the file's.")}},
        {"fewer scorers than goals",
         "08 Sep 01",
         PlayedGame(1, 2, 2, 0, "", 5000, {{1, 10}}, {}) + second,
         {{1, 1, 1, false}, {1, 2, 2, true}},
         {QStringLiteral("Matchday 1, game 2: an own goal replaced by the file's.")}},
        {"another crowd and scorer",
         "08 Sep 01",
         PlayedGame(1, 2, 2, 0, "", 12345, {{1, 10}, {3, 25}}, {}) + second,
         {{1, 1, 1, true}, {1, 2, 2, true}},
         {QStringLiteral("Matchday 1, game 1: the crowd 5000 and a scorer replaced by the "
                         "file's."),
          QStringLiteral("Matchday 1, game 2: an own goal replaced by the file's.")}},
        {"another result",
         "08 Sep 01",
         PlayedGame(1, 2, 2, 0, "", 5000, {{1, 10}, {3, 20}}, {}) +
             PlayedGame(3, 4, 2, 2, "", 6000, {{1, 30}, {3, 35}}, {{3, 40}, {1, 45}}),
         {{1, 1, 1, true}, {1, 2, 0, true}},
         {QStringLiteral("Matchday 1, game 2: an own goal, a card, a referee, a line-up player, "
                         "2 marks, the added time and the overturned result removed, the file "
                         "giving 2:2.")}},
        {"another result, crowd and scorer",
         "08 Sep 01",
         PlayedGame(1, 2, 2, 0, "", 5000, {{1, 10}, {3, 20}}, {}) +
             PlayedGame(3, 4, 2, 2, "", 20794, {{3, 31}, {3, 35}}, {{3, 40}, {1, 45}}),
         {{1, 1, 1, true}, {1, 2, 0, true}},
         {QStringLiteral("Matchday 1, game 2: the crowd 6000 and a scorer replaced by the "
                         "file's."),
          QStringLiteral("Matchday 1, game 2: an own goal, a card, a referee, a line-up player, "
                         "2 marks, the added time and the overturned result removed, the file "
                         "giving 2:2.")}},
    };
    WriteTeams(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively() && QDir().mkpath(DataFolder()));
        TLeagueFileWriter& w = *writer_;
        ASSERT_TRUE(w.Create("Italia", "Serie A", 2001, 2002, 4, 1, Imported()));
        for (int game = 1; game <= 2; ++game) {
            w.SetCalendarMatch(1, game, 2 * game - 1, 2 * game);
            w.SetMatchDay(1, game, 8, 9, 2001);
        }
        w.SetFixtures(1, 1, 2, 0);
        w.SetFixtures(1, 2, 1, 1);
        ASSERT_TRUE(w.Save());
        ASSERT_TRUE(EnterByHand(
            Imported(), 1, 1,
            {.crowd = 5000, .scorers = {{1, 1, 10}, {1, 3, 20}}, .events = true, .forfeit = true}));
        ASSERT_TRUE(EnterByHand(Imported(), 1, 2,
                                {.crowd = 6000,
                                 .scorers = {{1, 1, 30}, {2, 3, 40}},
                                 .events = true,
                                 .ownGoal = true,
                                 .overturned = true}));
        const QByteArray body = "1\r\n1\r\n\"" + c.matchdayDate + "\"\r\n" + c.games;
        const bool dated = !c.matchdayDate.isEmpty();
        ExpectAnUpdateKeeping(WriteForeign(QStringLiteral("serie.lge"), League(4, body)),
                              Imported(), c.kept, c.lines, dated);
        plugin::TOpenedLeague league(data());
        data().SetDataFile(Imported().toStdString(), league.handle);
        std::uint16_t day = 0, month = 0, year = 0;
        data().GetMatchDay(league.handle, 1, 1, day, month, year);
        EXPECT_EQ(QDate(year, month, day), QDate(2001, 9, 8));
    }
}

// A date the user gave that is today's, in a season of this year, is a date
// like any other: kept where the file gives none, named where the file gives
// another. Game 1.2 has none, which the library also answers as today's:
// nothing of it is named.
TEST_F(Import, AnUpdateTakesTodaysDateTheUserGaveForADate) {
    const QDate today = QDate::currentDate();
    const int year = today.year();
    const QByteArray title =
        "Italia Serie A " + QByteArray::number(year) + '/' + QByteArray::number(year + 1);
    const QByteArray tomorrow = QLocale::c().toString(today.addDays(1), "dd MMM yy").toLatin1();
    const QString replaced = QStringLiteral("Matchday 1, game 1: the date %1.%2.%3 replaced by "
                                            "the file's.")
                                 .arg(today.day())
                                 .arg(today.month())
                                 .arg(year);
    const struct {
        const char* name;
        QByteArray matchdayDate;
        QStringList lines;
    } cases[] = {{"no date in the file", "", {}}, {"another date", tomorrow, {replaced}}};
    WriteTeams(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively() && QDir().mkpath(DataFolder()));
        TLeagueFileWriter& w = *writer_;
        ASSERT_TRUE(w.Create("Italia", "Serie A", year, year + 1, 4, 1, Imported()));
        w.SetCalendarMatch(1, 1, 1, 2);
        w.SetCalendarMatch(1, 2, 3, 4);
        w.SetFixtures(1, 1, 2, 0);
        w.SetFixtures(1, 2, 1, 1);
        w.SetMatchDay(1, 1, today.day(), today.month(), year);
        ASSERT_TRUE(w.Save());
        const QByteArray body = "1\r\n1\r\n\"" + c.matchdayDate + "\"\r\n" +
                                PlayedGame(1, 2, 2, 0, "", 5000, {{1, 10}, {3, 20}}, {}) +
                                PlayedGame(3, 4, 1, 1, "", 6000, {{1, 30}}, {{3, 40}});
        const QStringList boxes = ImportFreshThenOver(
            WriteForeign(QStringLiteral("serie.lge"), League(4, body, "2.05", title)), Imported());
        EXPECT_EQ(boxes[1], (QStringList{boxes[0]} + c.lines).join(u'\n'));
        if (!c.matchdayDate.isEmpty())
            continue;
        // A date stored takes its year from the season (four years on, so
        // that 29 February stays a day); the library answers today's date
        // for a game without one.
        plugin::TOpenedLeague league(data());
        data().SetDataFile(Imported().toStdString(), league.handle);
        data().SetYear(league.handle, std::uint16_t(year + 4), std::uint16_t(year + 5));
        std::uint16_t day = 0, month = 0, dateYear = 0;
        data().GetMatchDay(league.handle, 1, 1, day, month, dateYear);
        EXPECT_EQ(QDate(dateYear, month, day), QDate(year + 4, today.month(), today.day()));
    }
}

TEST_F(Import, ANoToHidingResultsLeavesTheOlderCopyAsItsFileHoldsItAlsoInMemory) {
    WriteTeams(4);
    // A game played, 2:1, with no date, crowd or events.
    const auto game = [](int home, int away) {
        return "1\r\n0\r\n" + QByteArray::number(home) + "\r\n" + QByteArray::number(away) +
               "\r\n2\r\n1\r\n\"\"\r\n0\r\n" + QByteArray("0\r\n").repeated(10);
    };
    const auto season = [&game](int secondHome, int secondAway) {
        return "2\r\n2\r\n\"07 Sep 01\"\r\n" + game(1, 2) + game(secondHome, secondAway) +
               "\"14 Sep 01\"\r\n" + game(1, 3) + game(2, 4);
    };
    ImportLeague(League(4, season(3, 4)));
    QFile league(Imported());
    ASSERT_TRUE(league.open(QIODevice::ReadWrite) &&
                league.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                   QFileDevice::FileModificationTime));
    league.close();
    // Held open as the host holds it: the import updates that same league.
    plugin::TOpenedLeague host(data());
    data().SetDataFile(Imported().toStdString(), host.handle);
    ASSERT_NE(host.handle, 0u);
    const QByteArray bytes = testsupport::readFile(Imported());
    const QStringList facts = HeldFacts(data(), Imported());
    // Teams 1 and 2 meeting twice on matchday 1, which no reading places:
    // left out, they would hide the results of matchday 2.
    answers_.log.clear();
    ImportLeague(League(4, season(2, 1)));
    ASSERT_EQ(answers_.log.size(), 2) << answers_.log.join(u'\n').toStdString();
    EXPECT_TRUE(answers_.log[1].startsWith(QStringLiteral("Matchday 1 of the file ")))
        << answers_.log[1].toStdString();
    EXPECT_EQ(testsupport::readFile(Imported()), bytes);
    EXPECT_EQ(HeldFacts(data(), Imported()), facts);
}

TEST_F(Import, ReplacesAnotherLeagueOfItsNameOnlyWhenTheUserSays) {
    WriteTeams(2);
    const QString held = WriteSmallLeague(QStringLiteral("serie"));
    WriteForeign(QStringLiteral("serie.lge"), League(2, played));
    ExpectAnotherLeagueReplacedOnlyOnYes(
        Foreign(), held, QStringLiteral("2019/2020 - Testland - Test League"),
        QStringLiteral("2001/2002 - Italia - Serie A"), QStringLiteral("Italia|Serie A|2001/2002"));
}

// The import of `foreign`, answered Yes, in a child process killed before
// its n-th naming of a file; false when it ran to its end, or hung and was
// killed, which fails the test.
bool ImportKilledAt(plugin::TConverter& convert, const QString& foreign,
                    const std::string& dataFolder, ModalAnswerer& answers, int naming) {
    const pid_t child = testsupport::forkTiedChild();
    if (child == 0) {
        answers.answerYes = true;
        testsupport::dieBeforeNaming(naming);
        convert.ImportFolder(std::string(), dataFolder, foreign.toStdString());
        std::_Exit(0);
    }
    if (child < 0)
        return false;
    const std::optional<int> status = testsupport::waitForChild(child);
    EXPECT_TRUE(status) << "the import still ran after " << testsupport::childTimeLimit.count()
                        << " s";
    return status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL;
}

// The names of the files of a folder, hidden ones included.
QStringList FileNames(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST_F(Import, AReplacementCutByACrashLeavesNoSecondLeague) {
    WriteTeams(2);
    const QString held = WriteSmallLeague(QStringLiteral("serie"));
    const QByteArray heldBytes = testsupport::readFile(held);
    const QString foreign = WriteForeign(QStringLiteral("serie.lge"), League(2, played));
    const QString kept = DataFolder() + QStringLiteral("/Replaced leagues/serie.chp");
    // The scan of the data folder at the program's start.
    const platform::Library library(testsupport::programDir() + QStringLiteral("/BrezolData.so"));
    const auto detectFiles = library.function<void (*)(void*)>("DetectFiles");
    const auto fileNumber = library.function<void (*)(std::uint16_t*)>("GetFileNumber");
    ASSERT_TRUE(detectFiles && fileNumber);

    const ModalTimeLimit limit(30);
    int naming = 1;
    bool buildingLeft = false;
    for (; naming < 20; ++naming) {
        SCOPED_TRACE(naming);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively() && QDir().mkpath(DataFolder()));
        QFile league(folder_.write(QStringLiteral("data/serie.chp"), heldBytes));
        ASSERT_TRUE(league.open(QIODevice::ReadWrite) &&
                    league.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                       QFileDevice::FileModificationTime));
        league.close();
        if (!ImportKilledAt(*convert_, foreign, DataFolderText(), answers_, naming))
            break;
        // Whole, in its place or kept; and no other league beside it.
        const bool inPlace = testsupport::readFile(held) == heldBytes;
        EXPECT_TRUE(inPlace || testsupport::readFile(kept) == heldBytes);
        if (!inPlace)
            EXPECT_EQ(HeldFacts(data(), held).value(0), QStringLiteral("Italia|Serie A|2001/2002"));
        const QStringList left = FileNames(DataFolder());
        EXPECT_EQ(left.filter(QRegularExpression(QStringLiteral("^[^.].*\\.chp$"))),
                  QStringList{QStringLiteral("serie.chp")});
        buildingLeft =
            buildingLeft ||
            left.indexOf(QRegularExpression(QStringLiteral("^\\.brz\\w{6}\\.chp$"))) >= 0;
        detectFiles(nullptr);
        std::uint16_t count = 0;
        fileNumber(&count);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(FileNames(DataFolder()), QStringList{QStringLiteral("serie.chp")});
    }
    // The crash came between the league built and its taking the other's place.
    EXPECT_TRUE(buildingLeft);
    EXPECT_GE(naming, 3);
    EXPECT_EQ(testsupport::readFile(kept), heldBytes);
    EXPECT_EQ(HeldFacts(data(), held).value(0), QStringLiteral("Italia|Serie A|2001/2002"));
}

// Another program on the same data folder sweeps it all along, at its start
// or its saves: each replacement still takes the other league's place.
TEST_F(Import, AReplacementOutlastsAnotherProgramSweepingTheDataFolder) {
    WriteTeams(2);
    const QString foreign = WriteForeign(QStringLiteral("serie.lge"), League(2, played));
    const QByteArray held = testsupport::readFile(WriteSmallLeague(QStringLiteral("serie")));
    testsupport::RepeatingChild sweeper([this] { platform::removeStaleTemporaries(DataFolder()); });
    ASSERT_TRUE(sweeper.started());
    const ModalTimeLimit limit(120);
    QStringList failures;
    for (int round = 0; round < 40; ++round) {
        folder_.write(QStringLiteral("data/serie.chp"), held);
        answers_.log.clear();
        answers_.answerYes = true;
        convert_->ImportFolder(std::string(), DataFolderText(), Foreign().toStdString());
        answers_.answerYes = false;
        if (!answers_.log.value(answers_.log.size() - 1).startsWith(created))
            failures << answers_.log.value(answers_.log.size() - 1);
    }
    sweeper.stop();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    EXPECT_EQ(HeldFacts(data(), Imported()).value(0), QStringLiteral("Italia|Serie A|2001/2002"));
    EXPECT_EQ(FileNames(DataFolder()), QStringList{QStringLiteral("serie.chp")});
}

TEST_F(Import, AReplacementRefusedByTheLeagueItWouldReplaceNamesTheCause) {
    WriteTeams(2);
    const QString held = WriteSmallLeague(QStringLiteral("serie"));
    ASSERT_TRUE(QFile::setPermissions(held, QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray heldBytes = testsupport::readFile(held);
    answers_.answerYes = true;
    ImportLeague(League(2, played));
    answers_.answerYes = false;
    EXPECT_EQ(
        answers_.log.value(answers_.log.size() - 1),
        ImportError(
            QStringLiteral("Not updated: the file %1 on this computer is read-only.").arg(held)));
    EXPECT_EQ(testsupport::readFile(held), heldBytes);
    EXPECT_EQ(FileNames(DataFolder()), QStringList{QStringLiteral("serie.chp")});
}

// Files whose leagues have more matchdays, or more teams, than a league
// file holds, the second over another league of its name: each is refused
// naming the limit, before anything is asked or written, and before its
// records are read: also when they end halfway, which a file of a league
// that fits is refused for as damaged.
TEST_F(Import, ALeagueNoLeagueFileCanHoldIsRefusedNamingItsLimit) {
    const QString held = WriteSmallLeague(QStringLiteral("serie"));
    const auto planned = [](int days, int games) {
        QByteArray blocks = QByteArray::number(days) + "\r\n0\r\n";
        for (int day = 1; day <= days; ++day) {
            blocks += "\"07 Sep 01\"\r\n";
            for (int game = 1; game <= games; ++game)
                blocks += "0\r\n1\r\n" + QByteArray::number(2 * game - 1) + "\r\n" +
                          QByteArray::number(2 * game) + "\r\n";
        }
        return blocks;
    };
    const QString days = QStringLiteral("45 matchdays, and a league file holds at most 44");
    const QString teams = QStringLiteral("40 teams, and a league file holds at most 22");
    const struct {
        int teams, days;
        bool cut;
        QString limit;
    } leagues[] = {
        {2, 45, false, days}, {40, 1, false, teams}, {2, 45, true, days}, {40, 1, true, teams}};
    for (const auto& league : leagues) {
        SCOPED_TRACE(std::to_string(league.teams) + (league.cut ? " teams, cut" : " teams"));
        WriteTeams(league.teams);
        QByteArray blocks = planned(league.days, league.teams / 2);
        if (league.cut)
            blocks.truncate(blocks.lastIndexOf("\r\n", blocks.size() / 2) + 2);
        const QByteArray text = League(league.teams, blocks);
        const QString big = WriteForeign(QStringLiteral("big.lge"), text);
        const QString serie = WriteForeign(QStringLiteral("serie.lge"), text);
        for (const QString& foreign : {big, serie}) {
            const QByteArray heldBytes = testsupport::readFile(held);
            answers_.log.clear();
            convert_->ImportFolder(std::string(), DataFolderText(), foreign.toStdString());
            EXPECT_EQ(answers_.log,
                      QStringList{ImportError(QStringLiteral("The file %1 holds a league of %2. "
                                                             "Nothing was written.")
                                                  .arg(foreign, league.limit))});
            EXPECT_EQ(FileNames(DataFolder()), QStringList{QStringLiteral("serie.chp")});
            EXPECT_EQ(testsupport::readFile(held), heldBytes);
        }
    }
}

// A league of more teams than a league file holds is refused naming the
// limit from the count its team file lines prove, its records unread: a
// head that lacks one of its ten numbers, which only its records could
// place, is refused so whether its records are sound, garbage or missing.
TEST_F(Import, ALeagueOfTooManyTeamsIsRefusedFromItsHeadWhateverItsRecords) {
    const QByteArray planned = [] {
        QByteArray blocks = "1\r\n0\r\n\"07 Sep 01\"\r\n";
        for (int game = 1; game <= 20; ++game)
            blocks += "0\r\n1\r\n" + QByteArray::number(2 * game - 1) + "\r\n" +
                      QByteArray::number(2 * game) + "\r\n";
        return blocks;
    }();
    for (const QByteArray& records :
         {planned, QByteArray("1\r\n0\r\nx\r\ny\r\n"), QByteArray("1\r\n0\r\n")}) {
        SCOPED_TRACE(records.left(20).toStdString());
        QByteArray text = League(40, records);
        // The points of a home defeat lost.
        const QByteArray points = ".tea\"\r\n3\r\n1\r\n0\r\n";
        ASSERT_EQ(text.count(points), 1);
        text.replace(points, ".tea\"\r\n3\r\n1\r\n");
        answers_.log.clear();
        ImportLeague(text);
        EXPECT_EQ(answers_.log,
                  QStringList{ImportError(QStringLiteral("The file %1 holds a league of 40 teams, "
                                                         "and a league file holds at most 22. "
                                                         "Nothing was written.")
                                              .arg(Foreign()))});
        EXPECT_TRUE(FileNames(DataFolder()).isEmpty());
    }
}

// A value past what a league holds (a score of 300, team 9 of two) is no
// value of a record a file writes: it costs only its record, as any other
// damaged line does.
TEST_F(Import, AValueALeagueCannotHoldCostsOnlyItsRecord) {
    WriteTeams(2);
    const QString created = QStringLiteral("League successfully created");
    const struct {
        const char* name;
        QByteArray body;
        QString box;
        QString game;
    } cases[] = {
        // The file ends inside the played game's record: kept without its
        // result and its date.
        {"a score of 300", "1\r\n1\r\n\"\"\r\n1\r\n0\r\n1\r\n2\r\n300\r\n1\r\n",
         CreatedWithSkipped(Foreign(), 0, 1) +
             QStringLiteral("\nValues left out of games kept, as their file does not prove "
                            "them:\nMatchday 1, game 1 (Team 1 - Team 2): the date"),
         QStringLiteral("1.1 1-2 %1 -1:-1")
             .arg(QDate::currentDate().toString(QStringLiteral("d.M.yyyy")))},
        // A game to play with team 9 of two: the other team of the league.
        {"team 9 of two", "1\r\n1\r\n\"\"\r\n0\r\n1\r\n1\r\n9\r\n",
         created + TakenSide(Foreign(), 1, 1, QStringLiteral("9"), QStringLiteral("Team 2")),
         QStringLiteral("1.1 1-2 7.1.2001 -1:-1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(DataFolder()).removeRecursively();
        QDir().mkpath(DataFolder());
        answers_.log.clear();
        ImportLeague(League(2, c.body));
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), c.box);
        EXPECT_EQ(HeldFacts(data(), Imported()).filter(QStringLiteral("1.1 ")),
                  QStringList{c.game});
    }
}

TEST_F(Import, RefusesACutLeagueFileWithItsNameAndAsksNothing) {
    WriteTeams(2);
    const QByteArray whole = League(2, played);
    // Cut in the team files' lines, in the points, inside the first
    // matchday's date line.
    for (const qsizetype length : {qsizetype(40), qsizetype(70), whole.indexOf("07 Sep")}) {
        SCOPED_TRACE(length);
        answers_.log.clear();
        ImportLeague(whole.left(length));
        EXPECT_EQ(answers_.log, QStringList{ImportError(EndsEarly(Foreign()))});
        EXPECT_TRUE(QDir(DataFolder()).isEmpty());
    }
}

// A file that ends inside its last record costs no more than that game's
// result: cut before its last line, or before its own goal and card lines,
// whose counts may as well be damaged, so that no goal listed makes up the
// score, the result is left out, its teams and date kept.
TEST_F(Import, AFileCutInsideItsLastRecordCostsNoMoreThanThatResult) {
    WriteTeams(2);
    const QByteArray whole = League(2, played);
    struct Case {
        qsizetype length;
        QString box;
        const char* fact;
        const char* crowd;
    };
    const Case cases[] = {
        // No matchday is played: the league lists no crowd.
        {whole.size() - 20, CreatedWithSkipped(Foreign(), 0, 1), "1.1 1-2 21.10.2001 -1:-1",
         nullptr},
        {whole.lastIndexOf("55\r\n"), CreatedWithSkipped(Foreign(), 0, 1),
         "1.1 1-2 21.10.2001 -1:-1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        answers_.log.clear();
        QDir(DataFolder()).removeRecursively();
        QDir().mkpath(DataFolder());
        ImportLeague(whole.left(c.length));
        EXPECT_EQ(answers_.log, QStringList({dialog, c.box}));
        EXPECT_TRUE(HeldFacts(data(), Imported()).contains(QString::fromLatin1(c.fact)));
        EXPECT_EQ(EventFacts(data(), Imported())
                      .filter(QRegularExpression(QStringLiteral("^1\\.1 (crowd|side)"))),
                  c.crowd ? QStringList{QString::fromLatin1(c.crowd)} : QStringList());
    }
}

// A file may count an own goal under the side it scores for or under the
// side of the player who scored it: either is a sound record where it fits
// the score, and nothing of the game is left out.
TEST_F(Import, AnOwnGoalCountedUnderEitherSideIsSound) {
    WriteTeams(2);
    const struct {
        const char* score;
        const char* ownGoals;
        const char* fact;
    } cases[] = {
        {"0\r\n1\r\n", "1\r\n0\r\n", "1.1 1-2 7.9.2001 0:1"},
        {"1\r\n0\r\n", "0\r\n1\r\n", "1.1 1-2 7.9.2001 1:0"},
        {"1\r\n0\r\n", "1\r\n0\r\n", "1.1 1-2 7.9.2001 1:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fact);
        answers_.log.clear();
        QFile::remove(Imported());
        ImportLeague(League(2, QByteArray("1\r\n1\r\n\"07 Sep 01\"\r\n1\r\n0\r\n1\r\n2\r\n") +
                                   c.score + "\"\"\r\n500\r\n0\r\n0\r\n0\r\n0\r\n" + c.ownGoals +
                                   QByteArray("0\r\n").repeated(4) + "30\r\n"));
        EXPECT_EQ(answers_.log, QStringList({dialog, created}));
        EXPECT_TRUE(HeldFacts(data(), Imported()).contains(QString::fromLatin1(c.fact)));
        EXPECT_EQ(EventFacts(data(), Imported())
                      .filter(QRegularExpression(QStringLiteral("^1\\.1 (crowd|side)"))),
                  QStringList{QStringLiteral("1.1 crowd 500")});
    }
}

TEST_F(Import, RefusesACutTeamFileWithItsName) {
    WriteTeams(2);
    const QString team = folder_.filePath(QStringLiteral("t2.tea"));
    QByteArray bytes = testsupport::readFile(team);
    bytes.chop(QByteArray("\"\"\r\n").size());
    WriteForeign(QStringLiteral("t2.tea"), bytes);
    ImportLeague(League(2, played));
    EXPECT_EQ(answers_.log, QStringList({dialog, ImportError(EndsEarly(team))}));
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

TEST_F(Import, ACancelIsNoError) {
    WriteTeams(2);
    answers_.cancelDialog = true;
    ImportLeague(League(2, played));
    EXPECT_EQ(answers_.log, QStringList{dialog});
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

// The bytes Windows-1252 leaves undefined are no characters a league keeps.
TEST_F(Import, UndefinedBytesOfTeamsAndPlayersAreLeftOutAndNamed) {
    WriteTeams(2);
    WriteForeign(QStringLiteral("t1.tea"),
                 TeamFile("Lazio \x81", {Player("Ned\x9dved", "forward"), emptySlot,
                                         Player("Runner", "forward")}));
    ImportLeague(League(2, played));
    EXPECT_EQ(
        answers_.log,
        QStringList({dialog, created + u'\n' +
                                 ChangedTexts({QStringLiteral("Team 1: \"Lazio \\x81\" stored as "
                                                              "\"Lazio\" (left out: \\x81)"),
                                               QStringLiteral("Team 1, Player 1: \"Ned\\x9Dved\" "
                                                              "stored as \"Nedved\" (left out: "
                                                              "\\x9D)")})}));
    EXPECT_EQ(HeldFacts(data(), Imported()).value(3), QStringLiteral("Lazio"));
}

// The title's country and league are proposed as the league keeps them.
TEST_F(Import, UndefinedBytesOfTheTitleAreLeftOutOfTheProposalAndNamed) {
    WriteTeams(2);
    ImportLeague(League(2, played, "2.05", "Ital\x81ia Serie\x8d A 2001/2002"));
    EXPECT_EQ(answers_.log,
              QStringList({QStringLiteral("dialog Ital\uFFFDia Serie\uFFFD A 2001/2002|2001/2002|"
                                          "Italia|Serie A"),
                           created + u'\n' +
                               ChangedTexts({QStringLiteral("Country: \"Ital\\x81ia\" stored as "
                                                            "\"Italia\" (left out: \\x81)"),
                                             QStringLiteral("League: \"Serie\\x8D A\" stored as "
                                                            "\"Serie A\" (left out: \\x8D)")})}));
    EXPECT_EQ(HeldFacts(data(), Imported()).value(0), QStringLiteral("Italia|Serie A|2001/2002"));
}

} // namespace
} // namespace plugintest
