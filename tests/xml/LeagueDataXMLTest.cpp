/*
 * Tests importing a league from the soccer XML format, both as a new league and into an open one.
 * import() runs TLeagueDataXML's CreateDocument, LoadFromFile and ImportLeague in that order and
 * gives the league or null. CreateFromXML also saves a .chp file and registers it in a
 * TLeagueDataList, and ReadLeague reads into an existing league. Documents are either written from
 * the sample league and read back, or built from Prolog, Competition and the team and game
 * helpers. Each refusal is checked for its message and for leaving nothing behind: no .chp file,
 * handle 0, fileName as before, or an open league written identically before and after.
 */
#include "XmlTestSupport.h"

#include "DecimalCommaLocale.h"
#include "DeepFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "WindowMessage.h"

#include <DataSettings.h>
#include <LeagueDataXML.h>
#include <LeagueListImport.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The same prolog the writer gives: CRLF line ends and a DOCTYPE naming soccer.dtd, which
// document() copies beside each file.
const QString Prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "<!DOCTYPE Soccer SYSTEM \"soccer.dtd\">\r\n";
// A minimal competition: season 2005-2006, league L in country C, two teams qualifying for the
// upper league, and 3 points for a home win.
const QString Competition =
    "<Soccer><Competition Season=\"2005-2006\"><Name>L</Name><Country xml:lang=\"EN\">C</Country>"
    "<QualificationsStanding Type=\"Other\"><QualificationStanding Type=\"UpperLeague\" "
    "Value=\"2\" />"
    "</QualificationsStanding><RulesPoint><RulePoint Place=\"Home\" Fixture=\"Win\" "
    "Type=\"Normal\" "
    "Value=\"3\" /></RulesPoint></Competition>";
// Team uIDs t1 to tN are the references the game helpers use. The document's team count becomes
// the league's, so teams(40) is refused as too many.
QString teams(int count) {
    QString text;
    for (int team = 1; team <= count; ++team)
        text += QString("<Team uID=\"t%1\"><Name>T%1</Name></Team>").arg(team);
    return text;
}
// Game `number` of matchday `day`, planned between teams t`home` and t`away`.
QString planned(int day, int number, int home, int away) {
    // The first arg fills both %1 with the day, and day and number make the uID, so planned(3, 1,
    // 2, 2) gives "g3_1" with t2 against itself.
    return QString("<MatchBoxScore uID=\"g%1_%2\" Day=\"%1\"><Date>20050814T000000+0000</Date>"
                   "<MatchTeam Side=\"Home\" TeamRef=\"t%3\" /><MatchTeam Side=\"Away\" "
                   "TeamRef=\"t%4\" /></MatchBoxScore>")
        .arg(day)
        .arg(number)
        .arg(home)
        .arg(away);
}
// A single planned game of t1 against t2, with no result. The day it names sets how many matchdays
// the document has, so boxScore(300) is refused as too many.
QString boxScore(int day) {
    return QString("<MatchBoxScore uID=\"g%1_1\" Day=\"%1\"><Date>20050814T000000+0000</Date>"
                   "<MatchTeam Side=\"Home\" TeamRef=\"t1\" /><MatchTeam Side=\"Away\" "
                   "TeamRef=\"t2\" />"
                   "</MatchBoxScore>")
        .arg(day);
}

// Records the progress messages it receives.
class ProgressWindow : public QObject {
public:
    // Only WindowMessage events are recorded, by their number and two parameters; anything else
    // goes on to QObject. Returning true marks the event handled.
    bool event(QEvent* event) override {
        if (event->type() != platform::WindowMessage::eventType)
            return QObject::event(event);
        const auto* message = static_cast<platform::WindowMessage*>(event);
        received.push_back({message->message(), message->wParam(), message->lParam()});
        return true;
    }
    struct Message {
        std::uint32_t number;
        std::intptr_t wParam;
        std::intptr_t lParam;
        // The defaulted comparison lets EXPECT_EQ compare the received list whole.
        bool operator==(const Message&) const = default;
    };
    std::vector<Message> received;
};

} // namespace

class LeagueImportTest : public XmlTest {
protected:
    // Imports a document; the league when it was read.
    std::unique_ptr<data::TLeagueData> import(const QString& path) {
        // A failure at any of the three steps leaves the league null, with the reason in
        // messages_. No progress window is given, and the file name is not checked.
        data::TLeagueDataXML reader(lang_, sink());
        std::unique_ptr<data::TLeagueData> league;
        QString fileName;
        if (reader.CreateDocument() && reader.LoadFromFile(path))
            reader.ImportLeague(nullptr, league, fileName);
        return league;
    }
    // The league's document with its 2:1 made 82:1.
    QString scoredPastTheLimit(data::TLeagueData& league) {
        // writeLeague writes league.xml into folder_. The check that t1 scored 2 exactly once
        // makes sure that this one score, and no other, becomes 82.
        writeLeague(league);
        QByteArray scored = testsupport::readFile(folder_.filePath("league.xml"));
        EXPECT_EQ(scored.count("TeamRef=\"t1\" Score=\"2\""), 1);
        scored.replace("TeamRef=\"t1\" Score=\"2\"", "TeamRef=\"t1\" Score=\"82\"");
        return folder_.write("score.xml", scored);
    }
    QString document(const QString& name, const QString& text) {
        // Our DTD beside the document, as the writer leaves it.
        QFile::copy(testsupport::programDir() + "/soccer.dtd", folder_.filePath("soccer.dtd"));
        return folder_.write(name, text.toUtf8());
    }
    data::ImportMessageSink sink() {
        return [this](const QString& text) { messages_ << text; };
    }
    QStringList leagueFiles() const {
        return QDir(folder_.path()).entryList({"*.chp"}, QDir::Files);
    }
};

// The author is set by the importing list, so it is set here by hand before the second write. The
// remaining differences must be exactly the edits made to expected.
TEST_F(LeagueImportTest, WriteImportWriteGivesTheSameDocumentButForTheDocumentedLosses) {
    auto league = sampleLeague();
    const QByteArray first = writeLeague(*league);
    auto imported = import(folder_.filePath("league.xml"));
    ASSERT_TRUE(imported) << messages_.join('|').toStdString();
    EXPECT_TRUE(messages_.isEmpty());
    // The author is not read; the importing list sets it.
    imported->SetWeb("Ren\xe9 M\xfcller", "rene@example.org");
    const QByteArray second = writeLeague(*imported, 1, 0, 0, "again.xml");

    QByteArray expected = first;
    // Losses: added minutes (93 comes back as 90, 102 as 45), substitutes'
    // marks, missed penalties, the city of a team without a stadium.
    expected.replace("<City>Leeds</City>\r\n", "");
    // Both added-minute attributes are dropped from the expected document, while the goal times
    // themselves stay.
    expected.replace(" ExtraTime=\"3\"", "").replace(" ExtraTime=\"2\"", "");
    // The substitute's rating is lost: his MatchPlayer element becomes empty and is written
    // self-closed.
    expected.replace("<MatchPlayer PlayerRef=\"p1_3\" Status=\"Sub\">\r\n"
                     "<Rating Type=\"Numeric\" Min=\"0\" Max=\"10\" Number=\"21\" "
                     "Default=\"0\">7.00</Rating>\r\n"
                     "</MatchPlayer>",
                     "<MatchPlayer PlayerRef=\"p1_3\" Status=\"Sub\" />");
    expected.replace("<MissedPenalty uID=\"m1_1_2_1\" PlayerRef=\"p2_2\" Time=\"70\" "
                     "Period=\"SecondHalf\" />\r\n",
                     "");
    EXPECT_EQ(second.toStdString(), expected.toStdString());
    // The same losses, checked on the league: a goal at 90 plus added time reads 90, and no missed
    // penalty is listed.
    EXPECT_EQ(imported->GetScorerMinute(1, 1, 2, 1), 90);
    // The cast turns a no-mark value of -1 into 65535, as GetMarkPlayerMatch gives -1 for an
    // unmarked player in ASubstitutionsRatingMarksThePlayerWhoCameIn.
    EXPECT_EQ(static_cast<std::uint16_t>(imported->GetMarkPlayerMatch(1, 1, 1, 12)), 65535);
    EXPECT_EQ(imported->GetMissedPenaltyName(1, 1, 2, 1), 0);
}

// The document holds matchday 2 only. The league gets 2 matchdays, the first with no teams set
// (home 0).
TEST_F(LeagueImportTest, AMatchdayDocumentLeavesTheEarlierMatchdaysEmpty) {
    auto league = sampleLeague();
    writeLeague(*league, 5, 2, 0, "day.xml");
    auto imported = import(folder_.filePath("day.xml"));
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->GetNumberDays(), 2);
    std::int16_t home = 0;
    std::int16_t away = 0;
    imported->GetCalendarMatch(1, 1, home, away);
    EXPECT_EQ(home, 0);
    imported->GetCalendarMatch(2, 1, home, away);
    // Teams are numbered in document order: here the same as in the league.
    EXPECT_EQ(home, 2);
    EXPECT_EQ(away, 1);
}

TEST_F(LeagueImportTest, WordsRatingsAndReferencesReadAsTheTablesSay) {
    // The date 2005xx14 cannot be read, and the rating 0.33 uses a scale whose Number is 31.
    // Matchday 2 is only planned.
    const QString path =
        document("words.xml",
                 Prolog + Competition.chopped(QString("</Competition>").size()) + "</Competition>" +
                     teams(2) +
                     "<MatchData uID=\"g1_1\" Day=\"1\"><MatchInfo Period=\"FullTime\">"
                     "<Date>2005xx14</Date><Rating Type=\"Numeric\" Min=\"0\" Max=\"10\" "
                     "Number=\"31\" Default=\"3\">0.33</Rating>"
                     "</MatchInfo><TeamData Side=\"Home\" TeamRef=\"t1\" Score=\"0\"></TeamData>"
                     "<TeamData Side=\"Away\" TeamRef=\"t2\" Score=\"1\"></TeamData></MatchData>" +
                     boxScore(2) + "</Soccer>");
    // Three RuleStanding elements, one of them the unknown word Foo, placed before the
    // qualifications.
    const QString rules = document(
        "rules.xml",
        QString(Prolog + Competition)
                .replace(
                    "<QualificationsStanding",
                    "<RulesStanding><RuleStanding Rule=\"Point\" /><RuleStanding Rule=\"Foo\" />"
                    "<RuleStanding Rule=\"GapGoal\" /></RulesStanding><QualificationsStanding") +
            teams(2) + boxScore(1) + "</Soccer>");
    auto league = import(path);
    ASSERT_TRUE(league) << messages_.join('|').toStdString();
    // Without RulesStanding no table rule is read.
    EXPECT_EQ(league->GetNumberRulesTable(), 0);
    EXPECT_EQ(league->IsFirstLeague(), 0);
    EXPECT_EQ(league->GetNumberTeamsQualification(4), 2);
    EXPECT_EQ(league->GetPoints(1, 2), 3);
    // 0.33 x 30 / 10 = 0.99: mark 0; the scale comes with it.
    EXPECT_EQ(league->GetMarkMatch(1, 1), 0);
    EXPECT_EQ(league->GetMarkGame(2), 31);
    std::int16_t dayOfMonth = 0;
    std::int16_t month = 0;
    std::uint16_t year = 0;
    // GetMatchDay fills day, month and year by reference.
    league->GetMatchDay(1, 1, dayOfMonth, month, year);
    // Today's date; the league keeps the year within its season.
    EXPECT_EQ(month, QDate::currentDate().month());
    EXPECT_EQ(dayOfMonth, QDate::currentDate().day());

    // Foo is dropped, and the two known rules are kept in document order.
    auto ruled = import(rules);
    ASSERT_TRUE(ruled);
    EXPECT_EQ(ruled->GetNumberRulesTable(), 2);
    EXPECT_EQ(ruled->GetRuleTable(0), 2);
    EXPECT_EQ(ruled->GetRuleTable(1), 9);
}

// Each bad document gives exactly one message starting with the expected text, and no league.
TEST_F(LeagueImportTest, BadDocumentsAreRefusedWithTheirTextAndLeaveNothingBehind) {
    const QString body = Competition + teams(2) + boxScore(1) + "</Soccer>";
    struct Case {
        const char* name;
        QString text;
        const char* message;
    };
    // The cases are an unclosed document, no DOCTYPE, a DTD other than soccer.dtd, another root
    // element, a Soccer element without Competition, an external entity, and nested entities where
    // c expands to 10 × 10 × 10 = 1000 characters. Then come 300 matchdays, 40 teams, and both at
    // once, where the team line comes first in one message.
    const Case cases[] = {
        {"malformed.xml", Prolog + "<Soccer><Competition>", "A parse error occurred on line 3"},
        {"nodoctype.xml", "<?xml version=\"1.0\"?>\n" + body, "A parse error occurred on line 2"},
        {"otherdtd.xml", QString(Prolog).replace("soccer.dtd", "evil.dtd") + body,
         "A parse error occurred"},
        {"wrongroot.xml", QString(Prolog + "<Other/>").replace("DOCTYPE Soccer", "DOCTYPE Other"),
         "A parse error occurred"},
        {"invalid.xml", Prolog + "<Soccer><Team uID=\"t1\"><Name>T</Name></Team></Soccer>",
         "A parse error occurred on line 3"},
        {"xxe.xml",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE Soccer SYSTEM \"soccer.dtd\" [<!ENTITY x SYSTEM "
         "\"file:///etc/passwd\">]>\n" +
             QString(body).replace("<Name>L</Name>", "<Name>&x;</Name>"),
         "A parse error occurred"},
        {"laughs.xml",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE Soccer SYSTEM \"soccer.dtd\" [<!ENTITY a "
         "\"aaaaaaaaaa\">"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
         "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>\n" +
             QString(body).replace("<Name>L</Name>", "<Name>&c;</Name>"),
         "A parse error occurred"},
        {"days.xml", Prolog + Competition + teams(2) + boxScore(300) + "</Soccer>",
         "Wrong number of days"},
        {"teams.xml", Prolog + Competition + teams(40) + boxScore(1) + "</Soccer>",
         "Wrong number of teams"},
        {"both.xml", Prolog + Competition + teams(40) + "</Soccer>",
         "Wrong number of teams\nWrong number of days"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        EXPECT_FALSE(import(document(c.name, c.text)));
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_TRUE(messages_.front().startsWith(c.message)) << messages_.front().toStdString();
    }
    messages_.clear();
    // A missing document also gives one message, and after all the cases no .chp file is left in
    // folder_.
    EXPECT_FALSE(import(folder_.filePath("missing.xml")));
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_TRUE(leagueFiles().isEmpty());
}

// A document larger than any league takes (about 10 MB at every limit of a
// league; 64 MB leaves room for a looser layout), or one that is no regular
// file, is named in one message that says why: nothing was parsed, so no line
// is named.
TEST_F(LeagueImportTest, ADocumentRefusedUnreadIsNamedWithTheReason) {
    // An empty document resized to one byte past 64 MiB, the smallest size the check must refuse.
    const QString large = document("large.xml", {});
    ASSERT_TRUE(QFile::resize(large, 64 * 1024 * 1024 + 1));
    // A folder whose name ends in .xml is read as a file that is not regular.
    const QString folder = folder_.filePath("folder.xml");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {large, "The file " + large +
                    " is larger than 64 MB, more than any file of its kind needs: it is not read."},
        {folder, "The file " + folder +
                     " is not a regular file but a device, a pipe, a socket or a folder: it is "
                     "not read."},
    };
    // Each refusal is one exact message naming the path and the reason, with no parse error and no
    // line.
    for (const auto& refused : cases) {
        messages_.clear();
        EXPECT_FALSE(import(refused.path));
        EXPECT_EQ(messages_, QStringList{refused.message});
    }
}

// Reading into an open league replaces its content by the document's and
// keeps its country, name and season; a document of another size is refused
// before anything is written.
TEST_F(LeagueImportTest, ReadingIntoALeagueReplacesItsContentAndKeepsItsHeader) {
    // expected is what a new import of the same document gives, written with the author set.
    // ReadLeague into the open league must give the same content.
    auto source = sampleLeague();
    writeLeague(*source);
    auto expected = import(folder_.filePath("league.xml"));
    ASSERT_TRUE(expected);
    expected->SetWeb("Ren\xe9 M\xfcller", "rene@example.org");
    const QByteArray expectedDocument = writeLeague(*expected, 1, 0, 0, "expected.xml");

    // Each change to the target must be overwritten by the document, except its name, which
    // ReadLeague keeps.
    auto target = sampleLeague();
    target->SetLeagueName("Target");
    target->SetTeamName(2, "Changed");
    target->SetPoints(1, 1, 9);
    target->SetRefereeName(1, "Somebody Else");
    target->ClearMatchday(1);
    data::TLeagueDataXML reader(lang_, sink());
    ASSERT_TRUE(reader.LoadFromFile(folder_.filePath("league.xml")));
    ASSERT_TRUE(reader.ReadLeague(*target)) << messages_.join('|').toStdString();
    EXPECT_EQ(target->GetLeagueName(), "Target");
    // The name is put back so that the written document can be compared whole with the import's.
    target->SetLeagueName(source->GetLeagueName());
    EXPECT_EQ(writeLeague(*target, 1, 0, 0, "read.xml").toStdString(),
              expectedDocument.toStdString());

    struct Case {
        const char* name;
        QString text;
        const char* message;
    };
    // The sample league has 2 teams and 2 matchdays, so 1 or 3 teams and 3 matchdays are refused.
    // boxScore(1) raises no day message in the first two cases, so each message is the one line.
    const Case cases[] = {
        {"fewer.xml", Prolog + Competition + teams(1) + boxScore(1) + "</Soccer>",
         "Wrong number of teams"},
        {"more.xml", Prolog + Competition + teams(3) + boxScore(1) + "</Soccer>",
         "Wrong number of teams"},
        {"days.xml", Prolog + Competition + teams(2) + boxScore(3) + "</Soccer>",
         "Wrong number of days"},
    };
    // The target is written before the refused reads and again after them; identical bytes show
    // that no refusal changed anything.
    const QByteArray before = writeLeague(*target, 1, 0, 0, "before.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        data::TLeagueDataXML refused(lang_, sink());
        ASSERT_TRUE(refused.LoadFromFile(document(c.name, c.text)));
        EXPECT_FALSE(refused.ReadLeague(*target));
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_EQ(messages_.front(), c.message);
    }
    EXPECT_EQ(writeLeague(*target, 1, 0, 0, "after.xml"), before);
}

// The document holds a goal at minute -5, two players of team 1 sharing uID p1, an own goal by the
// away defender recorded under the home side, a substitution at minute -1 of p1 for itself, and a
// card for a player that does not exist.
TEST_F(LeagueImportTest, EventsOutOfRangeAreSkippedAndOwnGoalsGoToTheScorersList) {
    const QString path = document(
        "events.xml",
        Prolog + Competition +
            "<Team uID=\"t1\"><Name>A</Name><Player uID=\"p1\" "
            "Position=\"Keeper\"><PersonName><Last>X</Last>"
            "</PersonName></Player><Player uID=\"p1\" "
            "Position=\"Striker\"><PersonName><Last>Y</Last>"
            "</PersonName></Player></Team><Team uID=\"t2\"><Name>B</Name><Player uID=\"q1\" "
            "Position=\"Defender\"><PersonName><Last>Z</Last></PersonName></Player></Team>"
            "<MatchData uID=\"g1_1\" Day=\"1\"><MatchInfo "
            "Period=\"FullTime\"><Date>20050814</Date></MatchInfo>"
            "<TeamData Side=\"Home\" TeamRef=\"t1\" Score=\"2\">"
            "<Goal uID=\"a\" Time=\"-5\" PlayerRef=\"p1\" Type=\"Goal\" Period=\"FirstHalf\" />"
            "<Goal uID=\"b\" Time=\"20\" PlayerRef=\"q1\" Type=\"Own\" Period=\"FirstHalf\" />"
            "<Substitution uID=\"s\" Time=\"-1\" Period=\"FirstHalf\" SubOff=\"p1\" SubOn=\"p1\" />"
            "</TeamData><TeamData Side=\"Away\" TeamRef=\"t2\" Score=\"0\">"
            "<Booking uID=\"c\" Time=\"10\" PlayerRef=\"nobody\" Card=\"Red\" "
            "Period=\"FirstHalf\"/>"
            "</TeamData></MatchData></Soccer>");
    auto league = import(path);
    ASSERT_TRUE(league) << messages_.join('|').toStdString();
    std::uint8_t position = 0;
    std::string name;
    league->GetPlayerName(1, 1, position, name);
    // Keeper is not among the position words read, so the player gets position 1.
    EXPECT_EQ(position, 1); // an unknown word is a goalkeeper
    // The shared uID names the first player.
    EXPECT_EQ(league->GetScorerName(1, 1, 1, 1), 1);
    // The goal at minute -5 is kept for player 1, with minute 0.
    EXPECT_EQ(league->GetScorerMinute(1, 1, 1, 1), 0);
    // The own goal of the away player stands under Home, belongs to list 2.
    EXPECT_EQ(league->GetScorerName(1, 1, 2, 21), 1);
    EXPECT_EQ(league->GetScorerType(1, 1, 2, 21), 2);
    EXPECT_EQ(league->GetScorerName(1, 1, 1, 21), 0);
    std::int16_t on = 0;
    std::int16_t off = 0;
    std::int16_t minute = 0;
    // The substitution at -1 is skipped, so no player came on. The card naming nobody is skipped
    // as well.
    league->GetSubstitute(1, 1, 1, 1, on, off, minute);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(league->GetCardName(1, 1, 2, 1), 0);
}

// A played game is kept with its events only with its whole score: one side
// not read leaves the game to be played, without a result or events.
TEST_F(LeagueImportTest, AGameWhoseScoreIsNotReadKeepsNeitherAResultNorItsEvents) {
    // The game has a crowd, a home goal and an away red card; only the score decides whether these
    // are kept.
    const auto game = [](const char* home, const char* away) {
        return QString("<MatchData uID=\"g1_1\" Day=\"1\"><MatchInfo Period=\"FullTime\">"
                       "<Date>20050814</Date><Attendance>900</Attendance></MatchInfo>"
                       "<TeamData Side=\"Home\" TeamRef=\"t1\" Score=\"%1\">"
                       "<Goal uID=\"a\" Time=\"12\" PlayerRef=\"p1\" Type=\"Goal\" "
                       "Period=\"FirstHalf\" /></TeamData>"
                       "<TeamData Side=\"Away\" TeamRef=\"t2\" Score=\"%2\">"
                       "<Booking uID=\"c\" Time=\"10\" PlayerRef=\"q1\" Card=\"Red\" "
                       "Period=\"FirstHalf\"/></TeamData></MatchData>")
            .arg(home, away);
    };
    const QString players = "<Team uID=\"t1\"><Name>A</Name><Player uID=\"p1\" "
                            "Position=\"Striker\"><PersonName><Last>X</Last></PersonName>"
                            "</Player></Team><Team uID=\"t2\"><Name>B</Name><Player "
                            "uID=\"q1\" Position=\"Defender\"><PersonName><Last>Z</Last>"
                            "</PersonName></Player></Team>";
    // Only 1:0 is read. A word, a negative score, 255 and an empty score each leave one side
    // unread.
    const std::pair<const char*, const char*> scores[] = {
        {"1", "0"}, {"x", "0"}, {"1", "-3"}, {"255", "0"}, {"1", ""}};
    for (const auto& [home, away] : scores) {
        SCOPED_TRACE(std::string(home) + ":" + away);
        auto league = import(document(
            "score.xml", Prolog + Competition + players + game(home, away) + "</Soccer>"));
        ASSERT_TRUE(league) << messages_.join('|').toStdString();
        const bool read = std::string(home) == "1" && std::string(away) == "0";
        std::int16_t homeTeam = 0;
        std::int16_t awayTeam = 0;
        league->GetCalendarMatch(1, 1, homeTeam, awayTeam);
        // The calendar is kept in every case: the game stays planned between teams 1 and 2.
        EXPECT_EQ(homeTeam, 1);
        EXPECT_EQ(awayTeam, 2);
        std::int16_t homeGoals = 0;
        std::int16_t awayGoals = 0;
        league->GetFixtures(1, 1, homeGoals, awayGoals);
        EXPECT_EQ(homeGoals == 1 && awayGoals == 0, read);
        // A game without a result reads 255 or -1 as home goals, and either is accepted here.
        EXPECT_EQ(homeGoals == 255 || homeGoals == -1, !read);
        // Scorer, card and crowd are kept only together with a read score.
        EXPECT_EQ(league->GetScorerName(1, 1, 1, 1), read ? 1 : 0);
        EXPECT_EQ(league->GetCardName(1, 1, 2, 1), read ? 1 : 0);
        EXPECT_EQ(league->GetCrowds(1, 1), read ? 900 : 0);
    }
}

// The failing call runs first, on a fresh list, and must leave handle and fileName unchanged.
TEST_F(LeagueImportTest, CreateFromXMLSavesTheLeagueWithTheXmlAuthor) {
    data::TLeagueDataList list;
    list.SetDefaultAuthorEMail("xml@example.org");
    data::TLeagueDataList::Handle handle = 0;
    QString fileName = "untouched";
    const QString bad = document("bad.xml", Prolog + "<Soccer>");
    EXPECT_FALSE(data::CreateFromXML(list, lang_, bad, fileName, handle, sink()));
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(fileName, "untouched");
    EXPECT_EQ(messages_.size(), 1);

    auto league = sampleLeague();
    writeLeague(*league);
    // The saved league carries the author that the XML import sets and the list's default e-mail
    // address.
    ASSERT_TRUE(
        data::CreateFromXML(list, lang_, folder_.filePath("league.xml"), fileName, handle, sink()));
    ASSERT_NE(list.ValidateHandle(handle), nullptr);
    EXPECT_TRUE(QFile::exists(fileName));
    std::string author;
    std::string eMail;
    list.ValidateHandle(handle)->GetWeb(author, eMail);
    EXPECT_EQ(author, "Brezolant XML");
    EXPECT_EQ(eMail, "xml@example.org");
}

TEST_F(LeagueImportTest, LeagueTextsCannotPlaceTheFileOutsideTheDataFolder) {
    // The league name "/x" and the country ".." would add path parts if they were used in the file
    // name as given.
    const QString path =
        document("escape.xml", QString(Prolog + Competition)
                                       .replace("<Name>L</Name>", "<Name>/x</Name>")
                                       .replace(">C</Country>", ">..</Country>") +
                                   teams(2) + boxScore(1) + "</Soccer>");
    data::TLeagueDataList list;
    data::TLeagueDataList::Handle handle = 0;
    QString fileName;
    ASSERT_TRUE(data::CreateFromXML(list, lang_, path, fileName, handle, sink()));
    // The league file still lands directly in folder_, the data folder in this fixture.
    EXPECT_EQ(QFileInfo(fileName).absolutePath(), QDir(folder_.path()).absolutePath());
}

// The league's file would take the data folder past the system's path limit:
// refused whole, named whole, nothing written.
TEST_F(LeagueImportTest, AnImportWhoseLeagueFileNamePassesThePathLimitIsRefusedNamingIt) {
    const QString path =
        document("deep.xml", Prolog + Competition + teams(2) + boxScore(1) + "</Soccer>");
    // 4090 bytes of folder plus "/cl2005.chp", 11 bytes, gives 4101, past the limit of 4095.
    const QString deep = testsupport::makeDeepFolder(folder_.path(), 4090);
    data::DataSettings::current().setDataFolder(deep);
    data::TLeagueDataList list;
    data::TLeagueDataList::Handle handle = 0;
    QString fileName = "untouched";
    EXPECT_FALSE(data::CreateFromXML(list, lang_, path, fileName, handle, sink()));
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(fileName, "untouched");
    const QString whole = deep + "/cl2005.chp";
    ASSERT_EQ(whole.toUtf8().size(), 4101);
    EXPECT_EQ(messages_,
              QStringList{"The name " + whole +
                          " is too long for this system: a path may take at most 4095 bytes, and "
                          "each folder or file name in it at most 255 (a letter outside ASCII "
                          "takes two to four). Nothing was written. Choose a shorter name or a "
                          "folder with a shorter path."});
    // Not even an empty file is left in the deep folder, hidden entries included.
    EXPECT_TRUE(
        QDir(deep).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// A file dialog lists a folder named "été" in Windows-1252 with U+FFFD in
// place of each stray byte: the document is named as the disk holds it,
// never read as a parse error of a file that is not there. Where a folder
// of that decoded name stands beside it (made by an earlier version), the
// document is refused naming both, neither of them read.
TEST_F(LeagueImportTest, ADocumentInAFolderWhoseNameIsNoUtf8IsNamedAsTheDiskHoldsIt) {
    // The folder name is the bytes E9 74 E9, which are no valid UTF-8, so the folder is made
    // through the raw byte path.
    const std::string raw = folder_.path().toStdString() + "/\xE9t\xE9";
    ASSERT_EQ(::mkdir(raw.c_str(), 0700), 0);
    const QString written =
        document("moved.xml", Prolog + Competition + teams(2) + boxScore(1) + "</Soccer>");
    // A hard link puts the same document inside that folder, also by its raw byte path.
    ASSERT_EQ(::link(written.toStdString().c_str(), (raw + "/league.xml").c_str()), 0);
    // decoded is the name as a file dialog gives it, with each stray byte shown as U+FFFD. disk
    // writes each byte as the text \xE9, a backslash escape inside the message, not a byte.
    const QString decoded = folder_.path() + QStringLiteral("/\uFFFDt\uFFFD/league.xml");
    const QString disk = folder_.path() + "/\\xE9t\\xE9/league.xml";
    const struct {
        bool twinBeside;
        QString message;
    } cases[] = {
        {false, disk + " cannot be opened: its name is not in UTF-8."},
        {true, decoded + " cannot be opened: " + disk +
                   " beside it, whose name is not in UTF-8, reads the same, and which of the "
                   "two is meant cannot be told."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twinBeside);
        // The second case first makes a real folder of the decoded name, with a copy of the
        // document in it, so that both paths exist.
        if (c.twinBeside) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(decoded).path()));
            ASSERT_TRUE(QFile::copy(written, decoded));
        }
        messages_.clear();
        data::TLeagueDataList list;
        data::TLeagueDataList::Handle handle = 0;
        QString fileName;
        // In both cases the import fails with one exact message and writes no league file.
        EXPECT_FALSE(data::CreateFromXML(list, lang_, decoded, fileName, handle, sink()));
        EXPECT_EQ(messages_, QStringList{c.message});
        EXPECT_TRUE(leagueFiles().isEmpty());
    }
}

TEST_F(LeagueImportTest, AnImportNeverTakesTheFileOfALeagueNotSavedYet) {
    const QString path =
        document("same.xml", Prolog + Competition + teams(2) + boxScore(1) + "</Soccer>");
    data::TLeagueDataList list;
    QString createdName;
    data::TLeagueDataList::Handle created = 0;
    // The created league, not saved yet, has the country, name and seasons of the document.
    ASSERT_TRUE(list.CreateLeague("C", "L", 2005, 2006, 2, 1, createdName, created));
    QString importedName;
    data::TLeagueDataList::Handle imported = 0;
    ASSERT_TRUE(data::CreateFromXML(list, lang_, path, importedName, imported, sink()));
    // The import must take a file name other than the one the unsaved league holds.
    EXPECT_NE(importedName, createdName);
    const QByteArray importedFile = testsupport::readFile(importedName);
    // Saving the created league afterwards must leave the bytes of the imported file unchanged.
    ASSERT_TRUE(list.ValidateHandle(created)->SaveFile());
    EXPECT_EQ(testsupport::readFile(importedName), importedFile);
}

TEST_F(LeagueImportTest, APlayerWithoutANameIsSkippedAndTheOthersKept) {
    const auto player = [](const char* id, const char* name) {
        return QString("<Player uID=\"%1\" Position=\"Striker\"><PersonName><Last>%2</Last>"
                       "</PersonName></Player>")
            .arg(id, name);
    };
    // Players 2 and 4 have empty names; the other three close up in document order.
    const QString path = document(
        "unnamed.xml",
        Prolog + Competition + "<Team uID=\"t1\"><Name>A</Name>" + player("p1", "First") +
            player("p2", "") + player("p3", "Third") + player("p4", "") + player("p5", "Fifth") +
            "</Team><Team uID=\"t2\"><Name>B</Name></Team>" + boxScore(1) + "</Soccer>");
    auto league = import(path);
    ASSERT_TRUE(league) << messages_.join('|').toStdString();
    EXPECT_EQ(league->GetPlayerNumber(1), 3);
    std::uint8_t position = 0;
    std::string name;
    league->GetPlayerName(1, 2, position, name);
    EXPECT_EQ(name, "Third");
    league->GetPlayerName(1, 3, position, name);
    EXPECT_EQ(name, "Fifth");
}

// Only a plain decimal number on the scale is a mark; anything else leaves
// the game without one (255).
TEST_F(LeagueImportTest, AGameRatingIsAMarkOnlyAsAPlainDecimalOnTheScale) {
    // With Max 10 and Number 21 the rating is scaled by 20 / 10, truncated: 7.00 gives 14, .5
    // gives 1, 5. gives 10 and 10 gives 20.
    constexpr std::int16_t NoMark = 255;
    const struct {
        const char* text;
        std::int16_t mark;
    } cases[] = {{"7.00", 14},
                 {".5", 1},
                 {"5.", 10},
                 {"10", 20},
                 {"0", 0},
                 {"1.2.3", NoMark},
                 {"7,5", NoMark},
                 {"1e1", NoMark},
                 {"-1", NoMark},
                 {"10.01", NoMark},
                 {" 7", NoMark},
                 {"", NoMark},
                 {"99999999999999999999999999999999999999999999999999999999999999999999999999999"
                  "99999999999999999999999999999999999999999999999999999999999999999999999999999"
                  "99999999999999999999999999999999999999999999999999999999999999999999999999999"
                  "99999999999999999999999999999999999999999999999999999999999999999999999999999",
                  NoMark}};
    // Each rejected text leaves the game unmarked: two points, a comma, an exponent, a sign, a
    // value past Max, a leading space, an empty text, and a number hundreds of digits long.
    for (const auto& item : cases) {
        const QString path =
            document("rating.xml",
                     Prolog + Competition + teams(2) +
                         "<MatchData uID=\"g1_1\" Day=\"1\"><MatchInfo Period=\"FullTime\">"
                         "<Date>20050814</Date><Rating Type=\"Numeric\" Min=\"0\" Max=\"10\" "
                         "Number=\"21\" Default=\"0\">" +
                         item.text +
                         "</Rating></MatchInfo><TeamData Side=\"Home\" TeamRef=\"t1\" Score=\"0\">"
                         "</TeamData><TeamData Side=\"Away\" TeamRef=\"t2\" Score=\"0\"></TeamData>"
                         "</MatchData></Soccer>");
        auto league = import(path);
        ASSERT_TRUE(league) << item.text << ": " << messages_.join('|').toStdString();
        EXPECT_EQ(league->GetMarkMatch(1, 1), item.mark) << item.text;
    }
}

TEST_F(LeagueImportTest, ASubstitutionsRatingMarksThePlayerWhoCameIn) {
    const QString rating = "<Rating Type=\"Numeric\" Min=\"0\" Max=\"10\" Number=\"21\" "
                           "Default=\"0\">7.00</Rating>";
    // The first substitution carries a rating; the second, with p1 coming back on, carries none.
    const QString path =
        document("substitute.xml",
                 Prolog + Competition +
                     "<Team uID=\"t1\"><Name>A</Name><Player uID=\"p1\" Position=\"Striker\">"
                     "<PersonName><Last>X</Last></PersonName></Player><Player uID=\"p2\" "
                     "Position=\"Striker\"><PersonName><Last>Y</Last></PersonName></Player></Team>"
                     "<Team uID=\"t2\"><Name>B</Name></Team>"
                     "<MatchData uID=\"g1_1\" Day=\"1\"><MatchInfo Period=\"FullTime\">"
                     "<Date>20050814</Date></MatchInfo><TeamData Side=\"Home\" TeamRef=\"t1\" "
                     "Score=\"0\"><Substitution uID=\"s1\" Time=\"60\" Period=\"SecondHalf\" "
                     "SubOff=\"p1\" SubOn=\"p2\">" +
                     rating +
                     "</Substitution><Substitution uID=\"s2\" Time=\"70\" Period=\"SecondHalf\" "
                     "SubOff=\"p2\" SubOn=\"p1\" /></TeamData><TeamData Side=\"Away\" "
                     "TeamRef=\"t2\" Score=\"0\"></TeamData></MatchData></Soccer>");
    auto league = import(path);
    ASSERT_TRUE(league) << messages_.join('|').toStdString();
    // The rating 7.00 gives mark 14 to the player who came on, at slot 12. The second
    // substitution's slot 13 reads -1, no mark.
    EXPECT_EQ(league->GetMarkPlayerMatch(1, 1, 1, 12), 14);
    EXPECT_EQ(league->GetMarkPlayerMatch(1, 1, 1, 13), -1);
    EXPECT_EQ(league->GetMarkPlayer(2), 21);
}

TEST_F(LeagueImportTest, ProgressReachesTheWindowWhileTheImportRuns) {
    // The progress window is a QObject receiving events, so the application object must exist
    // first.
    testsupport::ensureGuiApplication();
    auto league = sampleLeague();
    writeLeague(*league);
    ProgressWindow window;
    data::TLeagueDataXML reader(lang_, sink());
    std::unique_ptr<data::TLeagueData> imported;
    QString fileName;
    ASSERT_TRUE(reader.CreateDocument() && reader.LoadFromFile(folder_.filePath("league.xml")));
    ASSERT_TRUE(reader.ImportLeague(&window, imported, fileName));
    // 2 matchdays of 1 game and 2 teams; no event loop has run.
    using Message = ProgressWindow::Message;
    // The events arrived during ImportLeague although no event loop ran, so they were delivered at
    // once. wParam counts 0 to 3 with lParam 4, then 0 and 0 close the run.
    EXPECT_EQ(window.received,
              (std::vector<Message>{
                  {1030, 0, 4}, {1030, 1, 4}, {1030, 2, 4}, {1030, 3, 4}, {1030, 0, 0}}));
}

TEST_F(LeagueImportTest, ControlCharactersInLeagueTextsStillGiveADocumentThatReadsBack) {
    auto league = sampleLeague();
    // Control characters cannot stand in an XML 1.0 document. The written document stays valid,
    // and the names come back without them.
    league->SetTeamName(2, "Ro\x01vers\x1f");
    league->SetPlayerName(2, 2, 3,
                          "Pl\x08"
                          "att");
    writeLeague(*league);
    EXPECT_TRUE(xmllintValid(folder_.filePath("league.xml")));
    auto imported = import(folder_.filePath("league.xml"));
    ASSERT_TRUE(imported) << messages_.join('|').toStdString();
    EXPECT_EQ(imported->GetTeamName(2), "Rovers");
    std::uint8_t position = 0;
    std::string name;
    imported->GetPlayerName(2, 2, position, name);
    EXPECT_EQ(name, "Platt");
}

TEST_F(LeagueImportTest, MarksSurviveAWriteUnderADecimalCommaLocale) {
    // DecimalCommaLocale switches the process to a locale that writes a decimal comma, and
    // active() shows that the switch took effect.
    testsupport::DecimalCommaLocale germanDesktop;
    ASSERT_TRUE(germanDesktop.active());
    auto league = sampleLeague();
    const QByteArray written = writeLeague(*league);
    // Ratings are written with a point whatever the locale.
    EXPECT_TRUE(written.contains(">6.50</Rating>"));
    EXPECT_FALSE(written.contains("6,50"));
    auto imported = import(folder_.filePath("league.xml"));
    ASSERT_TRUE(imported) << messages_.join('|').toStdString();
    // 6.50 on the scale of Number 21 reads back as mark 13 (6.50 × 20 / 10).
    EXPECT_EQ(imported->GetMarkMatch(1, 1), 13);
    EXPECT_EQ(imported->GetMarkPlayerMatch(1, 1, 1, 1), 12);
}

TEST_F(LeagueImportTest, ALeagueBreakingTheRulesOfEveryLeagueIsRefusedNamingEachGame) {
    // Matchday 2 has t1 in both of its games, and game 1 of matchday 3 is t2 against t2. Game 2 of
    // matchday 3 breaks no rule and is not named.
    const QString calendar = document(
        "calendar.xml", Prolog + Competition + teams(4) + planned(1, 1, 1, 2) + planned(1, 2, 3, 4) +
                            planned(2, 1, 1, 3) + planned(2, 2, 1, 4) + planned(3, 1, 2, 2) +
                            planned(3, 2, 1, 3) + "</Soccer>");
    auto league = sampleLeague();
    const QString score = scoredPastTheLimit(*league);
    // The template holds %1 once, so arg fills in the file there, and each game line names the
    // file again.
    const QString refused = "The file %1 was not imported: its league breaks the rules every "
                            "league keeps:\nMatchday ";
    const std::pair<QString, QString> cases[] = {
        {calendar, refused.arg(calendar) + "2, game 1 of the file " + calendar +
                       ": T1 plays twice on that matchday.\nMatchday 2, game 2 of the file " +
                       calendar +
                       ": T1 plays twice on that matchday.\nMatchday 3, game 1 of the file " +
                       calendar + ": T2 plays against itself."},
        {score, refused.arg(score) + "1, game 1 of the file " + score +
                    ": the score 82:1 is past the league's limit of 20 goals a team."},
    };
    for (const auto& [path, message] : cases) {
        messages_.clear();
        data::TLeagueDataList list;
        data::TLeagueDataList::Handle handle = 0;
        QString fileName = "untouched";
        // Each document gives one message naming every broken game, and nothing is written.
        EXPECT_FALSE(data::CreateFromXML(list, lang_, path, fileName, handle, sink()));
        EXPECT_EQ(messages_, QStringList{message});
        EXPECT_EQ(handle, 0u);
        EXPECT_EQ(fileName, "untouched");
        EXPECT_TRUE(leagueFiles().isEmpty()) << leagueFiles().join(' ').toStdString();
    }
}

// Read into the open league, such a document is refused as a new league from
// it is, and the league is left as it was.
TEST_F(LeagueImportTest, AnOpenLeagueRefusesADocumentBreakingTheRulesNamingEachGame) {
    auto league = sampleLeague();
    const QString score = scoredPastTheLimit(*league);
    const QString itself =
        document("itself.xml", Prolog + Competition + teams(2) + planned(1, 1, 2, 2) + "</Soccer>");
    // The template holds %1 twice, so one arg fills in both the file and the game line.
    const QString refused = "The file %1 was not imported: its league breaks the rules every "
                            "league keeps:\nMatchday 1, game 1 of the file %1: ";
    const std::pair<QString, QString> cases[] = {
        {score, refused.arg(score) + "the score 82:1 is past the league's limit of 20 goals a team."},
        {itself, refused.arg(itself) + "T2 plays against itself."},
    };
    // The league is written before the refusals and after each one, and both documents must match
    // byte for byte.
    const QByteArray before = writeLeague(*league, 1, 0, 0, "before.xml");
    for (const auto& [path, message] : cases) {
        messages_.clear();
        data::TLeagueDataXML reader(lang_, sink());
        ASSERT_TRUE(reader.LoadFromFile(path));
        EXPECT_FALSE(reader.ReadLeague(*league));
        EXPECT_EQ(messages_, QStringList{message});
        EXPECT_EQ(writeLeague(*league, 1, 0, 0, "after.xml").toStdString(), before.toStdString());
    }
}
