#include "ConvertTestSupport.h"

#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <random>

namespace plugintest {
namespace {

const QString created = QStringLiteral("League successfully created");

// Games with two teams in a league's facts, and among them those with a score.
struct GameCount {
    int games = 0;
    int results = 0;
};
GameCount CountGames(const QStringList& facts) {
    static const QRegularExpression game(QStringLiteral("^\\d+\\.\\d+ [1-9]\\d*-[1-9]\\d* "));
    static const QRegularExpression result(QStringLiteral(" \\d+:\\d+$"));
    GameCount count;
    for (const QString& fact : facts)
        if (game.match(fact).hasMatch()) {
            ++count.games;
            count.results += result.match(fact).hasMatch() ? 1 : 0;
        }
    return count;
}

// The games and results the box that ends an import names as left out.
GameCount LeftOut(const QString& box) {
    const auto number = [&box](const char* what) {
        const QRegularExpression line(QString::fromLatin1(what) +
                                      QStringLiteral(" of the file .* left out: (\\d+)\\."));
        return line.match(box).captured(1).toInt();
    };
    // Results read that an incomplete matchday hides are named apart.
    static const QRegularExpression hidden(
        QStringLiteral("does not show, as matchday \\d+ is incomplete: (\\d+)\\."));
    return {number("Games"), number("Results") + hidden.match(box).captured(1).toInt()};
}

// One bit of one byte of a file.
struct Flip {
    qsizetype position = 0;
    int bit = 0;
};

// Bits at positions spread over the whole file (by the golden ratio, which
// falls in step with no length of its sections), then at positions drawn
// with a fixed seed among the bytes of its game lines (teams and goals, with
// their line ends).
std::vector<Flip> FlipsOf(const QByteArray& text) {
    constexpr int spread = 48;
    constexpr int drawn = 64;
    constexpr double golden = 0.6180339887498949;
    std::vector<Flip> flips;
    for (int i = 0; i < spread; ++i)
        flips.push_back({qsizetype(std::fmod(i * golden, 1.0) * double(text.size())), i % 8});
    std::vector<qsizetype> gameBytes;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = text.indexOf('\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        const QByteArray key = text.mid(start, 2);
        if (key == "TA" || key == "TB" || key == "GA" || key == "GB")
            for (qsizetype at = start; at < next; ++at)
                gameBytes.push_back(at);
        start = next;
    }
    std::mt19937 draw(1998);
    for (int i = 0; i < drawn; ++i) {
        const std::uint32_t n = draw();
        flips.push_back({gameBytes[n % gameBytes.size()], int(n >> 29)});
    }
    return flips;
}

// How the imports of a file ended.
struct Outcomes {
    int refused = 0;
    int warned = 0;
    int whole = 0;
};

class RoundTrip : public ConvertTest {
protected:
    // Exports the league into the test's folder and answers the file.
    QString ExportLeague(const QString& league) {
        const QString out = folder_.filePath(QStringLiteral("out"));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        return out + u'/' + QFileInfo(league).completeBaseName() + QStringLiteral(".l98");
    }
    void ImportInto(const QString& folder, const QString& foreign) {
        QDir().mkpath(folder);
        convert_->ImportFolder(std::string(), folder.toStdString(), foreign.toStdString());
    }
    // The real season as a season under way: matchdays 1-3 played, 4-19
    // planned without results, 20-38 not planned.
    QString WriteSeasonUnderWay() {
        const QString file = WriteRealSeason(QStringLiteral("underway"));
        plugin::TOpenedLeague league(data());
        data().SetDataFile(file.toStdString(), league.handle);
        for (std::int16_t day = 4; day <= 38; ++day)
            for (std::int16_t game = 1; game <= 10; ++game) {
                data().SetFixtures(league.handle, day, game, -1, -1);
                if (day > 19) {
                    data().SetCalendarMatch(league.handle, day, game, 0, 0);
                    data().SetMatchDay(league.handle, day, game, 0, 0, 0);
                }
            }
        EXPECT_TRUE(data().SaveFile(league.handle));
        return file;
    }
    // Imports the file `foreign` once for each bit flipped, each time into an
    // empty folder: every import refuses the file, leaving no league, or makes
    // a league that lacks no game or result of `original` but those its box
    // names as left out.
    Outcomes ImportEachFlip(const QString& foreign, const GameCount& original) {
        const QByteArray whole = testsupport::readFile(foreign);
        const QString other = folder_.filePath(QStringLiteral("other"));
        Outcomes outcomes;
        for (const Flip& flip : FlipsOf(whole)) {
            QByteArray bytes = whole;
            bytes[flip.position] = char(bytes[flip.position] ^ (1 << flip.bit));
            const qsizetype line = whole.left(flip.position).lastIndexOf('\n') + 1;
            SCOPED_TRACE(
                QStringLiteral("bit %1 of byte %2, line \"%3\"")
                    .arg(flip.bit)
                    .arg(flip.position)
                    .arg(QString::fromLatin1(whole.mid(line, whole.indexOf('\n', line) - line)))
                    .toStdString());
            QFile file(foreign);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        file.write(bytes) == bytes.size());
            file.close();
            answers_.log.clear();
            // Yes to the question before results read are hidden.
            answers_.answerYes = true;
            ImportInto(other, foreign);
            const QString box = answers_.log.value(answers_.log.size() - 1);
            const QStringList leagues = QDir(other).entryList(QDir::Files);
            if (box.startsWith(ImportError({}))) {
                ++outcomes.refused;
                EXPECT_TRUE(leagues.isEmpty()) << leagues.join(u' ').toStdString();
                continue;
            }
            if (!box.startsWith(created) || leagues.size() != 1) {
                ADD_FAILURE() << box.toStdString() << "\n" << leagues.join(u' ').toStdString();
                continue;
            }
            const QString league = other + u'/' + leagues.front();
            const GameCount held = CountGames(HeldFacts(data(), league));
            const GameCount named = LeftOut(box);
            (box == created ? outcomes.whole : outcomes.warned) += 1;
            QFile::remove(league);
            // A matchday that could not be read is named with no count;
            // DamagedSeasonTest checks those boxes against the league.
            if (box.contains(QRegularExpression(QStringLiteral("\nMatchday \\d+ of the file "))))
                continue;
            EXPECT_GE(held.games + named.games, original.games) << box.toStdString();
            EXPECT_GE(held.results + named.results, original.results) << box.toStdString();
        }
        return outcomes;
    }
    // The exported file of the small league changed after the export (team
    // 1 renamed "Alpha New") and made newer than the league.
    static void ChangeAndMakeNewer(const QString& foreign, const QString& league) {
        QByteArray bytes = testsupport::readFile(foreign);
        bytes.replace("1=Alpha", "1=Alpha New");
        QFile text(foreign);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        text.write(bytes);
        ASSERT_TRUE(text.setFileTime(QFileInfo(league).lastModified().addSecs(60),
                                     QFileDevice::FileModificationTime));
    }
};

TEST_F(RoundTrip, BringsBackARealSeason) {
    const QString league = WriteRealSeason(QStringLiteral("es2015"));
    const QString foreign = ExportLeague(league);
    const QString other = folder_.filePath(QStringLiteral("other"));
    ImportInto(other, foreign);
    ASSERT_EQ(answers_.log.size(), 3) << answers_.log.join(u'\n').toStdString();
    EXPECT_EQ(answers_.log[0], ExportedBox(foreign));
    // The league's name and season come back as the proposal of the dialog.
    EXPECT_TRUE(answers_.log[1].startsWith(QStringLiteral("dialog Espana Primera Divisi")));
    EXPECT_TRUE(answers_.log[1].contains(QStringLiteral(" 2015/2016|2015/2016|Espana|Primera")))
        << answers_.log[1].toStdString();
    EXPECT_EQ(answers_.log[2], created);

    const QStringList original = HeldFacts(data(), league);
    EXPECT_EQ(original[1], QStringLiteral("teams 20 games 10 days 38 last 38 favourite 7"));
    EXPECT_EQ(HeldFacts(data(), other + QStringLiteral("/es2015.chp")), original);
}

TEST_F(RoundTrip, BringsBackALeagueWhoseFileIsNamedInAnyScript) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    ExpectRoundTripsInEveryScript(league, QStringLiteral("l98"));
}

TEST_F(RoundTrip, KeepsTheZonesOfALowerLeague) {
    const QString league = WriteSmallLeague(QStringLiteral("lower"), false);
    const QString other = folder_.filePath(QStringLiteral("other"));
    ImportInto(other, ExportLeague(league));
    EXPECT_EQ(answers_.log.last(), created);
    const QStringList original = HeldFacts(data(), league);
    EXPECT_TRUE(original[2].startsWith(QStringLiteral("first 0 zones 0 1 1")))
        << original[2].toStdString();
    EXPECT_EQ(HeldFacts(data(), other + QStringLiteral("/lower.chp")), original);
}

TEST_F(RoundTrip, ACutFileIsRefusedForItsCalendarAndChangesNoLeague) {
    const QString league = WriteRealSeason(QStringLiteral("es2015"));
    const QString foreign = ExportLeague(league);
    const QString other = folder_.filePath(QStringLiteral("out/other.l98"));
    ASSERT_TRUE(QFile::copy(foreign, other));
    {
        // The league no longer as the file has it, so that an update would show.
        plugin::TOpenedLeague opened(data());
        data().SetDataFile(league.toStdString(), opened.handle);
        data().SetTeamName(opened.handle, 1, "Renamed");
        ASSERT_TRUE(data().SaveFile(opened.handle));
    }
    // As a new league, then over the league of its name.
    for (const auto& [file, held] : {std::pair(other, QString()), std::pair(foreign, league)})
        for (const auto& [percent, boxes] : ImportEachCut(file, file, held)) {
            EXPECT_EQ(boxes.size(), 1) << percent << "\n" << boxes.join(u'\n').toStdString();
            EXPECT_TRUE(boxes.value(0).startsWith(
                ImportError(QStringLiteral("The calendar of the file %1 cannot be built:\n"
                                           "An error occurred while building the calendar: Day ")
                                .arg(file))))
                << percent << "\n"
                << boxes.value(0).toStdString();
        }
}

TEST_F(RoundTrip, NoFlippedBitLosesAGameOrAResultUnsaid) {
    // The games of the season text and their scores; under way, 10 games a
    // matchday: 19 matchdays planned, 3 played.
    const QString text = QString::fromUtf8(
        testsupport::readFile(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt"))));
    const GameCount inText{
        int(text.count(QRegularExpression(QStringLiteral(" v .*\\S")))),
        int(text.count(QRegularExpression(QStringLiteral(" v .*\\S  +\\d+-\\d+"))))};
    ASSERT_EQ(inText.games, 380);
    struct Season {
        QString league;
        GameCount original;
    };
    const Season seasons[] = {{WriteRealSeason(QStringLiteral("full")), inText},
                              {WriteSeasonUnderWay(), {19 * 10, 3 * 10}}};
    for (const Season& season : seasons) {
        SCOPED_TRACE(season.league.toStdString());
        const GameCount original = CountGames(HeldFacts(data(), season.league));
        ASSERT_EQ(original.games, season.original.games);
        ASSERT_EQ(original.results, season.original.results);
        const Outcomes outcomes = ImportEachFlip(ExportLeague(season.league), original);
        // Some damage is refused, some named where the rest comes in; some
        // flips hurt no game or result and bring the season back.
        EXPECT_GT(outcomes.refused, 0);
        EXPECT_GT(outcomes.warned, 0);
        EXPECT_GT(outcomes.whole, 0);
    }
}

TEST_F(RoundTrip, UpdatesOnlyALeagueOlderThanTheFile) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString foreign = ExportLeague(league);
    const QByteArray before = testsupport::readFile(league);

    // The exported file has the league's own time: the league is not older.
    ImportInto(DataFolder(), foreign);
    EXPECT_EQ(answers_.log.last(), ImportError(NotOlder(league, foreign)));
    EXPECT_EQ(testsupport::readFile(league), before);

    // A newer file updates the league without asking for its name.
    ChangeAndMakeNewer(foreign, league);
    answers_.log.clear();
    ImportInto(DataFolder(), foreign);
    EXPECT_EQ(answers_.log, QStringList{created});
    EXPECT_EQ(HeldFacts(data(), league)[3], QStringLiteral("Alpha New"));
}

// A hidden file is a file: the one the user chose is imported, and once newer
// it updates the hidden league it made rather than making another.
TEST_F(RoundTrip, ImportsAHiddenFileTheUserChoseAndLaterUpdatesItsLeague) {
    const QString exported = ExportLeague(WriteSmallLeague(QStringLiteral("small")));
    const QString foreign = QFileInfo(exported).absolutePath() + QStringLiteral("/.Small.l98");
    ASSERT_TRUE(QFile::rename(exported, foreign));
    const QString hidden = folder_.filePath(QStringLiteral("hidden"));
    ImportInto(hidden, foreign);
    EXPECT_EQ(answers_.log.last(), created);
    const QString league = hidden + QStringLiteral("/.small.chp");
    const QStringList made = QDir(hidden).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(made, QStringList{QFileInfo(league).fileName()});

    ChangeAndMakeNewer(foreign, league);
    answers_.log.clear();
    ImportInto(hidden, foreign);
    EXPECT_EQ(answers_.log, QStringList{created});
    EXPECT_EQ(QDir(hidden).entryList(QDir::Files | QDir::Hidden), made);
    EXPECT_EQ(HeldFacts(data(), league)[3], QStringLiteral("Alpha New"));
}

TEST_F(RoundTrip, UpdatesTheLeagueItsFileNamesWhateverWordsItsCountryHas) {
    for (const auto& [name, country] :
         {std::pair("costa", "Costa Rica"), std::pair("testland", "Testland")}) {
        SCOPED_TRACE(country);
        const QString league = WriteSmallLeague(QString::fromLatin1(name), true, true, country);
        const QStringList events = EventFacts(data(), league);
        ASSERT_TRUE(events.contains(QStringLiteral("1.1 crowd 80000")));
        const QString foreign = ExportLeague(league);

        ChangeAndMakeNewer(foreign, league);
        answers_.log.clear();
        ImportInto(DataFolder(), foreign);

        // Updated without a question: the file's change is in, and the
        // stadium and players, which the file does not hold, are kept, as
        // are the crowd and scorers of the game whose result the file
        // confirms, which it cannot carry.
        EXPECT_EQ(answers_.log, QStringList{created});
        const QStringList facts = HeldFacts(data(), league);
        EXPECT_EQ(facts.value(0),
                  QString::fromLatin1(country) + QStringLiteral("|Test League|2019/2020"));
        EXPECT_EQ(facts.value(3), QStringLiteral("Alpha New"));
        EXPECT_EQ(EventFacts(data(), league), events);
        EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files),
                  QStringList{QFileInfo(league).fileName()});
        QFile::remove(league);
    }
}

} // namespace
} // namespace plugintest
