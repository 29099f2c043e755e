/*
 * Test fixture that points the shared data settings at a private temporary folder and at the
 * program folder's DTDs, stylesheets and entity file, installs the league XML writer and loads a
 * language library before each test. The destructor resets part of those settings afterwards.
 * sampleLeague builds a small league in memory, writeLeague writes a league as XML into the
 * temporary folder and returns the file's bytes, and xmllintValid checks a written file by running
 * xmllint as a separate process. The settings must be in place before writeLeague runs, which the
 * constructor ensures because gtest builds the fixture before each test body.
 */
#include "XmlTestSupport.h"

#include "TestPaths.h"

#include <DataSettings.h>
#include <LeagueXmlWriter.h>
#include <LibraryResolver.h>
#include <ProgramFolder.h>
#include <QFileInfo>
#include <QProcess>

XmlTest::XmlTest() {
    // DataSettings::current() is one shared instance, so each test sees the values its own fixture
    // sets here.
    auto& settings = data::DataSettings::current();
    settings.setDataFolder(folder_.path());
    settings.setDtdFolder(testsupport::programDir());
    settings.setStylesheetFolder(testsupport::programDir());
    settings.setEntityFileName(testsupport::programDir() + "/html.txt");
    settings.setXmlOptions(1);
    settings.setWebBase("http://example.org/");
    platform::setProgramFolder(testsupport::programDir());
    // Runs in every fixture constructor, so the writer is installed before any test calls
    // writeLeague.
    data::TLeagueXmlWriter::install();
    lang_.LoadLanguageLibrary(
        platform::resolveLibraryPath("brezolen", testsupport::programDir()).toStdString());
}

XmlTest::~XmlTest() {
    // Only the data folder, the XML options and the entity file are reset; the DTD and stylesheet
    // folders, the web base and the program folder keep their values until the next constructor
    // sets them again.
    auto& settings = data::DataSettings::current();
    settings.setDataFolder({});
    settings.setXmlOptions(0);
    settings.setEntityFileName({});
}

std::unique_ptr<data::TLeagueData> XmlTest::sampleLeague() {
    // The team, city, stadium and player names hold angle brackets, an ampersand, quotes and bytes
    // above 127, which the written XML has to escape or encode.
    auto league = std::make_unique<data::TLeagueData>();
    QString fileName;
    // EXPECT_TRUE rather than ASSERT_TRUE, so a failed CreateFile is reported while the test goes
    // on with this league.
    EXPECT_TRUE(league->CreateFile("Fr\xe9gie", "Ligue <A> & \"B\"", 2005, 2006, 2, 2, fileName));
    league->SetWeb("Ren\xe9 M\xfcller", "rene@example.org");
    league->SetNumberRulesTable(3);
    league->SetRuleTable(0, 2);
    league->SetRuleTable(1, 9);
    league->SetRuleTable(2, 10);
    league->SetPoints(1, 2, 3);
    league->SetPointsForfait(2, 3, 1);
    league->SetTeamName(1, "Olympique d'\xc9t\xe9");
    league->SetTeamName(2, "Rovers");
    league->SetStadiumName(1, "Stade V\xe9lodrome");
    league->SetCitieName(1, "Marseille");
    league->SetCitieName(2, "Leeds");
    league->SetLovedTeam(2);
    league->SetPlayerName(1, 1, 1, "Barthez");
    league->SetPlayerName(1, 2, 2, "Blanc");
    league->SetPlayerName(1, 3, 4, "Pap\xe9");
    league->SetPlayerName(2, 1, 1, "Seaman");
    league->SetPlayerName(2, 2, 3, "Platt");
    league->SetRefereeName(1, "Collina");
    league->SetMarkGame(1, 10);
    league->SetMarkGame(2, 21);
    league->SetMarkPlayer(1, 10);
    league->SetMarkPlayer(2, 21);

    // Matchday 1, game 1 is team 1 at home to team 2 with a 2-1 result: home scorer entry 1 and
    // the away own goal at entry 21 make the 2, and away entry 1 makes the 1.
    league->SetCalendarMatch(1, 1, 1, 2);
    league->SetMatchDay(1, 1, 14, 8, 2005);
    league->SetFixtures(1, 1, 2, 1);
    league->SetCrowds(1, 1, 45000);
    league->SetMarkMatch(1, 1, 13);
    league->SetAdditionnalTime(1, 1, 2, 4);
    league->SetRefereeMatch(1, 1, 1);
    league->SetFullPlayer(1, 1, 1, 1, 1);
    league->SetMarkPlayerMatch(1, 1, 1, 1, 12);
    league->SetFullPlayer(1, 1, 1, 2, 2);
    league->SetMarkPlayerMatch(1, 1, 1, 2, -1);
    league->SetFullPlayer(1, 1, 2, 1, 1);
    league->SetMarkPlayerMatch(1, 1, 2, 1, -1);
    league->SetSubstitute(1, 1, 1, 1, 3, 2, 60);
    league->SetMarkPlayerMatch(1, 1, 1, 12, 14);
    league->SetScorerName(1, 1, 1, 1, 3);
    league->SetScorerMinute(1, 1, 1, 1, 30);
    // Goal types 1, 255 and 2 here match the GoalKind values the season converter writes for a
    // penalty, an ordinary goal and an own goal.
    league->SetScorerType(1, 1, 1, 1, 1);
    league->SetScorerName(1, 1, 2, 1, 2);
    league->SetScorerMinute(1, 1, 2, 1, 93);
    league->SetScorerType(1, 1, 2, 1, 255);
    // An own goal of an away player: it counts for the home side.
    league->SetScorerName(1, 1, 2, 21, 1);
    league->SetScorerMinute(1, 1, 2, 21, 102);
    league->SetScorerType(1, 1, 2, 21, 2);
    league->SetCardName(1, 1, 2, 1, 2);
    league->SetCardMinute(1, 1, 2, 1, 47);
    // Card types 2 and 1 match the converter's CardType values for a red and a yellow card.
    league->SetCardType(1, 1, 2, 1, 2);
    league->SetCardName(1, 1, 1, 1, 1);
    league->SetCardMinute(1, 1, 1, 1, 12);
    league->SetCardType(1, 1, 1, 1, 1);
    league->SetMissedPenaltyName(1, 1, 2, 1, 2);
    league->SetMissedPenaltyMinute(1, 1, 2, 1, 70);
    league->SetPasseName(1, 1, 1, 1, 2);

    // Matchday 2 swaps the sides, and fixtures of -1, -1 leave the game unplayed.
    league->SetCalendarMatch(2, 1, 2, 1);
    league->SetMatchDay(2, 1, 21, 8, 2005);
    league->SetFixtures(2, 1, -1, -1);
    return league;
}

QByteArray XmlTest::writeLeague(data::TLeagueData& league, std::uint16_t kind, int first,
                                int second, const QString& name) {
    // Each call writes under name in the test's own folder, so files of different tests never
    // collide.
    const QString path = folder_.filePath(name);
    EXPECT_TRUE(league.WriteLeagueXML(kind, first, second, path));
    return testsupport::readFile(path);
}

bool XmlTest::xmllintValid(const QString& path, QString* output) {
    // Named from its own folder: xmllint loses a DTD beside a document whose
    // path holds a blank or a character outside ASCII.
    QProcess process;
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    // --nonet keeps xmllint off the network, so the DTD has to be found locally beside the file,
    // and --noout stops the document from being echoed.
    process.start("xmllint", {"--valid", "--noout", "--nonet", QFileInfo(path).fileName()});
    // Waits up to 60 seconds; valid means the process ended normally with exit code 0, and any
    // messages come from standard error.
    process.waitForFinished(60000);
    if (output)
        *output = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
