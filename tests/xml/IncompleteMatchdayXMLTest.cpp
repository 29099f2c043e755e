// A league XML document one of whose games cannot be read: where leaving
// it out would hide the results of the matchdays after it, the import asks
// first, and No writes nothing.
#include "XmlTestSupport.h"

#include "TestApplication.h"
#include "TestPaths.h"

#include <LeagueDataList.h>
#include <LeagueListImport.h>
#include <MessageForm.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The DOCTYPE names soccer.dtd by a relative path, so the test copies the DTD into folder_ before
// reading the document.
const QString Prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "<!DOCTYPE Soccer SYSTEM \"soccer.dtd\">\r\n";

QString game(int day, int number, const QString& home, const QString& away, int homeGoals,
             int awayGoals) {
    // Each arg fills the lowest-numbered placeholder left: %1 (the day, used twice), then %2, then
    // %3 and %4 in one call, then %5 and %6. So game(2, 2, "t2", "t9", 3, 3) gives uID "g2_2" with
    // Day="2".
    return QString("<MatchData uID=\"g%1_%2\" Day=\"%1\"><MatchInfo Period=\"FullTime\">"
                   "<Date>20050814</Date></MatchInfo>"
                   "<TeamData Side=\"Home\" TeamRef=\"%3\" Score=\"%5\"></TeamData>"
                   "<TeamData Side=\"Away\" TeamRef=\"%4\" Score=\"%6\"></TeamData></MatchData>")
        .arg(day)
        .arg(number)
        .arg(home, away)
        .arg(homeGoals)
        .arg(awayGoals);
}

// Answers each message box, Yes to a question when told so, and keeps its
// text.
struct BoxAnswers {
    // The timer fires every 5 ms while the message box runs its own modal loop. The GUI
    // application must exist before any widget does.
    BoxAnswers() {
        testsupport::ensureGuiApplication();
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The cast gives null when no modal widget is active or it is no TMessageForm. A box
            // not yet shown is skipped until a later tick.
            auto* box = dynamic_cast<TMessageForm*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->findChild<QLabel*>(QStringLiteral("Message"))->text();
            // A box with a Button1 is taken as a question; any other box is closed with OK.
            const bool question = box->findChild<QPushButton*>(QStringLiteral("Button1"));
            box->done(!question ? ModalResult::OK : yes ? ModalResult::Yes : ModalResult::No);
        });
        timer.start(5);
    }
    bool yes = false;
    QStringList texts;
    QTimer timer;
};

class IncompleteMatchdayXML : public XmlTest {};

TEST_F(IncompleteMatchdayXML, AGameLeftOutThatWouldHideLaterResultsIsAskedAboutFirst) {
    QFile::copy(testsupport::programDir() + "/soccer.dtd", folder_.filePath("soccer.dtd"));
    QString teams;
    for (int team = 1; team <= 4; ++team)
        teams += QString("<Team uID=\"t%1\"><Name>T%1</Name></Team>").arg(team);
    // Game 2 of matchday 2 names a team the document does not hold: the
    // results of game 1 of matchday 2 and both of matchday 3 are read but
    // would not show.
    const QString path = folder_.write(
        "season.xml",
        (Prolog +
         "<Soccer><Competition Season=\"2005-2006\"><Name>L</Name><Country "
         "xml:lang=\"EN\">C</Country><QualificationsStanding Type=\"Other\">"
         "<QualificationStanding Type=\"UpperLeague\" Value=\"2\" /></QualificationsStanding>"
         "<RulesPoint><RulePoint Place=\"Home\" Fixture=\"Win\" Type=\"Normal\" Value=\"3\" />"
         "</RulesPoint></Competition>" +
         teams + game(1, 1, "t1", "t2", 2, 0) + game(1, 2, "t3", "t4", 1, 1) +
         game(2, 1, "t1", "t3", 0, 1) + game(2, 2, "t2", "t9", 3, 3) +
         game(3, 1, "t1", "t4", 1, 0) + game(3, 2, "t2", "t3", 2, 2) + "</Soccer>")
            .toUtf8());
    // Game 2 of matchday 2 is the one left out. The 3 results that would not show are game 1 of
    // matchday 2 and both games of matchday 3.
    const QString question =
        QString("Matchday 2 of the file %1 would be incomplete, as these of its games are left "
                "out: 2. Results read that the league would then not show (matchdays 2 to 3): 3. "
                "Import the league all the same?")
            .arg(path);
    const auto leagueFiles = [this] {
        return QDir(folder_.path()).entryList({"*.chp"}, QDir::Files);
    };
    // No runs first, so the single league file counted in the Yes run is the one Yes wrote. Each
    // run asks the same question exactly once and sends nothing to the sink.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        BoxAnswers answers;
        answers.yes = yes;
        data::TLeagueDataList list;
        data::TLeagueDataList::Handle handle = 0;
        QString fileName;
        const auto sink = [this](const QString& text) { messages_ << text; };
        // The answer decides the result: No gives false, no handle and no league file.
        EXPECT_EQ(data::CreateFromXML(list, lang_, path, fileName, handle, sink), yes);
        EXPECT_EQ(answers.texts, QStringList{question});
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
        EXPECT_EQ(leagueFiles().size(), yes ? 1 : 0) << leagueFiles().join(' ').toStdString();
        EXPECT_EQ(handle != 0, yes);
    }
}

} // namespace
