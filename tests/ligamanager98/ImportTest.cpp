#include "ConvertTestSupport.h"

#include "ModalTimeLimit.h"
#include "TestPaths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <tuple>
#include <vector>

namespace plugintest {
namespace {

const QString created = QStringLiteral("League successfully created");
const QString program = QStringLiteral("LigaManager '98 Free");

class Import : public ConvertTest {
protected:
    // The box refusing the foreign file of that name.
    QString Refused(const QString& name) const {
        return ImportError(NotAFileOf(folder_.filePath(name + QStringLiteral(".l98")), program));
    }
    QString Imported(const QString& name) const {
        return DataFolder() + u'/' + name + QStringLiteral(".chp");
    }
    void ImportText(const QString& name, const QByteArray& text) {
        convert_->ImportFolder(std::string(), DataFolderText(),
                               WriteForeign(name + QStringLiteral(".l98"), text).toStdString());
    }
};

// A file of one league: its options, teams and rounds.
QByteArray ForeignFile(const QByteArray& options, int teams, const QByteArray& rounds) {
    QByteArray text = "[Options]\n" + options + "[Teams]\n";
    for (int team = 1; team <= teams; ++team)
        text += QByteArray::number(team) + "=Team " + QByteArray::number(team) + "\n";
    return text + rounds;
}

// Pairings of one round of n teams: 1-2, 3-4, ...
QByteArray Round(int round, int teams, const QByteArray& more = {}) {
    QByteArray text = "[Round" + QByteArray::number(round) + "]\nD1=01.09.2019\nD2=01.09.2019\n";
    for (int game = 1; game <= teams / 2; ++game)
        text += "TA" + QByteArray::number(game) + "=" + QByteArray::number(2 * game - 1) + "\nTB" +
                QByteArray::number(game) + "=" + QByteArray::number(2 * game) + "\n";
    return text + more;
}

const QByteArray named = "Title=LigaManager '98 Free 2.2a\nName=Testland Cup 2019/2020\n";

// The hand-written export of a small league (4 teams, 6 matchdays, the first
// two played but for game 2 of matchday 2), with the text `before`, which it
// holds once, changed into `after`.
QByteArray SmallChanged(const QByteArray& before, const QByteArray& after) {
    QByteArray text =
        testsupport::readFile(testsupport::fixturePath(QStringLiteral("ligamanager98/small.l98")));
    EXPECT_TRUE(before.isEmpty() || text.count(before) == 1) << before.toStdString();
    return before.isEmpty() ? text : text.replace(before, after);
}

TEST_F(Import, RejectsFilesThatHoldNoLeague) {
    struct Case {
        const char* name;
        QByteArray text;
    };
    const Case cases[] = {
        {"notitle",
         ForeignFile("Title=\nName=Testland Cup 2019/2020\nTeams=2\nRounds=1\n", 2, Round(1, 2))},
        {"damaged", QByteArray("\x7f\x45\x4c\x46\x00\x01[Options]\nTitle=x\n", 24)},
        {"noteams", ForeignFile(named + "Teams=0\nRounds=1\n", 0, Round(1, 2))},
        {"norounds", ForeignFile(named + "Teams=2\n", 2, {})},
        {"tooteams", ForeignFile(named + "Teams=300\nRounds=1\n", 0, {})},
        {"textteams", ForeignFile(named + "Teams=four\nRounds=1\n", 4, Round(1, 4))},
    };
    for (const Case& c : cases) {
        answers_.log.clear();
        ImportText(QString::fromLatin1(c.name), c.text);
        // No dialog: only the error box, and nothing in the data folder.
        EXPECT_EQ(answers_.log, QStringList{Refused(QString::fromLatin1(c.name))}) << c.name;
        EXPECT_TRUE(QDir(DataFolder()).isEmpty()) << c.name;
    }
}

TEST_F(Import, RefusesAFileLargerThanTheFormatHolds) {
    const QString file = WriteForeign(QStringLiteral("big.l98"),
                                      ForeignFile(named + "Teams=2\nRounds=1\n", 2, Round(1, 2)));
    const QString refused = Enlarged(file, qint64(32) << 20, program);
    convert_->ImportFolder(std::string(), DataFolderText(), file.toStdString());
    EXPECT_EQ(answers_.log, QStringList{ImportError(refused)});
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

TEST_F(Import, RefusesADeviceOrAFifoUnread) {
    ExpectNonRegularFilesRefused(QStringLiteral("cup.l98"));
}

TEST_F(Import, CreatesNothingWhenTheUserCancels) {
    answers_.cancelDialog = true;
    ImportText(QStringLiteral("cup"), ForeignFile(named + "Teams=2\nRounds=1\n", 2, Round(1, 2)));
    EXPECT_EQ(answers_.log, QStringList({QStringLiteral("dialog Testland Cup 2019/2020|2019/2020|"
                                                        "Testland|Cup")}));
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

TEST_F(Import, ProposesNothingForANameWithoutSpace) {
    ImportText(QStringLiteral("cup"),
               ForeignFile("Title=x\nName=Bundesliga\nTeams=2\nRounds=1\n", 2, Round(1, 2)));
    EXPECT_EQ(answers_.log, QStringList({QStringLiteral("dialog Bundesliga|0/0||")}));
}

TEST_F(Import, ReadsHalfTheTeamsAsGamesWithoutMatches) {
    ImportText(QStringLiteral("eighteen"),
               ForeignFile(named + "Teams=18\nRounds=2\n", 18, Round(1, 18) + Round(2, 18)));
    EXPECT_EQ(answers_.log.last(), created);
    const QStringList facts = HeldFacts(data(), Imported(QStringLiteral("eighteen")));
    EXPECT_TRUE(facts[1].startsWith(QStringLiteral("teams 18 games 9 days 2 last 0")))
        << facts[1].toStdString();
    EXPECT_TRUE(facts.contains(QStringLiteral("2.9 17-18 1.9.2019 -1:-1")));
}

TEST_F(Import, RefusesAFileWhereATeamDoesNotPlayOnceInAMatchday) {
    const QByteArray fault = "[Round2]\nD1=08.09.2019\nTA1=1\nTB1=2\nTA2=3\nTB2=4\nTA3=5\nTB3=6\n"
                             "TA4=3\nTB4=8\n";
    ImportText(QStringLiteral("fault"),
               ForeignFile(named + "Teams=8\nRounds=3\n", 8,
                           Round(1, 8, "GA1=1\nGB1=0\n") + fault + Round(3, 8)));
    // One box with the cause, naming the file, before any question; no league.
    EXPECT_EQ(answers_.log,
              QStringList{ImportError(
                  QStringLiteral("The calendar of the file %1 cannot be built:\n"
                                 "An error occurred while building the calendar: Day 2"
                                 "\nThe team 3 plays 2 times.\nThe team 7 plays no game.")
                      .arg(folder_.filePath(QStringLiteral("fault.l98"))))});
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

TEST_F(Import, TakesAMatchdayPlannedInPartButNotOneCutShort) {
    // Round 2 of four teams with its second game written without teams, as
    // the export writes a game not planned yet; or without its keys, as a
    // file cut short leaves it.
    const QByteArray round = "[Round2]\nD1=08.09.2019\nD2=08.09.2019\nTA1=1\nTB1=3\n";
    const std::pair<const char*, QByteArray> cases[] = {{"partly", round + "TA2=0\nTB2=0\n"},
                                                        {"cut", round}};
    for (const auto& [name, second] : cases) {
        SCOPED_TRACE(name);
        answers_.log.clear();
        ImportText(QString::fromLatin1(name),
                   ForeignFile(named + "Teams=4\nRounds=2\n", 4, Round(1, 4) + second));
        if (second == round) {
            EXPECT_EQ(answers_.log,
                      QStringList{ImportError(
                          QStringLiteral("The calendar of the file %1 cannot be built:\n"
                                         "An error occurred while building the calendar: Day 2"
                                         "\nThe team 2 plays no game.\nThe team 4 plays no game.")
                              .arg(folder_.filePath(QStringLiteral("cut.l98"))))});
            EXPECT_FALSE(QFile::exists(Imported(QStringLiteral("cut"))));
        } else {
            EXPECT_EQ(answers_.log.last(), created);
            const QStringList facts = HeldFacts(data(), Imported(QStringLiteral("partly")));
            EXPECT_TRUE(facts.contains(QStringLiteral("2.1 1-3 8.9.2019 -1:-1")));
            EXPECT_EQ(facts.filter(QStringLiteral("2.2 0-0 ")).size(), 1);
        }
    }
}

TEST_F(Import, RefusesAMatchdayPlannedInPartBeforeAResultOrWithAHalfGame) {
    struct Case {
        const char* name;
        QByteArray before, after;
        int day;
        std::vector<int> idle;
    };
    const Case cases[] = {
        // The teams of a played game zeroed, its goals kept: a league would
        // show no result from matchday 1 on.
        {"zeroed", "TA1=1\nTB1=2\nGA1=2", "TA1=0\nTB1=0\nGA1=2", 1, {1, 2}},
        // A game not planned yet, as the export writes it, before a
        // matchday played.
        {"early", "TA2=3\nTB2=4\nGA2=0\nGB2=0", "TA2=0\nTB2=0\nGA2=-1\nGB2=-1", 1, {3, 4}},
        // After the played matchdays, beside a game not planned yet, a game
        // with one team.
        {"oneteam",
         "TA1=1\nTB1=4\nGA1=-1\nGB1=-1\nTA2=2\nTB2=3",
         "TA1=0\nTB1=4\nGA1=-1\nGB1=-1\nTA2=0\nTB2=0",
         3,
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers_.log.clear();
        const QString name = QString::fromLatin1(c.name);
        ImportText(name, SmallChanged(c.before, c.after));
        QString cause = QStringLiteral("The calendar of the file %1 cannot be built:\n"
                                       "An error occurred while building the calendar: Day %2")
                            .arg(folder_.filePath(name + QStringLiteral(".l98")))
                            .arg(c.day);
        for (const int team : c.idle)
            cause += QStringLiteral("\nThe team %1 plays no game.").arg(team);
        EXPECT_EQ(answers_.log, QStringList{ImportError(cause)});
        EXPECT_TRUE(QDir(DataFolder()).isEmpty());
    }
}

TEST_F(Import, ReplacesAnotherLeagueOfItsNameOnlyWhenTheUserSays) {
    const QString held = WriteSmallLeague(QStringLiteral("cup"));
    const QString foreign = WriteForeign(
        QStringLiteral("cup.l98"),
        ForeignFile("Title=x\nName=Spain Primera 2015/2016\nTeams=2\nRounds=1\n", 2, Round(1, 2)));
    ExpectAnotherLeagueReplacedOnlyOnYes(
        foreign, held, QStringLiteral("2019/2020 - Testland - Test League"),
        QStringLiteral("2015/2016 - Spain - Primera"), QStringLiteral("Spain|Primera|2015/2016"));
}

TEST_F(Import, AReplacementNoLeagueCanHoldIsNamedByTheLeagueFileItWouldReplace) {
    const QString held = WriteSmallLeague(QStringLiteral("cup"));
    // More teams than a league file holds.
    const QString foreign = WriteForeign(
        QStringLiteral("cup.l98"), ForeignFile("Title=x\nName=Spain Primera 2015/2016\nTeams=24\n"
                                               "Rounds=1\n",
                                               24, Round(1, 24)));
    ExpectAnUncreatedReplacementNamedByItsLeagueFile(foreign, held);
}

TEST_F(Import, ReadsDatesScoresAndCalledOffGames) {
    const QByteArray rounds =
        "[Round1]\nD1=05.09.1999\nD2=5.9.99\nTA1=1\nTB1=2\nGA1=2\nGB1=1\n"
        // No D2: 1 January; a goal count alone is no score, but half of one
        // left out.
        "[Round2]\nD1=12.09.1999\nTA1=2\nTB1=1\nGA1=2\n"
        // No D1: the fallback date is a date.
        "[Round3]\nTA1=1\nTB1=2\nGA1=0\nGB1=0\n"
        "[Round4]\nD1=0.0.0\nD2=01.10.1999\nTA1=2\nTB1=1\n"
        "[Round5]\nD1=10.10.1999\nD2=10.10.1999\nTA1=1\nTB1=2\nNT1=ausgefallen\n"
        // A game on another day than the matchday's first.
        "[Round6]\nD1=17.10.1999\nD2=17.10.1999\nTA1=2\nTB1=1\nNT1=18.10.1999\n";
    ImportText(QStringLiteral("dates"),
               ForeignFile("Title=x\nName=Testland Cup 1999/2000\nTeams=2\nRounds=6\n"
                           "PointsForWin=2\nPointsForDraw=1\nPointsForLose=0\nChamp=0\nUC=1\n"
                           "AB=1\nfavTeam=3\n",
                           2, rounds));
    // The game of the skipped matchday is named as left out.
    EXPECT_EQ(answers_.log.last(),
              CreatedWithSkipped(folder_.filePath(QStringLiteral("dates.l98")), 1, 1));
    const QStringList facts = HeldFacts(data(), Imported(QStringLiteral("dates")));
    const QStringList expected = {
        QStringLiteral("1.1 1-2 5.9.1999 2:1"),     QStringLiteral("2.1 2-1 1.1.2000 -1:-1"),
        QStringLiteral("3.1 1-2 1.1.2000 0:0"),     QStringLiteral("5.1 1-2 10.10.1999 -1:-1"),
        QStringLiteral("6.1 2-1 18.10.1999 -1:-1"),
    };
    for (const QString& game : expected)
        EXPECT_TRUE(facts.contains(game)) << game.toStdString() << "\n"
                                          << facts.join(u'\n').toStdString();
    EXPECT_FALSE(facts.filter(QStringLiteral("4.1 2-1")).size() > 0);
    // Favourite 3 of 2 teams is none; a lower league's "UC" is promotion.
    EXPECT_TRUE(facts[1].endsWith(QStringLiteral("last 3 favourite 0"))) << facts[1].toStdString();
    EXPECT_TRUE(facts[2].startsWith(QStringLiteral("first 0")));
    EXPECT_TRUE(facts[2].contains(QStringLiteral(" 1 1 points 2 1 0 / 2 0")))
        << facts[2].toStdString();
}

TEST_F(Import, NamesTheGamesAndResultsItLeavesOut) {
    const ModalTimeLimit limit(30);
    struct Case {
        const char* name;
        QByteArray before, after;
        int games, results;
    };
    const Case cases[] = {
        {"intact", {}, {}, 0, 0},
        // Matchday 2 dated 0.0.0 is skipped: its two games and its result.
        {"skipped", "[Round2]\nD1=17.08.2019", "[Round2]\nD1=0.0.0", 2, 1},
        // Goals a league cannot hold leave the game without its result.
        {"goals", "GA1=2\nGB1=1", "GA1=200\nGB1=1", 0, 1},
        // A played game's goals line cut (its line end flipped), or its key
        // damaged: the game stays, not played, and its result is named.
        {"cutline", "GA1=2\nGB1=1", "GA1=2\vGB1=1", 0, 1},
        {"goalkey", "GA2=0\nGB2=0", "GA=0\nGB2=0", 0, 1},
        // Both goal lines of a played game gone: no goals written, yet its
        // result is lost.
        {"nogoals", "GA1=2\nGB1=1\n", "", 0, 1},
        // Half a score, as a league holding it exports it: no result.
        {"half", "GA1=1\nGB1=3", "GA1=1\nGB1=-1", 0, 0},
        // Goals of a game not planned yet, after the played matchdays.
        {"unplanned", "TA1=1\nTB1=4\nGA1=-1\nGB1=-1", "TA1=0\nTB1=0\nGA1=2\nGB1=1", 0, 1},
        // A damaged -1, of a game not planned yet or of one to play, is no
        // result: its other side is -1 still.
        {"unplannedsign", "TA1=1\nTB1=4\nGA1=-1", "TA1=0\nTB1=0\nGA1=-5", 0, 0},
        {"signed", "GA1=-1\nGB1=-1\nTA2=2\nTB2=3", "GA1=-0\nGB1=-1\nTA2=2\nTB2=3", 0, 0},
        {"unsigned", "GA1=-1\nGB1=-1\nTA2=2\nTB2=3", "GA1=)1\nGB1=-1\nTA2=2\nTB2=3", 0, 0},
        {"blank", "GA1=-1\nGB1=-1\nTA2=2\nTB2=3", "GA1=\r1\nGB1=-1\nTA2=2\nTB2=3", 0, 0},
        // The line end of a game to play flipped: its other side is gone, and
        // the sign alone says it holds no result.
        {"signcut", "GA2=-1\nGB2=-1\nNT2", "GA2=-1\vGB2=-1\nNT2", 0, 0},
        // A played game's side written with a sign is no score (the export
        // writes none on one), nor the mark of a game without a score: a
        // result that could not be read.
        {"minuszero", "GA1=2\nGB1=1", "GA1=1\nGB1=-0", 0, 1},
        {"pluszero", "GA1=2\nGB1=1", "GA1=1\nGB1=+0", 0, 1},
        {"plusboth", "GA1=2\nGB1=1", "GA1=+2\nGB1=+1", 0, 1},
        // Matchdays 5 and 6 past the count of matchdays, with their games.
        {"rounds", "Rounds=6", "Rounds=4", 4, 0},
    };
    for (const Case& c : cases) {
        answers_.log.clear();
        const QString name = QString::fromLatin1(c.name);
        ImportText(name, SmallChanged(c.before, c.after));
        EXPECT_EQ(answers_.log,
                  QStringList({QStringLiteral("dialog Testland Test League 2019/2020|2019/2020|"
                                              "Testland|Test League"),
                               CreatedWithSkipped(folder_.filePath(name + QStringLiteral(".l98")),
                                                  c.games, c.results)}))
            << c.name;
        EXPECT_TRUE(QFileInfo::exists(Imported(name))) << c.name;
    }
}

// A date the file does not prove is left out and named with its game: the
// matchday's D2 does not read, or a damage may have taken the note holding
// the game's own date (a key no round has on a date's line, a note's key
// turned into another game's, a note's line joined to the line before it, a
// note that is a damaged date). A note of
// other text, or a line joined that is no date's, leaves the matchday's
// date proven.
TEST_F(Import, LeavesOutAndNamesTheDatesItsFileDoesNotProve) {
    const ModalTimeLimit limit(30);
    const QString game1 = QStringLiteral("Matchday 2, game 1 (Alpha - Charlie): the date");
    const QString game2 = QStringLiteral("Matchday 2, game 2 (Bravo - Delta United): the date");
    // The data library gives a game without a date today's.
    const QDate today = QDate::currentDate();
    const QString none =
        QStringLiteral("%1.%2.%3").arg(today.day()).arg(today.month()).arg(today.year());
    const QString d2 = QStringLiteral("17.8.2019"), note = QStringLiteral("18.8.2019");
    struct Case {
        const char* name;
        QByteArray before, after;
        // The dates of the games of matchday 2 held; the lines naming those
        // left out.
        QString first, second;
        QStringList named;
    };
    const Case cases[] = {
        {"notekey", "NT2=18", "NV2=18", none, none, {game1, game2}},
        {"notegame", "NT2=18", "NT1=18", none, none, {game1, game2}},
        {"notejoined", "GB2=-1\nNT2", "GB2=-1\vNT2", none, none, {game1, game2}},
        {"notevalue", "NT2=18.08", "NT2=18.0(", d2, none, {game2}},
        {"noteblank", "NT2=18.08.2019", "NT2=18.08. 019", d2, none, {game2}},
        {"roundvalue", "D2=17.08", "D2=17.0x", none, note, {game1}},
        {"roundkey", "D2=17.08", "D0=17.08", none, note, {game1}},
        // A day the calendar lacks: the library would store it as none.
        {"notemonth", "NT2=18.08", "NT2=18.18", d2, none, {game2}},
        {"roundmonth", "D2=17.08", "D2=17.18", none, note, {game1}},
        {"othernote", "NT2=18.08.2019", "NT2=verlegt", d2, d2, {}},
        {"goalsjoined", "GA2=-1\nGB2=-1\nNT2", "GA2=-1\vGB2=-1\nNT2", d2, note, {}},
    };
    for (const Case& c : cases) {
        answers_.log.clear();
        const QString name = QString::fromLatin1(c.name);
        ImportText(name, SmallChanged(c.before, c.after));
        QString box = CreatedWithSkipped(folder_.filePath(name + QStringLiteral(".l98")), 0, 0);
        if (!c.named.isEmpty())
            box += QStringLiteral("\nValues left out of games kept, as their file does not prove "
                                  "them:\n") +
                   c.named.join(u'\n');
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), box) << c.name;
        const QStringList facts = HeldFacts(data(), Imported(name));
        for (const QString& game : {QStringLiteral("2.1 1-3 %1 ").arg(c.first),
                                    QStringLiteral("2.2 2-4 %1 ").arg(c.second)})
            EXPECT_EQ(
                facts.filter(QRegularExpression(u'^' + QRegularExpression::escape(game))).size(), 1)
                << c.name << " " << game.toStdString() << "\n"
                << facts.join(u'\n').toStdString();
    }
}

// A round header a damage took leaves the next round's lines in the round
// before, whose games their keys standing twice do not touch; the notes
// among them are no dates of that round: its game 2, played on the first
// round's date, must not take the second round's note (18.08.2019).
TEST_F(Import, TakesNoDateFromTheLinesOfARoundWhoseHeaderADamageTook) {
    const ModalTimeLimit limit(30);
    const QDate today = QDate::currentDate();
    const QString none =
        QStringLiteral("%1.%2.%3").arg(today.day()).arg(today.month()).arg(today.year());
    const QString dates =
        QStringLiteral("\nValues left out of games kept, as their file does not prove them:\n"
                       "Matchday 1, game 1 (Alpha - Bravo): the date\n"
                       "Matchday 1, game 2 (Charlie - Delta United): the date");
    // The line end lost joins the header to the goals of game 1.2, whose
    // result is left out.
    for (const auto& [name, before, after, results] :
         {std::tuple("bracket", "[Round2]", "{Round2]", 0),
          std::tuple("lineend", "GB2=0\n[Round2]", "GB2=0\v[Round2]", 1)}) {
        SCOPED_TRACE(name);
        answers_.log.clear();
        const QString file = folder_.filePath(QString::fromLatin1(name) + QStringLiteral(".l98"));
        ImportText(QString::fromLatin1(name), SmallChanged(before, after));
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
                  CreatedWithSkipped(file, 0, results) + UnreadMatchday(file, 2) + dates);
        const QStringList facts = HeldFacts(data(), Imported(QString::fromLatin1(name)));
        for (const QString& game :
             {QStringLiteral("1.1 1-2 %1 ").arg(none), QStringLiteral("1.2 3-4 %1 ").arg(none)})
            EXPECT_EQ(facts.filter(game).size(), 1) << game.toStdString() << "\n"
                                                    << facts.join(u'\n').toStdString();
    }
}

// A league holds of a date its day and month, the year following from the
// month of the season's first game: where that game's date is left out, the
// games of the second year keep theirs.
TEST_F(Import, TheFirstGameWithoutADateLeavesTheOthersInTheirYears) {
    const QByteArray rounds = "[Round1]\nD1=01.09.2019\nD2=01.0x.2019\nTA1=1\nTB1=2\n"
                              "[Round2]\nD1=05.01.2020\nD2=05.01.2020\nTA1=2\nTB1=1\n"
                              "[Round3]\nD1=08.09.2019\nD2=08.09.2019\nTA1=1\nTB1=2\n";
    ImportText(QStringLiteral("years"),
               ForeignFile("Title=x\nName=Testland Cup 2019/2020\nTeams=2\nRounds=3\n", 2, rounds));
    const QStringList facts = HeldFacts(data(), Imported(QStringLiteral("years")));
    for (const QString& game :
         {QStringLiteral("2.1 2-1 5.1.2020 -1:-1"), QStringLiteral("3.1 1-2 8.9.2019 -1:-1")})
        EXPECT_TRUE(facts.contains(game)) << game.toStdString() << "\n"
                                          << facts.join(u'\n').toStdString();
    EXPECT_TRUE(answers_.log.value(answers_.log.size() - 1)
                    .endsWith(QStringLiteral("\nMatchday 1, game 1 (Team 1 - Team 2): the date")))
        << answers_.log.join(u'\n').toStdString();
}

// The older copy holds a result, scorers and a crowd on a game the file
// lists as not played, another result, a result past the file's last played
// matchday and a pairing where the file plans no game yet: none of it stays,
// and what the games lose that the file does not give is named. A game the
// file confirms keeps its crowd and events, which the format does not carry.
TEST_F(Import, AnUpdateLeavesEveryGameAsTheFileHoldsIt) {
    const QString held = WriteSmallLeague(QStringLiteral("small"));
    ASSERT_TRUE(EnterAGameByHand(held, 3, 1, 1));
    QByteArray file = SmallChanged("GA1=2\nGB1=1\n", "GA1=-1\nGB1=-1\n");
    for (const auto& [before, after] : {std::pair{"TA2=3\nTB2=2\n", "TA2=0\nTB2=0\n"},
                                        std::pair{"GA2=0\nGB2=0\n", "GA2=1\nGB2=1\n"}}) {
        ASSERT_EQ(file.count(before), 1) << before;
        file.replace(before, after);
    }
    ExpectAnUpdateHoldingTheFilesGamesOnly(
        WriteForeign(QStringLiteral("small.l98"), file), held,
        {{2, 1},
         {1, 2},
         false,
         {QStringLiteral("Matchday 1, game 1: 3 scorers and a crowd removed, the file giving "
                         "the game as not played."),
          QStringLiteral("Matchday 1, game 2: a scorer, a crowd, a card, a referee and a "
                         "line-up player removed, the file giving 1:1."),
          QStringLiteral("Matchday 3, game 1: a scorer and a crowd removed, the file giving "
                         "the game as not played.")}});
}

// An update finds each game of the older copy by its teams within its
// matchday: a game the file confirms keeps what the user gave it, which the
// format does not carry, wherever the file places it; one it contradicts or
// does not hold keeps nothing, and the box names all it lost; a date the
// file gives in place of the user's is named.
TEST_F(Import, AnUpdateFindsTheCopysGamesByTheirTeams) {
    using Values = HandValues;
    struct Case {
        const char* name;
        std::vector<std::pair<QByteArray, QByteArray>> changes;
        std::vector<UpdatedGame> games;
        QStringList lines;
    };
    const Case cases[] = {
        {"the games of matchday 1 in the other order",
         {{"TA1=1\nTB1=2\nGA1=2\nGB1=1\nTA2=3\nTB2=4\nGA2=0\nGB2=0\n",
           "TA1=3\nTB1=4\nGA1=0\nGB1=0\nTA2=1\nTB2=2\nGA2=2\nGB2=1\n"}},
         {{1, 1, 2, false}, {1, 2, 1, false}, {2, 1, 1, false}},
         {}},
        {"another result",
         {{"GA1=2\nGB1=1\n", "GA1=3\nGB1=1\n"}},
         {{1, 1, 0, false}, {1, 2, 2, false}},
         {QStringLiteral("Matchday 1, game 1: 3 scorers, an own goal, a crowd, a card, a referee, "
                         "a line-up player, 2 marks, the added time, the forfeit and the "
                         "overturned result removed, the file giving 3:1.")}},
        {"a game the matchday no longer holds",
         {{"TA1=1\nTB1=3\n", "TA1=1\nTB1=4\n"}, {"TA2=2\nTB2=4\n", "TA2=2\nTB2=3\n"}},
         {{2, 1, 0, false}, {1, 1, 1, false}},
         {QStringLiteral("Matchday 2: a crowd, a card, a referee, a line-up player, 2 marks and "
                         "the added time removed from Alpha against Charlie, the file holding "
                         "no such game that matchday.")}},
        {"another date",
         {{"D1=10.08.2019\nD2=10.08.2019\n", "D1=10.08.2019\nD2=09.08.2019\n"}},
         {{1, 1, 1, false}, {1, 2, 2, false}},
         {QStringLiteral("Matchday 1, game 1: the date 10.8.2019 replaced by the file's."),
          QStringLiteral("Matchday 1, game 2: the date 10.8.2019 replaced by the file's.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively() && QDir().mkpath(DataFolder()));
        const QString held = WriteSmallLeague(QStringLiteral("small"));
        Values first{.events = true, .ownGoal = true, .forfeit = true, .overturned = true};
        ASSERT_TRUE(EnterByHand(held, 1, 1, first));
        ASSERT_TRUE(EnterByHand(held, 1, 2, Values{.crowd = 5000, .events = true}));
        ASSERT_TRUE(EnterByHand(held, 2, 1, Values{.crowd = 7000, .events = true}));
        QByteArray file = SmallChanged({}, {});
        for (const auto& [before, after] : c.changes) {
            ASSERT_EQ(file.count(before), 1) << before.toStdString();
            file.replace(before, after);
        }
        ExpectAnUpdateKeeping(WriteForeign(QStringLiteral("small.l98"), file), held, c.games,
                              c.lines);
    }
}

// A result the file holds but does not prove (its away goals not a number,
// or their key lost) leaves an update the game the user gave by hand as it
// was, every value of it, named in the box as kept.
TEST_F(Import, AnUpdateKeepsTheGameWhoseResultTheFileDoesNotProve) {
    for (const QByteArray& damaged : {QByteArray("GA1=2\nGB1=x\n"), QByteArray("GA1=2\n")}) {
        SCOPED_TRACE(damaged.toStdString());
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively() && QDir().mkpath(DataFolder()));
        const QString held = WriteSmallLeague(QStringLiteral("small"));
        ASSERT_TRUE(EnterByHand(
            held, 1, 1, {.crowd = 12345, .events = true, .ownGoal = true, .forfeit = true}));
        const QString copy = folder_.filePath(QStringLiteral("copy.chp"));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(held, copy));
        const QString foreign =
            WriteForeign(QStringLiteral("small.l98"), SmallChanged("GA1=2\nGB1=1\n", damaged));
        const QStringList boxes = ImportFreshThenOver(foreign, held);
        EXPECT_EQ(boxes[0], CreatedWithSkipped(foreign, 0, 1));
        EXPECT_EQ(boxes[1], boxes[0] + QStringLiteral("\nMatchday 1, game 1: kept as it was, the "
                                                      "file's record of it being damaged."));
        EXPECT_EQ(GameValues(held, 1, 1), GameValues(copy, 1, 1));
    }
}

// The file the user chose is taken exactly as named, and only it: brackets
// and stars are letters of its name, and letter case tells files apart.
TEST_F(Import, TakesTheChosenFileExactlyAsNamedAndOnlyIt) {
    const ModalTimeLimit limit(30);
    struct Case {
        const char* folder;
        std::vector<std::pair<const char*, const char*>> files; // name, league
        const char* chosen;
        const char* league; // the league the import proposes, none when refused
    };
    const Case cases[] = {
        {"brackets", {{"Liga [2015-16].l98", "Liga"}}, "Liga [2015-16].l98", "Liga"},
        {"case", {{"cup.l98", "Other"}, {"Cup.l98", "Chosen"}}, "Cup.l98", "Chosen"},
        {"missing", {{"Cup.l98", "Other"}}, "CUP.L98", nullptr},
        {"star", {{"Liga*.l98", "Chosen"}, {"Liga 2.l98", "Other"}}, "Liga*.l98", "Chosen"},
        {"nostar", {{"Liga 2.l98", "Other"}}, "Liga*.l98", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        QDir(DataFolder()).removeRecursively();
        QDir().mkpath(DataFolder());
        const QString folder = folder_.filePath(QString::fromLatin1(c.folder));
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto& [name, league] : c.files)
            WriteForeign(QString::fromLatin1(c.folder) + u'/' + QString::fromLatin1(name),
                         ForeignFile("Title=x\nName=Testland " + QByteArray(league) +
                                         " 2019/2020\nTeams=2\nRounds=1\n",
                                     2, Round(1, 2)));
        const QString chosen = folder + u'/' + QString::fromLatin1(c.chosen);
        answers_.log.clear();
        convert_->ImportFolder(std::string(), DataFolderText(), chosen.toStdString());
        if (!c.league) {
            EXPECT_EQ(answers_.log,
                      QStringList{ImportError(QStringLiteral("File %1 not found.").arg(chosen))});
            EXPECT_TRUE(QDir(DataFolder()).isEmpty());
            continue;
        }
        const QString league = QString::fromLatin1(c.league);
        EXPECT_EQ(
            answers_.log,
            QStringList(
                {QStringLiteral("dialog Testland %1 2019/2020|2019/2020|Testland|%1").arg(league),
                 created}));
        EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// A matchday whose section name a damage changed into another one's, or
// into none: what it held is not known, and the box names it, as it names the
// matchday whose section now stands twice, taken from neither.
TEST_F(Import, NamesTheMatchdaysItCouldNotRead) {
    const ModalTimeLimit limit(30);
    for (const auto& [name, header, matchdays] :
         {std::tuple("renamed", "[Round6]", std::vector{4, 6}),
          std::tuple("nameless", "[Round4}", std::vector{4})}) {
        answers_.log.clear();
        const QString file = folder_.filePath(QString::fromLatin1(name) + QStringLiteral(".l98"));
        ImportText(QString::fromLatin1(name), SmallChanged("[Round4]", header));
        QString box = created;
        for (const int matchday : matchdays)
            box += UnreadMatchday(file, matchday);
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), box) << name;
        const QStringList facts = HeldFacts(data(), Imported(QString::fromLatin1(name)));
        for (const int matchday : matchdays)
            EXPECT_TRUE(
                facts.filter(QRegularExpression(QStringLiteral("^%1\\.\\d+ [1-9]").arg(matchday)))
                    .isEmpty())
                << name << " " << matchday << "\n"
                << facts.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace plugintest
