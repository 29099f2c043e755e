// One damaged game line of a whole season: a side the league's own rule
// proves is taken, and a game left out that would hide the matchdays after
// it is asked about before anything is written.
#include "FlippedImports.h"
#include "GoleadorFixture.h"

#include <QDir>

namespace plugintest {
namespace {

constexpr int teams = 20;
constexpr int gamesADay = teams / 2;
constexpr int headLines = 4 + teams;

// The full 2025/26 season exported, its lines to damage.
class GoleadorDamagedGame : public Goleador {
protected:
    void SetUp() override {
        Goleador::SetUp();
        convert_->ExportFile(std::string(), DataFolderText(),
                             WriteFullSeason(QStringLiteral("primera")).toStdString());
        const QStringList written = QDir(Out()).entryList({QStringLiteral("*.dat")});
        ASSERT_EQ(written.size(), 1);
        exported_ = Out() + u'/' + written.front();
        lines_ = testsupport::readFile(exported_).split('\n');
        ASSERT_GT(lines_.size(), headLines + 38 * gamesADay);
        file_ = folder_.filePath(QStringLiteral("liga.dat"));
    }
    // The line of game `game` of matchday `day` in the export.
    QByteArray& Line(int day, int game) {
        return lines_[headLines + (day - 1) * gamesADay + game - 1];
    }
    static QByteArray Home(const QByteArray& line) { return line.left(15).trimmed(); }
    static QByteArray Away(const QByteArray& line) { return line.mid(15, 15).trimmed(); }
    // The results the file's game lines hold from matchday `from` on.
    int ResultsFrom(int from) {
        int results = 0;
        for (int day = from; day <= 38; ++day)
            for (int game = 1; game <= gamesADay; ++game)
                results += Line(day, game).mid(30, 4) != "9999";
        return results;
    }
    // Imports the lines as they are; the league made, when one was, is
    // `league_`.
    QStringList Import() {
        answers_.log.clear();
        const QStringList before = QDir(DataFolder()).entryList({QStringLiteral("*.chp")});
        convert_->ImportFolder(
            std::string(), DataFolderText(),
            WriteForeign(QStringLiteral("liga.dat"), lines_.join('\n')).toStdString());
        league_.clear();
        for (const QString& name : QDir(DataFolder()).entryList({QStringLiteral("*.chp")}))
            if (!before.contains(name))
                league_ = DataFolder() + u'/' + name;
        return answers_.log;
    }
    // The question asked before the results from matchday `day` to the
    // last are hidden, naming each game left out on a line of its own.
    QString Question(int day, const QStringList& games, int hidden) const {
        return QStringLiteral(
                   "Matchday %1 of the file %2 would be incomplete, as these games of that "
                   "matchday are left out:\n%3\nResults read that the league would then "
                   "not show (%4): %5. Import the league all the same?")
            .arg(day)
            .arg(file_, games.join(u'\n'),
                 day == 38 ? QStringLiteral("matchday 38")
                           : QStringLiteral("matchdays %1 to 38").arg(day))
            .arg(hidden);
    }
    // The line naming a game left out, its teams as read and why.
    static QString LeftOut(int game, const QByteArray& home, const QByteArray& away,
                           const QString& why) {
        return QStringLiteral("game %1, %2 against %3: %4")
            .arg(game)
            .arg(QString::fromLatin1(home), QString::fromLatin1(away), why);
    }
    static QString Unread(const QByteArray& side) {
        return QStringLiteral("%1 names no team of the league").arg(QString::fromLatin1(side));
    }

    QString exported_;
    QString file_;
    QString league_;
    QList<QByteArray> lines_;
};

// The question names the game and why it is left out, No preselected; after
// Yes, the box counts that game and its result once, under that reason, not
// among those that could not be read.
TEST_F(GoleadorDamagedGame, ATeamAgainstItselfIsAskedAboutBeforeTheMatchdaysAfterItAreHidden) {
    const int results = ResultsFrom(1);
    const QList<QByteArray> undamaged = lines_;
    // In a matchday before the last played one, and in the last.
    for (const int day : {5, 38}) {
        SCOPED_TRACE(day);
        lines_ = undamaged;
        QByteArray& line = Line(day, 1);
        line.replace(15, 15, line.left(15));
        // The game's own result is left out with it; those of the matchdays
        // from its own to the last are read but hidden by the incomplete one.
        const int hidden = ResultsFrom(day) - 1;
        ASSERT_GT(hidden, 8);
        const QString question = Question(
            day, {LeftOut(1, Home(line), Home(line), QStringLiteral("a team against itself"))},
            hidden);

        answers_.answerYes = false;
        const QStringList noLog = Import();
        ASSERT_EQ(noLog.size(), 2);
        EXPECT_TRUE(noLog[0].startsWith(QStringLiteral("dialog "))) << noLog[0].toStdString();
        EXPECT_EQ(noLog[1], question);
        EXPECT_EQ(league_, QString()) << "No writes nothing";
        // No is preselected: Enter writes nothing either.
        answers_.answerEnter = true;
        EXPECT_EQ(Import(), noLog);
        EXPECT_EQ(league_, QString()) << "Enter writes nothing";
        answers_.answerEnter = false;

        answers_.answerYes = true;
        const QStringList yesLog = Import();
        ASSERT_EQ(yesLog.size(), 3);
        EXPECT_EQ(yesLog[1], question);
        EXPECT_EQ(yesLog[2],
                  CreatedWithSkipped(file_, 0, 0, hidden, day) +
                      QStringLiteral("\nGames of the file %1 left out with their results, as "
                                     "no team may play twice on a matchday or against itself: "
                                     "1.\nMatchday %2, game 1 of the file %1: %3 plays against "
                                     "itself.")
                          .arg(file_)
                          .arg(day)
                          .arg(QString::fromLatin1(Home(line))));
        ASSERT_FALSE(league_.isEmpty());
        EXPECT_EQ(HeldGames(data(), league_).results, results - hidden - 1);
        QFile::remove(league_);
    }
}

TEST_F(GoleadorDamagedGame, TakesTheOneSideTheMatchdayProvesAndNothingBeyond) {
    const int results = ResultsFrom(1);
    // The league of the file undamaged, which a proven side gives back whole.
    Import();
    ASSERT_FALSE(league_.isEmpty());
    const QStringList whole = HeldFacts(data(), league_);
    QFile::remove(league_);
    const QByteArray unknown = "Nobody FC      ";
    struct Case {
        const char* name;
        // The sides of games 1 and 2 of matchday 5 made unreadable.
        bool home1, away1, home2;
    };
    const Case cases[] = {
        {"away side", false, true, false},
        {"home side", true, false, false},
        {"both sides", true, true, false},
        {"two games", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QByteArray> undamaged = lines_;
        const QByteArray first = Line(5, 1);
        if (c.home1)
            Line(5, 1).replace(0, 15, unknown);
        if (c.away1)
            Line(5, 1).replace(15, 15, unknown);
        if (c.home2)
            Line(5, 2).replace(0, 15, unknown);
        const int leftOut = c.home2 ? 2 : 1;
        const int hidden = ResultsFrom(5) - leftOut;
        answers_.answerYes = true;
        const QStringList log = Import();
        lines_ = undamaged;
        const QString league = league_;
        ASSERT_FALSE(league.isEmpty());
        if (c.home1 != c.away1 && !c.home2) {
            ASSERT_EQ(log.size(), 2) << log.join(u'\n').toStdString();
            EXPECT_EQ(log[1],
                      CreatedWithSkipped(file_, 0, 0) +
                          TakenSide(file_, 5, 1, QStringLiteral("Nobody FC"),
                                    QString::fromLatin1(c.home1 ? Home(first) : Away(first))));
            EXPECT_EQ(HeldGames(data(), league).results, results);
            EXPECT_EQ(HeldFacts(data(), league), whole);
        } else {
            ASSERT_EQ(log.size(), 3) << log.join(u'\n').toStdString();
            // A side that names no team stands as the file holds it, quoted.
            const QByteArray unread = '"' + unknown.trimmed() + '"';
            QStringList games{LeftOut(1, c.home1 ? unread : Home(first),
                                      c.away1 ? unread : Away(first), Unread(unread))};
            if (c.home2)
                games << LeftOut(2, unread, Away(Line(5, 2)), Unread(unread));
            EXPECT_EQ(log[1], Question(5, games, hidden));
            EXPECT_EQ(log[2], CreatedWithSkipped(file_, leftOut, leftOut, hidden, 5));
            EXPECT_EQ(HeldGames(data(), league).results, results - hidden - leftOut);
        }
        QFile::remove(league);
    }
}

// A byte of a team's points made a line end cuts its line in two: the
// name before the cut stands whole, and the piece after it is no team, so
// the list keeps every team and the league is the undamaged file's.
TEST_F(GoleadorDamagedGame, ATeamLineCutInItsPointsKeepsEveryTeam) {
    Import();
    ASSERT_FALSE(league_.isEmpty());
    const QStringList whole = HeldFacts(data(), league_);
    QFile::remove(league_);
    for (const int team : {1, 10, teams}) {
        SCOPED_TRACE(team);
        const QList<QByteArray> undamaged = lines_;
        QByteArray& line = lines_[4 + team - 1];
        ASSERT_TRUE(line.endsWith("***\r")) << line.toStdString();
        line[line.size() - 3] = '\n';
        const QStringList log = Import();
        lines_ = undamaged;
        ASSERT_FALSE(league_.isEmpty()) << log.join(u'\n').toStdString();
        EXPECT_EQ(log.value(log.size() - 1), QStringLiteral("League successfully created"));
        EXPECT_EQ(HeldFacts(data(), league_), whole);
        QFile::remove(league_);
    }
}

} // namespace
} // namespace plugintest
