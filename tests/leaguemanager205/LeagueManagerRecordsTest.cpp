// The test-side record grammar of League Manager 2.05 files, which the
// damage sweeps sort their imports by: a small league written line by line,
// sound, then damaged one way at a time, each damaged file called so.
#include "LeagueManagerRecords.h"
#include "SmallLeagueFiles.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace plugintest {
namespace {

using namespace smallleague;

class LeagueManagerGrammar : public ::testing::Test {
protected:
    QString Write(const Lines& league, const std::vector<QByteArray>& teams) {
        return WriteLeagueFiles(folder_, league, teams);
    }

    testsupport::TempFolder folder_;
};

TEST_F(LeagueManagerGrammar, FindsTheRecordsOfASoundFile) {
    const QString league = Write(LeagueLines(), SoundTeamFiles());
    EXPECT_TRUE(SoundLeagueManagerFiles(league));
    const std::vector<LeagueManagerRecord> records = LeagueManagerRecords(CrLf(LeagueLines()));
    ASSERT_EQ(records.size(), 4u);
    const LeagueManagerRecord expected[] = {{firstRecord, 24, 1, 1, true},
                                            {42, 4, 1, 2, false},
                                            {47, 18, 2, 1, true},
                                            {65, 2, 2, 2, false}};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].first, expected[i].first);
        EXPECT_EQ(records[i].lines, expected[i].lines);
        EXPECT_EQ(records[i].matchday, expected[i].matchday);
        EXPECT_EQ(records[i].game, expected[i].game);
        EXPECT_EQ(records[i].played, expected[i].played);
    }
    // Nothing past a record that does not read: the crowd made a letter
    // keeps the records before the first.
    Lines damaged = LeagueLines();
    damaged[crowd] = "x";
    EXPECT_TRUE(LeagueManagerRecords(CrLf(damaged)).empty());
    damaged = LeagueLines();
    damaged[secondMatchday + 8] = "x";
    EXPECT_EQ(LeagueManagerRecords(CrLf(damaged)).size(), 2u);
}

// An own goal counted under its scorer's side, and a file whose games are
// all to play, are as sound as the export writes them.
TEST_F(LeagueManagerGrammar, CallsSoundWhatAnExportMayWrite) {
    const std::pair<const char*, std::function<void(Lines&)>> cases[] = {
        {"as written", [](Lines&) {}},
        // The away side's own goal counted under the home side: 3 goals
        // would pass the home score, so the home side scores 3.
        {"an own goal under the other side",
         [](Lines& lines) {
             lines[firstRecord + 4] = "3";
             lines[firstCount + 4] = "1";
             lines[firstCount + 5] = "0";
         }},
        {"the highest score and crowd",
         [](Lines& lines) {
             lines[firstRecord + 4] = "127";
             lines[crowd] = "2147483647";
         }},
        {"matchday 1's played game made one to play",
         [](Lines& lines) {
             lines[16] = "0";
             lines.erase(lines.begin() + firstRecord, lines.begin() + 42);
             for (const QByteArray line : {"2", "1", "1", "0"})
                 lines.insert(firstRecord, line);
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Lines lines = LeagueLines();
        change(lines);
        EXPECT_TRUE(SoundLeagueManagerFiles(Write(lines, SoundTeamFiles())));
    }
}

// Each kind of damage the grammar knows, one at a time: the league file's
// head, its matchday blocks, its records' flags, teams, score, date, crowd,
// counts and details, its line ends, and the team files beside it.
TEST_F(LeagueManagerGrammar, CallsEachKindOfDamagedFileDamaged) {
    using Change = std::function<void(Lines & league, std::vector<QByteArray> & teams)>;
    const auto line = [](qsizetype at, const QByteArray& value) -> Change {
        return [at, value](Lines& league, std::vector<QByteArray>&) { league[at] = value; };
    };
    const auto teamLine = [](int team, qsizetype at, const QByteArray& value) -> Change {
        return [team, at, value](Lines&, std::vector<QByteArray>& teams) {
            Lines lines = TeamLines(team);
            lines[at] = value;
            teams[std::size_t(team - 1)] = CrLf(lines);
        };
    };
    const std::pair<const char*, Change> cases[] = {
        {"another version", line(0, "2.06")},
        {"the title without quotation marks", line(1, "Italia Serie A 2001/2002")},
        {"no number of teams", line(2, "x")},
        {"no teams", line(2, "0")},
        {"a team file's name without quotation marks", line(3, "t1.tea")},
        {"a team file missing", line(4, "\"t9.tea\"")},
        {"a points line no number", line(7, "x")},
        {"a number line with a blank", line(8, " 1")},
        {"the number of matchdays past the blocks", line(15, "3")},
        {"a matchday's date line without quotation marks", line(17, "07 Jan 02")},
        {"the flags 1 1", line(firstRecord + 1, "1")},
        {"a flag 2", line(firstRecord, "2")},
        {"the home team 0", line(firstRecord + 2, "0")},
        {"the away team past the league's", line(firstRecord + 3, "5")},
        {"a goal count past 127", line(firstRecord + 4, "128")},
        {"the home goals below their counts", line(firstRecord + 4, "1")},
        {"the game's date line without quotation marks", line(firstRecord + 6, "15 Jan 02")},
        {"the crowd no number", line(crowd, "x")},
        {"the crowd negative", line(crowd, "-1")},
        {"a count no number", line(firstCount + 9, "x")},
        {"a count past the details", line(firstCount + 9, "1")},
        {"a scorer past slot 35", line(firstScorer, "36")},
        {"a scorer slot 0", line(firstScorer, "0")},
        {"a scorer in a slot his team file leaves empty", line(firstScorer, "6")},
        {"a scorer's minute no number", line(firstScorer + 1, "x")},
        {"an own goal's minute no number", line(firstScorer + 4, "x")},
        {"a record's line doubled",
         [](Lines& league, std::vector<QByteArray>&) { league.insert(crowd, league[crowd]); }},
        {"a record's line lost",
         [](Lines& league, std::vector<QByteArray>&) { league.removeAt(crowd); }},
        {"a line too many at the end",
         [](Lines& league, std::vector<QByteArray>&) { league << "0"; }},
        {"the last line lost",
         [](Lines& league, std::vector<QByteArray>&) { league.removeLast(); }},
        {"a line ended by a line feed alone",
         [](Lines& league, std::vector<QByteArray>&) {
             league[crowd] += "\n" + league[crowd + 1];
             league.removeAt(crowd + 1);
         }},
        {"a line ended by a carriage return alone",
         [](Lines& league, std::vector<QByteArray>&) {
             league[crowd] += "\r" + league[crowd + 1];
             league.removeAt(crowd + 1);
         }},
        {"a team file a line short",
         [](Lines&, std::vector<QByteArray>& teams) {
             Lines lines = TeamLines(2);
             lines.removeLast();
             teams[1] = CrLf(lines);
         }},
        {"a team file ended without its line end",
         [](Lines&, std::vector<QByteArray>& teams) { teams[1].chop(2); }},
        // The scorer of matchday 1 plays for team 1, in slot 3.
        {"the scorer's position no position word", teamLine(1, 5 + 2 * 5 + 2, "\"NAT\"")},
        {"the scorer's name empty", teamLine(1, 5 + 2 * 5, "\"\"")},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Lines league = LeagueLines();
        std::vector<QByteArray> teams = SoundTeamFiles();
        change(league, teams);
        EXPECT_FALSE(SoundLeagueManagerFiles(Write(league, teams)));
    }
    // The league file's last line end lost.
    Write(LeagueLines(), SoundTeamFiles());
    const QString league =
        folder_.write(QStringLiteral("league.lge"), CrLf(LeagueLines()).chopped(2));
    EXPECT_FALSE(SoundLeagueManagerFiles(league));
}

} // namespace
} // namespace plugintest
