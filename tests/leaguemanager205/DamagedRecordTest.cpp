// A real season with its events, exported, then one line of one game's
// record damaged as one flipped bit damages it: the import reads on past the
// damaged record, keeps of it what reads and names what it leaves out; every
// other game, result, crowd and scorer equals what the sound file gives.
#include "ConvertTestSupport.h"
#include "FlippedImports.h"
#include "GrammarCheckedImports.h"
#include "LeagueManagerRecords.h"

#include "GameRecords.h"
#include "LeagueManagerText.h"

#include "TestPaths.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <tuple>

namespace plugintest {
namespace {

const QString createdBox = QStringLiteral("League successfully created");

// The line where the record of game `game` of matchday `day` starts (its
// played flag), walking the records of a League Manager 2.05 league file
// line by line: its head, then each matchday's date line and records.
qsizetype RecordLine(const QList<QByteArray>& lines, int day, int game) {
    const int teams = lines.value(2).trimmed().toInt();
    qsizetype at = 3 + teams + 10;
    for (int d = 1; d <= day; ++d) {
        ++at;
        for (int g = 1; g <= teams / 2; ++g) {
            if (d == day && g == game)
                return at;
            const bool played = lines.value(at).trimmed() == "1";
            const bool scheduled = lines.value(at + 1).trimmed() == "1";
            at += played || scheduled ? 4 : 2;
            if (!played)
                continue;
            // The score, the date, the crowd, then ten counts of goals (two
            // lines each) and of own goals and cards (one line each).
            at += 4;
            qsizetype details = 0;
            for (int list = 0; list < 10; ++list)
                details += lines.value(at++).trimmed().toInt() * (list < 4 ? 2 : 1);
            at += details;
        }
    }
    return -1;
}

// The line of a league file of 20 teams counting its matchdays, the last
// played one after it: after the version, title, count of teams, team files,
// six points, Champions League places and games a matchday.
constexpr qsizetype matchdaysLine = 3 + 20 + 6 + 2;

// The first 19 matchdays of the league file of a season of 20 teams
// (`lines`), all played, as a league of its own: a single round.
QList<QByteArray> SingleRound(const QList<QByteArray>& lines) {
    QList<QByteArray> round = lines.mid(0, RecordLine(lines, 20, 1) - 1);
    round[matchdaysLine] = "19\r";
    round[matchdaysLine + 1] = "19\r";
    round << QByteArray();
    return round;
}

// The heading of the sides taken by reading the season as each pair of
// teams meeting once at each home, which the file does not prove.
const QString readHeading =
    QStringLiteral("\nTaken as a reading of the season gives them, which the file does not prove:");

// The heading of the games kept without values their file does not prove,
// and the line naming one.
const QString valuesHeading =
    QStringLiteral("\nValues left out of games kept, as their file does not prove them:");
QString ValuesLine(int day, int game, const QString& home, const QString& away,
                   const QString& values) {
    return QStringLiteral("\nMatchday %1, game %2 (%3 - %4): %5")
        .arg(day)
        .arg(game)
        .arg(home, away, values);
}

// A played game of a record that holds a damaged line keeps no crowd, scorer
// or minute: no other line checks them, and a second damaged line could
// have changed them unseen. The line naming them, and the game's events
// without them.
QString CrowdAndScorersLine(const QList<QByteArray>& lines, const QStringList& facts,
                            const QStringList& events, int day, int game,
                            const QString& before = {}) {
    const qsizetype record = RecordLine(lines, day, game);
    const auto team = [&](qsizetype at) {
        return facts.value(2 + lines.value(at).trimmed().toInt());
    };
    const qsizetype scorers =
        events.filter(QRegularExpression(QStringLiteral("^%1\\.%2 side ").arg(day).arg(game)))
            .size();
    const QString values = scorers == 0   ? QStringLiteral("the crowd")
                           : scorers == 1 ? QStringLiteral("the crowd, a scorer")
                                          : QStringLiteral("the crowd, %1 scorers").arg(scorers);
    return ValuesLine(day, game, team(record + 2), team(record + 3),
                      before.isEmpty() ? values : before + QStringLiteral(", ") + values);
}
// The same as a pattern, also matching the line that names the number of
// scorers unknown, where the readings of the record disagree on it.
QString CrowdAndScorersPattern(const QList<QByteArray>& lines, const QStringList& facts,
                               const QStringList& events, int day, int game) {
    const QString line = CrowdAndScorersLine(lines, facts, events, day, game);
    const QString crowd = line.left(line.indexOf(QStringLiteral(": ")) + 2) +
                          QStringLiteral("the crowd, an unknown number of scorers");
    return QStringLiteral("(%1|%2)").arg(QRegularExpression::escape(line),
                                         QRegularExpression::escape(crowd));
}
// The facts of the league with the result of game `game` of matchday `day`
// left out.
void LeaveOutResult(QStringList& facts, int day, int game) {
    const QString prefix = QStringLiteral("%1.%2 ").arg(day).arg(game);
    for (QString& fact : facts)
        if (fact.startsWith(prefix))
            fact = fact.section(u' ', 0, 2) + QStringLiteral(" -1:-1");
}
void LeaveOutCrowdAndScorers(QStringList& events, int day, int game) {
    const QString prefix = QStringLiteral("%1.%2 ").arg(day).arg(game);
    events.removeIf(
        [&](const QString& event) { return event.startsWith(prefix + QStringLiteral("side ")); });
    for (QString& event : events)
        if (event.startsWith(prefix + QStringLiteral("crowd ")))
            event = prefix + QStringLiteral("crowd 0");
}

class DamagedRecord : public GrammarCheckedImports {
protected:
    // The season exported into out/, its league file's lines, and the facts
    // of the league its sound file gives.
    void SetUp() override {
        GrammarCheckedImports::SetUp();
        const QString league = WriteFullSeason(QStringLiteral("primer"));
        convert_->ExportFile(folder_.filePath(QStringLiteral("out")).toStdString(),
                             DataFolderText(), league.toStdString());
        lines_ =
            testsupport::readFile(folder_.filePath(QStringLiteral("out/primer.lge"))).split('\n');
        const QString sound = Import(lines_, QStringLiteral("sound"));
        ASSERT_EQ(answers_.log.last(), createdBox);
        soundFacts_ = HeldFacts(data(), sound);
        soundEvents_ = EventFacts(data(), sound);
    }

    // The lines as a league file beside the season's team files, imported
    // into a folder `name` of its own: the league file made.
    QString Import(const QList<QByteArray>& lines, const QString& name) {
        foreign_ = folder_.filePath(QStringLiteral("out/%1.lge").arg(name));
        folder_.write(QStringLiteral("out/%1.lge").arg(name), lines.join('\n'));
        const QString into = folder_.filePath(name);
        QDir().mkpath(into);
        answers_.log.clear();
        convert_->ImportFolder(std::string(), into.toStdString(), foreign_.toStdString());
        return into + u'/' + name + QStringLiteral(".chp");
    }

    // The import `imported` holds the sound league but for the crowd and
    // scorers of game 17.1, and its end box reads `box`, then names them.
    void ExpectCrowdAndScorersOf17_1LeftOut(const QString& imported, const QString& box) {
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
                  box + valuesHeading +
                      CrowdAndScorersLine(lines_, soundFacts_, soundEvents_, 17, 1));
        QStringList events = soundEvents_;
        LeaveOutCrowdAndScorers(events, 17, 1);
        EXPECT_EQ(HeldFacts(data(), imported), soundFacts_);
        EXPECT_EQ(EventFacts(data(), imported), events);
    }

    // The league imported from a damaged file, its facts and events `held`,
    // under the box `box` that ended its import: every other game than
    // `day`.`game` holds what the sound file gives, but for a value the box
    // names; that game holds no value the sound file lacks (a value left out
    // reading as none), and the box names what it lacks.
    void ExpectSoundOrNamed(const QString& box, QStringList held, int day, int game) const {
        const QString prefix = QStringLiteral("%1.%2 ").arg(day).arg(game);
        const auto ofGame = [&](const QString& fact) { return fact.startsWith(prefix); };
        QStringList soundOthers = soundFacts_ + soundEvents_;
        soundOthers.removeIf(ofGame);
        const QStringList soundGame =
            (soundFacts_ + soundEvents_)
                .filter(QRegularExpression(u'^' + QRegularExpression::escape(prefix)));
        const QString today = QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
        EXPECT_TRUE(box.startsWith(createdBox)) << box.toStdString();
        EXPECT_FALSE(box.contains(QStringLiteral("stopped at"))) << box.toStdString();
        // Each value held is the sound file's, or one the league
        // holds for a value left out: no result, no date (the day
        // of the import), no crowd, no minute. A goal left out moves
        // the goals after it up a place.
        const auto withoutPlace = [](QString goal) {
            return goal.replace(QRegularExpression(QStringLiteral(" goal \\d+ ")),
                                QStringLiteral(" goal "));
        };
        const auto withoutMinute = [&](const QString& goal) {
            return withoutPlace(goal).replace(QRegularExpression(QStringLiteral(" at \\d+\\+")),
                                              QStringLiteral(" at 0+"));
        };
        const auto asSound = [&](const QString& fact, const QString& sound) {
            const QStringList held = fact.split(u' '), of = sound.split(u' ');
            if (fact == sound ||
                (held.value(1) == QStringLiteral("crowd") && held.value(2) == QStringLiteral("0") &&
                 of.value(0) == held[0] && of.value(1) == held[1]))
                return true;
            if (fact.contains(QStringLiteral(" side ")))
                return withoutPlace(fact) == withoutPlace(sound) ||
                       (fact.contains(QStringLiteral(" at 0+")) &&
                        withoutMinute(fact) == withoutMinute(sound));
            // The game: its teams, date and result.
            return held.size() == 4 && of.size() == 4 && held[0] == of[0] && held[1] == of[1] &&
                   (held[2] == of[2] || held[2] == today) &&
                   (held[3] == of[3] || held[3] == QStringLiteral("-1:-1"));
        };
        const auto heldAsSound = [&](const QString& fact, const QStringList& sound) {
            return std::any_of(sound.begin(), sound.end(),
                               [&](const QString& of) { return asSound(fact, of); });
        };
        const QStringList heldGame =
            held.filter(QRegularExpression(u'^' + QRegularExpression::escape(prefix)));
        held.removeIf(ofGame);
        // A line doubled at the start of a record may as well be a
        // line too many at the end of the one before: another game
        // may lose a value there, named, but holds none it lacks.
        for (const QString& fact : held)
            if (!soundOthers.contains(fact)) {
                const QStringList place = fact.section(u' ', 0, 0).split(u'.');
                EXPECT_TRUE(heldAsSound(fact, soundOthers) &&
                            box.contains(QStringLiteral("\nMatchday %1, game %2 (")
                                             .arg(place.value(0), place.value(1))))
                    << fact.toStdString() << "\n"
                    << box.toStdString();
            }
        // And lacks none unless the box names its game.
        for (const QString& fact : soundOthers)
            if (!held.contains(fact)) {
                const QStringList place = fact.section(u' ', 0, 0).split(u'.');
                EXPECT_TRUE(box.contains(
                    QStringLiteral("\nMatchday %1, game %2 (").arg(place.value(0), place.value(1))))
                    << fact.toStdString() << "\n"
                    << box.toStdString();
            }
        for (const QString& fact : heldGame)
            EXPECT_TRUE(heldAsSound(fact, soundGame)) << fact.toStdString() << "\n"
                                                      << box.toStdString();
        if (heldGame != soundGame)
            EXPECT_NE(box, createdBox);
    }

    // Played records near one another, whose home sides scored an ordinary
    // goal, so that their first detail lines are a scorer and his minute:
    // two of one matchday, of neighbouring matchdays, the last of one
    // matchday and the first of the next, and one of every matchday.
    using Games = std::vector<std::pair<int, int>>;
    std::vector<std::pair<const char*, Games>> NearPlacements() const {
        const auto homeScored = [&](int day, int game) {
            const qsizetype record = RecordLine(lines_, day, game);
            return lines_.value(record) == "1\r" && lines_.value(record + 8).trimmed().toInt() > 0;
        };
        // The first such record of matchday `day` from game `from` on, and
        // the last.
        const auto firstScored = [&](int day, int from) {
            int game = from;
            while (game < 10 && !homeScored(day, game))
                ++game;
            return std::pair{day, game};
        };
        const auto lastScored = [&](int day) {
            int game = 10;
            while (game > 1 && !homeScored(day, game))
                --game;
            return std::pair{day, game};
        };
        // The first matchday from `from` on whose last record and the next
        // matchday's first both qualify.
        const auto lastAndFirst = [&](int from) {
            int day = from;
            while (day < 37 && !(homeScored(day, 10) && homeScored(day + 1, 1)))
                ++day;
            return Games{{day, 10}, {day + 1, 1}};
        };
        Games everyMatchday;
        for (int day = 1; day <= 38; ++day)
            everyMatchday.push_back(firstScored(day, 3));
        std::vector<std::pair<const char*, Games>> placements = {
            {"two records of one matchday", {firstScored(17, 1), lastScored(17)}},
            {"records of neighbouring matchdays", {firstScored(12, 3), firstScored(13, 3)}},
            {"the last record of a matchday and the first of the next", lastAndFirst(20)},
            {"a record of every matchday", everyMatchday},
        };
        for (const auto& [placement, games] : placements)
            for (const auto& [day, game] : games)
                EXPECT_TRUE(homeScored(day, game)) << placement << ": " << day << '.' << game;
        return placements;
    }

    // The season's file with the record of each game of `games` damaged by
    // `damage` (given the line of the record's first), imported: each of
    // them costs its crowd and scorers, named (their number unknown where
    // the readings of the record disagree on it), or, with `result`, its
    // result too, counted; every other value is the sound file's.
    void ExpectEachToCostItsCrowdAndScorers(
        const Games& games, const std::function<void(QList<QByteArray>&, qsizetype)>& damage,
        bool result = false) {
        QList<QByteArray> lines = lines_;
        QString named;
        QStringList facts = soundFacts_, events = soundEvents_;
        for (const auto& [day, game] : games) {
            named += CrowdAndScorersPattern(lines_, soundFacts_, soundEvents_, day, game);
            LeaveOutCrowdAndScorers(events, day, game);
            if (result)
                LeaveOutResult(facts, day, game);
        }
        // From the last, so that the lines of the others stay in place.
        for (auto game = games.rbegin(); game != games.rend(); ++game)
            damage(lines, RecordLine(lines_, game->first, game->second));
        const QString imported = Import(lines, QStringLiteral("damaged"));
        const QString box = answers_.log.value(answers_.log.size() - 1);
        if (result)
            EXPECT_EQ(box, CreatedWithSkipped(foreign_, 0, int(games.size())));
        else
            EXPECT_TRUE(QRegularExpression(
                            QRegularExpression::anchoredPattern(
                                QRegularExpression::escape(createdBox + valuesHeading) + named))
                            .match(box)
                            .hasMatch())
                << box.toStdString();
        EXPECT_EQ(HeldFacts(data(), imported), facts);
        EXPECT_EQ(EventFacts(data(), imported), events);
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }

    QList<QByteArray> lines_;
    QStringList soundFacts_;
    QStringList soundEvents_;
    QString foreign_;
};

TEST_F(DamagedRecord, OneDamagedLineCostsAtMostWhatItHeld) {
    const qsizetype record = RecordLine(lines_, 17, 1);
    ASSERT_EQ(lines_.value(record), "1\r");
    // The first count of a played record that is 0: of this game, and of
    // the last record of the file.
    const auto firstZeroCount = [this](qsizetype at) {
        qsizetype count = at + 8;
        while (count < at + 18 && lines_.value(count) != "0\r")
            ++count;
        return count;
    };
    const qsizetype zeroCount = firstZeroCount(record);
    ASSERT_LT(zeroCount, record + 18);
    const qsizetype last = RecordLine(lines_, 38, 10);
    ASSERT_EQ(lines_.value(last), "1\r");
    const qsizetype lastZeroCount = firstZeroCount(last);
    ASSERT_LT(lastZeroCount, last + 18);
    // The game's teams and a team of the league playing another game of
    // matchday 17.
    const QString home = soundFacts_.value(2 + lines_.value(record + 2).trimmed().toInt());
    const QString away = soundFacts_.value(2 + lines_.value(record + 3).trimmed().toInt());
    const QByteArray otherAway = lines_.value(RecordLine(lines_, 17, 2) + 3).trimmed();
    const QString otherAwayName = soundFacts_.value(2 + otherAway.toInt());
    // The box's lines naming the sides of game 17.1 taken by the league's
    // own rules: its teams as the readings without another game give them;
    // or, reading the season as each pair of teams meeting once at each
    // home, home and away as the other meeting gives them, or the team read
    // with two games, or against itself, replaced by the one without.
    enum Taken { byReadings, byMeeting, byTeamTwice, homeItself, awayItself };
    const auto taken = [&](Taken how) {
        const QString lead =
            (how == byReadings ? QStringLiteral("\nTaken as the league's own rule proves them:\n")
                               : readHeading + u'\n') +
            QStringLiteral("Matchday 17, game 1 of the file %1: ").arg(foreign_);
        const QString readings =
            QStringLiteral("its record is damaged; taken as %1 - %2, the only teams its "
                           "readings allow that have no other game on that matchday")
                .arg(home, away);
        if (how == byReadings)
            return lead + readings + u'.';
        if (how == byMeeting)
            return lead + readings +
                   QStringLiteral(", home and away the other way round from their other meeting "
                                  "in the file.");
        if (how == homeItself || how == awayItself)
            return lead +
                   QStringLiteral("it reads %1 against itself; taken as %2 - %3, %4 being the "
                                  "only team without a game, as only so no two teams meet twice "
                                  "at the same home in the season. Its result is left out, as the "
                                  "line read there may have held another value of its record.")
                       .arg(how == homeItself ? home : away, home, away,
                            how == homeItself ? away : home);
        return lead + QStringLiteral("%1 has two games on that matchday; taken in this one as "
                                     "%2, the only team without a game, as only so no two teams "
                                     "meet twice at the same home in the season. Its result is "
                                     "left out, as the line read there may have held another "
                                     "value of its record.")
                          .arg(otherAwayName, away);
    };
    struct Case {
        const char* name;
        std::function<void(QList<QByteArray>&)> damage;
        // What the box says after its first line, and the game whose result,
        // crowd and scorers are left out, if any.
        std::function<QString()> named;
        const char* resultLeftOut;
        // The game whose record the damage leaves without its crowd and
        // scorers, if any.
        std::pair<int, int> valuesLeftOut = {};
    };
    const Case cases[] = {
        {"a count 0 made 4",
         [&](QList<QByteArray>& lines) { lines[zeroCount] = "4\r"; },
         [] { return QString(); },
         nullptr,
         {17, 1}},
        {"a count 0 of the last record made 4",
         [&](QList<QByteArray>& lines) { lines[lastZeroCount] = "4\r"; },
         [] { return QString(); },
         nullptr,
         {38, 10}},
        // A line lost or a line too many: the records after it stand a line
        // off, and are read there.
        {"a blank line before the next record",
         [&](QList<QByteArray>& lines) { lines.insert(RecordLine(lines_, 17, 2), "\r"); },
         [] { return QString(); },
         nullptr,
         {17, 1}},
        // Inside the record, each line after it is read a line off by the
        // plain reading, the crowd as a count past what a count holds.
        {"a blank line before the home goals",
         [&](QList<QByteArray>& lines) { lines.insert(record + 4, "\r"); },
         [] { return QString(); },
         nullptr,
         {17, 1}},
        {"a blank line after the game's date",
         [&](QList<QByteArray>& lines) { lines.insert(record + 7, "\r"); },
         [] { return QString(); },
         nullptr,
         {17, 1}},
        {"the played flag 1 made 3",
         [&](QList<QByteArray>& lines) { lines[record] = "3\r"; },
         [] { return QString(); },
         nullptr,
         {17, 1}},
        // Two flag lines of a slot without game before a record, or before
        // the date line of its matchday: read past, nothing lost.
        {"two flag lines 0 before a record",
         [&](QList<QByteArray>& lines) { lines.insert(RecordLine(lines_, 17, 2), 2, "0\r"); },
         [] { return QString(); },
         nullptr,
         {17, 1}},
        {"two flag lines 0 before a matchday",
         [&](QList<QByteArray>& lines) { lines.insert(record - 1, 2, "0\r"); },
         [] { return QString(); },
         nullptr,
         {16, 10}},
        // The line end of the home goals joined the away goals to them: both
        // read on either side of it.
        {"the score's line end damaged",
         [&](QList<QByteArray>& lines) {
             lines[record + 4] += '\x0b' + lines[record + 5];
             lines.removeAt(record + 5);
         },
         [] { return QString(); },
         nullptr,
         {17, 1}},
        // The home goals made a letter: the result is left out and named.
        {"the home goals no number", [&](QList<QByteArray>& lines) { lines[record + 4] = "r\r"; },
         [this] { return CreatedWithSkipped(foreign_, 0, 1).mid(createdBox.size()); }, "17.1"},
        // The home goals lowered below the home goal its counts list: no
        // record a file writes, whatever record it stands in.
        {"the home goals 1 made 0",
         [&](QList<QByteArray>& lines) {
             ASSERT_EQ(lines[record + 4], "1\r");
             ASSERT_EQ(lines[record + 8], "1\r");
             lines[record + 4] = "0\r";
         },
         [this] { return CreatedWithSkipped(foreign_, 0, 1).mid(createdBox.size()); }, "17.1"},
        // A score line lost or doubled: the readings that take another
        // line as lost or too many place the teams elsewhere, but those
        // that give teams without another game on the matchday give this
        // game's, both ways round where a line is lost: the season's other
        // meeting of the two tells which is home. The game keeps its teams,
        // and its result where every reading gives it alike.
        {"the home goals lost", [&](QList<QByteArray>& lines) { lines.removeAt(record + 4); },
         [&] {
             return CreatedWithSkipped(foreign_, 0, 1).mid(createdBox.size()) + taken(byMeeting);
         },
         "17.1"},
        {"the away goals lost", [&](QList<QByteArray>& lines) { lines.removeAt(record + 5); },
         [&] {
             return CreatedWithSkipped(foreign_, 0, 1).mid(createdBox.size()) + taken(byMeeting);
         },
         "17.1"},
        {"the home goals doubled",
         [&](QList<QByteArray>& lines) { lines.insert(record + 4, lines[record + 4]); },
         [&] { return taken(byReadings); },
         nullptr,
         {17, 1}},
        // A team line lost: the only team without a game takes its place,
        // home or away as the season's other meeting of the two proves.
        {"the home team lost", [&](QList<QByteArray>& lines) { lines.removeAt(record + 2); },
         [&] {
             return CreatedWithSkipped(foreign_, 0, 1).mid(createdBox.size()) + taken(byMeeting);
         },
         "17.1"},
        // A team line made another team of the league, which then has two
        // games on the matchday: the season's other meetings tell which
        // side stands for the team without a game.
        {"the away team made another team",
         [&](QList<QByteArray>& lines) { lines[record + 3] = otherAway + '\r'; },
         [&] {
             return CreatedWithSkipped(foreign_, 0, 1).mid(createdBox.size()) + taken(byTeamTwice);
         },
         "17.1"},
        // A team line made the game's other team: the team without a game
        // takes the side the season's other meetings leave it.
        {"the away team made the home team",
         [&](QList<QByteArray>& lines) { lines[record + 3] = lines[record + 2]; },
         [&] {
             return CreatedWithSkipped(foreign_, 0, 1).mid(createdBox.size()) + taken(homeItself);
         },
         "17.1"},
        {"the home team made the away team",
         [&](QList<QByteArray>& lines) { lines[record + 2] = lines[record + 3]; },
         [&] {
             return CreatedWithSkipped(foreign_, 0, 1).mid(createdBox.size()) + taken(awayItself);
         },
         "17.1"},
        // The file ends inside its last record, before the game's date line:
        // that game's result and date are left out, the teams its whole lines
        // give kept.
        {"the file cut inside its last record",
         [&](QList<QByteArray>& lines) { lines.resize(last + 6); },
         [&] {
             return CreatedWithSkipped(foreign_, 0, 1).mid(createdBox.size()) + valuesHeading +
                    ValuesLine(38, 10, soundFacts_.value(2 + lines_.value(last + 2).toInt()),
                               soundFacts_.value(2 + lines_.value(last + 3).toInt()),
                               QStringLiteral("the date"));
         },
         "38.10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = lines_;
        c.damage(lines);
        const QString imported = Import(lines, QStringLiteral("damaged"));
        const auto [day, game] = c.valuesLeftOut;
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
                  createdBox + c.named() +
                      (day > 0 ? valuesHeading + CrowdAndScorersLine(lines_, soundFacts_,
                                                                     soundEvents_, day, game)
                               : QString()));
        QStringList facts = soundFacts_, events = soundEvents_;
        if (day > 0)
            LeaveOutCrowdAndScorers(events, day, game);
        if (c.resultLeftOut) {
            const QString game = QString::fromLatin1(c.resultLeftOut) + u' ';
            // The league reads a game without a date as of today.
            for (QString& fact : facts)
                if (fact.startsWith(game))
                    fact = fact.section(u' ', 0, 1) + u' ' +
                           (c.named().contains(QStringLiteral(": the date"))
                                ? QDate::currentDate().toString(QStringLiteral("d.M.yyyy"))
                                : fact.section(u' ', 2, 2)) +
                           QStringLiteral(" -1:-1");
            events.removeIf([&](const QString& event) {
                return event.startsWith(game + QStringLiteral("side "));
            });
            events.replaceInStrings(QRegularExpression(u'^' + QRegularExpression::escape(game) +
                                                       QStringLiteral("crowd .*")),
                                    game + QStringLiteral("crowd 0"));
        }
        EXPECT_EQ(HeldFacts(data(), imported), facts);
        EXPECT_EQ(EventFacts(data(), imported), events);
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }
}

// Each edit a text editor or a transfer makes to one line of a played record
// (the line deleted, doubled, blanked, made a letter, made another number,
// swapped with the next, joined to the next), at the first, a middle and the
// last record of the season: the reading goes on past it, every other game
// is held as the sound file holds it, and of the edited game the league
// holds no value the sound file lacks; what it lacks is named.
TEST_F(DamagedRecord, OneEditedLineHoldsNothingUnsaidAndCostsAtMostItsGame) {
    using Edit = std::function<void(QList<QByteArray>&, qsizetype)>;
    const std::pair<QString, Edit> edits[] = {
        {QStringLiteral("deleted"), [](auto& lines, qsizetype at) { lines.removeAt(at); }},
        {QStringLiteral("doubled"), [](auto& lines, qsizetype at) { lines.insert(at, lines[at]); }},
        {QStringLiteral("blanked"), [](auto& lines, qsizetype at) { lines[at] = "\r"; }},
        {QStringLiteral("made a letter"), [](auto& lines, qsizetype at) { lines[at] = "x\r"; }},
        {QStringLiteral("made another number"),
         [](auto& lines, qsizetype at) {
             lines[at] = QByteArray::number(lines[at].trimmed().toInt() + 1) + '\r';
         }},
        {QStringLiteral("swapped with the next"),
         [](auto& lines, qsizetype at) { lines.swapItemsAt(at, at + 1); }},
        {QStringLiteral("joined to the next"),
         [](auto& lines, qsizetype at) {
             lines[at] = lines[at].chopped(1) + lines[at + 1];
             lines.removeAt(at + 1);
         }},
    };
    // The flags, teams, score, date, crowd, first and last count and first
    // detail line of a played record.
    const int recordLines[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18};
    for (const auto& [day, game] : {std::pair{1, 1}, std::pair{17, 1}, std::pair{38, 10}}) {
        const qsizetype record = RecordLine(lines_, day, game);
        ASSERT_EQ(lines_.value(record), "1\r");
        const QString prefix = QStringLiteral("%1.%2 ").arg(day).arg(game);
        for (const int line : recordLines)
            for (const auto& [name, edit] : edits) {
                const qsizetype at = record + line;
                SCOPED_TRACE(
                    QStringLiteral("%1line %2 %3").arg(prefix).arg(line).arg(name).toStdString());
                QList<QByteArray> lines = lines_;
                edit(lines, at);
                // A file sound by the record grammar cannot be told from
                // the original: it holds what it holds. The grammar is read
                // apart from the reader's own, so that the reader does not
                // choose the files it is held to.
                if (SoundLeagueManagerFiles(
                        folder_.write(QStringLiteral("out/damaged.lge"), lines.join('\n'))))
                    continue;
                const QString imported = Import(lines, QStringLiteral("damaged"));
                const QString box = answers_.log.value(answers_.log.size() - 1);
                QStringList held = HeldFacts(data(), imported) + EventFacts(data(), imported);
                QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
                ExpectSoundOrNamed(box, held, day, game);
            }
    }
}

// Two lines of one record damaged as bits flipped damage them, which a single
// damaged line may read as by chance: the league holds no value the sound
// file lacks, and the box names what it lacks.
TEST_F(DamagedRecord, TwoDamagedLinesOfARecordHoldNothingUnsaid) {
    const qsizetype record = RecordLine(lines_, 17, 1);
    ASSERT_EQ(lines_.value(record), "1\r");
    const std::pair<const char*, std::function<void(QList<QByteArray>&)>> cases[] = {
        {"the crowd made another number, a minute's line lost",
         [&](QList<QByteArray>& lines) {
             lines[record + 7] = QByteArray::number(lines[record + 7].trimmed().toInt() + 1) + '\r';
             lines.removeAt(record + 19);
         }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        QList<QByteArray> lines = lines_;
        damage(lines);
        const QString imported = Import(lines, QStringLiteral("damaged"));
        const QString box = answers_.log.value(answers_.log.size() - 1);
        ExpectSoundOrNamed(box, HeldFacts(data(), imported) + EventFacts(data(), imported), 17, 1);
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }
}

// The team lines of a damaged record swapped: in a double round, read as
// each pair of teams meeting once at each home, the game whose teams meet
// the way it reads them in another record read soundly is turned round,
// named with both readings, so that the user can turn it back where a home
// game was moved.
TEST_F(DamagedRecord, TeamLinesSwappedInADamagedRecordAreTurnedAsTheRoundsProve) {
    const qsizetype record = RecordLine(lines_, 17, 1);
    ASSERT_EQ(lines_.value(record), "1\r");
    const QByteArray home = lines_.value(record + 2), away = lines_.value(record + 3);
    // Where the two teams meet the other way round.
    int otherDay = 0, otherGame = 0;
    for (int day = 1; day <= 38 && otherDay == 0; ++day)
        for (int game = 1; game <= 10 && otherDay == 0; ++game) {
            const qsizetype at = RecordLine(lines_, day, game);
            if (lines_.value(at + 2) == away && lines_.value(at + 3) == home)
                std::tie(otherDay, otherGame) = std::pair{day, game};
        }
    ASSERT_GT(otherDay, 0);
    QList<QByteArray> lines = lines_;
    lines.swapItemsAt(record + 2, record + 3);
    lines[record + 7] = "\r";
    const QString imported = Import(lines, QStringLiteral("damaged"));
    const auto team = [&](const QByteArray& line) {
        return soundFacts_.value(2 + line.trimmed().toInt());
    };
    // Both readings with the score as read, where the file holds it, why
    // this one, and how to turn it back: a home game may have been moved.
    const QString score =
        QStringLiteral(" %1:%2").arg(QString::fromLatin1(lines_.value(record + 4).trimmed()),
                                     QString::fromLatin1(lines_.value(record + 5).trimmed()));
    ExpectCrowdAndScorersOf17_1LeftOut(
        imported,
        createdBox +
            QStringLiteral(
                "\nTaken as a reading of the season gives them, which the file does not "
                "prove:\nMatchday 17, game 1 of the file "
                "%1: its record is damaged and reads %2 - %3%4, the way the two teams meet at "
                "matchday %5, game %6, while no game of the file holds %3 - %2. Reading the "
                "season as each pair of teams meeting once at each home, it was taken as %3 - "
                "%2%4; should %2 really have played %3 at home twice, a home game moved, turn it "
                "back to %2 - %3%4.")
                .arg(foreign_, team(away), team(home), score)
                .arg(otherDay)
                .arg(otherGame));
}

// Where no other meeting of its two teams proves which side of a damaged
// record was at home (a single round, or a season whose second half is
// still to come), the record is read as a record but for one damaged line:
// where every reading gives its team lines alike, its sides are as proven
// as its score and it keeps its result (its team lines swapped beside a
// crowd blanked read as the crowd alone); where its readings give its two
// teams both ways round, as a team line lost does, the game keeps its two
// teams without its result, named with the result read.
TEST_F(DamagedRecord, ARecordWhoseReadingsGiveItsTeamLinesAlikeKeepsItsResult) {
    // The season's first half as a league of its own: 19 matchdays, all played.
    const QList<QByteArray> singleRound = SingleRound(lines_);
    // Its first half played, the rest not planned: each matchday after it
    // without date or game.
    QList<QByteArray> inProgress = singleRound.mid(0, singleRound.size() - 1);
    inProgress[matchdaysLine] = "38\r";
    for (int day = 20; day <= 38; ++day) {
        inProgress << "\"\"\r";
        for (int game = 1; game <= 10; ++game)
            inProgress << "0\r"
                       << "0\r";
    }
    inProgress << QByteArray();
    struct Shape {
        const char* name;
        QList<QByteArray> lines;
    };
    // The edits of game 5.`game`'s record from its first line `record`.
    struct Case {
        const char* damage;
        std::function<void(QList<QByteArray>&, qsizetype record)> edit;
        // The result kept, the team lines as the file holds them, or the
        // game kept both ways round without it.
        bool bothWays;
    };
    const Case cases[] = {
        {"its crowd blanked",
         [](QList<QByteArray>& lines, qsizetype record) { lines[record + 7] = "\r"; }, false},
        {"its team lines swapped and its crowd blanked",
         [](QList<QByteArray>& lines, qsizetype record) {
             lines.swapItemsAt(record + 2, record + 3);
             lines[record + 7] = "\r";
         },
         false},
        {"its home team line lost",
         [](QList<QByteArray>& lines, qsizetype record) { lines.removeAt(record + 2); }, true},
        {"its away team line lost",
         [](QList<QByteArray>& lines, qsizetype record) { lines.removeAt(record + 3); }, true},
    };
    for (const Shape& shape :
         {Shape{"a single round", singleRound}, Shape{"a season in progress", inProgress}}) {
        SCOPED_TRACE(shape.name);
        const QString sound = Import(shape.lines, QStringLiteral("shape"));
        ASSERT_EQ(answers_.log.value(answers_.log.size() - 1), createdBox);
        const QStringList facts = HeldFacts(data(), sound);
        const QStringList events = EventFacts(data(), sound);
        // A played game of matchday 5 whose home side scored none: the
        // readings that take a team line as lost agree on its score.
        int game = 1;
        while (game < 10 && (shape.lines.value(RecordLine(shape.lines, 5, game)) != "1\r" ||
                             shape.lines.value(RecordLine(shape.lines, 5, game) + 4) != "0\r"))
            ++game;
        const qsizetype record = RecordLine(shape.lines, 5, game);
        ASSERT_EQ(shape.lines.value(record + 4), "0\r");
        const QString prefix = QStringLiteral("5.%1 ").arg(game);
        const QString soundGame =
            facts.filter(QRegularExpression(u'^' + QRegularExpression::escape(prefix))).value(0);
        const QStringList parts = soundGame.split(u' ');
        const QStringList teams = parts.value(1).split(u'-');
        const auto name = [&](const QString& team) { return facts.value(2 + team.toInt()); };
        const QString score = QStringLiteral(" 0:%1").arg(
            QString::fromLatin1(shape.lines.value(record + 5).trimmed()));
        for (const Case& test : cases) {
            SCOPED_TRACE(test.damage);
            QList<QByteArray> lines = shape.lines;
            test.edit(lines, record);
            const QString imported = Import(lines, QStringLiteral("damaged"));
            const QString box = answers_.log.value(answers_.log.size() - 1);
            QStringList expected = facts;
            QStringList expectedEvents = events;
            LeaveOutCrowdAndScorers(expectedEvents, 5, game);
            // The game as it reads: its teams from its team lines, or as
            // the box names them, either way round.
            QString home = teams.value(0), away = teams.value(1);
            if (test.bothWays) {
                const auto named = [&](const QString& one, const QString& other) {
                    return CreatedWithSkipped(foreign_, 0, 1) +
                           QStringLiteral(
                               "\nGames kept without their results, as their file tells them "
                               "two ways or not at all:\nMatchday 5, game %1 of the file %2: "
                               "its record is damaged and reads %3 - %4%5, or the other way "
                               "round, as the damage may have moved its team lines, and nothing "
                               "in the file proves which team was at home: the game is kept "
                               "that way, without a result.")
                               .arg(game)
                               .arg(foreign_, name(one), name(other), score);
                };
                if (box == named(away, home))
                    std::swap(home, away);
                EXPECT_EQ(box, named(home, away));
            } else {
                if (lines.value(record + 2) != shape.lines.value(record + 2))
                    std::swap(home, away);
                EXPECT_EQ(box, createdBox + valuesHeading +
                                   CrowdAndScorersLine(lines, facts, events, 5, game));
            }
            for (QString& fact : expected)
                if (fact == soundGame)
                    fact = prefix + home + u'-' + away + u' ' + parts.value(2) + u' ' +
                           (test.bothWays ? QStringLiteral("-1:-1") : parts.value(3));
            EXPECT_EQ(HeldFacts(data(), imported), expected);
            EXPECT_EQ(EventFacts(data(), imported), expectedEvents);
            QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
        }
        QDir(folder_.filePath(QStringLiteral("shape"))).removeRecursively();
    }
}

// A team line of a played record made the game's other team, which then
// plays against itself, or a third team, which then has two games on the
// matchday, one team having none: no other meeting proves which of the two
// sides read as that team stood for the team without a game in the real
// season's first half, as a single round or as a season in progress (the
// second half not planned). At the first, a middle and the last played
// matchday, the games holding those sides keep their teams, the team read
// at the first side, the team without a game at the other, each without its
// result, named with its teams and score as read; the file sound by the
// record grammar, nothing is hidden and every other value is the sound
// file's.
TEST_F(DamagedRecord, ATeamReadTwiceOnAMatchdayThatNoRulePlacesCostsItsGamesResults) {
    const QString out = folder_.filePath(QStringLiteral("out"));
    convert_->ExportFile(out.toStdString(), DataFolderText(),
                         WriteShapedSeason(seasonShapes[1]).toStdString());
    const QList<QByteArray> inProgress =
        testsupport::readFile(out + QStringLiteral("/half.lge")).split('\n');
    struct Shape {
        const char* name;
        QList<QByteArray> lines;
    };
    const Shape shapes[] = {{"a single round", SingleRound(inProgress)},
                            {"a season in progress", inProgress}};
    // The damaged game of the first, a middle and the last played matchday.
    const std::pair<int, int> places[] = {{1, 1}, {10, 5}, {19, 10}};
    // The team line changed (2 home, 3 away), and the team it is made: the
    // game's other team or one of another game.
    struct Case {
        const char* damage;
        qsizetype line;
        bool third;
    };
    const Case cases[] = {{"the home team made the away team", 2, false},
                          {"the away team made the home team", 3, false},
                          {"the home team made a third team", 2, true},
                          {"the away team made a third team", 3, true}};
    const QString heading = QStringLiteral(
        "\nGames kept without their results, as their file tells them two ways or not at all:");
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const QString sound = Import(shape.lines, QStringLiteral("shape"));
        ASSERT_EQ(answers_.log.value(answers_.log.size() - 1), createdBox);
        const QStringList facts = HeldFacts(data(), sound);
        const QStringList events = EventFacts(data(), sound);
        const auto name = [&](int team) { return facts.value(2 + team); };
        for (const auto& [day, game] : places)
            for (const Case& c : cases) {
                SCOPED_TRACE(QStringLiteral("%1 of game %2.%3")
                                 .arg(QString::fromLatin1(c.damage))
                                 .arg(day)
                                 .arg(game)
                                 .toStdString());
                QList<QByteArray> lines = shape.lines;
                const qsizetype record = RecordLine(lines, day, game);
                ASSERT_EQ(lines.value(record), "1\r");
                // A third team that no other meeting places.
                const std::optional<LeagueManagerSide> made =
                    c.third ? TeamTwiceUnplaced(inProgress.join('\n'), day, game, c.line)
                            : LeagueManagerSide{game, 5 - c.line};
                ASSERT_TRUE(made);
                const int other = made->game;
                const qsizetype madeOf = RecordLine(lines, day, other) + made->line;
                const int without = lines.value(record + c.line).trimmed().toInt();
                const int twice = lines.value(madeOf).trimmed().toInt();
                lines[record + c.line] = lines.value(madeOf);
                ASSERT_TRUE(SoundLeagueManagerFiles(
                    folder_.write(QStringLiteral("out/damaged.lge"), lines.join('\n'))));
                const QString imported = Import(lines, QStringLiteral("damaged"));
                // The games holding the team read twice, in the file's order.
                std::vector<int> games = {game};
                if (c.third)
                    games.insert(other < game ? games.begin() : games.end(), other);
                QString box = CreatedWithSkipped(foreign_, 0, int(games.size())) + heading;
                QStringList expected = facts, expectedEvents = events;
                for (const int kept : games) {
                    const qsizetype at = RecordLine(lines, day, kept);
                    const int home = lines.value(at + 2).trimmed().toInt();
                    const int away = lines.value(at + 3).trimmed().toInt();
                    const QString score = QStringLiteral(" %1:%2").arg(
                        QString::fromLatin1(lines.value(at + 4).trimmed()),
                        QString::fromLatin1(lines.value(at + 5).trimmed()));
                    // The team without a game at the later of the two sides.
                    int keptHome = home, keptAway = away;
                    if (kept == games.back())
                        (c.third && home == twice ? keptHome : keptAway) = without;
                    box += c.third
                               ? QStringLiteral(
                                     "\nMatchday %1, game %2 of the file %3: it reads %4 - "
                                     "%5%6, while %7 plays game %8 of that matchday too and %9 "
                                     "has no game; one of those two games held %9 in place of "
                                     "%7, and nothing in the file proves which: this one is "
                                     "kept as %10 - %11, without a result.")
                                     .arg(day)
                                     .arg(kept)
                                     .arg(foreign_, name(home), name(away), score, name(twice))
                                     .arg(kept == game ? other : game)
                                     .arg(name(without), name(keptHome), name(keptAway))
                               : QStringLiteral(
                                     "\nMatchday %1, game %2 of the file %3: it reads %4 - %4%5, "
                                     "a team against itself; one of its team lines stood for "
                                     "%6, the only team without a game on that matchday, and "
                                     "nothing in the file proves which: the game is kept as %7 - "
                                     "%8, without a result.")
                                     .arg(day)
                                     .arg(kept)
                                     .arg(foreign_, name(twice), score, name(without),
                                          name(keptHome), name(keptAway));
                    const QString prefix = QStringLiteral("%1.%2 ").arg(day).arg(kept);
                    for (QString& fact : expected)
                        if (fact.startsWith(prefix))
                            fact = prefix + QStringLiteral("%1-%2 ").arg(keptHome).arg(keptAway) +
                                   fact.section(u' ', 2, 2) + QStringLiteral(" -1:-1");
                    LeaveOutCrowdAndScorers(expectedEvents, day, kept);
                }
                // Only the league-name dialog and the box: nothing asked.
                EXPECT_EQ(answers_.log.filter(QStringLiteral("dialog ")).size() + 1,
                          answers_.log.size());
                EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), box);
                EXPECT_EQ(HeldFacts(data(), imported), expected);
                EXPECT_EQ(EventFacts(data(), imported), expectedEvents);
                QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
            }
        QDir(folder_.filePath(QStringLiteral("shape"))).removeRecursively();
    }
}

// A side the damage left unread and the league's own rule proves keeps the
// game's result; its crowd and scorers, which its damaged record does not
// prove, are named.
TEST_F(DamagedRecord, AProvenSideKeepsItsGamesResult) {
    const qsizetype record = RecordLine(lines_, 17, 1);
    ASSERT_EQ(lines_.value(record), "1\r");
    const QByteArray homeLine = lines_.value(record + 2);
    ASSERT_FALSE(soundEvents_.filter(QRegularExpression(QStringLiteral("^17\\.1 "))).isEmpty());
    QList<QByteArray> lines = lines_;
    lines[record + 2] = "w\r";
    const QString imported = Import(lines, QStringLiteral("damaged"));
    const int homeTeam = homeLine.trimmed().toInt();
    const QString teamName = soundFacts_.value(2 + homeTeam);
    ExpectCrowdAndScorersOf17_1LeftOut(
        imported, createdBox + TakenSide(foreign_, 17, 1, QStringLiteral("w"), teamName));
}

// A line a damaged record holds that does not read, or a date line that
// reads as no date, is no value: what it held is left out and named, never
// taken as 0 or as the format's date of none.
TEST_F(DamagedRecord, AValueALineDoesNotProveIsLeftOutAndNamed) {
    const qsizetype record = RecordLine(lines_, 17, 1);
    ASSERT_EQ(lines_.value(record), "1\r");
    // Valencia CF - RCD Mallorca 1:1, one ordinary goal a side: the result
    // is kept, as the goals its counts list make it up.
    ASSERT_EQ(lines_.value(record + 8), "1\r");
    const std::pair<const char*, qsizetype> cases[] = {
        {"the crowd", record + 7},
        {"the home scorer", record + 18},
        {"the home scorer's minute", record + 19},
    };
    for (const auto& [name, line] : cases) {
        SCOPED_TRACE(name);
        QList<QByteArray> lines = lines_;
        lines[line] = "r\r";
        const QString imported = Import(lines, QStringLiteral("damaged"));
        ExpectCrowdAndScorersOf17_1LeftOut(imported, createdBox);
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }
}

// A matchday date line that reads as no date dates none of the games it
// dates, each named; a game with a date line of its own keeps it. A game's
// own date line lost leaves that game alone without a date.
TEST_F(DamagedRecord, ADateLineThatReadsAsNoDateIsNamedWithTheGamesItDates) {
    const qsizetype first = RecordLine(lines_, 17, 1);
    ASSERT_TRUE(lines_.value(first - 1).startsWith('"'));
    // The games of matchday 17 whose own date line is empty, as it is the
    // matchday's.
    QList<int> onMatchdayDate;
    for (int game = 1; game <= 10; ++game)
        if (lines_.value(RecordLine(lines_, 17, game) + 6) == "\"\"\r")
            onMatchdayDate << game;
    ASSERT_TRUE(onMatchdayDate.contains(1));
    struct Case {
        const char* name;
        std::function<void(QList<QByteArray>&)> damage;
        QList<int> undated;
        // Whether the record of the first game holds the damaged line, and
        // so keeps no crowd or scorer.
        bool firstDamaged = false;
    };
    // The matchday's date line, "dd Mon yy" between quotation marks, with
    // its character `at` (the first of the day at 1) made a blank: a form
    // the export never writes, as one bit makes of a "0".
    const QByteArray dayDate = lines_.value(first - 1);
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\"\\d\\d [A-Z][a-z][a-z] \\d\\d\"\r$"))
                    .match(QString::fromLatin1(dayDate))
                    .hasMatch())
        << dayDate.toStdString();
    const auto blank = [&dayDate](qsizetype at) {
        QByteArray line = dayDate;
        line[at] = ' ';
        return line;
    };
    const Case cases[] = {
        {"the matchday's date made no date",
         [&](QList<QByteArray>& lines) { lines[first - 1] = "\"1p Dec 25\"\r"; }, onMatchdayDate},
        {"the matchday's day with its first digit a blank",
         [&](QList<QByteArray>& lines) { lines[first - 1] = blank(1); }, onMatchdayDate},
        {"the matchday's day with its second digit a blank",
         [&](QList<QByteArray>& lines) { lines[first - 1] = blank(2); }, onMatchdayDate},
        {"the matchday's year with its first digit a blank",
         [&](QList<QByteArray>& lines) { lines[first - 1] = blank(8); }, onMatchdayDate},
        {"the first game's own date line with a digit a blank",
         [&](QList<QByteArray>& lines) { lines[first + 6] = blank(2); },
         {1}},
        {"the first game's date line lost",
         [&](QList<QByteArray>& lines) { lines.removeAt(first + 6); },
         {1},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = lines_;
        c.damage(lines);
        const QString imported = Import(lines, QStringLiteral("damaged"));
        QString named;
        QStringList facts = soundFacts_;
        for (const int game : c.undated) {
            const qsizetype record = RecordLine(lines_, 17, game);
            const QString home = soundFacts_.value(2 + lines_.value(record + 2).trimmed().toInt());
            const QString away = soundFacts_.value(2 + lines_.value(record + 3).trimmed().toInt());
            named += game == 1 && c.firstDamaged
                         ? CrowdAndScorersLine(lines_, soundFacts_, soundEvents_, 17, 1,
                                               QStringLiteral("the date"))
                         : ValuesLine(17, game, home, away, QStringLiteral("the date"));
            // The league reads a game without a date as of today.
            for (QString& fact : facts)
                if (fact.startsWith(QStringLiteral("17.%1 ").arg(game)))
                    fact.replace(QRegularExpression(QStringLiteral(" \\d+\\.\\d+\\.\\d+ ")),
                                 QDate::currentDate().toString(QStringLiteral(" d.M.yyyy ")));
        }
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), createdBox + valuesHeading + named);
        EXPECT_EQ(HeldFacts(data(), imported), facts);
        QStringList events = soundEvents_;
        if (c.firstDamaged)
            LeaveOutCrowdAndScorers(events, 17, 1);
        EXPECT_EQ(EventFacts(data(), imported), events);
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }
}

// A scorer's line lost or one line too many among a record's details reads
// several ways, each sliding the lines after it: of the game, only what every
// way gives is held, nothing the sound file does not give, and what is left
// out is named.
TEST_F(DamagedRecord, DetailsReadingSeveralWaysHoldOnlyWhatAllGive) {
    // The first game whose home side scored three ordinary goals or more.
    int day = 1, game = 1;
    qsizetype record = -1;
    for (; day <= 38 && record < 0; ++day)
        for (game = 1; game <= 10 && record < 0; ++game) {
            const qsizetype at = RecordLine(lines_, day, game);
            if (lines_.value(at) == "1\r" && lines_.value(at + 8).trimmed().toInt() >= 3)
                record = at;
        }
    ASSERT_GE(record, 0);
    --day;
    --game;
    const QString prefix = QStringLiteral("%1.%2 ").arg(day).arg(game);
    const QString home = soundFacts_.value(2 + lines_.value(record + 2).trimmed().toInt());
    const QString away = soundFacts_.value(2 + lines_.value(record + 3).trimmed().toInt());
    const QString namedLine =
        QStringLiteral("\nMatchday %1, game %2 (%3 - %4): ").arg(day).arg(game).arg(home, away);
    // A game's goals as "side, player, minute, kind", without their order.
    const auto goalsOf = [&](const QStringList& events) {
        QStringList goals;
        for (const QString& event : events.filter(QRegularExpression(
                 QStringLiteral("^%1side ").arg(QRegularExpression::escape(prefix)))))
            goals << event.section(u' ', 2, 2) + event.section(u' ', 5);
        goals.sort();
        return goals;
    };
    const QStringList soundGoals = goalsOf(soundEvents_);
    struct Case {
        const char* name;
        std::function<void(QList<QByteArray>&)> damage;
    };
    const Case cases[] = {
        {"the first scorer's line lost", [&](auto& lines) { lines.removeAt(record + 18); }},
        {"the second scorer's line lost", [&](auto& lines) { lines.removeAt(record + 20); }},
        {"the second minute's line lost", [&](auto& lines) { lines.removeAt(record + 21); }},
        {"a blank line after the first goal",
         [&](auto& lines) { lines.insert(record + 20, "\r"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = lines_;
        c.damage(lines);
        const QString imported = Import(lines, QStringLiteral("damaged"));
        const QString box = answers_.log.value(answers_.log.size() - 1);
        // Every other game as the sound file gives it, this one's result too.
        EXPECT_EQ(HeldFacts(data(), imported), soundFacts_);
        const QStringList events = EventFacts(data(), imported);
        const QStringList goals = goalsOf(events);
        QStringList others = events, soundOthers = soundEvents_;
        const auto ofGame = [&](const QString& event) { return event.startsWith(prefix); };
        others.removeIf(ofGame);
        soundOthers.removeIf(ofGame);
        EXPECT_EQ(others, soundOthers);
        // No goal the sound file lacks (one held without its minute, minute
        // 0, by a scorer of the sound file's); one it gives left out is named.
        const auto withoutMinute = [](QString goal) {
            return goal.replace(QRegularExpression(QStringLiteral(" at \\d+\\+")),
                                QStringLiteral(" at ?+"));
        };
        QStringList soundScorers;
        for (const QString& goal : soundGoals)
            soundScorers << withoutMinute(goal);
        for (const QString& goal : goals)
            EXPECT_TRUE(soundGoals.contains(goal) || (goal.contains(QStringLiteral(" at 0+")) &&
                                                      soundScorers.contains(withoutMinute(goal))))
                << goal.toStdString();
        EXPECT_EQ(box.startsWith(createdBox + valuesHeading + namedLine), goals != soundGoals)
            << box.toStdString();
        // The crowd line may have been two lines joined: where the readings
        // differ on it, it is left out and named.
        const QStringList crowd =
            events.filter(QRegularExpression(QStringLiteral("^%1crowd ").arg(prefix)));
        if (crowd != QStringList{prefix + QStringLiteral("crowd 0")} ||
            !box.contains(QStringLiteral("the crowd")))
            EXPECT_EQ(crowd, soundEvents_.filter(
                                 QRegularExpression(QStringLiteral("^%1crowd ").arg(prefix))));
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }
}

// A game's record written twice reads alike whichever copy is taken: the
// league holds the game once and loses nothing, wherever the record stands
// in its matchday or in the file, also with three records so written.
TEST_F(DamagedRecord, ARecordWrittenTwiceIsReadOnce) {
    using Games = std::vector<std::pair<int, int>>;
    const Games cases[] = {
        {{1, 1}}, {{17, 3}}, {{17, 10}}, {{38, 10}}, {{1, 1}, {17, 1}, {38, 10}}};
    ASSERT_TRUE(lines_.last().isEmpty());
    for (const Games& games : cases) {
        QList<QByteArray> lines = lines_;
        QString name;
        // From the last, so that the lines of the others stay in place.
        for (auto game = games.rbegin(); game != games.rend(); ++game) {
            const auto [day, slot] = *game;
            name += QStringLiteral(" %1.%2").arg(day).arg(slot);
            const qsizetype record = RecordLine(lines_, day, slot);
            ASSERT_EQ(lines_.value(record), "1\r");
            // The record ends where the next one starts, or the next
            // matchday's date line, or the file's last line end.
            const qsizetype next = slot < 10  ? RecordLine(lines_, day, slot + 1)
                                   : day < 38 ? RecordLine(lines_, day + 1, 1) - 1
                                              : lines_.size() - 1;
            for (qsizetype at = next - 1; at >= record; --at)
                lines.insert(next, lines_[at]);
        }
        SCOPED_TRACE(name.toStdString());
        const QString imported = Import(lines, QStringLiteral("damaged"));
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), createdBox);
        EXPECT_EQ(HeldFacts(data(), imported), soundFacts_);
        EXPECT_EQ(EventFacts(data(), imported), soundEvents_);
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }
}

// Damaged records a whole matchday apart or more, however many of them:
// each costs what its damaged line leaves unproven of its game (its crowd and
// scorers, named: their number, or that it is unknown where the readings of
// the record disagree on it), and every other value is the sound file's. The
// same damage in each record, in records four matchdays apart.
TEST_F(DamagedRecord, EachOfManyDamagedRecordsCostsAtMostItsGame) {
    using Damage = std::function<void(QList<QByteArray>&, qsizetype)>;
    // Each a line of a played record: its flags, teams, score, date, then
    // its crowd.
    const std::pair<const char*, Damage> kinds[] = {
        {"the crowd joined to the next line",
         [](QList<QByteArray>& lines, qsizetype at) {
             lines[at + 7] = lines[at + 7].chopped(1) + lines[at + 8];
             lines.removeAt(at + 8);
         }},
        {"the played flag made 2",
         [](QList<QByteArray>& lines, qsizetype at) { lines[at] = "2\r"; }},
        {"the crowd lost", [](QList<QByteArray>& lines, qsizetype at) { lines.removeAt(at + 7); }},
    };
    for (const auto& [name, damage] : kinds)
        for (const int count : {3, 4, 6, 10}) {
            SCOPED_TRACE(QStringLiteral("%1 in %2 records").arg(name).arg(count).toStdString());
            Games games;
            for (int i = 0; i < count; ++i)
                games.push_back({1 + 4 * i, 1 + 3 * i % 10});
            for (const auto& [day, game] : games)
                ASSERT_EQ(lines_.value(RecordLine(lines_, day, game)), "1\r");
            ExpectEachToCostItsCrowdAndScorers(games, damage);
        }
}

// A value line made unreadable leaves every line where the file holds it:
// a crowd typed with a thousands separator, or one bit of the others
// flipped (a digit made a letter, a date line's quotation mark another
// character). Each record so damaged costs what its line held, named (a
// crowd, scorer, minute or count also the crowd and scorers of its game,
// which no other line checks; a score its result), however near the next
// damaged record: two of one matchday, of neighbouring matchdays, the last
// of one matchday and the first of the next, and one of every matchday.
// Every other value is the sound file's.
TEST_F(DamagedRecord, EachValueLineMadeUnreadableCostsWhatItHeldHoweverNearTheNext) {
    // One bit of a line's first character flipped: a digit made a letter,
    // a quotation mark another character.
    const auto flipped = [](const QByteArray& line) {
        QByteArray damaged = line;
        damaged[0] = char(damaged[0] ^ 0x40);
        return damaged;
    };
    enum Line { crowd, score, date, minute, count };
    struct Value {
        const char* name;
        Line line;
        // Its line, from the record's first, made unreadable.
        qsizetype offset;
        std::function<QByteArray(const QByteArray&)> damage;
    };
    const Value values[] = {
        {"the crowd typed with a thousands separator", crowd, 7,
         [&](const QByteArray& line) {
             const QByteArray digits = line.trimmed();
             return digits.size() > 3 ? digits.chopped(3) + ',' + digits.right(3) + '\r'
                                      : flipped(line);
         }},
        {"the home goals made a letter", score, 4, flipped},
        {"the game's date line made no date", date, 6, flipped},
        {"the home scorer's minute made a letter", minute, 19, flipped},
        {"the home side's count of yellow cards made a letter", count, 14, flipped},
    };
    const QString today = QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
    for (const auto& [placement, games] : NearPlacements())
        for (const Value& value : values) {
            SCOPED_TRACE(QStringLiteral("%1 in %2").arg(value.name, placement).toStdString());
            QList<QByteArray> lines = lines_;
            QString named;
            QStringList facts = soundFacts_, events = soundEvents_;
            for (const auto& [day, game] : games) {
                const qsizetype at = RecordLine(lines_, day, game) + value.offset;
                lines[at] = value.damage(lines_[at]);
                ASSERT_NE(lines[at], lines_[at]);
                const QString prefix = QStringLiteral("%1.%2 ").arg(day).arg(game);
                LeaveOutCrowdAndScorers(events, day, game);
                if (value.line == score) {
                    // The game without its result, crowd and scorers.
                    LeaveOutResult(facts, day, game);
                    continue;
                }
                named += CrowdAndScorersLine(lines_, soundFacts_, soundEvents_, day, game,
                                             value.line == date ? QStringLiteral("the date")
                                                                : QString());
                // The league reads a game without a date as of today.
                if (value.line == date)
                    for (QString& fact : facts)
                        if (fact.startsWith(prefix))
                            fact = fact.section(u' ', 0, 1) + u' ' + today + u' ' +
                                   fact.section(u' ', 3);
            }
            const QString imported = Import(lines, QStringLiteral("damaged"));
            EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
                      value.line == score ? CreatedWithSkipped(foreign_, 0, int(games.size()))
                                          : createdBox + valuesHeading + named);
            EXPECT_EQ(HeldFacts(data(), imported), facts);
            EXPECT_EQ(EventFacts(data(), imported), events);
            QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
        }
}

// A value line joined to the next, lost, or a blank line too many moves the
// lines after it, but every reading of its record ends it on one line. Each
// record so damaged costs what its line held, named (its crowd and
// scorers, which no other line checks), however near the next damaged
// record, as a line made unreadable does: two of one matchday, of
// neighbouring matchdays, the last of one matchday and the first of the
// next, and one of every matchday. A line too many where the first count
// stands leaves the counts out of the places the file holds them in, where
// they check the score no more: the result is left out too, named. Every
// other value is the sound file's.
TEST_F(DamagedRecord, EachValueLineMovedCostsWhatItHeldHoweverNearTheNext) {
    using Move = std::function<void(QList<QByteArray>&, qsizetype)>;
    const Move joined = [](QList<QByteArray>& lines, qsizetype at) {
        lines[at] = lines[at].chopped(1) + lines[at + 1];
        lines.removeAt(at + 1);
    };
    const Move lost = [](QList<QByteArray>& lines, qsizetype at) { lines.removeAt(at); };
    const Move blankAfter = [](QList<QByteArray>& lines, qsizetype at) {
        lines.insert(at + 1, "\r");
    };
    const struct {
        const char* name;
        // The line moved, from the record's first.
        qsizetype offset;
        Move move;
        bool result;
    } moves[] = {
        {"the crowd joined to the next line", 7, joined, false},
        {"the crowd lost", 7, lost, false},
        {"a blank line too many after the game's date", 6, blankAfter, false},
        {"the home side's count of yellow cards joined to the next line", 14, joined, false},
        {"the home scorer's minute joined to the next line", 19, joined, false},
        {"the home scorer's minute lost", 19, lost, false},
        {"a blank line too many after the home scorer's minute", 19, blankAfter, false},
        {"a blank line too many after the crowd", 7, blankAfter, true},
    };
    for (const auto& [placement, games] : NearPlacements())
        for (const auto& move : moves) {
            SCOPED_TRACE(QStringLiteral("%1 in %2").arg(move.name, placement).toStdString());
            ExpectEachToCostItsCrowdAndScorers(
                games,
                [&](QList<QByteArray>& lines, qsizetype record) {
                    move.move(lines, record + move.offset);
                },
                move.result);
        }
}

// A count lowered by one flipped bit ends its record early in the reading,
// the lines it no longer counts taken for the next slot's; where they read
// as a game to play but for one line, that slot may end where the lowered
// count's record does. The record whose count was lowered, the earlier of
// the two, is the damaged one: it costs its crowd and scorers, named, and no
// game is read from lines that were its own.
TEST_F(DamagedRecord, ALoweredCountCostsItsRecordNotAGameReadFromItsLines) {
    const qsizetype record = RecordLine(lines_, 17, 1);
    const qsizetype next = RecordLine(lines_, 17, 2);
    ASSERT_EQ(lines_.value(record), "1\r");
    // Four more red cards of the away side, in minutes that read as a game
    // to play of team 3 against a team the league lacks.
    const qsizetype redCards = record + 17;
    const int red = lines_.value(redCards).trimmed().toInt();
    QList<QByteArray> sound = lines_;
    sound[redCards] = QByteArray::number(red + 4) + '\r';
    for (const char* minute : {"25\r", "3\r", "1\r", "0\r"})
        sound.insert(next, minute);
    const QString soundAgain = Import(sound, QStringLiteral("sound4"));
    ASSERT_EQ(answers_.log.value(answers_.log.size() - 1), createdBox);
    ASSERT_EQ(HeldFacts(data(), soundAgain), soundFacts_);
    ASSERT_EQ(EventFacts(data(), soundAgain), soundEvents_);
    QList<QByteArray> lines = sound;
    lines[redCards] = QByteArray::number(red) + '\r';
    ExpectCrowdAndScorersOf17_1LeftOut(Import(lines, QStringLiteral("damaged")), createdBox);
}

// The search for the records after each damaged one reads as one record
// only spans of lines near the damage, each ending before the third date
// line after its start (a record holds its matchday's date, its own and one
// damaged line at most): no more than ten for each damaged record, however
// many records follow within the longest a record may be. The crowd made a
// letter in one record of every matchday, and a crowd line lost in records
// four matchdays apart, which the search finds by the records after it.
TEST_F(DamagedRecord, TheSearchReadsOnlyTheLinesNearEachDamage) {
    using Damage = std::function<void(QList<QByteArray>&, qsizetype)>;
    const struct {
        const char* name;
        Damage damage;
        // The damaged records are game 3 of every matchday from the first,
        // this many apart.
        int apart;
    } cases[] = {
        {"the crowd made a letter",
         [](QList<QByteArray>& lines, qsizetype record) { lines[record + 7] = "x\r"; }, 1},
        {"the crowd lost",
         [](QList<QByteArray>& lines, qsizetype record) { lines.removeAt(record + 7); }, 4},
    };
    const int teams = lines_.value(2).trimmed().toInt();
    ASSERT_EQ(teams, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = lines_;
        std::size_t damaged = 0;
        // From the last, so that the lines of the others stay in place.
        for (int day = 1 + (37 / c.apart) * c.apart; day >= 1; day -= c.apart) {
            const qsizetype record = RecordLine(lines_, day, 3);
            ASSERT_EQ(lines_.value(record), "1\r");
            c.damage(lines, record);
            ++damaged;
        }
        const leaguemanager205::TTextReader text(lines.join('\n'));
        const leaguemanager205::TMatchdayBlocks blocks{text.Lines(), teams, teams / 2,
                                                       38 * teams / 2};
        const auto found = leaguemanager205::FindRecordsAgain(blocks, 3 + teams + 10);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->damaged.size(), damaged);
        EXPECT_LE(found->spansRead, 10 * damaged);
    }
}

// A damaged line end of the file's head (its line feed changed) joins two
// of its lines: parted again, every value of the head and every game reads
// as in the sound file, wherever the joined line stands.
TEST_F(DamagedRecord, ALineEndOfTheHeadDamagedCostsNothing) {
    const int teams = lines_.value(2).trimmed().toInt();
    ASSERT_EQ(teams, 20);
    // The head: the teams, their files, the points of the six results, the
    // Champions League places, a line unused, the matchdays, the last played.
    const qsizetype firstDate = 3 + teams + 10;
    ASSERT_TRUE(lines_.value(firstDate).startsWith('"'));
    const std::pair<const char*, qsizetype> joined[] = {
        {"the count of teams", 2},
        {"the first team file", 3},
        {"the points of a win at home", 3 + teams},
        {"the Champions League places", 3 + teams + 6},
        {"the last matchday played, joined to the first date", firstDate - 1},
    };
    for (const auto& [name, line] : joined) {
        SCOPED_TRACE(name);
        QList<QByteArray> lines = lines_;
        lines[line] += 'J' + lines[line + 1];
        lines.removeAt(line + 1);
        const QString imported = Import(lines, QStringLiteral("damaged"));
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), createdBox);
        EXPECT_EQ(HeldFacts(data(), imported), soundFacts_);
        EXPECT_EQ(EventFacts(data(), imported), soundEvents_);
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }
}

// A value of the head that does not read as a number is no value: a
// point of a result or the Champions League places is left out, the league
// keeping its own, and named; the count of matchdays is the one the
// matchday blocks give, where they read soundly.
TEST_F(DamagedRecord, AHeadValueThatDoesNotReadIsLeftOutAndNamed) {
    const int teams = lines_.value(2).trimmed().toInt();
    const qsizetype points = 3 + teams, places = points + 6, days = points + 8;
    ASSERT_EQ(lines_.value(points), "3\r");
    ASSERT_EQ(lines_.value(days), "38\r");
    // What a league holds of each before anything is set.
    std::uint8_t ownWin = 0, ownPlaces = 0;
    {
        plugin::TOpenedLeague fresh(data());
        std::string name = DataFolderText() + "fresh.chp";
        data().CreateDataFile("Espana", "Fresh", 2025, 2026, 20, 38, fresh.handle, name);
        ASSERT_NE(fresh.handle, 0);
        ownWin = data().GetPoints(fresh.handle, 1, 2);
        ownPlaces = std::uint8_t(data().GetNumberTeamsQualification(fresh.handle, 1));
    }
    const QString leftOut = QStringLiteral(
        "\nValues of the league in the file %1 that could not be read, the league keeping its "
        "own in their place: %2.");
    struct Case {
        const char* name;
        qsizetype line;
        QByteArray damaged;
        const char* values;
        // The head's facts as the league holds them then.
        std::function<QString(QString)> facts;
    };
    const Case cases[] = {
        {"the points of a home win", points, "3-\r", "the points of a home win",
         [&](QString facts) {
             return facts.replace(QRegularExpression(QStringLiteral(" points 3 ")),
                                  QStringLiteral(" points %1 ").arg(ownWin));
         }},
        {"the Champions League places", places, "4-\r", "the number of Champions League places",
         [&](QString facts) {
             return facts.replace(QRegularExpression(QStringLiteral(" zones 4 ")),
                                  QStringLiteral(" zones %1 ").arg(ownPlaces));
         }},
        {"the count of matchdays", days,
         "3\x18"
         "8\r",
         nullptr, [](QString facts) { return facts; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = lines_;
        lines[c.line] = c.damaged;
        const QString imported = Import(lines, QStringLiteral("damaged"));
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
                  createdBox +
                      (c.values ? leftOut.arg(foreign_, QString::fromUtf8(c.values)) : QString()));
        QStringList facts = soundFacts_;
        facts[2] = c.facts(facts[2]);
        EXPECT_EQ(HeldFacts(data(), imported), facts);
        EXPECT_EQ(EventFacts(data(), imported), soundEvents_);
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }
}

// Two damaged lines of one record, which no reading of it places, stop the
// reading there: the box counts each game and result the file held from
// there on, as the sound file holds them, and names the place (also where
// the record's flags are swapped, so that its first lines read as a game to
// play, and its score 0:0 as a slot without game). A file that
// ends just after its last record's flags lacks that game alone, counted;
// that record's two flags swapped read as its game. Every value of the
// games before the place is the sound file's; the league holds none after.
TEST_F(DamagedRecord, AStoppedReadingCountsWhatTheFileHeldFromThere) {
    const QString sound = folder_.filePath(QStringLiteral("sound/sound.chp"));
    using Damage = std::function<void(QList<QByteArray>&, qsizetype)>;
    const Damage teamsMadeLetters = [](QList<QByteArray>& lines, qsizetype at) {
        lines[at + 2] = "x\r";
        lines[at + 3] = "y\r";
    };
    // A blank line before a later record, which the search reads past.
    const qsizetype later = RecordLine(lines_, 30, 2);
    struct Case {
        const char* name;
        // The damaged record.
        int day;
        int game;
        Damage damage;
        // Whether the reading stops there; whether the record's game is lost;
        // whether its crowd and scorers are left out, named, as a record
        // holding a damaged line keeps none.
        bool stops;
        bool lost;
        bool crowdAndScorersLeftOut = false;
    };
    const Case cases[] = {
        {"the teams of the first record made letters", 1, 1, teamsMadeLetters, true, true},
        {"the teams of a middle record made letters", 17, 1, teamsMadeLetters, true, true},
        {"the crowd and a scorer of a middle record made letters", 17, 1,
         [](QList<QByteArray>& lines, qsizetype at) {
             lines[at + 7] = "r\r";
             lines[at + 18] = "r\r";
         },
         true, true},
        {"the teams of a middle record made letters, a blank line before a later one", 17, 1,
         [&](QList<QByteArray>& lines, qsizetype at) {
             teamsMadeLetters(lines, at);
             lines.insert(later, "\r");
         },
         true, true},
        {"the flags of a middle record swapped, its score made 0:0", 17, 1,
         [](QList<QByteArray>& lines, qsizetype at) {
             lines.swapItemsAt(at, at + 1);
             lines[at + 4] = "0\r";
             lines[at + 5] = "0\r";
         },
         true, true},
        {"the flags of a middle record swapped, its crowd made a letter", 17, 1,
         [](QList<QByteArray>& lines, qsizetype at) {
             lines.swapItemsAt(at, at + 1);
             lines[at + 7] = "r\r";
         },
         true, true},
        {"the teams of the last record made letters", 38, 10, teamsMadeLetters, true, true},
        {"the file cut after the last record's flags", 38, 10,
         [](QList<QByteArray>& lines, qsizetype at) {
             lines.resize(at + 2);
             lines.append(QByteArray());
         },
         false, true},
        {"the last record's flags swapped", 38, 10,
         [](QList<QByteArray>& lines, qsizetype at) { lines.swapItemsAt(at, at + 1); }, false,
         false, true},
    };
    // A game's fact, or event, and its matchday and game.
    static const QRegularExpression gameFact(
        QStringLiteral("^(\\d+)\\.(\\d+) (\\d+-\\d+ |crowd |side )"));
    answers_.answerYes = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype record = RecordLine(lines_, c.day, c.game);
        ASSERT_EQ(lines_.value(record), "1\r");
        QList<QByteArray> lines = lines_;
        c.damage(lines, record);
        const QString imported = Import(lines, QStringLiteral("damaged"));
        const auto lost = [&c](int day, int game) {
            return c.lost && std::pair{day, game} >= std::pair{c.day, c.game};
        };
        // Counted in the sound league: what the file held from the place
        // on, and the results read of a matchday the loss leaves incomplete.
        const HeldCount left = HeldGames(data(), sound, lost);
        const int hidden =
            c.lost && c.game > 1
                ? HeldGames(data(), sound,
                            [&c](int day, int game) { return day == c.day && game < c.game; })
                      .results
                : 0;
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
                  CreatedWithSkipped(foreign_, left.games, left.results, hidden, c.day) +
                      (c.stops ? UnreadCounted(foreign_, c.day, c.game) : QString()) +
                      (c.crowdAndScorersLeftOut
                           ? valuesHeading + CrowdAndScorersLine(lines_, soundFacts_, soundEvents_,
                                                                 c.day, c.game)
                           : QString()));
        const auto split = [&](const QStringList& facts, QStringList& kept, QStringList& gone) {
            for (const QString& fact : facts) {
                const QRegularExpressionMatch match = gameFact.match(fact);
                (match.hasMatch() && lost(match.captured(1).toInt(), match.captured(2).toInt())
                     ? gone
                     : kept)
                    << fact;
            }
        };
        QStringList kept, gone, soundKept, soundGone;
        split(HeldFacts(data(), imported) + EventFacts(data(), imported), kept, gone);
        // The league shows the results of the matchdays before the first
        // one the loss leaves incomplete; of the others it lists neither
        // results nor events, which it holds.
        const int lastShown = c.lost ? c.day - 1 : 38;
        const auto shown = [&](const QString& fact) {
            const QRegularExpressionMatch match = gameFact.match(fact);
            return !match.hasMatch() || match.captured(1).toInt() <= lastShown;
        };
        QStringList facts = soundFacts_;
        facts.replaceInStrings(QRegularExpression(QStringLiteral(" last \\d+ ")),
                               QStringLiteral(" last %1 ").arg(lastShown));
        for (QString& fact : facts)
            if (!shown(fact))
                fact = fact.section(u' ', 0, 2) + QStringLiteral(" -1:-1");
        QStringList events = soundEvents_;
        events.removeIf([&](const QString& event) { return !shown(event); });
        if (c.crowdAndScorersLeftOut)
            LeaveOutCrowdAndScorers(events, c.day, c.game);
        split(facts + events, soundKept, soundGone);
        EXPECT_EQ(kept, soundKept);
        for (const QString& fact : gone)
            EXPECT_TRUE(fact.contains(QStringLiteral(" 0-0 ")) || fact.endsWith(" crowd 0"))
                << fact.toStdString();
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }
}

} // namespace
} // namespace plugintest
