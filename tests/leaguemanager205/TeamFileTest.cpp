// A team file of an exported league damaged as one flipped bit damages it:
// the league holds every game, result and value the damage left readable,
// and the box names what of the team file did not read and the scorers
// whose players went with it.
#include "ConvertTestSupport.h"
#include "FlippedImports.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace plugintest {
namespace {

// The facts of a league, its scorers without their places in their side's
// list, which move up when one before them is left out.
QStringList Facts(plugin::TDataInterface& data, const QString& league) {
    static const QRegularExpression place(QStringLiteral(" goal \\d+ "));
    QStringList facts = HeldFacts(data, league);
    for (QString event : EventFacts(data, league))
        facts << event.replace(place, QStringLiteral(" goal "));
    return facts;
}

struct Damage {
    const char* what;
    // The first line of the file of team 1 that holds it, the byte of that
    // line damaged (its length: the carriage return, one more: the line
    // feed), and the byte written there.
    QByteArray line;
    qsizetype at;
    char byte;
    // The lines naming the texts not read ("%1" the team file), the facts
    // the league lacks (nothing) or holds otherwise, and the scorers of
    // game 1.1 left out.
    QStringList unread;
    std::vector<std::pair<QString, std::optional<QString>>> changed;
    int scorers = 0;
};

// The small league exported, its team 1 Alpha of Alpha Park: Keeper One in
// slot 1 (his penalty at 90' in game 1.1), Back Two in slot 2, Striker Four
// in slot 4 (a goal at 12' in game 1.1).
class DamagedTeamFile : public ConvertTest {
protected:
    void SetUp() override {
        ConvertTest::SetUp();
        const QString league = WriteSmallLeague(QStringLiteral("small"));
        const QString out = folder_.filePath(QStringLiteral("out"));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        foreign_ = out + QStringLiteral("/small.lge");
        team_ = out + QStringLiteral("/small1.tea");
        whole_ = testsupport::readFile(team_);
        ASSERT_TRUE(QFileInfo::exists(foreign_));
        ASSERT_FALSE(whole_.isEmpty());
        imported_ = folder_.filePath(QStringLiteral("in"));
        held_ = imported_ + QStringLiteral("/small.chp");
        ASSERT_EQ(Import(whole_), created_);
        sound_ = Facts(data(), held_);
        ASSERT_TRUE(sound_.contains(QStringLiteral("1.4 Striker Four 4")));
    }

    // The league file imported beside team 1's file holding `bytes`: the
    // box that ended the import.
    QString Import(const QByteArray& bytes) {
        QFile file(team_);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(bytes) == bytes.size());
        file.close();
        EXPECT_TRUE(QDir(imported_).removeRecursively() && QDir().mkpath(imported_));
        answers_.log.clear();
        convert_->ImportFolder(std::string(), imported_.toStdString(), foreign_.toStdString());
        return answers_.log.value(answers_.log.size() - 1);
    }

    const QString created_ = QStringLiteral("League successfully created");
    QString foreign_, team_, imported_, held_;
    QByteArray whole_;
    QStringList sound_;
};

TEST_F(DamagedTeamFile, CostsWhatItsDamagedLinesHoldNamedWithTheirScorers) {

    const QString keeperGoal = QStringLiteral("1.1 side 1 goal by 1 at 90+0 kind 1");
    const QString strikerGoal = QStringLiteral("1.1 side 1 goal by 4 at 12+0 kind 255");
    const QString player = QStringLiteral("Team 1, Player %1, in the file %2");
    const Damage damages[] = {
        {"a line end lost, joining Striker Four's name to the next line",
         "\"Striker Four\"",
         15,
         'J',
         {player.arg(4)},
         {{QStringLiteral("1.4 Striker Four 4"), std::nullopt}, {strikerGoal, std::nullopt}},
         1},
        {"Back Two's name cut in two by a line end",
         "\"Back Two\"",
         5,
         '\n',
         {player.arg(2)},
         {{QStringLiteral("1.2 Back Two 2"), std::nullopt}}},
        {"DEFENDER read as DEFENDEZ",
         "\"DEFENDER\"",
         8,
         'Z',
         {player.arg(2)},
         {{QStringLiteral("1.2 Back Two 2"), std::nullopt}}},
        {"the carriage return of Keeper One's position changed",
         "\"GOALIE\"",
         8,
         '\x0c',
         {player.arg(1)},
         {{QStringLiteral("1.1 Keeper One 1"), std::nullopt}, {keeperGoal, std::nullopt}},
         1},
        {"the stadium's line end lost",
         "\"Alpha Park\"",
         13,
         'J',
         {QStringLiteral("Team 1, Stadium, in the file %1")},
         {{QStringLiteral("Alpha Park"), QString()}}},
        // A league keeps no team without a name.
        {"the carriage return of the team's name changed",
         "\"Alpha\"",
         7,
         '\x0c',
         {QStringLiteral("Team 1, in the file %1: the team is named \"Team 1\" in its place.")},
         {{QStringLiteral("Alpha"), QStringLiteral("Team 1")}}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        QByteArray bytes = whole_;
        const qsizetype line = ("\r\n" + bytes).indexOf("\r\n" + damage.line + "\r\n");
        ASSERT_GE(line, 0);
        bytes[line + damage.at] = damage.byte;
        QStringList box{created_,
                        QStringLiteral("These texts of the team files could not be read and "
                                       "were left out:")};
        for (const QString& text : damage.unread)
            box << text.arg(team_);
        if (damage.scorers > 0)
            box << QStringLiteral("Matchday 1, game 1 of the file %1: scorers left out, as the "
                                  "team file does not give their players: %2.")
                       .arg(foreign_)
                       .arg(damage.scorers);
        EXPECT_EQ(Import(bytes), box.join(u'\n'));
        QStringList expected;
        for (const QString& fact : sound_) {
            const auto changed =
                std::find_if(damage.changed.begin(), damage.changed.end(),
                             [&fact](const auto& from) { return from.first == fact; });
            if (changed == damage.changed.end())
                expected << fact;
            else if (changed->second)
                expected << *changed->second;
        }
        EXPECT_EQ(Facts(data(), held_), expected);
    }
}

// Each line of team 1's file written twice, or lost, as a text editor or a
// transfer does: the league holds every value of the sound file's but for
// those the box names, none the sound file lacks; a line written twice
// costs nothing, the file read as it was.
TEST_F(DamagedTeamFile, ALineWrittenTwiceOrLostCostsOnlyWhatTheBoxNames) {
    ASSERT_EQ(whole_.count('\n'), 180);
    // The box line naming a value of team 1 left out, where a fact of the
    // sound league is missing: its name, stadium, a player, or a scorer of
    // one of its games.
    static const QRegularExpression playerFact(QStringLiteral("^1\\.(\\d+) "));
    static const QRegularExpression scorerFact(QStringLiteral("^(\\d+)\\.(\\d+) side "));
    const auto naming = [&](const QString& fact) {
        if (fact == QStringLiteral("Alpha"))
            return QStringLiteral("Team 1, in the file %1: the team is named \"Team 1\" in its "
                                  "place.")
                .arg(team_);
        if (fact == QStringLiteral("Alpha Park"))
            return QStringLiteral("Team 1, Stadium, in the file %1").arg(team_);
        if (const QRegularExpressionMatch scorer = scorerFact.match(fact); scorer.hasMatch())
            return QStringLiteral("Matchday %1, game %2 of the file %3: scorers left out")
                .arg(scorer.captured(1), scorer.captured(2), foreign_);
        if (const QRegularExpressionMatch player = playerFact.match(fact); player.hasMatch())
            return QStringLiteral("Team 1, Player %1, in the file %2")
                .arg(player.captured(1), team_);
        return QStringLiteral("nothing names it");
    };
    const QList<QByteArray> lines = whole_.split('\n');
    for (const LineEdit edit : {LineEdit::doubled, LineEdit::deleted})
        for (qsizetype line = 0; line + 1 < lines.size(); ++line) {
            SCOPED_TRACE(QStringLiteral("line %1 (%2) %3")
                             .arg(line + 1)
                             .arg(QString::fromLatin1(lines[line].trimmed()), EditName(edit))
                             .toStdString());
            const QString box = Import(EditLines(whole_, {{line, edit}}));
            if (edit == LineEdit::doubled) {
                EXPECT_EQ(box, created_);
                EXPECT_EQ(Facts(data(), held_), sound_);
                continue;
            }
            ASSERT_TRUE(box.startsWith(created_)) << box.toStdString();
            const QStringList facts = Facts(data(), held_);
            for (const QString& fact : sound_)
                if (!facts.contains(fact))
                    EXPECT_TRUE(box.contains(naming(fact)))
                        << fact.toStdString() << " left out unsaid: " << box.toStdString();
            for (const QString& fact : facts)
                if (!sound_.contains(fact))
                    EXPECT_TRUE(fact == QStringLiteral("Team 1") || fact.isEmpty())
                        << fact.toStdString() << " held, the sound league lacking it";
        }
}

// A scorer whose player slot his team's file leaves empty (slot 3 of team
// 1, where the file holds slots 1, 2 and 4) is no scorer a file writes: his
// record holds a damaged line, which may have changed the other scorers,
// minutes and crowd unseen; the goals are kept without them, named.
TEST_F(DamagedTeamFile, AScorerInASlotHisTeamFileLeavesEmptyIsLeftOutNamed) {
    QByteArray bytes = testsupport::readFile(foreign_);
    // Striker Four's goal at 12' in game 1.1.
    const QByteArray goal = "\r\n4\r\n12\r\n";
    ASSERT_EQ(bytes.count(goal), 1);
    bytes.replace(goal, "\r\n3\r\n12\r\n");
    QFile file(foreign_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(bytes) == bytes.size());
    file.close();
    EXPECT_EQ(Import(whole_),
              created_ +
                  QStringLiteral("\nValues left out of games kept, as "
                                 "their file does not prove them:\nMatchday 1, game 1 (Alpha - "
                                 "Bravo): the crowd, 3 scorers"));
    const QStringList facts = Facts(data(), held_);
    EXPECT_TRUE(facts.filter(QStringLiteral("1.1 side ")).isEmpty())
        << facts.join(u'\n').toStdString();
    // The score, which the counts of its goals check, is kept.
    EXPECT_TRUE(facts.contains(QStringLiteral("1.1 1-2 10.8.2019 2:1")));
}

} // namespace
} // namespace plugintest
