/*
 * Tests the conversion between the program's league files and a format of three fixed-size records
 * per season: a league record (.chp), a calendar (.dat) and statistics (.sta), whose texts are a
 * length byte followed by the characters. The records are either built by hand in SmallSeason or
 * written by exporting a league made by the shared fixture, and each box the converter shows is
 * compared through answers_.log, which Export and Import clear first. Before each test the fixture
 * stores the out folder as the plug-in's folder parameter under the key "Test/Key". Import writes
 * the records as season.* files in the test folder, with one left out on request, and imports the
 * .chp file.
 */
#include "ConvertTestSupport.h"

#include "LeagueConvert.h"
#include "PluginDescription.h"
#include "PluginParameters.h"
#include "Records.h"

#include "FileSizeLimit.h"
#include "NonRegularFiles.h"
#include "TestPaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QtEndian>
#include <tuple>

namespace plugintest {
namespace {

using namespace soccersoft;

// The league record the small league's export writes.
const QString smallRecord = QStringLiteral("/Testland 2019-2020 (Test).chp");
const QString exportError = QStringLiteral("An error occurred while exporting the league");
const QString created = QStringLiteral("League successfully created");

// A text field is its length byte followed by that many characters: a field at offset 10 whose
// byte is 5 gives bytes 11 to 15. mid() shortens the result when the record ends earlier.
QByteArray text(const QByteArray& record, qsizetype offset) {
    return record.mid(offset + 1, static_cast<std::uint8_t>(record[offset]));
}

// Reads the byte unsigned, from 0 to 255.
int byteAt(const QByteArray& record, qsizetype offset) {
    return static_cast<std::uint8_t>(record[offset]);
}

// Reads the byte signed, so 0xFF reads as -1; the goal differences are checked this way.
int int8At(const QByteArray& record, qsizetype offset) {
    return static_cast<std::int8_t>(record[offset]);
}

// Reads a little-endian 16-bit value whose low byte is at offset, as the points and penalty arrays
// are stored.
int int16At(const QByteArray& record, qsizetype offset) {
    return qFromLittleEndian<std::int16_t>(record.constData() + offset);
}

// Writes the length byte and then overwrites that many bytes in place, so the record keeps its
// size; bytes of an older, longer text remain after the new one, which is why the calendar field
// is cleared before a rename.
void putText(QByteArray& record, qsizetype offset, const QByteArray& value) {
    record[offset] = char(value.size());
    record.replace(offset + 1, value.size(), value);
}

// The three records of one season.
struct Season {
    // The defaulted == compares all three records byte for byte, which lets a failed export be
    // checked as leaving the old files untouched.
    QByteArray league, calendar, statistics;
    bool operator==(const Season&) const = default;
};

// Hand-made records of a season of four teams over two matchdays of two
// games, the first matchday played 2-1 and 0-0.
Season SmallSeason() {
    // Each record starts filled with zeros at its full size, so every field left unset reads as 0
    // or as an empty text.
    Season s{QByteArray(league::Size, '\0'), QByteArray(calendar::Size, '\0'),
             QByteArray(statistics::Size, '\0')};
    putText(s.league, league::Country, "France");
    putText(s.league, league::League, "Ligue");
    putText(s.league, league::FirstYear, "2003");
    const QByteArray names[] = {"Alpha", "Bravo", "Charlie", "Delta"};
    for (int t = 1; t <= 4; ++t)
        putText(s.league, NameEntry(league::TeamNames, t), names[t - 1]);
    s.league[league::Teams] = 4;
    s.league[league::Days] = 2;
    s.league[league::Games] = 2;
    const char points[] = {0, 0, 1, 1, 3, 3};
    for (int i = 0; i < 6; ++i)
        s.league[league::Points + i] = points[i];
    s.league[league::FirstLeague] = 1;
    // Team numbers per matchday, home then away for game 1 and game 2: matchday 1 is Alpha-Bravo
    // and Charlie-Delta, matchday 2 is Bravo-Charlie and Delta-Alpha. For game g, the home team is
    // at index 2g-2 and the away team at 2g-1; for example d=2, g=2 gives 4 (Delta) at home and 1
    // (Alpha) away.
    const int pairs[2][4] = {{1, 2, 3, 4}, {2, 3, 4, 1}};
    for (int d = 1; d <= 2; ++d)
        for (int g = 1; g <= 2; ++g) {
            putText(s.calendar, GameEntry(calendar::HomeNames, d, g),
                    names[pairs[d - 1][2 * g - 2] - 1]);
            putText(s.calendar, GameEntry(calendar::AwayNames, d, g),
                    names[pairs[d - 1][2 * g - 1] - 1]);
        }
    // Only matchday 1 gets goal texts; the empty goal texts of matchday 2 make its games read as
    // unplayed, which the import shows as -1:-1.
    putText(s.calendar, GameEntry(calendar::HomeGoals, 1, 1), "2");
    putText(s.calendar, GameEntry(calendar::AwayGoals, 1, 1), "1");
    putText(s.calendar, GameEntry(calendar::HomeGoals, 1, 2), "0");
    putText(s.calendar, GameEntry(calendar::AwayGoals, 1, 2), "0");
    // LastDay 1 marks matchday 1 as the last one played.
    s.statistics[statistics::LastDay] = 1;
    return s;
}

// The games of a league, without their dates: "day.game home-away h:a".
QStringList Games(const QStringList& facts) {
    QStringList games;
    // Group 1 is "day.game home-away", a following word without blanks is skipped, and group 2 is
    // the rest: "1.1 1-2 word 2:1" gives "1.1 1-2 2:1".
    static const QRegularExpression game(QStringLiteral("^(\\d+\\.\\d+ \\d+-\\d+) \\S+ (.*)$"));
    for (const QString& fact : facts) {
        const QRegularExpressionMatch match = game.match(fact);
        // Facts that do not match, such as the header lines, are dropped.
        if (match.hasMatch())
            games << match.captured(1) + u' ' + match.captured(2);
    }
    return games;
}

class SoccerSoft : public ConvertTest {
protected:
    void SetUp() override {
        ConvertTest::SetUp();
        // The settings key must be set before SetFolder, which stores parameter 1 under the same
        // key "Test/Key".
        convert_->SetSettingsKey("Test/Key");
        SetFolder(Out());
    }
    void SetFolder(const QString& folder) const {
        // Parameter 1 holds the export folder; an empty text is used to test where the export goes
        // when no folder is set.
        plugin::TPluginParameters(plugin::Description(), "Test/Key")
            .SetParameter(1, folder.toStdString());
    }
    QString Out() const { return folder_.filePath(QStringLiteral("out")); }
    QStringList Leagues() const { return QDir(DataFolder()).entryList({QStringLiteral("*.chp")}); }
    // The export gets an empty first text and the data folder; the log is cleared so that only
    // this export's boxes remain.
    void Export(const QString& league) {
        answers_.log.clear();
        convert_->ExportFile(std::string(), DataFolderText(), league.toStdString());
    }
    // Reads base.chp, base.dat and base.sta from the folder, in the member order of Season.
    Season Exported(const QString& folder, const QString& base) const {
        const QString path = folder + u'/' + base + u'.';
        return {testsupport::readFile(path + QStringLiteral("chp")),
                testsupport::readFile(path + QStringLiteral("dat")),
                testsupport::readFile(path + QStringLiteral("sta"))};
    }
    // skipped names an extension ("chp", "dat" or "sta") whose file is deleted instead of written,
    // so a missing record can be tested; the import always starts from season.chp.
    void Import(const Season& season, const char* skipped = nullptr) {
        answers_.log.clear();
        const std::pair<const char*, const QByteArray*> files[] = {
            {"chp", &season.league}, {"dat", &season.calendar}, {"sta", &season.statistics}};
        for (const auto& [extension, bytes] : files) {
            const QString name = QStringLiteral("season.") + QLatin1String(extension);
            if (skipped && qstrcmp(extension, skipped) == 0)
                QFile::remove(folder_.filePath(name));
            else
                WriteForeign(name, *bytes);
        }
        convert_->ImportFolder(std::string(), DataFolderText(),
                               folder_.filePath(QStringLiteral("season.chp")).toStdString());
    }
    // Exactly one league is expected in the data folder; when there is none, an empty list is
    // returned, so the callers' ASSERT_GE fails instead of indexing into nothing.
    QStringList ImportedFacts() {
        const QStringList leagues = Leagues();
        EXPECT_EQ(leagues.size(), 1);
        return leagues.isEmpty() ? QStringList()
                                 : HeldFacts(data(), DataFolder() + u'/' + leagues.front());
    }
};

TEST(SoccerSoftNames, CutKeepsShortTextsWholeAndDropsTheBlanksOfACut) {
    // 22 characters fit the limit of 25 and are kept with their trailing blanks. 24 b's followed
    // by "  cdef" are cut to 24 b's and a blank, and the blank is dropped. 30 c's are cut to 25.
    EXPECT_EQ(Cut(QByteArray(20, 'a') + "  ", 25), QByteArray(20, 'a') + "  ");
    EXPECT_EQ(Cut(QByteArray(24, 'b') + "  cdef", 25), QByteArray(24, 'b'));
    EXPECT_EQ(Cut(QByteArray(30, 'c'), 25), QByteArray(25, 'c'));
    // The name is "country first-second (league).extension"; the league "Ligue 1" appears only as
    // "Ligue".
    EXPECT_EQ(TLeagueConvert::ExportFileName("France", "Ligue 1", 2003, 2004, "sta"),
              QStringLiteral("France 2003-2004 (Ligue).sta"));
    // Texts from the league never make a path.
    EXPECT_EQ(TLeagueConvert::ExportFileName("../x", "a/b", 2003, 2004, "chp"),
              QStringLiteral("_._x 2003-2004 (a_b).chp"));
    // Nor are they read as a format.
    EXPECT_EQ(TLeagueConvert::ExportFileName("%1 %d%%", "%2%s", 2003, 2004, "sta"),
              QStringLiteral("%1 %d%% 2003-2004 (%2%s).sta"));
}

TEST_F(SoccerSoft, ExportWritesTheThreeRecordsAtTheirOffsets) {
    Export(WriteSmallLeague(QStringLiteral("small")));
    // A successful export shows a single box that names the .chp file it wrote.
    EXPECT_EQ(answers_.log, QStringList{ExportedBox(Out() + smallRecord)});
    const Season s = Exported(Out(), QStringLiteral("Testland 2019-2020 (Test)"));
    ASSERT_EQ(s.league.size(), league::Size);
    ASSERT_EQ(s.calendar.size(), calendar::Size);
    ASSERT_EQ(s.statistics.size(), statistics::Size);

    // League record.
    EXPECT_EQ(text(s.league, league::Country), "Testland");
    EXPECT_EQ(text(s.league, league::League), "Test");
    EXPECT_EQ(text(s.league, league::FirstYear), "2019");
    // League-record team names count from 1, so entry 0 is empty, while the statistics names below
    // count from 0.
    EXPECT_EQ(text(s.league, NameEntry(league::TeamNames, 0)), "");
    EXPECT_EQ(text(s.league, NameEntry(league::TeamNames, 4)), "Delta United");
    const int counts[] = {4, 6, 2, 1, 0, 0, 0, 1, 1, 3, 3, 0, 0, 1, 1, 3, 3};
    // The 17 bytes from Teams on are compared one by one, and a failure reports the offset.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(byteAt(s.league, league::Teams + i), counts[i]) << league::Teams + i;
    EXPECT_EQ(text(s.league, league::LovedTeam), "Bravo");
    for (const qsizetype list : league::Lists) {
        EXPECT_EQ(text(s.league, list), "0");
        // Each list also holds 0 in its byte 21 places after its start.
        EXPECT_EQ(byteAt(s.league, list + 21), 0);
    }
    // A first league: 3 European zones, no promotion, 1 relegated, 2 + 1 and
    // the third zone's count of a new league.
    const int places[] = {1, 3, 0, 1, 2, 1, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(byteAt(s.league, league::FirstLeague + i), places[i]) << i;
    // Colours are read as 32-bit little-endian values: the first is the bytes 222, 255, 210 and 0,
    // and the one 28 bytes further on is 255, 255, 255 and 0.
    EXPECT_EQ(qFromLittleEndian<quint32>(s.league.constData() + league::Colours),
              222u + 256u * 255u + 65536u * 210u);
    EXPECT_EQ(qFromLittleEndian<quint32>(s.league.constData() + league::Colours + 28),
              255u + 256u * 255u + 65536u * 255u);
    // Six option bytes, of which only the fourth is 1.
    EXPECT_EQ(s.league.mid(league::Options, 6), QByteArray("\0\0\0\1\0\0", 6));

    // Calendar: matchday 1 played 2-1 and 0-0, matchday 2 a game without a
    // score, later matchdays names only.
    const auto game = [&s](qsizetype array, int d, int g) {
        return text(s.calendar, GameEntry(array, d, g));
    };
    EXPECT_EQ(game(calendar::HomeNames, 1, 1), "Alpha");
    EXPECT_EQ(game(calendar::AwayNames, 1, 1), "Bravo");
    EXPECT_EQ(game(calendar::HomeGoals, 1, 1), "2");
    EXPECT_EQ(game(calendar::AwayGoals, 1, 1), "1");
    EXPECT_EQ(game(calendar::HomeGoals, 1, 2), "0");
    EXPECT_EQ(game(calendar::HomeGoals, 2, 2), "");
    EXPECT_EQ(game(calendar::HomeNames, 6, 2), "Charlie");
    EXPECT_EQ(game(calendar::AwayNames, 6, 2), "Bravo");
    EXPECT_EQ(game(calendar::HomeGoals, 6, 2), "");
    EXPECT_EQ(game(calendar::HomeNames, 7, 1), "");
    EXPECT_EQ(byteAt(s.calendar, calendar::Constants), 1);
    EXPECT_EQ(byteAt(s.calendar, calendar::Constants + 1), 1);

    // Statistics: Alpha won 2-1 at home, then lost 1-3 at home.
    EXPECT_EQ(text(s.statistics, NameEntry(statistics::TeamNames, 0)), "Alpha");
    EXPECT_EQ(text(s.statistics, NameEntry(statistics::TeamNames, 3)), "Delta United");
    const std::pair<qsizetype, int> alpha[] = {
        {statistics::HomeWins, 1},   {statistics::HomeLosses, 1}, {statistics::HomeDraws, 0},
        {statistics::Wins, 1},       {statistics::Losses, 1},     {statistics::Played, 2},
        {statistics::ScoredHome, 3}, {statistics::Scored, 3},     {statistics::ConcededHome, 4},
        {statistics::Conceded, 4}};
    // Alpha's counters are the first entry of each one-byte-per-team array; team n is at offset n
    // - 1, as Bravo's +1 and Charlie's +2 show below.
    for (const auto& [offset, value] : alpha)
        EXPECT_EQ(byteAt(s.statistics, offset), value) << offset;
    EXPECT_EQ(int8At(s.statistics, statistics::DifferenceHome), -1);
    EXPECT_EQ(int8At(s.statistics, statistics::Difference), -1);
    // The points arrays take two bytes per team, so Charlie (team 3) is at +4: its 4 points are a
    // draw (1) and a win (3).
    EXPECT_EQ(int16At(s.statistics, statistics::FirstPoints), 3);
    EXPECT_EQ(int16At(s.statistics, statistics::SecondPoints), 3);
    // Bravo (team 2): one away loss; Charlie (3): a 0-0 draw and a 3-1 away win.
    EXPECT_EQ(byteAt(s.statistics, statistics::AwayLosses + 1), 1);
    EXPECT_EQ(byteAt(s.statistics, statistics::Played + 1), 1);
    EXPECT_EQ(byteAt(s.statistics, statistics::HomeDraws + 2), 1);
    EXPECT_EQ(byteAt(s.statistics, statistics::AwayWins + 2), 1);
    EXPECT_EQ(int8At(s.statistics, statistics::DifferenceAway + 2), 2);
    EXPECT_EQ(int16At(s.statistics, statistics::FirstPoints + 4), 4);
    EXPECT_EQ(byteAt(s.statistics, statistics::Constant), 1);
    EXPECT_EQ(byteAt(s.statistics, statistics::LastDay), 2);
}

TEST_F(SoccerSoft, ExportKeepsLongAndEqualNamesApartAndWritesALowerDivision) {
    const QString file = WriteSmallLeague(QStringLiteral("names"), false);
    {
        // The block limits the opened league's scope, so the export runs only after the changes
        // are saved and the league is out of scope.
        plugin::TOpenedLeague league(data());
        data().SetDataFile(file.toStdString(), league.handle);
        data().SetTeamName(league.handle, 1, "Twin");
        data().SetTeamName(league.handle, 2, "Twin");
        data().SetTeamName(league.handle, 3, "Two blanks  ");
        data().SetLovedTeam(league.handle, 0);
        // A penalty of -3 for team 4, which must come back in both penalty arrays of the
        // statistics.
        data().SetPenaltyPoint(league.handle, 4, -3);
        ASSERT_TRUE(data().SaveFile(league.handle));
    }
    Export(file);
    EXPECT_EQ(answers_.log, QStringList{ExportedBox(Out() + smallRecord)});
    const Season s = Exported(Out(), QStringLiteral("Testland 2019-2020 (Test)"));
    // Two teams of one name stay two teams for the calendar.
    EXPECT_EQ(text(s.league, NameEntry(league::TeamNames, 1)), "Twin");
    // The second of two equal names gets "~2" in all three records, so the calendar keeps the two
    // teams apart.
    EXPECT_EQ(text(s.league, NameEntry(league::TeamNames, 2)), "Twin~2");
    EXPECT_EQ(text(s.statistics, NameEntry(statistics::TeamNames, 1)), "Twin~2");
    // Trailing blanks inside the field are written unchanged.
    EXPECT_EQ(text(s.league, NameEntry(league::TeamNames, 3)), "Two blanks  ");
    EXPECT_EQ(text(s.calendar, GameEntry(calendar::AwayNames, 1, 1)), "Twin~2");
    // Loved team 0, meaning none, is written as "Aucune".
    EXPECT_EQ(text(s.league, league::LovedTeam), "Aucune");
    // No European zones; 0 promoted (kind 4 of the small league) and 1 relegated.
    const int places[] = {0, 0, 1, 1, 0, 0, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(byteAt(s.league, league::FirstLeague + i), places[i]) << i;
    // Team 4 is at +6 in both 16-bit penalty arrays: (4 - 1) * 2.
    EXPECT_EQ(int16At(s.statistics, statistics::PenaltyPoints + 6), -3);
    EXPECT_EQ(int16At(s.statistics, statistics::PenaltyPointsAgain + 6), -3);
}

TEST_F(SoccerSoft, ExportNeverGoesToTheDataFolderByDefaultNorOverALeagueOfOurs) {
    // A league file of ours under the name the export would write.
    const QString ours = DataFolder() + QStringLiteral("/Testland 2019-2020 (Test).chp");
    ASSERT_TRUE(QFile::copy(WriteSmallLeague(QStringLiteral("small")), ours));
    const QByteArray before = testsupport::readFile(ours);
    // With the data folder as its target the export is refused with exportError, and the league
    // file is left byte for byte as it was, with no .dat file beside it.
    SetFolder(DataFolder());
    Export(ours);
    EXPECT_EQ(answers_.log, QStringList{exportError});
    EXPECT_EQ(testsupport::readFile(ours), before);
    EXPECT_FALSE(QFile::exists(DataFolder() + QStringLiteral("/Testland 2019-2020 (Test).dat")));

    // Without a folder of its own the export goes to $occer$oft's folder.
    const QByteArray home = qgetenv("HOME");
    const QString ownHome = folder_.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(ownHome + QStringLiteral("/SoccerSoft")));
    qputenv("HOME", QFile::encodeName(ownHome));
    SetFolder(QString());
    Export(ours);
    // HOME is restored right after the call and before any check, so that a failing check cannot
    // leave it changed for later tests.
    qputenv("HOME", home);
    EXPECT_EQ(answers_.log,
              QStringList{ExportedBox(ownHome + QStringLiteral("/SoccerSoft") + smallRecord)});
    EXPECT_EQ(Exported(ownHome + QStringLiteral("/SoccerSoft"),
                       QStringLiteral("Testland 2019-2020 (Test)"))
                  .league.size(),
              league::Size);
    EXPECT_EQ(testsupport::readFile(ours), before);

    // Without $occer$oft, nor with the program folder stored (as the options
    // page stores the default it shows), they go to a folder of the data
    // folder, never to the program folder.
    ASSERT_TRUE(QDir(ownHome).removeRecursively());
    for (const QString& folder : {QString(), testsupport::programDir()}) {
        SetFolder(folder);
        qputenv("HOME", QFile::encodeName(ownHome));
        answers_.log.clear();
        // This call passes the data folder as its first argument as well, which Export never does.
        convert_->ExportFile(DataFolderText(), DataFolderText(), ours.toStdString());
        qputenv("HOME", home);
        EXPECT_EQ(answers_.log, QStringList{ExportedBox(
                                    DataFolder() + QStringLiteral("/SoccerSoft") + smallRecord)});
        const QString base = QStringLiteral("Testland 2019-2020 (Test)");
        EXPECT_EQ(Exported(DataFolder() + QStringLiteral("/SoccerSoft"), base).statistics.size(),
                  statistics::Size);
        for (const char* extension : {".chp", ".dat", ".sta"})
            EXPECT_FALSE(QFile::remove(testsupport::programDir() + u'/' + base + extension));
        // The data folder's export folder is deleted so that the second pass starts from nothing.
        ASSERT_TRUE(QDir(DataFolder() + QStringLiteral("/SoccerSoft")).removeRecursively());
    }
}

TEST_F(SoccerSoft, TheThreeRecordsAreReplacedTogether) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString base = Out() + QStringLiteral("/Testland 2019-2020 (Test).");
    Export(league);
    const Season old = Exported(Out(), QStringLiteral("Testland 2019-2020 (Test)"));
    {
        plugin::TOpenedLeague open(data());
        data().SetDataFile(league.toStdString(), open.handle);
        data().SetTeamName(open.handle, 1, "Renamed");
        ASSERT_TRUE(data().SaveFile(open.handle));
    }
    // The statistics record cannot be replaced: neither can the two others.
    QFile::setPermissions(base + QStringLiteral("sta"), QFile::ReadOwner);
    Export(league);
    EXPECT_EQ(answers_.log, QStringList{exportError + "\nThe file " + base +
                                        "sta could not be written: Permission denied"});
    // All three records stay as they were, and no fourth file is left in out; hidden files are
    // counted too.
    EXPECT_EQ(Exported(Out(), QStringLiteral("Testland 2019-2020 (Test)")), old);
    EXPECT_EQ(QDir(Out()).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // With write permission restored the export succeeds, and the new team name is in every
    // record.
    QFile::setPermissions(base + QStringLiteral("sta"), QFile::ReadOwner | QFile::WriteOwner);
    Export(league);
    EXPECT_EQ(answers_.log, QStringList{ExportedBox(Out() + smallRecord)});
    const Season fresh = Exported(Out(), QStringLiteral("Testland 2019-2020 (Test)"));
    for (const QByteArray* record : {&fresh.league, &fresh.calendar, &fresh.statistics})
        EXPECT_TRUE(record->contains("Renamed"));
}

TEST_F(SoccerSoft, ImportMakesTheLeagueOfTheThreeRecords) {
    Season s = SmallSeason();
    // Team 2 with 2 penalty points; an unknown name gives team 0, which
    // the matchday proves is Bravo, the one team without a game; a score of
    // "x" leaves its game alone.
    qToLittleEndian<std::int16_t>(-2, s.statistics.data() + statistics::PenaltyPointsAgain + 2);
    // On matchday 2, Bravo is the home side of game 2.1, so replacing it by "Nobody" leaves Bravo
    // the only team without a game that day.
    putText(s.calendar, GameEntry(calendar::HomeNames, 2, 1), "Nobody");
    putText(s.calendar, GameEntry(calendar::HomeGoals, 1, 2), "x");
    Import(s);
    // Both named in the box.
    const QString chp = folder_.filePath(QStringLiteral("season.chp"));
    EXPECT_EQ(answers_.log,
              QStringList{CreatedWithSkipped(chp, 0, 1) +
                          TakenSide(chp, 2, 1, QStringLiteral("Nobody"), QStringLiteral("Bravo"))});
    const QStringList facts = ImportedFacts();
    ASSERT_GE(facts.size(), 3);
    // The first facts are the header line, the counts line and the places line.
    EXPECT_EQ(facts[0], QStringLiteral("France|Ligue|2003/2004"));
    EXPECT_TRUE(facts[1].startsWith(QStringLiteral("teams 4 games 2 days 2 last 1")))
        << facts[1].toStdString();
    EXPECT_TRUE(facts[2].startsWith(QStringLiteral("first 1"))) << facts[2].toStdString();
    EXPECT_TRUE(facts[2].endsWith(QStringLiteral("points 3 1 0 / 3 0"))) << facts[2].toStdString();
    // Game 1.2's score "x" reads as -1:-1, like an unplayed game, and game 2.1 gets team 2 as its
    // home side.
    EXPECT_EQ(Games(facts),
              (QStringList{QStringLiteral("1.1 1-2 2:1"), QStringLiteral("1.2 3-4 -1:-1"),
                           QStringLiteral("2.1 2-3 -1:-1"), QStringLiteral("2.2 4-1 -1:-1")}));
    plugin::TOpenedLeague league(data());
    data().SetDataFile((DataFolder() + u'/' + Leagues().front()).toStdString(), league.handle);
    EXPECT_EQ(data().GetPenaltyPoint(league.handle, 2), -2);
    EXPECT_EQ(data().GetPenaltyPoint(league.handle, 1), 0);
}

// The country, league and team names keep what a league holds, each named.
TEST_F(SoccerSoft, UndefinedBytesOfTheTextsAreLeftOutAndNamed) {
    Season s = SmallSeason();
    // The text is split into two literals because "\x81ce" would be one hexadecimal escape;
    // "\x8du" needs no split, since u is not a hexadecimal digit.
    putText(s.league, league::Country,
            "Fran\x81"
            "ce");
    putText(s.league, league::League, "Lig\x8du");
    putText(s.league, NameEntry(league::TeamNames, 2), "Bra\x90vo");
    // Bravo is renamed in the two calendar games it plays, so that the calendar and the league
    // name it in the same way.
    for (const auto& [array, day, game] :
         {std::tuple{calendar::AwayNames, 1, 1}, std::tuple{calendar::HomeNames, 2, 1}})
        putText(s.calendar, GameEntry(array, day, game), "Bra\x90vo");
    Import(s);
    EXPECT_EQ(answers_.log,
              QStringList{created + u'\n' +
                          ChangedTexts({QStringLiteral("Country: \"Fran\\x81ce\" stored as "
                                                       "\"France\" (left out: \\x81)"),
                                        QStringLiteral("League: \"Lig\\x8Du\" stored as "
                                                       "\"Ligu\" (left out: \\x8D)"),
                                        QStringLiteral("Team 2: \"Bra\\x90vo\" stored as "
                                                       "\"Bravo\" (left out: \\x90)")})});
    const QStringList facts = ImportedFacts();
    // The byte that is left out is missing from the stored texts: "Lig\x8du" becomes "Ligu".
    EXPECT_EQ(facts.value(0), QStringLiteral("France|Ligu|2003/2004"));
    EXPECT_EQ(Games(facts).value(0), QStringLiteral("1.1 1-2 2:1"));
}

// A league file keeps 19 characters of a team name: a longer one is named as
// stored cut, and two that the cut makes one are refused, naming both.
TEST_F(SoccerSoft, NamesCutToTheirFieldAreNamedAndNeverMakeTwoTeamsOne) {
    const QByteArray borussia = "Borussia Moenchengladbach";
    // Sets a team's league name and puts the same name in every calendar field that held its old
    // name.
    const auto renamed = [](const std::vector<std::pair<int, QByteArray>>& teams) {
        Season s = SmallSeason();
        const QByteArray names[] = {"Alpha", "Bravo", "Charlie", "Delta"};
        for (const auto& [team, name] : teams) {
            putText(s.league, NameEntry(league::TeamNames, team), name);
            for (const qsizetype array : {calendar::HomeNames, calendar::AwayNames})
                for (int d = 1; d <= 2; ++d)
                    for (int g = 1; g <= 2; ++g)
                        if (text(s.calendar, GameEntry(array, d, g)) == names[team - 1]) {
                            // The field is cleared to zeros first, because putText would leave the
                            // tail of a longer old name after a shorter one.
                            s.calendar.replace(GameEntry(array, d, g), NameLength + 1,
                                               QByteArray(NameLength + 1, '\0'));
                            putText(s.calendar, GameEntry(array, d, g), name);
                        }
        }
        return s;
    };
    // A 25-character name is stored as its first 19 characters, and the box says so.
    Import(renamed({{2, borussia}}));
    EXPECT_EQ(answers_.log,
              QStringList{created + u'\n' +
                          CutTexts({QStringLiteral("Team 2: \"Borussia Moenchengladbach\" stored "
                                                   "as \"Borussia Moenchengl\" (the first 19 "
                                                   "characters)")})});
    ASSERT_EQ(Leagues().size(), 1);
    const QString imported = DataFolder() + u'/' + Leagues().front();
    {
        plugin::TOpenedLeague league(data());
        data().SetDataFile(imported.toStdString(), league.handle);
        EXPECT_EQ(data().GetTeamName(league.handle, 2), "Borussia Moenchengl");
    }
    // The imported league is deleted, so that the refused import below can be shown to leave no
    // league at all.
    QFile::remove(imported);

    // A name of 25 characters and one of 22, the same in their first 19.
    Import(renamed({{2, borussia}, {3, "Borussia Moenchengl II"}}));
    // Both names cut to the same 19 characters, so the import is refused before anything is
    // written and both teams are named.
    EXPECT_EQ(answers_.log, QStringList{ImportError(QStringLiteral(
                                "The league was not imported and nothing was written.\nThese "
                                "teams' different names would be stored as one name, and the "
                                "league could not tell the teams apart:\nTeam 2: \"Borussia "
                                "Moenchengladbach\" and Team 3: \"Borussia Moenchengl II\", "
                                "both stored as \"Borussia Moenchengl\""))});
    EXPECT_TRUE(Leagues().isEmpty());
}

TEST_F(SoccerSoft, ImportNamesWhatItLeftOutAndRefusesCountsTheRecordsDoNotHold) {
    const QString chp = folder_.filePath(QStringLiteral("season.chp"));
    // Takes a new SmallSeason and XORs one byte of the record chosen by the member pointer.
    // GameEntry + 4 is the fourth character of a text, since the length byte comes first: 'h'
    // (0x68) ^ 0x01 gives 'i'.
    const auto flipped = [](QByteArray Season::*record, qsizetype offset, char bit) {
        Season s = SmallSeason();
        (s.*record)[offset] = char((s.*record)[offset] ^ bit);
        return s;
    };
    struct Case {
        Season season;
        QString box;
        // Whether the user is asked first, as a played matchday would be
        // incomplete.
        bool asked = false;
    };
    // XOR traces of the cases: a length byte of 5 ^ 0x05 and of 1 ^ 0x01 give 0; Games 2 ^ 0x03
    // gives 1 and 2 ^ 0x01 gives 3; Days 2 ^ 0x03 gives 1 and 2 ^ 0x01 gives 3; Teams 4 ^ 0x01
    // gives 5.
    const Case cases[] = {
        // "Alpha" becomes "Alpia" in game 1.1: no team of the league, but
        // the one team without a game on matchday 1.
        {flipped(&Season::calendar, GameEntry(calendar::HomeNames, 1, 1) + 4, 0x01),
         created + TakenSide(chp, 1, 1, QStringLiteral("Alpia"), QStringLiteral("Alpha"))},
        // The length byte of the home name of game 2.1 cleared: a side that
        // did not read, the one team without a game on matchday 2.
        {flipped(&Season::calendar, GameEntry(calendar::HomeNames, 2, 1), 0x05),
         created + TakenSide(chp, 2, 1, QString(), QStringLiteral("Bravo"))},
        // The length byte of the home goals of game 1.1 cleared: a score
        // read on one side only is a result that could not be read.
        {flipped(&Season::calendar, GameEntry(calendar::HomeGoals, 1, 1), 0x01),
         CreatedWithSkipped(chp, 0, 1)},
        // One game a matchday, two days of two games held: game 2 of each,
        // the result of game 1.1 read but not shown.
        {flipped(&Season::league, league::Games, 0x03), CreatedWithSkipped(chp, 2, 1, 1, 1), true},
        // One matchday of the two held.
        {flipped(&Season::league, league::Days, 0x03), CreatedWithSkipped(chp, 2, 0)},
        // Three matchdays, two held: the third is not planned yet.
        {flipped(&Season::league, league::Days, 0x01), created},
        // Three games a matchday, which four teams cannot play and no
        // matchday holds; five teams, four named.
        {flipped(&Season::league, league::Games, 0x01),
         ImportError(EndsEarly(folder_.filePath(QStringLiteral("season.dat"))))},
        {flipped(&Season::league, league::Teams, 0x01), ImportError(EndsEarly(chp))},
    };
    // Questions are answered yes, so an asked case goes on to its import and logs two boxes, of
    // which the last is compared.
    answers_.answerYes = true;
    for (const Case& c : cases) {
        Import(c.season);
        EXPECT_EQ(answers_.log.size(), c.asked ? 2 : 1) << answers_.log.join(u'\n').toStdString();
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), c.box);
        // A league exists only when the last box begins with the created message; each league is
        // then deleted, so the next case starts from an empty data folder.
        EXPECT_EQ(Leagues().size(), c.box.startsWith(created) ? 1 : 0);
        for (const QString& league : Leagues())
            QFile::remove(DataFolder() + u'/' + league);
    }
}

TEST_F(SoccerSoft, ImportLeavesTheMatchdaysToComeUnplayed) {
    Import(SmallSeason());
    EXPECT_EQ(answers_.log, QStringList{created});
    const QStringList facts = ImportedFacts();
    ASSERT_GE(facts.size(), 2);
    EXPECT_TRUE(facts[1].startsWith(QStringLiteral("teams 4 games 2 days 2 last 1")))
        << facts[1].toStdString();
}

// Every import makes a league of its own: an older one of the same season,
// results, scorers and crowds the user gave it, stays as it was.
TEST_F(SoccerSoft, ANewImportLeavesAnOlderLeagueOfTheSameSeasonAsItWas) {
    const Season s = SmallSeason();
    WriteForeign(QStringLiteral("season.dat"), s.calendar);
    WriteForeign(QStringLiteral("season.sta"), s.statistics);
    // The helper gets only the .chp path; the other two records are written beside it beforehand.
    ExpectANewLeagueBesideAnOlderCopy(WriteForeign(QStringLiteral("season.chp"), s.league));
}

TEST_F(SoccerSoft, DamagedOrMissingRecordsMakeNoLeague) {
    const auto damaged = [](void (*damage)(Season&)) {
        Season s = SmallSeason();
        damage(s);
        return s;
    };
    const QString chp = folder_.filePath(QStringLiteral("season.chp"));
    const QString notSeason = ImportError(NotAFileOf(chp, QStringLiteral("$occer$oft")));
    // Each damage gives the same "not a file of" box and no league: 25 teams, 47 matchdays, 13
    // games, a year with a letter, a team name length byte of 26, and a penalty of 200 for the
    // first team.
    const std::pair<const char*, Season> cases[] = {
        {"25 teams", damaged([](Season& s) { s.league[league::Teams] = 25; })},
        {"47 matchdays", damaged([](Season& s) { s.league[league::Days] = 47; })},
        {"13 games", damaged([](Season& s) { s.league[league::Games] = 13; })},
        {"year", damaged([](Season& s) { putText(s.league, league::FirstYear, "20x3"); })},
        {"name length", damaged([](Season& s) { s.league[NameEntry(league::TeamNames, 2)] = 26; })},
        {"penalty", damaged([](Season& s) {
             qToLittleEndian<std::int16_t>(200,
                                           s.statistics.data() + statistics::PenaltyPointsAgain);
         })},
    };
    for (const auto& [what, season] : cases) {
        SCOPED_TRACE(what);
        Import(season);
        EXPECT_EQ(answers_.log, QStringList{notSeason});
        EXPECT_TRUE(Leagues().isEmpty());
    }
    // A record cut short, a record missing, the chosen file missing: each
    // named.
    Import(damaged([](Season& s) { s.statistics.chop(1); }));
    EXPECT_EQ(answers_.log,
              QStringList{ImportError(EndsEarly(folder_.filePath(QStringLiteral("season.sta"))))});
    EXPECT_TRUE(Leagues().isEmpty());
    // A missing calendar record and a missing chosen file each give "File ... not found." with the
    // path of the missing file.
    for (const char* missing : {"dat", "chp"}) {
        Import(SmallSeason(), missing);
        EXPECT_EQ(answers_.log,
                  QStringList{ImportError(QStringLiteral("File %1 not found.")
                                              .arg(folder_.filePath(QStringLiteral("season.") +
                                                                    QLatin1String(missing))))});
        EXPECT_TRUE(Leagues().isEmpty());
    }
    // A league file the data folder cannot take, on a full disk: named, and
    // nothing is left of it.
    Import(SmallSeason());
    ASSERT_EQ(Leagues().size(), 1);
    const QString league = DataFolder() + u'/' + Leagues().front();
    ASSERT_TRUE(QFile::remove(league));
    answers_.log.clear();
    {
        // The 16-byte file size limit holds only for this block's import call.
        const testsupport::FileSizeLimit full(16);
        convert_->ImportFolder(std::string(), DataFolderText(),
                               folder_.filePath(QStringLiteral("season.chp")).toStdString());
    }
    EXPECT_EQ(answers_.log,
              QStringList{ImportError(
                  QStringLiteral("The league file %1 could not be written.").arg(league))});
    // After the failed write no file is left in the data folder, hidden ones included.
    EXPECT_TRUE(QDir(DataFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SoccerSoft, RefusesLinksLeadingNowhereNamingThem) {
    ExpectLinksLeadingNowhereRefused(QStringLiteral("season.chp"));
}

TEST_F(SoccerSoft, RefusesADeviceOrAFifoUnread) {
    ExpectNonRegularFilesRefused(QStringLiteral("season.chp"));
    // A calendar or statistics record that is not a regular file, beside
    // whole other records, is named unread too.
    const Season season = SmallSeason();
    const std::pair<const char*, const QByteArray*> records[] = {
        {"chp", &season.league}, {"dat", &season.calendar}, {"sta", &season.statistics}};
    // The calendar and then the statistics record is placed where a non-regular file stands, with
    // the other two records written as whole files beside it.
    for (const char* outsideRecord : {"dat", "sta"}) {
        const QString name = QStringLiteral("season.") + QLatin1String(outsideRecord);
        const testsupport::NonRegularFiles outside(folder_.filePath(name), name);
        for (const auto& [kind, path] : outside.cases()) {
            SCOPED_TRACE(std::string(outsideRecord) + ", " + kind);
            // chopped(3) removes "dat" or "sta" and keeps the dot, so appending an extension gives
            // the records' paths.
            const QString base = path.chopped(3);
            for (const auto& [extension, bytes] : records) {
                QFile file(base + QLatin1String(extension));
                // The record at the non-regular file's place is not written, so that the device or
                // FIFO stays where it is.
                if (qstrcmp(extension, outsideRecord) != 0)
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(*bytes) > 0);
            }
            answers_.log.clear();
            convert_->ImportFolder(std::string(), DataFolderText(),
                                   (base + QStringLiteral("chp")).toStdString());
            EXPECT_EQ(answers_.log, QStringList{ImportError(NotRegular(path))});
            EXPECT_TRUE(Leagues().isEmpty());
        }
        // The FIFO was never opened, so the import refused it without trying to read it.
        EXPECT_FALSE(outside.fifoOpened());
    }
}

TEST_F(SoccerSoft, ACutRecordIsRefusedAsDamaged) {
    const QString season = WriteRealSeason(QStringLiteral("liga"));
    Export(season);
    const QStringList written = QDir(Out()).entryList({QStringLiteral("*.chp")});
    ASSERT_EQ(written.size(), 1);
    const QString chp = Out() + u'/' + written.front();
    for (const char* extension : {"chp", "dat", "sta"}) {
        const QString cut = chp.chopped(3) + QLatin1String(extension);
        // ImportEachCut imports the season with this record cut at several lengths; each cut must
        // give the single "ends early" box for that file, and a failure reports the cut's percent.
        for (const auto& [percent, boxes] : ImportEachCut(chp, cut))
            EXPECT_EQ(boxes, QStringList{ImportError(EndsEarly(cut))}) << percent;
    }
}

TEST_F(SoccerSoft, BringsBackALeagueWhoseFileIsNamedInAnyScript) {
    ExpectRoundTripsInEveryScript(WriteSmallLeague(QStringLiteral("small")), QStringLiteral("chp"));
}

TEST_F(SoccerSoft, ARealSeasonGoesThereAndBack) {
    const QString season = WriteRealSeason(QStringLiteral("liga"));
    Export(season);
    const QStringList written = QDir(Out()).entryList({QStringLiteral("*.chp")});
    ASSERT_EQ(written.size(), 1);
    ASSERT_EQ(answers_.log, QStringList{ExportedBox(Out() + u'/' + written.front())});
    answers_.log.clear();
    convert_->ImportFolder(std::string(), DataFolderText(),
                           (Out() + u'/' + written.front()).toStdString());
    EXPECT_EQ(answers_.log, QStringList{created});
    QStringList leagues = Leagues();
    // The data folder also holds liga.chp, the league that was exported, so it is taken off the
    // list to find the imported one.
    leagues.removeAll(QStringLiteral("liga.chp"));
    ASSERT_EQ(leagues.size(), 1);
    const QStringList original = HeldFacts(data(), season);
    const QStringList imported = HeldFacts(data(), DataFolder() + u'/' + leagues.front());
    // Teams, calendar, scores and the last matchday played come back; dates
    // and the favourite team are not in the format.
    EXPECT_EQ(Games(imported), Games(original));
    // All 380 games of the season come back.
    EXPECT_EQ(Games(imported).size(), 380);
    // Twenty facts from the fourth on, and the first eight words of the counts line, must match
    // the original league.
    EXPECT_EQ(imported.mid(3, 20), original.mid(3, 20));
    EXPECT_EQ(imported[1].section(u' ', 0, 7), original[1].section(u' ', 0, 7));
}

} // namespace
} // namespace plugintest
