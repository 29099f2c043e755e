#include "GoleadorFixture.h"

#include "LeagueConvert.h"
#include "PluginDescription.h"
#include "PluginParameters.h"

#include "TestPaths.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

namespace plugintest {
namespace {

const QString exportError = QStringLiteral("An error occurred while exporting the league");
const QString created = QStringLiteral("League successfully created");
const QString program = QStringLiteral("Gol\u00e9ador v5.0");

TEST(GoleadorMatchdays, ADoubleRoundRobinOfAnOddNumberRestsOneTeamEachDay) {
    EXPECT_EQ(goleador::TLeagueConvert::MatchdayCount(18), 34);
    EXPECT_EQ(goleador::TLeagueConvert::MatchdayCount(19), 38);
}

TEST_F(Goleador, WritesTheLeagueInto15CharacterNamesAndScores) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    convert_->ExportFile(std::string(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log,
              QStringList{ExportedBox(Out() + QStringLiteral("/Testland Test League (2019).dat"))});
    QByteArray expected = "NB=4\r\nGA=3\r\nNU=1\r\nPE=0\r\n"
                          "Alpha          ***\r\nBravo          ***\r\n"
                          "Charlie        ***\r\nDelta United   ***\r\n"
                          "Alpha          Bravo          0201\r\n"
                          "Charlie        Delta United   0000\r\n"
                          "Alpha          Charlie        0103\r\n"
                          "Bravo          Delta United   9999\r\n";
    const char* later[] = {
        "Alpha          Delta United   9999\r\n", "Bravo          Charlie        9999\r\n",
        "Bravo          Alpha          9999\r\n", "Delta United   Charlie        9999\r\n",
        "Charlie        Alpha          9999\r\n", "Delta United   Bravo          9999\r\n",
        "Delta United   Alpha          9999\r\n", "Charlie        Bravo          9999\r\n"};
    for (const char* line : later)
        expected += line;
    EXPECT_EQ(testsupport::readFile(Out() + QStringLiteral("/Testland Test League (2019).dat")),
              expected);
}

TEST_F(Goleador, BringsBackALeagueWhoseFileIsNamedInAnyScript) {
    ExpectRoundTripsInEveryScript(WriteSmallLeague(QStringLiteral("small")), QStringLiteral("dat"));
}

TEST_F(Goleador, WithoutAFolderOfItsOwnTheExportGoesToTheDataFolder) {
    // No settings key, an empty folder, the program folder (which the
    // options page stores when it shows the default).
    EXPECT_EQ(ExportsBesideTheDataFolder(WriteSmallLeague(QStringLiteral("small")),
                                         QStringLiteral("Testland Test League (2019).dat"),
                                         {std::nullopt, QString(), testsupport::programDir()}),
              QStringList());
    EXPECT_EQ(answers_.log,
              QStringList(3, ExportedBox(DataFolder() +
                                         QStringLiteral("/Testland Test League (2019).dat"))));
}

TEST_F(Goleador, RefusesAFileLargerThanTheFormatHolds) {
    const QString file = WriteForeign(QStringLiteral("big.dat"), File(18, 153));
    const QString refused = Enlarged(file, qint64(8) << 20, program);
    convert_->ImportFolder(std::string(), DataFolderText(), file.toStdString());
    EXPECT_EQ(answers_.log, QStringList{ImportError(refused)});
    EXPECT_TRUE(QDir(DataFolder()).entryList({QStringLiteral("*.chp")}).isEmpty());
}

TEST_F(Goleador, RefusesADeviceOrAFifoUnread) {
    ExpectNonRegularFilesRefused(QStringLiteral("ligue.dat"));
}

TEST_F(Goleador, RefusesLinksLeadingNowhereNamingThem) {
    ExpectLinksLeadingNowhereRefused(QStringLiteral("ligue.dat"));
}

TEST_F(Goleador, ReadsNineteenAndEighteenTeams) {
    for (const int teams : {18, 19}) {
        answers_.log.clear();
        ImportText(File(teams, goleador::TLeagueConvert::MatchdayCount(teams) * (teams / 2)));
        EXPECT_EQ(answers_.log,
                  QStringList({QStringLiteral("dialog ligue|") +
                                   QString::number(QDate::currentDate().year()) + u'/' +
                                   QString::number(QDate::currentDate().year() + 1) +
                                   QStringLiteral("|France|Ligue 1"),
                               created}));
        const QStringList leagues = QDir(DataFolder()).entryList({QStringLiteral("*.chp")});
        ASSERT_EQ(leagues.size(), 1);
        const QString file = DataFolder() + u'/' + leagues.front();
        const QStringList facts = HeldFacts(data(), file);
        EXPECT_TRUE(facts[1].startsWith(QStringLiteral("teams %1 games 9 days %2 last %2")
                                            .arg(teams)
                                            .arg(teams == 18 ? 34 : 38)))
            << facts.join(u'\n').toStdString();
        // Game line 10 is matchday 2, game 1; names match without letter case.
        const QStringList second = facts.filter(QRegularExpression(QStringLiteral("^2\\.1 ")));
        ASSERT_EQ(second.size(), 1);
        EXPECT_TRUE(second.front().endsWith(QStringLiteral(" 2:1")))
            << second.front().toStdString();
        EXPECT_TRUE(second.front().startsWith(
            QStringLiteral("2.1 %1-%2 ").arg(18 % teams + 1).arg(19 % teams + 1)))
            << second.front().toStdString();
        QFile::remove(file);
    }
}

TEST_F(Goleador, RejectsDamagedFilesAndWritesNothing) {
    const QString file = folder_.filePath(QStringLiteral("ligue.dat"));
    QByteArray noPrefix = File(4, 12);
    noPrefix.replace("NB=4", "4");
    QByteArray badScore = File(4, 12);
    badScore.replace("0201", "0x01");
    // Cut in the team lines, and short of the last game line.
    const std::pair<QByteArray, QString> cases[] = {
        {noPrefix, NotAFileOf(file, program)},
        {badScore, NotAFileOf(file, program)},
        {File(4, 0).left(40), EndsEarly(file)},
        {File(4, 11), EndsEarly(file)},
    };
    for (const auto& [text, cause] : cases) {
        answers_.log.clear();
        ImportText(text);
        // Refused before the dialog.
        EXPECT_EQ(answers_.log, QStringList{ImportError(cause)});
        EXPECT_TRUE(QDir(DataFolder()).isEmpty());
    }
}

TEST_F(Goleador, TakesASeasonUnderWayWhoseLinesEndWithAMatchday) {
    const QString file = folder_.filePath(QStringLiteral("ligue.dat"));
    // Five matchdays of six, whole; the same without the line end of its
    // last game: cut short.
    const std::pair<QByteArray, QString> cases[] = {
        {File(4, 10), created}, {File(4, 10).chopped(3), ImportError(EndsEarly(file))}};
    for (const auto& [text, box] : cases) {
        answers_.log.clear();
        ImportText(text);
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), box);
        const QStringList leagues = QDir(DataFolder()).entryList({QStringLiteral("*.chp")});
        ASSERT_EQ(leagues.size(), box == created ? 1 : 0);
        for (const QString& league : leagues) {
            const QStringList facts = HeldFacts(data(), DataFolder() + u'/' + league);
            EXPECT_TRUE(facts.value(1).startsWith(QStringLiteral("teams 4 games 2 days 6 last 5")))
                << facts.value(1).toStdString();
            EXPECT_EQ(facts.filter(QRegularExpression(QStringLiteral("^6\\.\\d 0-0 "))).size(), 2);
            QFile::remove(DataFolder() + u'/' + league);
        }
    }
}

TEST_F(Goleador, TakesTheTeamAMatchdayProvesForANameOfNoTeamAndNamesIt) {
    const QString file = folder_.filePath(QStringLiteral("ligue.dat"));
    struct Case {
        // Game line `game` of File(4, 12) with one bit of column `column`
        // flipped, its score first replaced when `score` is given.
        int line, column;
        QByteArray score;
        int day, game;
        QString asRead, team;
    };
    const auto text = [](const Case& c, bool flipped) {
        QList<QByteArray> lines = File(4, 12).split('\n');
        QByteArray& line = lines[8 + 2 * c.line];
        if (!c.score.isEmpty())
            line.replace(30, 4, c.score);
        if (flipped)
            line[c.column] = char(line[c.column] ^ 0x08);
        return lines.join('\n');
    };
    // The league made of a file, which the import leaves in the data folder.
    const auto imported = [this](const QByteArray& file) {
        ImportText(file);
        const QStringList leagues = QDir(DataFolder()).entryList({QStringLiteral("*.chp")});
        EXPECT_EQ(leagues.size(), 1);
        const QString league = DataFolder() + u'/' + leagues.value(0);
        const QStringList facts = HeldFacts(data(), league);
        QFile::remove(league);
        return facts;
    };
    // Each matchday of two games holds three teams of four besides the side
    // that names none: that side is the fourth.
    const Case cases[] = {
        // "Team 1" becomes "Team 9", no team of the list, on matchday 1.
        {0, 5, {}, 1, 1, QStringLiteral("Team 9"), QStringLiteral("Team 1")},
        // The away team of a game still to play, on the last matchday.
        {11, 20, "9999", 6, 2, QStringLiteral("team <"), QStringLiteral("Team 4")},
        // A letter of the home name, "Tmam 3", on matchday 3 of 6.
        {5, 1, {}, 3, 2, QStringLiteral("Tmam 3"), QStringLiteral("Team 3")},
    };
    for (const Case& c : cases) {
        const QStringList whole = imported(text(c, false));
        answers_.log.clear();
        EXPECT_EQ(imported(text(c, true)), whole);
        EXPECT_EQ(answers_.log.value(1),
                  created + TakenSide(file, c.day, c.game, c.asRead, c.team));
    }
}

TEST_F(Goleador, LeavesOutAndNamesAScorePastTheLeaguesLimit) {
    const QString file = folder_.filePath(QStringLiteral("ligue.dat"));
    // File(4, 12), matchdays 4 to 6 still to play when `planned`, with the
    // score of game line `game` replaced.
    const auto scored = [](int game, const QByteArray& score, bool planned) {
        QList<QByteArray> lines = File(4, 12).split('\n');
        for (int later = 6; planned && later < 12; ++later)
            lines[8 + 2 * later].replace(30, 4, "9999");
        lines[8 + 2 * game].replace(30, 4, score);
        return lines.join('\n');
    };
    // The result is counted under its reason, not among those not read.
    const QString past = QStringLiteral("\nResults of the file %3 left out, their games kept, as "
                                        "no team may score more than 20 goals in a game, the "
                                        "league's limit: 1.\nMatchday %1, game %2 of the file "
                                        "%3: the score %4 is past the league's limit of 20 goals "
                                        "a team.");
    struct Case {
        QByteArray text;
        QString box;
        // The place of the game left without a result, the matchdays played.
        QString game;
        int lastDay;
    };
    // A side of 99 is half the mark "9999" of a game without a score, which
    // a damage may have made of the rest as well as of a result: whether
    // the file holds a result there is not known.
    const QString halfMark =
        QStringLiteral("\nGames kept without their results, as their file tells them two ways or "
                       "not at all:\nMatchday %1, game %2 of the file %3: the score of %4 against "
                       "%5 reads %6, a side of 99 goals being half the mark 9999 of a game without "
                       "a score; the game is kept without a result.");
    const QString skipped = CreatedWithSkipped(file, 0, 0);
    const QString unknown = CreatedWithResultsUnknown(file, 0, 0, 1);
    const Case cases[] = {
        {scored(0, "8201", false), skipped + past.arg(1).arg(1).arg(file, QStringLiteral("82:1")),
         QStringLiteral("1.1 1-2"), 6},
        {scored(3, "0180", false), skipped + past.arg(2).arg(2).arg(file, QStringLiteral("1:80")),
         QStringLiteral("2.2 3-4"), 6},
        {scored(3, "9989", false),
         unknown + halfMark.arg(2).arg(2).arg(file, "Team 3", "Team 4", QStringLiteral("99:89")),
         QStringLiteral("2.2 3-4"), 6},
        {scored(8, "8999", true),
         unknown + halfMark.arg(5).arg(1).arg(file, "Team 1", "Team 2", QStringLiteral("89:99")),
         QStringLiteral("5.1 1-2"), 3},
        // A game still to play given a score: it neither counts as played
        // nor makes the matchdays before it played.
        {scored(8, "1980", true), skipped + past.arg(5).arg(1).arg(file, QStringLiteral("19:80")),
         QStringLiteral("5.1 1-2"), 3},
    };
    for (const Case& c : cases) {
        answers_.log.clear();
        ImportText(c.text);
        EXPECT_EQ(answers_.log.value(1), c.box);
        const QStringList leagues = QDir(DataFolder()).entryList({QStringLiteral("*.chp")});
        ASSERT_EQ(leagues.size(), 1);
        const QString league = DataFolder() + u'/' + leagues.front();
        const QStringList facts = HeldFacts(data(), league);
        EXPECT_TRUE(facts.value(1).startsWith(
            QStringLiteral("teams 4 games 2 days 6 last %1").arg(c.lastDay)))
            << facts.value(1).toStdString();
        EXPECT_EQ(facts
                      .filter(QRegularExpression(u'^' + QRegularExpression::escape(c.game) +
                                                 QStringLiteral(" .* -1:-1$")))
                      .size(),
                  1)
            << facts.join(u'\n').toStdString();
        QFile::remove(league);
    }
}

TEST_F(Goleador, ACutFileIsRefusedAsDamaged) {
    ASSERT_TRUE(QDir().mkpath(Out()));
    convert_->ExportFile(std::string(), DataFolderText(),
                         WriteRealSeason(QStringLiteral("liga")).toStdString());
    const QStringList written = QDir(Out()).entryList({QStringLiteral("*.dat")});
    ASSERT_EQ(written.size(), 1);
    const QString file = Out() + u'/' + written.front();
    for (const auto& [percent, boxes] : ImportEachCut(file, file))
        EXPECT_EQ(boxes, QStringList{ImportError(EndsEarly(file))}) << percent;
}

TEST_F(Goleador, KeepsNamesApartAndRefusesAGameWithoutTeams) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    plugin::TOpenedLeague open(data());
    data().SetDataFile(league.toStdString(), open.handle);
    data().SetTeamName(open.handle, 1, "Sporting Club Alpha");
    data().SetTeamName(open.handle, 2, "Sporting Club Alphaville");
    ASSERT_TRUE(data().SaveFile(open.handle));
    convert_->ExportFile(std::string(), DataFolderText(), league.toStdString());
    const QByteArray file =
        testsupport::readFile(Out() + QStringLiteral("/Testland Test League (2019).dat"));
    EXPECT_TRUE(file.contains("\r\nSporting Club A***\r\nSporting Club~2***\r\n"));

    // Matchday 5, game 2 without its teams, and then matchday 5 without
    // games but matchday 6 with its games: no file rather than games lost or
    // moved, and the box says why.
    const QString refused =
        exportError +
        QStringLiteral("\nA %1 file holds the games of a season in their order, up to its first "
                       "matchday not planned yet: the league %2 has a matchday planned only in "
                       "part, or games planned after one that is not, which the file cannot "
                       "hold. Nothing was written.")
            .arg(program, league);
    for (const std::int16_t game : {2, 1}) {
        data().SetCalendarMatch(open.handle, 5, game, 0, 0);
        ASSERT_TRUE(data().SaveFile(open.handle));
        QFile::remove(Out() + QStringLiteral("/Testland Test League (2019).dat"));
        answers_.log.clear();
        convert_->ExportFile(std::string(), DataFolderText(), league.toStdString());
        EXPECT_EQ(answers_.log, QStringList{refused}) << game;
        EXPECT_FALSE(QFile::exists(Out() + QStringLiteral("/Testland Test League (2019).dat")));
    }
}

// Every import makes a league of its own: an older one of the same season,
// results, scorers and crowds the user gave it, stays as it was.
TEST_F(Goleador, ANewImportLeavesAnOlderLeagueOfTheSameSeasonAsItWas) {
    ExpectANewLeagueBesideAnOlderCopy(WriteForeign(QStringLiteral("ligue.dat"), File(4, 12)));
}

} // namespace
} // namespace plugintest
