// A real season with its events, exported, then one line of one game's
// record damaged as one flipped bit damages it: the import reads on past the
// damaged record, keeps of it what reads and names what it leaves out; every
// other game, result, crowd and scorer equals what the sound file gives.
#include "ConvertTestSupport.h"

#include "TestPaths.h"

#include <QDir>
#include <QRegularExpression>

#include <functional>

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

class DamagedRecord : public ConvertTest {
protected:
    // The season exported into out/, its league file's lines, and the facts
    // of the league its sound file gives.
    void SetUp() override {
        ConvertTest::SetUp();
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

    QList<QByteArray> lines_;
    QStringList soundFacts_;
    QStringList soundEvents_;
    QString foreign_;
};

TEST_F(DamagedRecord, OneDamagedLineCostsAtMostWhatItHeld) {
    const qsizetype record = RecordLine(lines_, 17, 1);
    ASSERT_EQ(lines_.value(record), "1\r");
    // The first goal count of the game that is 0.
    qsizetype zeroCount = record + 8;
    while (zeroCount < record + 18 && lines_.value(zeroCount) != "0\r")
        ++zeroCount;
    ASSERT_LT(zeroCount, record + 18);
    struct Case {
        const char* name;
        std::function<void(QList<QByteArray>&)> damage;
        // What the box says after its first line, and whether the game's
        // result, crowd and scorers are left out.
        std::function<QString()> named;
        bool resultLeftOut;
    };
    const Case cases[] = {
        {"a count 0 made 4", [&](QList<QByteArray>& lines) { lines[zeroCount] = "4\r"; },
         [] { return QString(); }, false},
        {"the played flag 1 made 3", [&](QList<QByteArray>& lines) { lines[record] = "3\r"; },
         [] { return QString(); }, false},
        // The line end of the home goals joined the away goals to them: both
        // read on either side of it.
        {"the score's line end damaged",
         [&](QList<QByteArray>& lines) {
             lines[record + 4] += '\x0b' + lines[record + 5];
             lines.removeAt(record + 5);
         },
         [] { return QString(); }, false},
        // The home goals made a letter: the result is left out and named.
        {"the home goals no number", [&](QList<QByteArray>& lines) { lines[record + 4] = "r\r"; },
         [this] { return CreatedWithSkipped(foreign_, 0, 1).mid(createdBox.size()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = lines_;
        c.damage(lines);
        const QString imported = Import(lines, QStringLiteral("damaged"));
        EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), createdBox + c.named());
        QStringList facts = soundFacts_, events = soundEvents_;
        if (c.resultLeftOut) {
            for (QString& fact : facts)
                if (fact.startsWith(QStringLiteral("17.1 ")))
                    fact = fact.section(u' ', 0, 2) + QStringLiteral(" -1:-1");
            events.removeIf([](const QString& event) {
                return event.startsWith(QStringLiteral("17.1 side "));
            });
            events.replaceInStrings(QRegularExpression(QStringLiteral("^17\\.1 crowd .*")),
                                    QStringLiteral("17.1 crowd 0"));
        }
        EXPECT_EQ(HeldFacts(data(), imported), facts);
        EXPECT_EQ(EventFacts(data(), imported), events);
        QDir(folder_.filePath(QStringLiteral("damaged"))).removeRecursively();
    }
}

// A side the damage left unread and the league's own rule proves keeps the
// game's crowd and scorers with its result.
TEST_F(DamagedRecord, AProvenSideKeepsItsGamesCrowdAndScorers) {
    const qsizetype record = RecordLine(lines_, 17, 1);
    ASSERT_EQ(lines_.value(record), "1\r");
    const QByteArray homeLine = lines_.value(record + 2);
    ASSERT_FALSE(soundEvents_.filter(QRegularExpression(QStringLiteral("^17\\.1 "))).isEmpty());
    QList<QByteArray> lines = lines_;
    lines[record + 2] = "w\r";
    const QString imported = Import(lines, QStringLiteral("damaged"));
    const int homeTeam = homeLine.trimmed().toInt();
    const QString teamName = soundFacts_.value(2 + homeTeam);
    EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
              createdBox + TakenSide(foreign_, 17, 1, QStringLiteral("w"), teamName));
    EXPECT_EQ(HeldFacts(data(), imported), soundFacts_);
    EXPECT_EQ(EventFacts(data(), imported), soundEvents_);
}

} // namespace
} // namespace plugintest
