/*
 * Support for the converter tests. ConvertTest::SetUp redirects XDG_CONFIG_HOME into the test's
 * folder, sets the program folder, loads the language library, then creates the converter and a
 * league file writer, and TearDown undoes these steps in reverse order. The free text builders
 * compose the exact box texts the tests expect to find in answers_.log. The Write methods build
 * league files in the data folder through the writer and set host values through data(), while the
 * Expect methods drive ImportFile, ImportFolder and ExportFile and compare logged boxes and folder
 * bytes. HeldFacts and EventFacts flatten a league file into string lists, so that two leagues
 * compare with a single equality.
 */
#include "ConvertTestSupport.h"

#include "FullSeasonConverter.h"
#include "FullSeasonReader.h"
#include "PluginDescription.h"
#include "PluginParameters.h"
#include "SeasonConverter.h"
#include "SeasonReader.h"

#include "CodePage.h"
#include "FileName.h"
#include "LinksLeadingNowhere.h"
#include "ModalTimeLimit.h"
#include "NonRegularFiles.h"
#include "ProgramFolder.h"
#include "ScriptNames.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace plugintest {

void ConvertTest::SetUp() {
    testsupport::ensureGuiApplication();
    // The former value is kept so TearDown can put it back; pointing the variable into folder_
    // keeps the settings written during the test inside the test's own folder.
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toLocal8Bit());
    platform::setProgramFolder(testsupport::programDir());
    // An ASSERT in SetUp ends the test here if the data folder cannot be made, before anything
    // tries to write into it.
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    // The library is loaded before CreateConverter, since the converter is handed langMgr_.
    langMgr_.LoadLanguageLibrary("brezolen.dll");
    convert_ = plugin::CreateConverter(
        plugin::TConverter::StartTexts{"brezoldata.dll", DataFolderText(), "user", "mail", "id"},
        langMgr_);
    // The converter's data interface must be usable before any league is written or read through
    // data().
    ASSERT_TRUE(convert_->data().IsValid());
    // The writer is loaded from the program folder set just above; if it is not ready, its
    // ErrorText is reported with the failed assertion.
    writer_ = std::make_unique<TLeagueFileWriter>(testsupport::programDir() +
                                                  QStringLiteral("/BrezolData.so"));
    ASSERT_TRUE(writer_->IsReady()) << writer_->ErrorText().toStdString();
}

// The writer and converter are released before the program folder and the environment are
// restored, the reverse of the order in SetUp.
void ConvertTest::TearDown() {
    writer_.reset();
    convert_.reset();
    platform::setProgramFolder(QString());
    qputenv("XDG_CONFIG_HOME", oldConfig_);
}

// The expected box for a failed import: a fixed first line, then the cause on the next line.
// ExpectRefused compares the last logged box with this text.
QString ImportError(const QString& cause) {
    return QStringLiteral("An error occurred while building the league\n") + cause;
}

// A header line, then the given lines joined by newlines with no trailing newline; for {"a", "b"}
// the result is the header, "a", "b" on three lines.
QString ChangedTexts(const QStringList& lines) {
    return QStringLiteral("These texts hold characters a league file cannot hold, as its texts "
                          "are written in the Western European code page (Windows-1252): each "
                          "was stored as shown, those characters replaced by their Latin forms "
                          "or, where they have none, left out.\n") +
           lines.join(u'\n');
}

QString CutTexts(const QStringList& lines) {
    return QStringLiteral("These texts are longer than a league file can hold: each was stored "
                          "cut to the length of its field.\n") +
           lines.join(u'\n');
}

QString RefusedTexts(const QStringList& lines) {
    return QStringLiteral("The league was not imported and nothing was written: these texts hold "
                          "no letter a league file can hold, as its texts are written in the "
                          "Western European code page (Windows-1252).\n") +
           lines.join(u'\n');
}

// A single arg call with two strings fills %1 and %2 in one pass, so a file name holding a percent
// sequence is not replaced a second time.
QString NotAFileOf(const QString& file, const QString& program) {
    return QStringLiteral("The file %1 is not a %2 file, or it is damaged.").arg(file, program);
}

QString EndsEarly(const QString& file) {
    return QStringLiteral("The file %1 ends before the data it announces: it is damaged.")
        .arg(file);
}

// Expected when a symbolic link chain cannot be followed; ExpectLinksLeadingNowhereRefused pairs
// it with each link path.
QString TooManyLinks(const QString& file) {
    return QStringLiteral("The file %1 cannot be opened: its symbolic links form a loop or a chain "
                          "too long to follow.")
        .arg(file);
}

// Expected for devices, pipes, sockets and folders; ExpectNonRegularFilesRefused pairs it with
// each such path.
QString NotRegular(const QString& file) {
    return QStringLiteral("The file %1 is not a regular file but a device, a pipe, a socket or a "
                          "folder: it is not read.")
        .arg(file);
}

// Passing zero unknown results makes CreatedWithResultsUnknown take its shorter results line.
QString CreatedWithSkipped(const QString& file, int games, int results, int hidden, int day) {
    return CreatedWithResultsUnknown(file, games, results, 0, hidden, day);
}

// Each extra line is added only when its count is above zero, so with every count zero the box is
// the bare first line. For games 2, results 0, unknown 0, hidden 3 and day 5 it holds three lines:
// success, two games left out, and three results hidden on matchday 5.
QString CreatedWithResultsUnknown(const QString& file, int games, int results, int unknown,
                                  int hidden, int day) {
    QString box = QStringLiteral("League successfully created");
    if (games > 0)
        box +=
            QStringLiteral("\nGames of the file %1 that could not be read and were left out: %2.")
                .arg(file)
                .arg(games);
    // Unknown above zero picks the longer results line even when results is zero, and then the
    // plain results line is never added.
    if (unknown > 0)
        box += QStringLiteral("\nResults of the file %1 that could not be read and were left "
                              "out: %2, and up to %3 more whose games the file gives both as "
                              "played and as not played.")
                   .arg(file)
                   .arg(results)
                   .arg(unknown);
    else if (results > 0)
        box +=
            QStringLiteral("\nResults of the file %1 that could not be read and were left out: %2.")
                .arg(file)
                .arg(results);
    if (hidden > 0)
        box += QStringLiteral("\nResults of the file %1 that were read but that the league does "
                              "not show, as matchday %2 is incomplete: %3.")
                   .arg(file)
                   .arg(day)
                   .arg(hidden);
    return box;
}

// Starts with a newline so it can be appended to another box text; the final arg call fills %3, %4
// and %5 in one pass.
QString TakenSide(const QString& file, int day, int game, const QString& asRead,
                  const QString& team) {
    return QStringLiteral("\nTaken as the league's own rule proves them:\nMatchday %1, game %2 of "
                          "the file %3: \"%4\" names no team of the league; taken as %5, the "
                          "only team without a game on that matchday.")
        .arg(day)
        .arg(game)
        .arg(file, asRead, team);
}

// Also starts with a newline, as an addition to a created box; the two limits fill %4 and %5.
QString UnreadFrom(const QString& file, int matchday, int game, int mostGames, int mostResults) {
    return QStringLiteral("\nThe reading of the file %1 stopped at matchday %2, game %3: the rest "
                          "of the file was not read, and up to %4 games and %5 results it held "
                          "there were left out.")
        .arg(file)
        .arg(matchday)
        .arg(game)
        .arg(mostGames)
        .arg(mostResults);
}

// The variant that says the unread games and results are counted among those already reported as
// left out.
QString UnreadCounted(const QString& file, int matchday, int game) {
    return QStringLiteral("\nThe file %1 went unread from matchday %2, game %3 on, where its "
                          "reading stopped: the games and results it held from there are "
                          "counted among those left out.")
        .arg(file)
        .arg(matchday)
        .arg(game);
}

// Note the order of arguments: the matchday fills %1 and the file fills %2.
QString UnreadMatchday(const QString& file, int matchday) {
    return QStringLiteral("\nMatchday %1 of the file %2 could not be read: the games and "
                          "results it held were left out.")
        .arg(matchday)
        .arg(file);
}

// The box expected when an import finds the held league not older than the file;
// ExpectAnotherLeagueReplacedOnlyOnYes backdates the held file to avoid this case.
QString NotOlder(const QString& league, const QString& file) {
    return QStringLiteral("The league %1 is as new as the file %2 or newer: it is left as it is.")
        .arg(league, file);
}

// Writes a league of four teams over six matchdays with two games each, then opens it through
// data() to set the host values. The league goes into the data folder as name plus ".chp".
QString ConvertTest::WriteSmallLeague(const QString& name, bool firstLeague, bool played,
                                      const char* country) {
    const QString file = DataFolder() + u'/' + name + QStringLiteral(".chp");
    TLeagueFileWriter& w = *writer_;
    EXPECT_TRUE(w.Create(country, "Test League", 2019, 2020, 4, 6, file));
    const char* names[] = {"Alpha", "Bravo", "Charlie", "Delta United"};
    for (int team = 1; team <= 4; ++team)
        w.SetTeamName(team, names[team - 1]);
    w.SetPoints(1, 3);
    w.SetPoints(2, 1);
    w.SetPoints(3, 0);
    // Row day minus one lists the two games of that matchday as home, away, home, away; day 2
    // gives 1 v 3 and 2 v 4.
    const int pairs[6][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 2, 3},
                             {2, 1, 4, 3}, {3, 1, 4, 2}, {4, 1, 3, 2}};
    // Matchdays fall a week apart from this date; game 2 of day 2 is moved one day on, so day 2
    // has games on the 17th and the 18th of August 2019.
    const QDate first(2019, 8, 10);
    for (int day = 1; day <= 6; ++day) {
        const QDate date = first.addDays(7 * (day - 1));
        for (int game = 1; game <= 2; ++game) {
            w.SetCalendarMatch(day, game, pairs[day - 1][2 * game - 2],
                               pairs[day - 1][2 * game - 1]);
            // Inside the loop this QDate named played hides the bool parameter; the if after the
            // loop sees the bool again.
            const QDate played = day == 2 && game == 2 ? date.addDays(1) : date;
            w.SetMatchDay(day, game, played.day(), played.month(), played.year());
        }
    }
    // Only days 1 and 2 get results; day 2 game 2 gets 255 for both sides.
    if (played) {
        w.SetFixtures(1, 1, 2, 1);
        w.SetFixtures(1, 2, 0, 0);
        w.SetFixtures(2, 1, 1, 3);
        w.SetFixtures(2, 2, 255, 255);
        w.SetCrowds(1, 1, 80000);
        // Kind 255 ordinary, 1 penalty; minute 93 is 90 + 3.
        w.SetScorer(1, 1, 1, 1, 4, 12, 255);
        w.SetScorer(1, 1, 1, 2, 1, 93, 1);
        w.SetScorer(1, 1, 2, 1, 3, 40, 255);
    }
    w.SetPlayerName(1, 1, "Keeper One", 1);
    w.SetPlayerName(1, 2, "Back Two", 2);
    w.SetPlayerName(1, 4, "Striker Four", 4);
    w.SetPlayerName(2, 3, "Forward Three", 4);
    w.SetStadiumName(1, "Alpha Park");
    EXPECT_TRUE(w.Save()) << w.ErrorText().toStdString();

    // SetDataFile fills league.handle, and zero means no league was opened, which the EXPECT_NE
    // checks.
    plugin::TOpenedLeague league(data());
    data().SetDataFile(file.toStdString(), league.handle);
    EXPECT_NE(league.handle, 0u);
    data().SetFirstLeague(league.handle, firstLeague);
    data().SetNumberTeamsQualification(league.handle, 1, 2);
    data().SetNumberTeamsQualification(league.handle, 2, 1);
    // Zone 4 is zero for a first league and one otherwise; HeldFacts reads zone 1 only for a first
    // league and zone 4 only for a lower one, so both cases show up there.
    data().SetNumberTeamsQualification(league.handle, 4, firstLeague ? 0 : 1);
    data().SetNumberTeamsQualification(league.handle, 5, 1);
    data().SetLovedTeam(league.handle, 2);
    // The host values reach the file only through this save.
    EXPECT_TRUE(data().SaveFile(league.handle));
    return file;
}

namespace {

// A season text of the fixtures converted by `convert` into a league file
// of Spain's rules.
template <typename Reader, typename Convert>
void convertSeasonText(const char* text, const QString& file, TLeagueFileWriter& writer,
                       Convert convert) {
    // Reads a fixture season text with Reader, then converts it with convert into file with fixed
    // country and numbers. Because of the && the conversion runs only when the season was read,
    // and error is printed when it fails.
    Reader reader;
    const auto season = reader.Read(testsupport::fixturePath(QString::fromLatin1(text)));
    EXPECT_TRUE(season) << reader.ErrorText().toStdString();
    QString error;
    EXPECT_TRUE(season &&
                convert(*season, "Espana", std::vector<int>{2, 10, 9, 7}, file, writer, error))
        << error.toStdString();
}

} // namespace

QString ConvertTest::WriteRealSeason(const QString& name) {
    const QString file = DataFolder() + u'/' + name + QStringLiteral(".chp");
    // The generic lambda lets the free function ConvertSeason be passed as a template argument
    // while its overload is chosen at the call.
    convertSeasonText<TSeasonReader>("seasons/es-2015-16.txt", file, *writer_,
                                     [](auto&&... with) { return ConvertSeason(with...); });
    // The converted file is opened again through data() to set its zones and favourite team 7, and
    // then saved.
    plugin::TOpenedLeague league(data());
    data().SetDataFile(file.toStdString(), league.handle);
    data().SetNumberTeamsQualification(league.handle, 1, 4);
    data().SetNumberTeamsQualification(league.handle, 2, 2);
    data().SetNumberTeamsQualification(league.handle, 5, 3);
    data().SetLovedTeam(league.handle, 7);
    EXPECT_TRUE(data().SaveFile(league.handle));
    return file;
}

// Same conversion path as WriteRealSeason but with the full reader and converter, and no host
// values are set afterwards.
QString ConvertTest::WriteFullSeason(const QString& name) {
    const QString file = DataFolder() + u'/' + name + QStringLiteral(".chp");
    convertSeasonText<TFullSeasonReader>("seasons/es-2025-26-full.txt", file, *writer_,
                                         [](auto&&... with) { return ConvertFullSeason(with...); });
    return file;
}

// Imports path in two ways and expects each to refuse with ImportError(cause). The data folder
// must be empty beforehand, as it is checked empty at the end. Returns what ImportFile returned,
// so callers can also expect false.
bool ConvertTest::ExpectRefused(const QString& path, const QString& cause) {
    answers_.log.clear();
    const bool imported =
        convert_->ImportFile(path, QDateTime::currentDateTime(), DataFolderText());
    // A converter that asks for the league's name first asks it here too.
    EXPECT_EQ(answers_.log.filter(QStringLiteral("dialog ")).size() + 1, answers_.log.size());
    EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), ImportError(cause));
    // Chosen in the host's open dialog, it is named as what it is too.
    answers_.log.clear();
    // With an empty first argument the path is given as the file chosen in the open dialog; here
    // the log must hold only the error box, without any dialog entry.
    convert_->ImportFolder(std::string(), DataFolderText(), platform::toFileName(path));
    EXPECT_EQ(answers_.log, QStringList{ImportError(cause)});
    EXPECT_TRUE(QDir(DataFolder()).isEmpty()) << path.toStdString();
    return imported;
}

void ConvertTest::ExpectNonRegularFilesRefused(const QString& name) {
    // The UTF-8 bytes are held in a local because the list keeps constData's pointer, which must
    // stay valid through the call.
    const QByteArray fileName = name.toUtf8();
    const auto import = [&](const QString& path) { return ExpectRefused(path, NotRegular(path)); };
    testsupport::expectEachRefusesNonRegularFiles({{fileName.constData(), import}});
}

void ConvertTest::ExpectLinksLeadingNowhereRefused(const QString& name) {
    // The temporary folder outside the data folder gives the links somewhere to point to and is
    // removed when it goes out of scope.
    const testsupport::TempFolder outside;
    for (const auto& [kind, path] : testsupport::linksLeadingNowhere(outside.path(), name))
        EXPECT_FALSE(ExpectRefused(path, TooManyLinks(path))) << kind;
}

namespace {

// Every file under `folder` with its bytes, by its path inside it.
std::map<QString, QByteArray> folderContents(const QString& folder) {
    // Hidden files are included and keys are relative to folder, so a file in a subfolder such as
    // "Replaced leagues" shows up with that prefix.
    std::map<QString, QByteArray> contents;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        contents[QDir(folder).relativeFilePath(path)] = testsupport::readFile(path);
    }
    return contents;
}

} // namespace

// Installs foreign three times, answering No, then Enter, then Yes, over held. The first two
// answers must leave every file byte for byte as before; the last must replace held, keep the old
// bytes under "Replaced leagues" and change nothing else.
void ConvertTest::ExpectAnotherLeagueReplacedOnlyOnYes(const QString& foreign, const QString& held,
                                                       const QString& heldLeague,
                                                       const QString& incomingLeague,
                                                       const QString& title) {
    const ModalTimeLimit limit(30);
    {
        // Backdated by an hour so that the held league is older than the one being installed and
        // the replace question is asked; the file is opened because setFileTime needs an open
        // file.
        QFile league(held);
        ASSERT_TRUE(league.open(QIODevice::ReadWrite) &&
                    league.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                       QFileDevice::FileModificationTime));
    }
    const QString question =
        QStringLiteral("The file %1 on this computer holds the league %2; the one to install "
                       "holds %3.\nDo you want to replace it?")
            .arg(QFileInfo(held).fileName(), heldLeague, incomingLeague);
    // A snapshot of every file's bytes, which each answer is compared against.
    const std::map<QString, QByteArray> before = folderContents(DataFolder());
    const auto import = [&](bool yes) {
        answers_.log.clear();
        answers_.answerYes = yes;
        convert_->ImportFolder(std::string(), DataFolderText(), platform::toFileName(foreign));
        // Reset after each import so a later call is answered No unless it asks for Yes.
        answers_.answerYes = false;
    };

    import(false);
    EXPECT_EQ(answers_.log.filter(QStringLiteral("dialog ")).size() + 1, answers_.log.size());
    EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), question);
    EXPECT_TRUE(folderContents(DataFolder()) == before) << "answered No";
    // Enter answers No.
    answers_.answerEnter = true;
    import(false);
    answers_.answerEnter = false;
    EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), question);
    EXPECT_TRUE(folderContents(DataFolder()) == before) << "answered by Enter";

    import(true);
    // The question must come up exactly once even on Yes.
    EXPECT_EQ(answers_.log.filter(question).size(), 1) << answers_.log.join(u'\n').toStdString();
    std::map<QString, QByteArray> after = folderContents(DataFolder());
    const QString name = QFileInfo(held).fileName();
    const QString kept = QStringLiteral("Replaced leagues/") + name;
    EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
              QStringLiteral("League successfully created\nThe league file it replaced is kept as "
                             "%1.")
                  .arg(QDir(DataFolder()).filePath(kept)));
    ASSERT_TRUE(after.count(kept)) << "no copy kept";
    // The kept copy must equal the held file's bytes from before the import.
    EXPECT_TRUE(after[kept] == before.at(name)) << "the copy kept differs";
    after.erase(kept);
    after.erase(name);
    std::map<QString, QByteArray> others = before;
    others.erase(name);
    // With the kept copy and the replaced file taken out, what remains must match the snapshot
    // without the replaced file.
    EXPECT_TRUE(after == others) << "other files changed or left behind";
    // The first line of HeldFacts is country|league|years, which is compared with title.
    EXPECT_EQ(HeldFacts(data(), held).value(0), title);
}

// Answering Yes must still end in the error naming held as the league file that could not be
// written, and the data folder must keep its bytes.
void ConvertTest::ExpectAnUncreatedReplacementNamedByItsLeagueFile(const QString& foreign,
                                                                   const QString& held) {
    const ModalTimeLimit limit(30);
    const std::map<QString, QByteArray> before = folderContents(DataFolder());
    answers_.log.clear();
    answers_.answerYes = true;
    convert_->ImportFolder(std::string(), DataFolderText(), platform::toFileName(foreign));
    answers_.answerYes = false;
    EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
              ImportError(QStringLiteral("The league file %1 could not be written.").arg(held)));
    EXPECT_TRUE(folderContents(DataFolder()) == before) << "files changed or left behind";
}

void ConvertTest::ExpectRoundTripsInEveryScript(const QString& league, const QString& extension) {
    // Parameter 1 is the export folder, the same number that ExportsBesideTheDataFolder sets.
    constexpr int folderParameter = 1;
    convert_->SetSettingsKey("Test/Key");
    // The league read back under each name; the first, plain, is the control.
    const auto roundTrip = [&](const QString& name) -> QStringList {
        SCOPED_TRACE(name.toStdString());
        const QString copy = DataFolder() + u'/' + name + QStringLiteral(".chp");
        EXPECT_TRUE(QFile::copy(league, copy));
        const QString out = folder_.filePath(QStringLiteral("out ") + name);
        answers_.log.clear();
        plugin::TPluginParameters(plugin::Description(), "Test/Key")
            .SetParameter(folderParameter, out.toStdString());
        convert_->ExportFile(out.toStdString(), DataFolderText(), copy.toStdString());
        const QStringList written =
            QDir(out).entryList({QStringLiteral("*.") + extension}, QDir::Files);
        // Zero or several exported files fail the round, and the log of folder contents and boxes
        // says which.
        if (written.size() != 1) {
            ADD_FAILURE() << "exported: "
                          << QDir(out).entryList(QDir::Files).join(u' ').toStdString()
                          << " boxes: " << answers_.log.join(u'|').toStdString();
            return {};
        }
        const QString base = QFileInfo(written.front()).completeBaseName();
        // Every file sharing the exported base name is renamed, so companion files with other
        // suffixes keep pairing with the main one; a file already at its target is skipped, since
        // renaming it onto itself would fail.
        for (const QFileInfo& file : QDir(out).entryInfoList({base + QStringLiteral(".*")})) {
            const QString renamed = out + u'/' + name + u'.' + file.suffix();
            EXPECT_TRUE(file.filePath() == renamed || QFile::rename(file.filePath(), renamed));
        }
        const QString in = folder_.filePath(QStringLiteral("in ") + name);
        EXPECT_TRUE(QDir().mkpath(in));
        answers_.log.clear();
        convert_->ImportFolder(std::string(), in.toStdString(),
                               (out + u'/' + name + u'.' + extension).toStdString());
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
                  QStringLiteral("League successfully created"));
        const QStringList leagues = QDir(in).entryList({QStringLiteral("*.chp")}, QDir::Files);
        if (leagues.size() != 1)
            return {QStringLiteral("leagues: ") + leagues.join(u' ')};
        const QString imported = in + u'/' + leagues.front();
        return HeldFacts(data(), imported) + EventFacts(data(), imported);
    };
    const QStringList control = roundTrip(QStringLiteral("plain"));
    // The control must hold facts, or every later round would compare with an empty list.
    ASSERT_FALSE(control.isEmpty());
    for (const QString& name : testsupport::scriptNames())
        EXPECT_EQ(roundTrip(name), control) << name.toStdString();
}

// The expected box after an export: the file's own name, then its absolute folder.
QString ExportedBox(const QString& file) {
    const QFileInfo written(file);
    return QStringLiteral("League successfully exported\nFile: %1\nFolder: %2")
        .arg(written.fileName(), written.absolutePath());
}

// The file is resized first, since that is the case being tested, and only then is the expected
// box text returned.
QString Enlarged(const QString& path, qint64 size, const QString& program) {
    EXPECT_TRUE(QFile::resize(path, size)) << path.toStdString();
    return QStringLiteral("The file %1 is larger than a %2 file can be.").arg(path, program);
}

namespace {

QString fullSeasonText() {
    return QString::fromUtf8(testsupport::readFile(
        testsupport::fixturePath(QStringLiteral("seasons/es-2025-26-full.txt"))));
}

// A game line with its score: "  Girona FC v Rayo Vallecano  1-3 (0-3)".
QRegularExpression scoredGame() {
    // Multiline lets ^ and $ match at each line. In the example the half-time "(0-3)" cannot
    // match, as "(" is not whitespace, so the captures are 1 and 3.
    return QRegularExpression(QStringLiteral(R"(^\s+\S.* v .*\s(\d+)-(\d+)(\s|$))"),
                              QRegularExpression::MultilineOption);
}

} // namespace

// Returns the first scored game's two scores and the number of own goals marked with "'(og)" in
// its lines, from the game line up to the next "Refs:".
SeasonTextGame FullSeasonFirstGame() {
    const QString text = fullSeasonText();
    const QRegularExpressionMatch first = scoredGame().match(text);
    EXPECT_TRUE(first.hasMatch());
    // The game's lines end with its referees.
    const qsizetype end = text.indexOf(QStringLiteral("Refs:"), first.capturedEnd());
    return {first.captured(1).toInt(), first.captured(2).toInt(),
            int(text.mid(first.capturedStart(), end - first.capturedStart())
                    .count(QStringLiteral("'(og)")))};
}

// Games and goals are summed over every scored game line, while own goals are counted over the
// whole text.
SeasonTextCounts FullSeasonTextCounts() {
    const QString text = fullSeasonText();
    SeasonTextCounts counts;
    for (auto match = scoredGame().globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch score = match.next();
        ++counts.games;
        counts.goals += score.captured(1).toInt() + score.captured(2).toInt();
    }
    counts.ownGoals = int(text.count(QStringLiteral("'(og)")));
    return counts;
}

QStringList
ConvertTest::ExportsBesideTheDataFolder(const QString& league, const QString& name,
                                        const std::vector<std::optional<QString>>& folders) {
    QStringList wrong;
    // An empty optional exports with no settings key and an empty folder parameter; any other
    // value sets the parameter under "Test/Key".
    for (const std::optional<QString>& folder : folders) {
        convert_->SetSettingsKey(folder ? "Test/Key" : "");
        plugin::TPluginParameters(plugin::Description(), "Test/Key")
            .SetParameter(1, folder.value_or(QString()).toStdString());
        // The data folder copy is removed first, so its presence afterwards proves this round
        // exported it.
        QFile::remove(DataFolder() + u'/' + name);
        convert_->ExportFile(DataFolderText(), DataFolderText(), league.toStdString());
        // Removed from the program folder, so that a fault leaves nothing there.
        const bool inProgramFolder = QFile::remove(testsupport::programDir() + u'/' + name);
        // A round is wrong if the file lands in the program folder or is missing from the data
        // folder; the returned list is empty when every round passed.
        if (inProgramFolder || !QFile::exists(DataFolder() + u'/' + name))
            wrong << folder.value_or(QStringLiteral("no settings key"));
    }
    return wrong;
}

QString ConvertTest::WriteForeign(const QString& name, const QByteArray& text) const {
    return folder_.write(name, text);
}

// Cuts the file cut to 10, 20 and so on up to 99 percent of its bytes, imports chosen after each
// cut and returns the logged boxes by percent. The data folder listing, and held's bytes and facts
// when held is given, must not change, and cut is written back whole at the end.
std::map<int, QStringList> ConvertTest::ImportEachCut(const QString& chosen, const QString& cut,
                                                      const QString& held) {
    const QByteArray whole = testsupport::readFile(cut);
    plugin::TOpenedLeague host(data());
    QByteArray heldBytes;
    QStringList heldFacts;
    // held is backdated as in ExpectAnotherLeagueReplacedOnlyOnYes and stays opened through host
    // while every cut is imported.
    if (!held.isEmpty()) {
        QFile league(held);
        EXPECT_TRUE(league.open(QIODevice::ReadWrite) &&
                    league.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                       QFileDevice::FileModificationTime));
        league.close();
        data().SetDataFile(held.toStdString(), host.handle);
        EXPECT_NE(host.handle, 0u);
        heldBytes = testsupport::readFile(held);
        heldFacts = HeldFacts(data(), held) + EventFacts(data(), held);
    }
    const QStringList before = QDir(DataFolder()).entryList(QDir::Files);
    // Truncate makes a shorter write leave none of the former tail behind.
    const auto write = [&cut](const QByteArray& bytes) {
        QFile file(cut);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(bytes) == bytes.size());
    };
    std::map<int, QStringList> boxes;
    for (const int percent : {10, 20, 30, 40, 50, 60, 70, 80, 90, 99}) {
        SCOPED_TRACE(QStringLiteral("%1 cut to %2 %").arg(cut).arg(percent).toStdString());
        // Multiplying before dividing keeps the integer result exact enough: a 1000 byte file cut
        // to 99 percent keeps 990 bytes.
        write(whole.left(whole.size() * percent / 100));
        answers_.log.clear();
        convert_->ImportFolder(std::string(), DataFolderText(), platform::toFileName(chosen));
        boxes[percent] = answers_.log;
        EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files), before);
        if (!held.isEmpty()) {
            EXPECT_EQ(testsupport::readFile(held), heldBytes);
            EXPECT_EQ(HeldFacts(data(), held) + EventFacts(data(), held), heldFacts);
        }
    }
    write(whole);
    return boxes;
}

// Lists each team's stadium and named players in slots 1 to 35, then for every game up to the last
// day its crowd and each scorer entry with a player, looking at 20 entries per side.
QStringList EventFacts(plugin::TDataInterface& data, const QString& leagueFile) {
    plugin::TOpenedLeague league(data);
    data.SetDataFile(leagueFile.toStdString(), league.handle);
    const plugin::LeagueHandle l = league.handle;
    QStringList facts;
    const int teams = data.GetNumberTeams(l);
    for (int team = 1; team <= teams; ++team) {
        facts << platform::fromAnsi(data.GetStadiumName(l, std::uint8_t(team)));
        for (int slot = 1; slot <= 35; ++slot) {
            std::string name;
            std::uint8_t position = 0;
            data.GetPlayerName(l, std::uint8_t(team), std::uint8_t(slot), name, position);
            if (!name.empty())
                facts << QStringLiteral("%1.%2 %3 %4")
                             .arg(team)
                             .arg(slot)
                             .arg(platform::fromAnsi(name))
                             .arg(position);
        }
    }
    // Events run up to GetLastDay, while HeldFacts lists the calendar up to GetNumberDays.
    for (int day = 1; day <= data.GetLastDay(l); ++day)
        for (int game = 1; game <= data.GetNumberGames(l); ++game) {
            facts << QStringLiteral("%1.%2 crowd %3")
                         .arg(day)
                         .arg(game)
                         .arg(data.GetCrowds(l, std::int16_t(day), std::int16_t(game)));
            for (std::int16_t side = 1; side <= 2; ++side)
                for (std::int16_t n = 1; n <= 20; ++n) {
                    const int player =
                        data.GetScorerName(l, std::int16_t(day), std::int16_t(game), side, n);
                    std::uint16_t added = 0;
                    // GetScorerMinute also fills added, which the line shows after the plus sign,
                    // as in 90+3.
                    const int minute = data.GetScorerMinute(l, std::int16_t(day),
                                                            std::int16_t(game), side, n, added);
                    if (player != 0)
                        facts << QStringLiteral("%1.%2 side %3 goal %4 by %5 at %6+%7 kind %8")
                                     .arg(day)
                                     .arg(game)
                                     .arg(side)
                                     .arg(n)
                                     .arg(player)
                                     .arg(minute)
                                     .arg(added)
                                     .arg(data.GetScorerType(l, std::int16_t(day),
                                                             std::int16_t(game), side, n));
                }
        }
    return facts;
}

// Lists the league's name and years, its sizes, zones and points, its team names and every
// calendar slot with teams, date and result. If the file cannot be opened the list is the single
// line "no league".
QStringList HeldFacts(plugin::TDataInterface& data, const QString& leagueFile) {
    plugin::TOpenedLeague league(data);
    data.SetDataFile(leagueFile.toStdString(), league.handle);
    if (!league.handle)
        return {QStringLiteral("no league")};
    const plugin::LeagueHandle l = league.handle;
    std::uint16_t first = 0, second = 0;
    data.GetYear(l, first, second);
    const bool firstLeague = data.IsFirstLeague(l);
    QStringList facts;
    facts << QStringLiteral("%1|%2|%3/%4")
                 .arg(platform::fromAnsi(data.GetCountryName(l)),
                      platform::fromAnsi(data.GetLeagueName(l)))
                 .arg(first)
                 .arg(second);
    facts << QStringLiteral("teams %1 games %2 days %3 last %4 favourite %5")
                 .arg(data.GetNumberTeams(l))
                 .arg(data.GetNumberGames(l))
                 .arg(data.GetNumberDays(l))
                 .arg(data.GetLastDay(l))
                 .arg(data.GetLovedTeam(l));
    // A lower league has no Champions League places to keep.
    facts << QStringLiteral("first %1 zones %2 %3 %4 points %5 %6 %7 / %8 %9")
                 .arg(firstLeague)
                 .arg(firstLeague ? data.GetNumberTeamsQualification(l, 1) : 0)
                 .arg(data.GetNumberTeamsQualification(l, firstLeague ? 2 : 4))
                 .arg(data.GetNumberTeamsQualification(l, 5))
                 .arg(data.GetPoints(l, 1, 2))
                 .arg(data.GetPoints(l, 2, 2))
                 .arg(data.GetPoints(l, 3, 2))
                 .arg(data.GetPoints(l, 1, 3))
                 .arg(data.GetPoints(l, 3, 3));
    for (int team = 1; team <= data.GetNumberTeams(l); ++team)
        facts << platform::fromAnsi(data.GetTeamName(l, std::uint8_t(team)));
    // Every slot up to GetNumberDays is listed, played or not, as day.game home-away date goals.
    for (int day = 1; day <= data.GetNumberDays(l); ++day)
        for (int game = 1; game <= data.GetNumberGames(l); ++game) {
            std::uint8_t home = 0, away = 0;
            data.GetCalendarMatch(l, std::int16_t(day), std::int16_t(game), home, away);
            std::uint16_t dd = 0, mm = 0, yy = 0;
            data.GetMatchDay(l, std::int16_t(day), std::int16_t(game), dd, mm, yy);
            std::int8_t homeGoals = 0, awayGoals = 0;
            data.GetFixtures(l, std::int16_t(day), std::int16_t(game), homeGoals, awayGoals);
            facts << QStringLiteral("%1.%2 %3-%4 %5.%6.%7 %8:%9")
                         .arg(day)
                         .arg(game)
                         .arg(home)
                         .arg(away)
                         .arg(dd)
                         .arg(mm)
                         .arg(yy)
                         .arg(homeGoals)
                         .arg(awayGoals);
        }
    return facts;
}

} // namespace plugintest
