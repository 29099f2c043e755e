// Whole lines of the head of the real season's league file (the lines before
// its first matchday's date line) edited as a text editor or a transfer
// edits them: each import is refused naming the line it found wrong, or
// holds every value of the undamaged file's import but those the edited
// lines hold, each named, its box naming nothing else.
#include "GrammarCheckedImports.h"

#include "CodePage.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace plugintest {
namespace {

// The league's values, each under a key telling what holds it: "title",
// "sizes", "points <k>", "places", "team <i>", "stadium <i>", "player <i>.<s>";
// the games' under keys of their own ("game <d>.<g>", "<d>.<g> crowd",
// "<d>.<g> side <s> ...").
using Values = std::map<QString, QString>;

Values ValuesOf(plugin::TDataInterface& data, const QString& leagueFile) {
    Values values;
    const QStringList held = HeldFacts(data, leagueFile);
    values[QStringLiteral("title")] = held.value(0);
    values[QStringLiteral("sizes")] = held.value(1);
    plugin::TOpenedLeague league(data);
    data.SetDataFile(leagueFile.toStdString(), league.handle);
    if (!league.handle)
        return values;
    const plugin::LeagueHandle l = league.handle;
    const int teams = data.GetNumberTeams(l);
    int k = 1;
    for (std::uint8_t side = 2; side <= 3; ++side)
        for (std::uint8_t result = 1; result <= 3; ++result)
            values[QStringLiteral("points %1").arg(k++)] =
                QString::number(data.GetPoints(l, result, side));
    values[QStringLiteral("places")] = QString::number(data.GetNumberTeamsQualification(l, 1));
    for (int team = 1; team <= teams; ++team) {
        const auto t = std::uint8_t(team);
        values[QStringLiteral("team %1").arg(team)] = platform::fromAnsi(data.GetTeamName(l, t));
        values[QStringLiteral("stadium %1").arg(team)] =
            platform::fromAnsi(data.GetStadiumName(l, t));
        for (int slot = 1; slot <= 35; ++slot) {
            std::string name;
            std::uint8_t position = 0;
            data.GetPlayerName(l, t, std::uint8_t(slot), name, position);
            if (!name.empty())
                values[QStringLiteral("player %1.%2").arg(team).arg(slot)] =
                    platform::fromAnsi(name) + u' ' + QString::number(position);
        }
    }
    for (qsizetype at = 3 + teams; at < held.size(); ++at)
        values[QStringLiteral("game ") + held[at].section(u' ', 0, 0)] = held[at];
    for (const QString& event : EventFacts(data, leagueFile))
        if (event.contains(QStringLiteral(" crowd ")) || event.contains(QStringLiteral(" side ")))
            values[event.section(u' ', 0, event.contains(QStringLiteral(" side ")) ? 4 : 1)] =
                event;
    return values;
}

// The head lines of a league file of `teams` teams (from 1) and what each
// holds.
enum class HeadLine { version, title, teams, teamFile, points, places, games, days, last };

HeadLine HeadLineAt(int line, int teams) {
    if (line <= 3)
        return HeadLine(line - 1);
    if (line <= 3 + teams)
        return HeadLine::teamFile;
    const int after = line - 3 - teams;
    return after <= 6 ? HeadLine::points : HeadLine(int(HeadLine::points) + after - 6);
}

// The edits the sweep makes, as the report names them.
constexpr LineEdit headEdits[] = {LineEdit::doubled, LineEdit::deleted, LineEdit::blanked,
                                  LineEdit::letter, LineEdit::joined};

class EditedHead : public GrammarCheckedImports {
protected:
    void SetUp() override {
        GrammarCheckedImports::SetUp();
        const QString league = WriteShapedSeason(seasonShapes[0]);
        const QString out = folder_.filePath(QStringLiteral("out"));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        const QStringList files = QDir(out).entryList({QStringLiteral("*.lge")}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        foreign_ = out + u'/' + files.front();
        whole_ = testsupport::readFile(foreign_);
        ASSERT_FALSE(whole_.isEmpty());
        // The user types the season's own name in the league-name dialog,
        // whatever the title line proposes.
        answers_.beforeLeagueName = [](QWidget* form) {
            const auto set = [form](const char* edit, const char* text) {
                form->findChild<QLineEdit*>(QString::fromLatin1(edit))
                    ->setText(QString::fromLatin1(text));
            };
            set("EditCountry", "Spain");
            set("EditLeague", "Primera");
            set("EditYearBegin", "2015");
            set("EditYearEnd", "2016");
        };
        const Imported sound = Import(whole_);
        ASSERT_TRUE(sound.box.startsWith(QStringLiteral("League successfully created")))
            << sound.box.toStdString();
        sound_ = sound.values;
        soundBox_ = sound.box;
        teams_ = sound_[QStringLiteral("sizes")].section(u' ', 1, 1).toInt();
        ASSERT_EQ(teams_, 20);
    }

    struct Imported {
        QString box;
        Values values;
        bool made = false;
        // Every entry the import left in the folder, hidden ones too.
        QStringList left;
    };

    // The league file holding `bytes` imported into an empty folder.
    Imported Import(const QByteArray& bytes) {
        QFile file(foreign_);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(bytes) == bytes.size());
        file.close();
        const QString into = folder_.filePath(QStringLiteral("into"));
        EXPECT_TRUE(QDir(into).removeRecursively() && QDir().mkpath(into));
        answers_.log.clear();
        convert_->ImportFolder(std::string(), into.toStdString(), foreign_.toStdString());
        Imported imported;
        imported.box = answers_.log.value(answers_.log.size() - 1);
        const QStringList leagues = QDir(into).entryList(QDir::Files);
        imported.made = leagues.size() == 1;
        imported.left = QDir(into).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                             QDir::NoDotAndDotDot);
        if (imported.made)
            imported.values = ValuesOf(data(), into + u'/' + leagues.front());
        return imported;
    }

    // Nothing when the import of the file with line `line` (from 1) edited
    // by `edit` is refused naming that line, or holds every value of the
    // undamaged file's import but those the edited lines hold, each named
    // in its box, which names nothing else; else what fell short. Whether
    // it was refused in `refused`.
    QString Shortfall(int line, LineEdit edit, bool& refused) {
        const Imported imported = Import(EditLines(whole_, {{line - 1, edit}}));
        refused = !imported.made;
        if (!imported.made)
            return RefusedForTheLine(imported.box, line, edit)
                       ? QString()
                       : QStringLiteral("refused: ") + imported.box;
        // The lines whose values the edit may cost: the next one too, for a
        // line joined to it.
        std::set<int> costly = {line};
        if (edit == LineEdit::joined)
            costly.insert(line + 1);
        return Shortfall(imported, costly);
    }

    // Nothing when `imported` holds every value of the undamaged file's
    // import but those the lines `costly` (from 1) hold, each named in its
    // box, which names nothing else; else what fell short.
    QString Shortfall(const Imported& imported, const std::set<int>& costly) const {
        const QString& box = imported.box;
        for (const auto& [key, value] : sound_) {
            const auto it = imported.values.find(key);
            if (it != imported.values.end() && it->second == value)
                continue;
            if (!Named(key, costly, box))
                return QStringLiteral("%1 \"%2\" held as \"%3\" unsaid; box: %4")
                    .arg(key, value,
                         it == imported.values.end() ? QStringLiteral("nothing") : it->second, box);
        }
        for (const auto& [key, value] : imported.values)
            if (!sound_.contains(key))
                return QStringLiteral("%1 \"%2\" held, the undamaged import lacking it; box: %3")
                    .arg(key, value, box);
        // The box is the undamaged import's, but for the lines naming what
        // the edited lines hold.
        static const QRegularExpression namingLine(
            QStringLiteral("\n(These texts of the team files could not be read[^\n]*|"
                           "[^\n]*, in the file [^\n]*\\.tea[^\n]*|"
                           "Matchday \\d+, game \\d+ of the file [^\n]*: scorers left out, as "
                           "the team file does not give their players: \\d+\\.|"
                           "Values of the league in the file [^\n]*|"
                           "Values left out of games kept[^\n]*|"
                           "Matchday \\d+, game \\d+ \\([^\n]*\\): (?:a scorer|\\d+ scorers))"));
        QString rest = box;
        for (auto it = namingLine.globalMatch(box); it.hasNext();) {
            const QString found = it.next().captured(0);
            if (!NamesOnly(found, costly))
                return QStringLiteral("the box names what the edited lines do not hold: ") + found;
            rest.remove(found);
        }
        if (rest != soundBox_)
            return QStringLiteral("the box says more than the undamaged import's: ") + box;
        return {};
    }

    // Whether `box`, refusing the file, names the league file and a line
    // at the edited one: the line itself, or a range of lines holding it
    // (a line deleted at either end of the range, which then lacks it).
    bool RefusedForTheLine(const QString& box, int line, LineEdit edit) const {
        if (!box.startsWith(ImportError({})) || !box.contains(foreign_))
            return false;
        if (line == 1 && edit != LineEdit::doubled)
            return box == ImportError(NotAFileOf(foreign_, QStringLiteral("League Manager 2.05")));
        // More matchdays counted than its blocks hold: the file ends before them.
        if (HeadLineAt(line, teams_) == HeadLine::days && edit == LineEdit::otherNumber)
            return box == ImportError(EndsEarly(foreign_));
        static const QRegularExpression lines(QStringLiteral("\\blines? (\\d+)(?: to (\\d+))?"),
                                              QRegularExpression::CaseInsensitiveOption);
        for (auto it = lines.globalMatch(box); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const int first = match.captured(1).toInt();
            const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
            const int slack = edit == LineEdit::deleted || edit == LineEdit::joined ? 1 : 0;
            if (line >= first - slack && line <= last + slack)
                return true;
        }
        return false;
    }

private:
    // Whether the value under `key` is one a line of `costly` holds, and
    // `box` names it.
    bool Named(const QString& key, const std::set<int>& costly, const QString& box) const {
        for (const int line : costly) {
            const HeadLine holds = HeadLineAt(line, teams_);
            if (holds == HeadLine::teamFile) {
                const int team = line - 3;
                const QString file = TeamFile(team);
                const bool ofTeam = key == QStringLiteral("team %1").arg(team) ||
                                    key == QStringLiteral("stadium %1").arg(team) ||
                                    key.startsWith(QStringLiteral("player %1.").arg(team));
                if (ofTeam && (box.contains(file) || box.contains(UnnamedTeam(team))))
                    return true;
                // A scorer of the team, his player not read: named by game.
                const QString day = key.section(u'.', 0, 0);
                const QString game = key.section(u' ', 0, 0).section(u'.', 1, 1);
                if (key.contains(QStringLiteral(" side ")) &&
                    (box.contains(
                         QStringLiteral("Matchday %1, game %2 of the file ").arg(day, game)) ||
                     box.contains(QStringLiteral("Matchday %1, game %2 (").arg(day, game))))
                    return true;
            }
            if (holds == HeadLine::points) {
                const int k = line - 3 - teams_;
                if (key == QStringLiteral("points %1").arg(k) && box.contains(PointsText(k)))
                    return true;
            }
            if (holds == HeadLine::places && key == QStringLiteral("places") &&
                box.contains(QStringLiteral("the number of Champions League places")))
                return true;
        }
        return false;
    }

    // Whether a line of the box naming values of the league names only
    // those the lines `costly` hold.
    bool NamesOnly(const QString& found, const std::set<int>& costly) const {
        if (found.contains(QStringLiteral("These texts of the team files")) ||
            found.contains(QStringLiteral(": scorers left out")) ||
            found.contains(QStringLiteral("Values left out of games kept")) ||
            found.endsWith(QStringLiteral(" scorer")) || found.endsWith(QStringLiteral(" scorers")))
            return std::any_of(costly.begin(), costly.end(), [this](int line) {
                return HeadLineAt(line, teams_) == HeadLine::teamFile;
            });
        // A line naming a team file, not the league's values (which may
        // quote a team file line).
        if (found.contains(QStringLiteral(".tea")) &&
            !found.contains(QStringLiteral("Values of the league in the file")))
            return std::any_of(costly.begin(), costly.end(), [&](int line) {
                return HeadLineAt(line, teams_) == HeadLine::teamFile &&
                       found.contains(TeamFile(line - 3));
            });
        QString values = found.section(QStringLiteral(" place: "), 1);
        for (const int line : costly) {
            const HeadLine holds = HeadLineAt(line, teams_);
            if (holds == HeadLine::points)
                values.remove(PointsText(line - 3 - teams_));
            if (holds == HeadLine::places)
                values.remove(QStringLiteral("the number of Champions League places"));
            // A team file line that names no file, or, where the head
            // names one file twice, a file not giving the team's code.
            if (holds == HeadLine::teamFile)
                values.remove(QRegularExpression(
                    QRegularExpression::escape(UnnamedTeam(line - 3)) +
                    QStringLiteral(" which its line \\d+ (?:does not name between quotation "
                                   "marks \\(it reads \"[^\"]*\"\\)|names as \"[^\"]*\" in a "
                                   "head naming one team file twice \\(its lines \\d+ and "
                                   "\\d+\\), that file not giving team \\d+'s code), the team "
                                   "named \"[^\"]*\" in its place")));
        }
        values.remove(QRegularExpression(QStringLiteral("[, .]")));
        return values.isEmpty();
    }

    // The start of the value naming a team whose line names no team file.
    static QString UnnamedTeam(int team) {
        return QStringLiteral("the team file of team %1,").arg(team);
    }

    QString TeamFile(int team) const {
        return QFileInfo(foreign_).completeBaseName() + QString::number(team) +
               QStringLiteral(".tea");
    }

    static QString PointsText(int k) {
        static const char* texts[] = {"a home win",  "a home draw",  "a home defeat",
                                      "an away win", "an away draw", "an away defeat"};
        return QStringLiteral("the points of ") + QString::fromLatin1(texts[k - 1]);
    }

protected:
    QString foreign_;
    QByteArray whole_;
    Values sound_;
    QString soundBox_;
    int teams_ = 0;
};

// Every line of the head edited each way alone: refused naming the line,
// or costing at most what the edited lines hold, named.
TEST_F(EditedHead, EachWholeLineEditCostsAtMostWhatTheLineHolds) {
    const int head = 3 + teams_ + 10;
    for (const LineEdit edit : headEdits) {
        int shortOf = 0, refusals = 0;
        for (int line = 1; line <= head; ++line) {
            bool refused = false;
            const QString shortfall = Shortfall(line, edit, refused);
            EXPECT_TRUE(shortfall.isEmpty())
                << "line " << line << " " << EditName(edit).toStdString() << ": "
                << shortfall.toStdString();
            shortOf += !shortfall.isEmpty();
            refusals += refused;
        }
        std::cout << EditName(edit).toStdString() << ": " << shortOf << " of " << head << " short, "
                  << refusals << " refused\n";
    }
    // The counts made another number: of teams, of games a matchday, of
    // matchdays, and the last matchday played.
    int shortOf = 0, refusals = 0;
    for (const int line : {3, head - 2, head - 1, head}) {
        bool refused = false;
        const QString shortfall = Shortfall(line, LineEdit::otherNumber, refused);
        EXPECT_TRUE(shortfall.isEmpty())
            << "line " << line << " made another number: " << shortfall.toStdString();
        shortOf += !shortfall.isEmpty();
        refusals += refused;
    }
    std::cout << "counts made another number: " << shortOf << " of 4 short, " << refusals
              << " refused\n";
}

// A team's line naming another team's file, as one bit in a digit of the
// export's names does, alone or beside a second edit: no sound file names
// a file twice. The teams whose files the lines and the files' codes do not
// tell are kept under their numbers without a file's players, named, their
// scorers left out, named, every other value the sound file's; or the
// import is refused naming the edited lines of the head.
TEST_F(EditedHead, ATeamFileNamedTwiceIsNeverReadAsSound) {
    const int head = 3 + teams_ + 10;
    // The crowd line of the first game, played.
    const qsizetype crowd = head + 8;
    ASSERT_GT(whole_.split('\n').value(crowd).trimmed().toInt(), 0);
    struct Case {
        const char* what;
        // The team whose line names the file of the other, as lines (from 1).
        std::optional<std::pair<int, int>> named;
        std::vector<EditedLine> edits;
        // The teams kept without a file, none where the import is refused.
        std::set<int> withoutFile = {};
    };
    using enum LineEdit;
    const auto teamLine = [](int team) { return qsizetype(2 + team); };
    const Case cases[] = {
        {"team 1's line naming team 2's file", std::pair{1, 2}, {}, {1}},
        {"team 6's line naming team 7's file", std::pair{6, 7}, {}, {6}},
        {"team 20's line naming team 19's file", std::pair{20, 19}, {}, {20}},
        {"team 3's line lost, team 10's written twice",
         {},
         {{teamLine(3), deleted}, {teamLine(10), doubled}},
         {3, 4, 5, 6, 7, 8, 9}},
        {"team 5's line written twice, team 13's lost",
         {},
         {{teamLine(5), doubled}, {teamLine(13), deleted}},
         {6, 7, 8, 9, 10, 11, 12, 13}},
        {"team 6's line written twice, a point lost",
         {},
         {{teamLine(6), doubled}, {teamLine(teams_) + 3, deleted}}},
        {"team 20's line written twice, a point lost",
         {},
         {{teamLine(20), doubled}, {teamLine(teams_) + 1, deleted}}},
        {"team 1's line written twice, a crowd made a letter",
         {},
         {{teamLine(1), doubled}, {crowd, letter}}},
        {"team 6's line written twice, a crowd made a letter",
         {},
         {{teamLine(6), doubled}, {crowd, letter}}},
        {"team 20's line written twice, a crowd made a letter",
         {},
         {{teamLine(20), doubled}, {crowd, letter}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = whole_.split('\n');
        if (c.named)
            lines[teamLine(c.named->first)] = lines[teamLine(c.named->second)];
        const Imported imported = Import(EditLines(lines.join('\n'), c.edits));
        if (c.withoutFile.empty()) {
            EXPECT_FALSE(imported.made) << imported.box.toStdString();
            EXPECT_EQ(imported.left, QStringList()) << "a refused import leaves nothing";
            for (const auto& [line, edit] : c.edits)
                if (line < head)
                    EXPECT_TRUE(RefusedForTheLine(imported.box, int(line) + 1, edit))
                        << imported.box.toStdString();
            continue;
        }
        std::set<int> costly;
        for (const int team : c.withoutFile)
            costly.insert(int(teamLine(team)) + 1);
        EXPECT_EQ(Shortfall(imported, costly), QString());
        for (const int team : c.withoutFile)
            EXPECT_TRUE(
                imported.box.contains(QStringLiteral("the team file of team %1,").arg(team)))
                << imported.box.toStdString();
    }
}

// A league of four teams, t1.tea to t4.tea (Club 1 to Club 4), and one matchday of two games
// to play, its head edited one line at a time.
class EditedHeadOfASmallLeague : public ConvertTest {
protected:
    void SetUp() override {
        ConvertTest::SetUp();
        for (int team = 1; team <= 4; ++team)
            WriteForeign(QStringLiteral("t%1.tea").arg(team),
                         "\"Club " + QByteArray::number(team) +
                             "\"\r\n\"T01\"\r\n\"Ground\"\r\n0\r\n\"\"\r\n");
    }
    static QByteArray League() {
        return "2.05\r\n\"Italia Serie A 2001/2002\"\r\n4\r\n\"t1.tea\"\r\n\"t2.tea\"\r\n"
               "\"t3.tea\"\r\n\"t4.tea\"\r\n3\r\n1\r\n0\r\n2\r\n1\r\n0\r\n4\r\n2\r\n1\r\n0\r\n"
               "\"07 Sep 01\"\r\n0\r\n1\r\n1\r\n2\r\n0\r\n1\r\n3\r\n4\r\n";
    }
    QString Foreign() const { return folder_.filePath(QStringLiteral("serie.lge")); }
};

TEST_F(EditedHeadOfASmallLeague, KeepsEachTeamUnderItsFileOrNumberOrRefusesNamingTheLines) {
    const QString created = QStringLiteral("League successfully created");
    const auto refused = [this](const char* cause) {
        return ImportError(QString::fromLatin1(cause).arg(Foreign()));
    };
    struct Case {
        int line;
        LineEdit edit;
        QString box;
        QStringList teams = {"Club 1", "Club 2", "Club 3", "Club 4"};
    };
    using enum LineEdit;
    const Case cases[] = {
        // The title, the count of teams or a team file line written twice,
        // the title or two team file lines joined, the count of teams
        // unread or lost: read as written.
        {2, doubled, created},
        {2, joined, created},
        {3, doubled, created},
        {3, letter, created},
        {3, deleted, created},
        {5, doubled, created},
        {5, joined, created},
        // The games a matchday lost: the only line the others place.
        {15, deleted, created},
        // A team file line that does not read: its team kept under its
        // number, never the folder taken for its file.
        {5,
         blanked,
         created + QStringLiteral("\nValues of the league in the file %1 that could not be read, "
                                  "the league keeping its own in their place: the team file of "
                                  "team 2, which its line 5 does not name between quotation "
                                  "marks (it reads \"\"), the team named \"Team 2\" in its "
                                  "place.")
                       .arg(Foreign()),
         {"Club 1", "Team 2", "Club 3", "Club 4"}},
        // A team file line or a point lost: which one, no line tells.
        {6, deleted,
         refused("The head of the file %1 lacks a line among its lines 4 to 7 (a line lost, or "
                 "two lines joined into one), and which one cannot be told: the values there "
                 "cannot be read.")},
        // A count of teams one more: a team file line lost, or the count
        // changed.
        {3, otherNumber,
         refused("The head of the file %1 does not hold its values where its count of teams puts "
                 "them, among its lines 3 to 8 (a line lost, written twice or changed there), "
                 "and which one cannot be told: the values there cannot be read.")},
        {9, deleted,
         refused("The head of the file %1 lacks a line among its lines 8 to 15 (a line lost, or "
                 "two lines joined into one), and which one cannot be told: the values there "
                 "cannot be read.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("line %1 %2").arg(c.line).arg(EditName(c.edit)).toStdString());
        QDir(DataFolder()).removeRecursively();
        QDir().mkpath(DataFolder());
        answers_.log.clear();
        convert_->ImportFolder(
            std::string(), DataFolderText(),
            WriteForeign(QStringLiteral("serie.lge"), EditLines(League(), {{c.line - 1, c.edit}}))
                .toStdString());
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), c.box);
        if (!c.box.startsWith(created))
            continue;
        const QStringList facts = HeldFacts(data(), DataFolder() + QStringLiteral("/serie.chp"));
        EXPECT_EQ(facts.mid(3),
                  c.teams + QStringList({"1.1 1-2 7.9.2001 -1:-1", "1.2 3-4 7.9.2001 -1:-1"}));
        EXPECT_TRUE(facts.value(2).endsWith(QStringLiteral("points 3 1 0 / 2 0")))
            << facts.value(2).toStdString();
    }
}

} // namespace
} // namespace plugintest
