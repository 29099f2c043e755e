// A team file of an exported league damaged as one flipped bit damages it:
// the league holds every game, result and value the damage left readable,
// and the box names what of the team file did not read and the scorers
// whose players went with it.
#include "ConvertTestSupport.h"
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

class DamagedTeamFile : public ConvertTest {};

TEST_F(DamagedTeamFile, CostsWhatItsDamagedLinesHoldNamedWithTheirScorers) {
    // Team 1: Alpha of Alpha Park, Keeper One in slot 1 (his penalty at 90'
    // in game 1.1), Back Two in slot 2, Striker Four in slot 4 (a goal at
    // 12' in game 1.1).
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString out = folder_.filePath(QStringLiteral("out"));
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    const QString foreign = out + QStringLiteral("/small.lge");
    const QString team = out + QStringLiteral("/small1.tea");
    const QByteArray whole = testsupport::readFile(team);
    ASSERT_TRUE(QFileInfo::exists(foreign));
    ASSERT_FALSE(whole.isEmpty());
    const QString imported = folder_.filePath(QStringLiteral("in"));
    const auto import = [&] {
        EXPECT_TRUE(QDir(imported).removeRecursively() && QDir().mkpath(imported));
        answers_.log.clear();
        convert_->ImportFolder(std::string(), imported.toStdString(), foreign.toStdString());
        return answers_.log.value(answers_.log.size() - 1);
    };
    const QString created = QStringLiteral("League successfully created");
    ASSERT_EQ(import(), created);
    const QString held = imported + QStringLiteral("/small.chp");
    const QStringList sound = Facts(data(), held);
    ASSERT_TRUE(sound.contains(QStringLiteral("1.4 Striker Four 4")));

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
        QByteArray bytes = whole;
        const qsizetype line = ("\r\n" + bytes).indexOf("\r\n" + damage.line + "\r\n");
        ASSERT_GE(line, 0);
        bytes[line + damage.at] = damage.byte;
        QFile file(team);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(bytes) == bytes.size());
        file.close();
        QStringList box{created,
                        QStringLiteral("These texts of the team files could not be read and "
                                       "were left out:")};
        for (const QString& text : damage.unread)
            box << text.arg(team);
        if (damage.scorers > 0)
            box << QStringLiteral("Matchday 1, game 1 of the file %1: scorers left out, as the "
                                  "team file does not give their players: %2.")
                       .arg(foreign)
                       .arg(damage.scorers);
        EXPECT_EQ(import(), box.join(u'\n'));
        QStringList expected;
        for (const QString& fact : sound) {
            const auto changed =
                std::find_if(damage.changed.begin(), damage.changed.end(),
                             [&fact](const auto& from) { return from.first == fact; });
            if (changed == damage.changed.end())
                expected << fact;
            else if (changed->second)
                expected << *changed->second;
        }
        EXPECT_EQ(Facts(data(), held), expected);
    }
}

// A scorer whose player slot his team's file leaves empty (slot 3 of team
// 1, where the file holds slots 1, 2 and 4) is no scorer a file writes: his
// record holds a damaged line, which may have changed the other scorers,
// minutes and crowd unseen; the goals are kept without them, named.
TEST_F(DamagedTeamFile, AScorerInASlotHisTeamFileLeavesEmptyIsLeftOutNamed) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString out = folder_.filePath(QStringLiteral("out"));
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    const QString foreign = out + QStringLiteral("/small.lge");
    QByteArray bytes = testsupport::readFile(foreign);
    // Striker Four's goal at 12' in game 1.1.
    const QByteArray goal = "\r\n4\r\n12\r\n";
    ASSERT_EQ(bytes.count(goal), 1);
    bytes.replace(goal, "\r\n3\r\n12\r\n");
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(bytes) == bytes.size());
    file.close();
    const QString imported = folder_.filePath(QStringLiteral("in"));
    ASSERT_TRUE(QDir().mkpath(imported));
    convert_->ImportFolder(std::string(), imported.toStdString(), foreign.toStdString());
    EXPECT_EQ(answers_.log.value(answers_.log.size() - 1),
              QStringLiteral("League successfully created\nValues left out of games kept, as "
                             "their file does not prove them:\nMatchday 1, game 1 (Alpha - "
                             "Bravo): the crowd, 3 scorers"));
    const QStringList facts = Facts(data(), imported + QStringLiteral("/small.chp"));
    EXPECT_TRUE(facts.filter(QStringLiteral("1.1 side ")).isEmpty())
        << facts.join(u'\n').toStdString();
    // The score, which the counts of its goals check, is kept.
    EXPECT_TRUE(facts.contains(QStringLiteral("1.1 1-2 10.8.2019 2:1")));
}

} // namespace
} // namespace plugintest
