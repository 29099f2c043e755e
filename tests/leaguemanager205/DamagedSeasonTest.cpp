// Seasons of several shapes the plug-in exported, read back each with bits
// of its files flipped: the games and results the box that ends the import
// names as left out are those the original league holds and the imported
// one lacks, or the box names where the file went unread, with no count,
// and the league lacks nothing elsewhere; it holds nothing the original
// lacks and nothing a league cannot hold.
#include "GrammarCheckedImports.h"
#include "SmallLeagueFiles.h"

#include <QDate>
#include <QFile>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace plugintest {
namespace {

class DamagedSeason : public GrammarCheckedImports {
protected:
    // One flipped bit damages one line of one record, which then costs at
    // most its own result, whatever part of the season is played; but a
    // team line made the team of another game of its matchday, which no rule
    // places, leaves both games' results unproven (no flip drawn here).
    std::optional<int> MostResultsOneFlipCosts() const override { return 1; }
};

TEST_F(DamagedSeason, EachBitFlipNamesWhatTheLeagueLacksOrWhereItWentUnread) {
    ImportEachShapeFlipped(QStringLiteral(".lge"), 30);
}

TEST_F(DamagedSeason, DISABLED_MeasureOverManyFlips) {
    ImportEachShapeFlipped(QStringLiteral(".lge"), 200, "League Manager 2.05");
}

// The season under way with the second digit of a crowd flipped to a control
// character and the last count of its record flipped from 0 to 1 (and a
// date line of a later matchday damaged): a reading that takes the crowd as
// a line too many fits by chance, its counts a line off. No value is held or
// lost unsaid.
TEST_F(DamagedSeason, ACrowdAndACountFlippedInOneRecordHoldNothingUnsaid) {
    const FlipOutcomes outcomes = ImportWithBitsFlipped(
        WriteSeasonUnderWaySwept(), QStringLiteral(".lge"), {{5166, 1}, {2357, 5}, {2389, 0}});
    EXPECT_EQ(outcomes.exact + outcomes.whole + outcomes.taken + outcomes.uncounted, 1) << outcomes;
    EXPECT_TRUE(outcomes.wrong.empty() && outcomes.invented.empty()) << outcomes;
    EXPECT_TRUE(outcomes.heldUnsaid.empty()) << outcomes;
    EXPECT_TRUE(outcomes.lostUnsaid.empty()) << outcomes;
}

// A league whose game 1.1 holds another value than the original's, or lacks
// one, each under the box that ends its import: the sweep tells a value
// held that the original lacks from one lost, and one lost from one the box
// names or counts.
TEST_F(DamagedSeason, EachValueHeldOrLostIsToldApart) {
    const QString original = WriteSmallLeague(QStringLiteral("original"));
    const QString created = QStringLiteral("League successfully created");
    const QString named =
        created + QStringLiteral("\nValues left out of games kept, as their file does not prove "
                                 "them:\nMatchday 1, game 1 (Team 1 - Team 2): 1 scorer");
    struct Case {
        const char* change;
        std::function<void(plugin::LeagueHandle)> make;
        QString box;
        std::vector<QString> held;
        std::vector<QString> lost;
    };
    const QString place = QStringLiteral("matchday 1, game 1: ");
    const std::vector<Case> cases = {
        {"none", [](plugin::LeagueHandle) {}, created, {}, {}},
        {"crowd",
         [this](plugin::LeagueHandle l) { data().SetCrowds(l, 1, 1, 8000); },
         created,
         {place + QStringLiteral("crowd 8000 held")},
         {}},
        {"minute",
         [this](plugin::LeagueHandle l) { data().SetScorerMinute(l, 1, 1, 2, 1, 4); },
         created,
         {place + QStringLiteral("away goal by 3 at 4+0 kind 255 held")},
         {}},
        {"score",
         [this](plugin::LeagueHandle l) { data().SetFixtures(l, 1, 1, 2, 0); },
         created,
         {place + QStringLiteral("score 2:0 held")},
         {}},
        {"date",
         [this](plugin::LeagueHandle l) { data().SetMatchDay(l, 1, 1, 11, 8, 2019); },
         created,
         {place + QStringLiteral("date 11.8.2019 held")},
         {}},
        {"scorer lost",
         [this](plugin::LeagueHandle l) { data().SetScorerName(l, 1, 1, 2, 1, 0); },
         created,
         {},
         {place + QStringLiteral("away goal by 3 at 40+0 kind 255 lost")}},
        {"scorer named",
         [this](plugin::LeagueHandle l) { data().SetScorerName(l, 1, 1, 2, 1, 0); },
         named,
         {},
         {}},
        // A value the box names reads back as the library gives one not
        // stored: a minute as 0, a date as today.
        {"minute not stored, named",
         [this](plugin::LeagueHandle l) { data().SetScorerMinute(l, 1, 1, 2, 1, 0); },
         named,
         {},
         {}},
        {"date not stored, named",
         [this](plugin::LeagueHandle l) { data().SetMatchDay(l, 1, 1, 0, 0, 0); },
         named,
         {},
         {}},
        {"date not stored, unsaid",
         [this](plugin::LeagueHandle l) { data().SetMatchDay(l, 1, 1, 0, 0, 0); },
         created,
         {place + QStringLiteral("date ") +
          QDate::currentDate().toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(" held")},
         {}},
        {"crowd lost",
         [this](plugin::LeagueHandle l) { data().SetCrowds(l, 1, 1, 0); },
         created,
         {},
         {place + QStringLiteral("crowd 80000 lost")}},
        // The box counts the result left out.
        {"result counted",
         [this](plugin::LeagueHandle l) { data().SetFixtures(l, 1, 1, -1, -1); },
         created,
         {},
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        const QString imported = DataFolder() + QStringLiteral("/imported.chp");
        QFile::remove(imported);
        ASSERT_TRUE(QFile::copy(original, imported));
        {
            plugin::TOpenedLeague league(data());
            data().SetDataFile(imported.toStdString(), league.handle);
            test.make(league.handle);
            ASSERT_TRUE(data().SaveFile(league.handle));
        }
        const ValueChanges changes = CompareValues(data(), original, imported, Carried(), test.box);
        EXPECT_EQ(changes.held, test.held);
        EXPECT_EQ(changes.lost, test.lost);
    }
}

// A value held that the changes of a digit into another give counts as such
// only where its line was the one line of its record that the damage
// touched, the files with those digits alone turned sound by the record
// grammar: a reader that keeps the crowd of a record with another damaged
// line is caught holding it unsaid.
TEST(DigitTurned, CountsAValueOnlyWhereItsLineAloneOfItsRecordWasTurned) {
    using namespace smallleague;
    testsupport::TempFolder folder;
    WriteLeagueFiles(folder, LeagueLines(), SoundTeamFiles());
    const QByteArray whole = CrLf(LeagueLines());
    // A faulty reader: it keeps game 1.1's crowd as its line reads, whatever
    // else its record holds.
    DigitTurnCheck check;
    check.grammar = true;
    check.recordFile = 0;
    for (const LeagueManagerRecord& record : LeagueManagerRecords(whole))
        check.recordLines[{record.matchday, record.game}] = {record.first, record.lines};
    check.import = [&folder](const std::vector<QByteArray>& bytes) {
        const QString league = folder.write(QStringLiteral("league.lge"), bytes.front());
        const QByteArray line = bytes.front().split('\n').value(crowd).trimmed();
        std::vector<QString> held;
        if (line != "5000")
            held.push_back(
                QStringLiteral("matchday 1, game 1: crowd %1 held").arg(QString::fromLatin1(line)));
        return SoundLeagueManagerFiles(league) ? std::optional(held) : std::nullopt;
    };
    const QString crowdHeld = QStringLiteral("matchday 1, game 1: crowd 5001 held");
    struct Case {
        const char* damage;
        // The lines changed besides the crowd made 5001.
        std::vector<std::pair<qsizetype, QByteArray>> others;
        bool turned;
    };
    const Case cases[] = {
        {"the crowd alone", {}, true},
        {"a count of its record made a letter", {{firstCount + 9, "x"}}, false},
        {"a minute of its record made another number", {{firstScorer + 1, "11"}}, false},
        {"a letter in the crowd of another record", {{secondMatchday + 8, "1x0"}}, true},
        {"its crowd line with a letter besides", {{crowd, "5x01"}}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damage);
        Lines lines = LeagueLines();
        lines[crowd] = "5001";
        for (const auto& [at, line] : test.others)
            lines[at] = line;
        const std::vector<QString> turned = DigitTurned({whole}, {CrLf(lines)}, {crowdHeld}, check);
        EXPECT_EQ(turned, test.turned ? std::vector<QString>{crowdHeld} : std::vector<QString>{});
    }
}

// The same over the team files alone, which hold no game: each import holds
// every game and result of the original, refused for none, what did not
// read of the team files named. The outcomes are printed, over many imports
// by DISABLED_MeasureTeamFileFlips.
class TeamFileFlips : public FlippedImportTest {
protected:
    void ImportEachShapeWithItsTeamFilesFlipped(int imports) {
        for (const SeasonShape& shape : seasonShapes) {
            const QString league = WriteShapedSeason(shape);
            for (const int flips : {1, 3}) {
                SCOPED_TRACE(std::string(shape.name) + ", bits flipped: " + std::to_string(flips));
                const FlipOutcomes outcomes = ImportEachFlip(
                    league, QStringLiteral(".lge"), imports, flips, 2005, {QStringLiteral(".tea")});
                std::cout << "League Manager 2.05 team files, " << shape.name << ", " << imports
                          << " imports of " << flips << " bits flipped: " << outcomes << std::endl;
                EXPECT_TRUE(outcomes.wrong.empty() && outcomes.invented.empty()) << outcomes;
                EXPECT_EQ(outcomes.whole, imports) << outcomes;
            }
        }
    }
};

TEST_F(TeamFileFlips, EachBitFlippedInTheTeamFilesCostsNoGameNorResult) {
    ImportEachShapeWithItsTeamFilesFlipped(30);
}

TEST_F(TeamFileFlips, DISABLED_MeasureTeamFileFlips) {
    ImportEachShapeWithItsTeamFilesFlipped(200);
}

} // namespace
} // namespace plugintest
