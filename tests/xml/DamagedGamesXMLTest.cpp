// League XML documents with damaged games: a side the league's own rule
// proves is taken and named, a score that does not read leaves its game to
// be played and is named, and where leaving a game out would hide the
// results of the matchdays after it, the import asks first (No writes
// nothing).
#include "XmlTestSupport.h"

#include "TestApplication.h"
#include "TestPaths.h"

#include <algorithm>
#include <functional>
#include <LeagueDataList.h>
#include <LeagueDataXML.h>
#include <LeagueListImport.h>
#include <map>
#include <MessageForm.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <string_view>

namespace {

// The DOCTYPE names soccer.dtd, which the document helpers copy beside each document they write.
const QString Prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "<!DOCTYPE Soccer SYSTEM \"soccer.dtd\">\r\n";

// A played game: uID "g<day>_<number>", so game(2, 1, "t1", "t3", 0, 1) gives "g2_1", home "t1"
// scoring 0 and away "t3" scoring 1. Each arg fills the lowest placeholder left: day %1, number
// %2, the teams %3 and %4, the goals %5 and %6.
QString game(int day, int number, const QString& home, const QString& away, int homeGoals,
             int awayGoals) {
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

// A game of a matchday still to play.
QString toPlay(int day, int number, const QString& home, const QString& away) {
    // A game with no score; its uID follows the same "g<day>_<number>" form as game().
    return QString("<MatchBoxScore uID=\"g%1_%2\" Day=\"%1\"><Date>20050821</Date>"
                   "<MatchTeam Side=\"Home\" TeamRef=\"%3\" />"
                   "<MatchTeam Side=\"Away\" TeamRef=\"%4\" /></MatchBoxScore>")
        .arg(day)
        .arg(number)
        .arg(home, away);
}

// Answers each message box, Yes to a question when told so, or by Enter,
// and keeps its text.
struct BoxAnswers {
    // Every 5 ms the timer looks at the active modal widget and acts only on a visible
    // TMessageForm, so boxes are answered while their own event loop runs.
    BoxAnswers() {
        testsupport::ensureGuiApplication();
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = dynamic_cast<TMessageForm*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // The text of the label named "Message" is kept for each box.
            texts << box->findChild<QLabel*>(QStringLiteral("Message"))->text();
            // A box with a child named Button1 counts as a question.
            const bool question = box->findChild<QPushButton*>(QStringLiteral("Button1"));
            // With `enter` set, Return is sent first so the box's preselected answer decides; a
            // box still showing afterwards is closed with OK, or Yes or No from `yes`.
            if (question && enter) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(box, &key);
            }
            if (box->isVisible())
                box->done(!question ? ModalResult::OK : yes ? ModalResult::Yes : ModalResult::No);
        });
        timer.start(5);
    }
    // False by default, so an unset question is answered No.
    bool yes = false;
    // A question answered by Enter: its preselected answer.
    bool enter = false;
    QStringList texts;
    QTimer timer;
};

// Imports of league documents with damaged games, working in the XmlTest folder folder_ with
// lang_, and gathering the notices told in messages_.
class DamagedGamesXML : public XmlTest {
protected:
    // The season's games as its text gives them, in matchday order.
    struct SeasonGame {
        int day = 0;
        QString home;
        QString away;
        int homeGoals = 0;
        int awayGoals = 0;
    };
    // Lines like "<word> Matchday 5" set the day; indented lines with an optional hh:mm time and
    // "Home v Away h-a" add a game. "  20:00 Team A v Team B 2-1" gives {day, "Team A", "Team B",
    // 2, 1}. Other lines are ignored, and games before any matchday line get day 0.
    static std::vector<SeasonGame> seasonGames(const QString& name) {
        QFile file(testsupport::fixturePath("seasons/" + name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QRegularExpression matchday(QStringLiteral("^\\S+ Matchday (\\d+)\\s*$"));
        const QRegularExpression played(QStringLiteral(
            "^\\s+(?:\\d\\d:\\d\\d)?\\s*(\\S.*?)\\s+v\\s+(\\S.*?)\\s+(\\d+)-(\\d+)"));
        std::vector<SeasonGame> games;
        int day = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (const auto found = matchday.match(line); found.hasMatch())
                day = found.captured(1).toInt();
            else if (const auto game = played.match(line); game.hasMatch())
                games.push_back({day, game.captured(1), game.captured(2), game.captured(3).toInt(),
                                 game.captured(4).toInt()});
        }
        return games;
    }
    // The season as a league document: team i is "t<i>" in the order the
    // text first names them, with one player "p<i>"; each game "g<day>_<n>".
    QString seasonDocument(const std::vector<SeasonGame>& games, QStringList& teams,
                           const std::function<void(QStringList& matches)>& damage) {
        // `id` adds each team on first sight, so "t<i>" follows the order the games first name
        // teams. gamesOfDay numbers the games within each day in file order.
        QFile::copy(testsupport::programDir() + "/soccer.dtd", folder_.filePath("soccer.dtd"));
        QStringList matches;
        std::map<int, int> gamesOfDay;
        const auto id = [&teams](const QString& team) {
            if (!teams.contains(team))
                teams << team;
            return "t" + QString::number(teams.indexOf(team) + 1);
        };
        for (const SeasonGame& played : games)
            matches << game(played.day, ++gamesOfDay[played.day], id(played.home), id(played.away),
                            played.homeGoals, played.awayGoals);
        // `damage` runs after every team is named, so it can look teams up in `teams` while it
        // edits the game elements.
        damage(matches);
        QString teamElements;
        // Each team gets one player "p<i>", which a damaged side can name instead of a team.
        for (int team = 1; team <= teams.size(); ++team)
            teamElements += QString("<Team uID=\"t%1\"><Name>%2</Name><Player uID=\"p%1\" "
                                    "Position=\"Striker\"><PersonName><Last>P%1</Last>"
                                    "</PersonName></Player></Team>")
                                .arg(team)
                                .arg(teams[team - 1]);
        return folder_.write(
            "season.xml",
            (Prolog +
             "<Soccer><Competition Season=\"2015-2016\"><Name>Primera</Name><Country "
             "xml:lang=\"EN\">Spain</Country><QualificationsStanding Type=\"Other\">"
             "<QualificationStanding Type=\"UpperLeague\" Value=\"2\" />"
             "</QualificationsStanding><RulesPoint><RulePoint Place=\"Home\" "
             "Fixture=\"Win\" Type=\"Normal\" Value=\"3\" /></RulesPoint></Competition>" +
             teamElements + matches.join(QString()) + "</Soccer>")
                .toUtf8());
    }
    // A league document "season.xml" of four teams "t1" to "t4" (named "T1"
    // to "T4") and the games `games`, soccer.dtd beside it.
    QString fourTeams(const QString& games) {
        // The same competition shape as seasonDocument, with teams that have no players and the
        // games given as text.
        QFile::copy(testsupport::programDir() + "/soccer.dtd", folder_.filePath("soccer.dtd"));
        QString teams;
        for (int team = 1; team <= 4; ++team)
            teams += QString("<Team uID=\"t%1\"><Name>T%1</Name></Team>").arg(team);
        return folder_.write(
            "season.xml",
            (Prolog +
             "<Soccer><Competition Season=\"2005-2006\"><Name>L</Name><Country "
             "xml:lang=\"EN\">C</Country><QualificationsStanding Type=\"Other\">"
             "<QualificationStanding Type=\"UpperLeague\" Value=\"2\" /></QualificationsStanding>"
             "<RulesPoint><RulePoint Place=\"Home\" Fixture=\"Win\" Type=\"Normal\" "
             "Value=\"3\" /></RulesPoint></Competition>" +
             teams + games + "</Soccer>")
                .toUtf8());
    }
    // A new league imported from `path` into `list`, null when refused; the
    // questions asked go to `asked` (answered No).
    data::TLeagueData* importNew(data::TLeagueDataList& list, const QString& path,
                                 QStringList& asked) {
        // messages_ is cleared so it holds only this import's notices. A fresh BoxAnswers with
        // defaults answers each question No, and its texts become `asked`.
        messages_.clear();
        BoxAnswers answers;
        data::TLeagueDataList::Handle handle = 0;
        QString fileName;
        const bool imported = data::CreateFromXML(list, lang_, path, fileName, handle, sink());
        asked = answers.texts;
        // The handle is used only when the import succeeded.
        return imported ? list.ValidateHandle(handle) : nullptr;
    }
    // `path` read into an open league of 20 teams and 38 matchdays (or
    // `teams` and `days`), as the league editor reads it, its box told; null
    // when refused.
    std::unique_ptr<data::TLeagueData> readIntoOpen(const QString& path, std::int16_t teams = 20,
                                                    std::int16_t days = 38) {
        messages_.clear();
        auto open = std::make_unique<data::TLeagueData>();
        QString name;
        // A blank league of `teams` and `days` stands in for the league open in the editor.
        EXPECT_TRUE(open->CreateFile({}, {}, 0, 0, teams, days, name));
        data::TLeagueDataXML reader(lang_, sink());
        // Both loading and reading must succeed; the changed texts are told only after that.
        if (!reader.LoadFromFile(path) || !reader.ReadLeague(*open))
            return nullptr;
        reader.TellChangedTexts();
        return open;
    }
    // `path` imported as a new league into `list` and read into an open
    // league (`teams` and `days`) as the league editor reads it: each asks
    // nothing and tells `notice` alone; null where refused.
    struct Reads {
        data::TLeagueData* imported = nullptr;
        std::unique_ptr<data::TLeagueData> open;
    };
    // Both helpers clear messages_, so it is checked after each; each must give the notice and
    // nothing else, and the import must ask nothing.
    Reads readBoth(data::TLeagueDataList& list, const QString& path, const QString& notice,
                   std::int16_t teams = 20, std::int16_t days = 38) {
        Reads reads;
        QStringList asked;
        reads.imported = importNew(list, path, asked);
        EXPECT_TRUE(reads.imported) << messages_.join('|').toStdString();
        EXPECT_TRUE(asked.isEmpty()) << asked.join('|').toStdString();
        EXPECT_EQ(messages_, QStringList{notice});
        reads.open = readIntoOpen(path, teams, days);
        EXPECT_TRUE(reads.open) << messages_.join('|').toStdString();
        EXPECT_EQ(messages_, QStringList{notice});
        return reads;
    }
    data::ImportMessageSink sink() {
        return [this](const QString& text) { messages_ << text; };
    }
    // Counts the fixtures where both values GetFixtures gives are neither negative nor 255; a
    // value left at its -1 start is not counted.
    static int results(data::TLeagueData& league) {
        int count = 0;
        for (std::int16_t day = 1; day <= league.GetNumberDays(); ++day)
            for (std::int16_t game = 1; game <= league.GetNumberGames(); ++game) {
                std::int16_t home = -1;
                std::int16_t away = -1;
                league.GetFixtures(day, game, home, away);
                count += home >= 0 && home != 255 && away >= 0 && away != 255 ? 1 : 0;
            }
        return count;
    }
};

// Game 2 of matchday 2 names t8 and t9, which are not teams of the document, so leaving it out
// hides 3 results: game 1 of matchday 2 and both games of matchday 3.
TEST_F(DamagedGamesXML, AGameLeftOutThatWouldHideLaterResultsIsAskedAboutFirst) {
    // Game 2 of matchday 2 names no team of the document on either side:
    // the results of game 1 of matchday 2 and both of matchday 3 are read but
    // would not show.
    const QString path = fourTeams(game(1, 1, "t1", "t2", 2, 0) + game(1, 2, "t3", "t4", 1, 1) +
                                   game(2, 1, "t1", "t3", 0, 1) + game(2, 2, "t8", "t9", 3, 3) +
                                   game(3, 1, "t1", "t4", 1, 0) + game(3, 2, "t2", "t3", 2, 2));
    const QString question =
        QString("Matchday 2 of the file %1 would be incomplete, as these games of that matchday "
                "are left "
                "out:\ngame 2: no game of two teams of the league read there\n"
                "Results read that the league would then not show (matchdays 2 to 3): 3. "
                "Import the league all the same?")
            .arg(path);
    const QString leftOut =
        QString("Games of the file %1 that could not be read and were left out: 1.\n"
                "Matchday 2, game 2 of the file %1: its teams read as \"t8\" and \"t9\", "
                "which do not name two teams of the league.")
            .arg(path);
    const auto leagueFiles = [this] {
        return QDir(folder_.path()).entryList({"*.chp"}, QDir::Files);
    };
    // Enter takes the preselected answer, No, which writes nothing.
    for (const char* answer : {"No", "Enter", "Yes"}) {
        SCOPED_TRACE(answer);
        const bool yes = answer == std::string_view("Yes");
        // A fresh box watcher and a fresh list each time, so each answer is judged alone.
        BoxAnswers answers;
        answers.yes = yes;
        answers.enter = answer == std::string_view("Enter");
        data::TLeagueDataList list;
        data::TLeagueDataList::Handle handle = 0;
        QString fileName;
        const auto sink = [this](const QString& text) { messages_ << text; };
        // The import succeeds only when Yes is answered; No, given directly or by Enter, refuses
        // it.
        EXPECT_EQ(data::CreateFromXML(list, lang_, path, fileName, handle, sink), yes);
        EXPECT_EQ(answers.texts, QStringList{question});
        // Taken, the league's box names the game left out.
        EXPECT_EQ(messages_, yes ? QStringList{leftOut} : QStringList())
            << messages_.join('|').toStdString();
        EXPECT_EQ(leagueFiles().size(), yes ? 1 : 0) << leagueFiles().join(' ').toStdString();
        // A handle is given only for a league taken.
        EXPECT_EQ(handle != 0, yes);
    }
}

// A game of a matchday still to play whose two sides name no team of the
// document is left out, counted and named.
TEST_F(DamagedGamesXML, AGameNamingNoTeamOnEitherSideIsCountedAndNamed) {
    // Only matchday 1 is played, so leaving out game 2 of matchday 2 hides no results and nothing
    // is asked.
    const QString path = fourTeams(game(1, 1, "t1", "t2", 2, 0) + game(1, 2, "t3", "t4", 1, 1) +
                                   toPlay(2, 1, "t1", "t3") + toPlay(2, 2, "t8", "t9") +
                                   toPlay(3, 1, "t1", "t4") + toPlay(3, 2, "t2", "t3"));
    const QString notice =
        QString("Games of the file %1 that could not be read and were left out: 1.\n"
                "Matchday 2, game 2 of the file %1: its teams read as \"t8\" and \"t9\", "
                "which do not name two teams of the league.")
            .arg(path);
    data::TLeagueDataList list;
    // The open league is made 4 teams by 3 matchdays, the same size as the document.
    const Reads reads = readBoth(list, path, notice, 4, 3);
    ASSERT_TRUE(reads.imported && reads.open);
    for (data::TLeagueData* read : {reads.imported, reads.open.get()}) {
        std::int16_t home = -1;
        std::int16_t away = -1;
        read->GetCalendarMatch(2, 1, home, away);
        // Teams are numbered from 1 in document order: game 1 of matchday 2 is t1 against t3, so
        // (1, 3).
        EXPECT_EQ(std::pair(home, away), std::pair(std::int16_t(1), std::int16_t(3)));
        read->GetCalendarMatch(2, 2, home, away);
        // The game left out reads as (0, 0).
        EXPECT_EQ(std::pair(home, away), std::pair(std::int16_t(0), std::int16_t(0)));
    }
}

// Replaces the attribute `name` of a game's side, whatever its value.
void damage(QString& match, const QString& side, const QString& name, const QString& value) {
    // The pattern reaches from Side="<side>" to " <name>=\"" inside the same tag and replaces the
    // value up to the next quote: damage(m, "Away", "TeamRef", "t99") turns the away side's
    // TeamRef="t4" into TeamRef="t99".
    const QRegularExpression attribute(QString("(Side=\"%1\"[^>]* %2=\")[^\"]*\"").arg(side, name));
    ASSERT_TRUE(attribute.match(match).hasMatch()) << match.toStdString();
    // Backslashes in the value are doubled because the replacement text treats a backslash as the
    // start of a back reference.
    match.replace(attribute, "\\1" + QString(value).replace('\\', "\\\\") + '"');
}

TEST_F(DamagedGamesXML, ASideOnlyTheLeaguesOwnRuleProvesIsTakenAndNamed) {
    const std::vector<SeasonGame> season = seasonGames("es-2015-16.txt");
    // 380 games is 38 matchdays of 10 games, matching the 20-team, 38-matchday league readIntoOpen
    // makes by default.
    ASSERT_EQ(season.size(), 380u);
    // The first game of matchday 5 in file order. Its index plus `side.game` reaches game
    // side.game + 1 of that matchday, because the season text lists the matchdays in order.
    const auto fifth = std::find_if(season.begin(), season.end(),
                                    [](const SeasonGame& game) { return game.day == 5; });
    ASSERT_NE(fifth, season.end());
    const auto first = std::size_t(fifth - season.begin());
    // Sides of matchday 5's games 1 and 2 named otherwise; "%home" is the
    // reference of a player of game 1's home team.
    struct Side {
        std::size_t game;
        const char* side;
        QString reference;
    };
    struct Case {
        const char* name;
        std::vector<Side> sides;
        bool proven;
    };
    // With a single side misnamed, the league's own rule proves that side: the only team without a
    // game on that matchday. With two sides of one game, or sides of two games, it proves nothing;
    // the game is left out and the question about the hidden results is answered No.
    const Case cases[] = {
        {"a reference to no team", {{0, "Away", "t99"}}, true},
        {"a home side", {{0, "Home", "t0"}}, true},
        {"an empty reference", {{0, "Away", ""}}, true},
        {"a player's reference", {{0, "Away", "%home"}}, true},
        {"both sides", {{0, "Home", "t98"}, {0, "Away", "t99"}}, false},
        {"two games of the matchday", {{0, "Away", "t99"}, {1, "Home", "t98"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // League files of the previous case are removed so each case starts without any.
        for (const QString& file : QDir(folder_.path()).entryList({"*.chp"}, QDir::Files))
            QFile::remove(folder_.filePath(file));
        QStringList teams;
        const QString path = seasonDocument(season, teams, [&](QStringList& matches) {
            // "%home" becomes the player reference of the home team of game 1 of matchday 5.
            const QString home = "p" + QString::number(teams.indexOf(fifth->home) + 1);
            for (const Side& side : c.sides)
                damage(matches[qsizetype(first + side.game)], side.side, "TeamRef",
                       QString(side.reference).replace("%home", home));
        });
        // The notice names the first misnamed side; every case that is proven has just one.
        const Side& unread = c.sides.front();
        const bool home = QString(unread.side) == "Home";
        const QString asRead =
            QString(unread.reference)
                .replace("%home", "p" + QString::number(teams.indexOf(fifth->home) + 1));
        const QString notice =
            QString("Taken as the league's own rule proves them:\n"
                    "Matchday 5, game 1 of the file %1: \"%2\" names no team of the league; "
                    "taken as %3, the only team without a game on that matchday.")
                .arg(path, asRead, home ? fifth->home : fifth->away);
        // Team numbers start at 1 in the order seasonDocument met them.
        const std::pair<std::int16_t, std::int16_t> teamsOfGame(
            std::int16_t(teams.indexOf(fifth->home) + 1),
            std::int16_t(teams.indexOf(fifth->away) + 1));
        const auto calendar = [](data::TLeagueData& league) {
            std::pair<std::int16_t, std::int16_t> read;
            league.GetCalendarMatch(5, 1, read.first, read.second);
            return read;
        };

        data::TLeagueDataList list;
        QStringList asked;
        data::TLeagueData* league = importNew(list, path, asked);
        EXPECT_EQ(league != nullptr, c.proven);
        if (!league) {
            // Left out as before: the question about the results it hides.
            EXPECT_EQ(asked.size(), 1);
            EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
            continue;
        }
        EXPECT_TRUE(asked.isEmpty()) << asked.join('|').toStdString();
        EXPECT_EQ(messages_, QStringList{notice});
        EXPECT_EQ(calendar(*league), teamsOfGame);
        // Since the side is taken, every one of the 380 games keeps its result.
        EXPECT_EQ(results(*league), int(season.size()));

        // The league editor's read into the open league takes it alike.
        const auto open = readIntoOpen(path);
        ASSERT_TRUE(open) << messages_.join('|').toStdString();
        EXPECT_EQ(messages_, QStringList{notice});
        EXPECT_EQ(calendar(*open), teamsOfGame);
        EXPECT_EQ(results(*open), int(season.size()));
    }
}

TEST_F(DamagedGamesXML, APlayedGameWhoseScoreDoesNotReadIsKeptToPlayAndNamed) {
    const std::vector<SeasonGame> season = seasonGames("es-2015-16.txt");
    ASSERT_EQ(season.size(), 380u);
    struct Score {
        std::size_t game;
        const char* side;
        const char* text;
    };
    std::vector<Score> all;
    for (std::size_t game = 0; game < 20; ++game)
        all.push_back({game, "Home", "x"});
    // Four single damaged scores, with texts "x", "-3", "255" and empty, then the home score of
    // each of the first 20 games set to "x".
    const std::vector<Score> cases[] = {
        {{42, "Home", "x"}, {63, "Away", "-3"}, {85, "Home", "255"}, {97, "Away", ""}},
        all,
    };
    for (const std::vector<Score>& scores : cases) {
        SCOPED_TRACE(scores.size());
        for (const QString& file : QDir(folder_.path()).entryList({"*.chp"}, QDir::Files))
            QFile::remove(folder_.filePath(file));
        QStringList teams;
        const QString path = seasonDocument(season, teams, [&](QStringList& matches) {
            for (const Score& score : scores)
                damage(matches[qsizetype(score.game)], score.side, "Score", score.text);
        });
        QStringList lines;
        for (const Score& score : scores) {
            const SeasonGame& game = season[score.game];
            // The game's number within its matchday: one more than the earlier games of the same
            // day, as seasonDocument numbers them.
            const int number =
                int(std::count_if(
                    season.begin(), season.begin() + qsizetype(score.game),
                    [&game](const SeasonGame& other) { return other.day == game.day; })) +
                1;
            const bool home = QString(score.side) == "Home";
            // The damaged side shows the text as read; the other side shows its real goals.
            lines << QString("Matchday %1, game %2 of the file %3: %4 against %5, the score read "
                             "as \"%6\" and \"%7\".")
                         .arg(game.day)
                         .arg(number)
                         .arg(path, game.home, game.away,
                              home ? score.text : QString::number(game.homeGoals),
                              home ? QString::number(game.awayGoals) : score.text);
        }
        // The count, then at most 12 lines and "... and N more.": 20 damaged scores give 12 lines
        // and "... and 8 more.", while 4 give 4 lines and no tail.
        const QString notice =
            QString("Games played whose score could not be read, kept as games still to be "
                    "played: %1.\n")
                .arg(scores.size()) +
            lines.mid(0, 12).join('\n') +
            (lines.size() > 12 ? QString("\n... and %1 more.").arg(lines.size() - 12) : QString());

        data::TLeagueDataList list;
        const Reads reads = readBoth(list, path, notice);
        ASSERT_TRUE(reads.imported && reads.open);
        // Each damaged game is kept still to be played, so results drop by exactly the number
        // damaged.
        EXPECT_EQ(results(*reads.imported), int(season.size() - scores.size()));
        EXPECT_EQ(results(*reads.open), int(season.size() - scores.size()));
    }
}

} // namespace
