// Whole lines of played records of the real season's league file edited as
// a text editor or a transfer edits them (deleted, doubled, blanked, made a
// letter or another number, swapped with or joined to the next), each
// import sorted as the bit flips are and compared on every value.
#include "GrammarCheckedImports.h"

#include "TestPaths.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace plugintest {
namespace {

using Edits = std::vector<std::vector<EditedLine>>;

// The played records the edits take: the file's first, a middle and its last.
constexpr const char* recordNames[] = {"first", "middle", "last"};

std::vector<LeagueManagerRecord> EditedRecords(const QByteArray& leagueFile) {
    std::vector<LeagueManagerRecord> played;
    for (const LeagueManagerRecord& record : LeagueManagerRecords(leagueFile))
        if (record.played)
            played.push_back(record);
    if (played.empty())
        return {};
    return {played.front(), played[played.size() / 2], played.back()};
}

// Each line of `record` edited alone, each way.
Edits SingleEdits(const LeagueManagerRecord& record) {
    Edits edits;
    for (qsizetype line = record.first; line < record.first + record.lines; ++line)
        for (const LineEdit edit : lineEdits)
            edits.push_back({{line, edit}});
    return edits;
}

// `count` pairs of edits of two lines, one of each record `records` draws
// (one record twice for two lines of it), lines and edits drawn with `draw`.
Edits EditPairs(const std::function<std::array<LeagueManagerRecord, 2>()>& records, int count,
                std::mt19937& draw) {
    Edits edits;
    const auto kind = [&draw] { return lineEdits[draw() % std::size(lineEdits)]; };
    const auto line = [&draw](const LeagueManagerRecord& record) {
        return record.first + qsizetype(draw() % std::uint32_t(record.lines));
    };
    while (int(edits.size()) < count) {
        const std::array<LeagueManagerRecord, 2> drawn = records();
        const qsizetype one = line(drawn[0]);
        const qsizetype other = line(drawn[1]);
        if (one != other)
            edits.push_back({{one, kind()}, {other, kind()}});
    }
    return edits;
}

// `count` pairs of edits of two lines of `record`.
Edits EditPairs(const LeagueManagerRecord& record, int count, std::mt19937& draw) {
    return EditPairs([&record] { return std::array{record, record}; }, count, draw);
}

// `count` pairs of edits of lines of two records of matchday `matchday` of
// `records`, the records drawn with `draw` too.
Edits MatchdayEditPairs(const std::vector<LeagueManagerRecord>& records, int matchday, int count,
                        std::mt19937& draw) {
    std::vector<LeagueManagerRecord> ofDay;
    std::copy_if(
        records.begin(), records.end(), std::back_inserter(ofDay),
        [matchday](const LeagueManagerRecord& record) { return record.matchday == matchday; });
    if (ofDay.size() < 2)
        return {};
    return EditPairs(
        [&] {
            const std::size_t one = draw() % ofDay.size();
            const std::size_t other = (one + 1 + draw() % (ofDay.size() - 1)) % ofDay.size();
            return std::array{ofDay[one], ofDay[other]};
        },
        count, draw);
}

// How many results of the original each import lacks: the imports that
// lack more than one, more than the edited game holds.
long MoreThanTheGame(const FlipOutcomes& outcomes) {
    return std::count_if(outcomes.lost.begin(), outcomes.lost.end(),
                         [](int lost) { return lost > 1; });
}

class EditedRecord : public GrammarCheckedImports {
protected:
    // The full season's league file imported with the edits `editsOf`
    // gives for played record `which` of EditedRecords.
    FlipOutcomes ImportEachEdit(std::size_t which,
                                const std::function<Edits(const LeagueManagerRecord&)>& editsOf) {
        return ImportEachEdit([&](const QByteArray& whole) {
            const std::vector<LeagueManagerRecord> records = EditedRecords(whole);
            EXPECT_EQ(records.size(), std::size(recordNames));
            return which < records.size() ? editsOf(records[which]) : Edits{};
        });
    }
    // The same with the edits `editsOf` gives for the file's bytes.
    FlipOutcomes ImportEachEdit(const LineEditsOf& editsOf) {
        if (full_.isEmpty())
            full_ = WriteShapedSeason(seasonShapes[0]);
        return ImportEachLineEdit(full_, QStringLiteral(".lge"), editsOf);
    }

    // The line of a table of edits of one record.
    static void Print(const std::string& what, const FlipOutcomes& outcomes, std::size_t edits) {
        std::cout << what << ", " << edits << " edits: held unsaid " << outcomes.heldUnsaid.size()
                  << " / lost unsaid " << outcomes.lostUnsaid.size()
                  << " / holding a game or result the original lacks " << outcomes.invented.size()
                  << " / wrong " << outcomes.wrong.size() << " / losing more than the game "
                  << MoreThanTheGame(outcomes) << " / stopped without a count "
                  << outcomes.uncounted << " / sound by the grammar "
                  << outcomes.soundByGrammar.value_or(0)
                  << " (holding a game or value the original lacks " << outcomes.heldSound.size()
                  << ")\n"
                  << outcomes << std::endl;
    }

    // No import counts wrong, holds a game or result the original lacks, or
    // holds or lacks a value unsaid.
    static void ExpectNothingUnsaid(const FlipOutcomes& outcomes) {
        EXPECT_TRUE(outcomes.wrong.empty()) << outcomes;
        EXPECT_TRUE(outcomes.invented.empty()) << outcomes;
        EXPECT_TRUE(outcomes.heldUnsaid.empty()) << outcomes;
        EXPECT_TRUE(outcomes.lostUnsaid.empty()) << outcomes;
    }

private:
    QString full_;
};

// Every line of the three records edited each way alone: no import holds or
// lacks a value unsaid, holds a game or result the original lacks, ends
// with a box that does not tell what the league lacks, or loses more than
// the edited game's result.
TEST_F(EditedRecord, EachWholeLineEditNamesWhatTheLeagueLacks) {
    for (std::size_t which = 0; which < std::size(recordNames); ++which) {
        SCOPED_TRACE(std::string(recordNames[which]) + " record");
        const FlipOutcomes outcomes = ImportEachEdit(which, SingleEdits);
        EXPECT_GT(outcomes.exact + outcomes.whole, 0) << outcomes;
        ExpectNothingUnsaid(outcomes);
        EXPECT_EQ(MoreThanTheGame(outcomes), 0) << outcomes;
    }
}

// The real season's first half played and the rest not planned, as most
// imports find a season: every line of a played record of its middle
// matchday edited each way alone, no other meeting of its two teams
// proving which was at home. Its home side scored none, so that a team
// line lost, which its readings take both ways round, leaves its score
// proven. No import holds or lacks a value unsaid; a game held the other
// way round is one the box names as read both ways. A line changed in
// place (blanked, made a letter or another number) off the team and score
// lines keeps the result: its sides are as proven as its score; any edit
// off the team lines costs no more than that result, and no edit a game
// (which would ask to hide the results after it).
TEST_F(EditedRecord, ASeasonInProgressKeepsTheResultOfARecordDamagedOffItsTeamLines) {
    constexpr SeasonShape half = seasonShapes[1];
    static_assert(half.lastPlayed == 19 && half.lastPlanned == 19);
    const QString league = WriteShapedSeason(half);
    // The record edited, and the lines of its two teams as exported.
    LeagueManagerRecord record{};
    std::array<QByteArray, 2> teams;
    enum class Lines { changedInPlace, offTheTeams, teams };
    const auto import = [&](Lines which) {
        return ImportEachLineEdit(league, QStringLiteral(".lge"), [&](const QByteArray& whole) {
            const QList<QByteArray> lines = whole.split('\n');
            for (const LeagueManagerRecord& each : LeagueManagerRecords(whole))
                if (each.played && each.matchday == 10 &&
                    lines.value(each.first + 4).trimmed() == "0") {
                    record = each;
                    break;
                }
            EXPECT_EQ(record.matchday, 10);
            teams = {lines.value(record.first + 2).trimmed(),
                     lines.value(record.first + 3).trimmed()};
            Edits edits;
            for (const std::vector<EditedLine>& edit : SingleEdits(record)) {
                const auto [line, how] = edit.front();
                const qsizetype at = line - record.first;
                const bool team = at == 2 || at == 3, score = at == 4 || at == 5;
                const bool inPlace = how == LineEdit::blanked || how == LineEdit::letter ||
                                     how == LineEdit::otherNumber;
                if (which == Lines::teams         ? team
                    : which == Lines::offTheTeams ? !team
                                                  : !team && !score && inPlace)
                    edits.push_back(edit);
            }
            return edits;
        });
    };
    // Held the other way round: named as read both ways.
    const auto expectNothingUnsaid = [&](FlipOutcomes outcomes) {
        const QString turned =
            QStringLiteral("(matchday %1, game %2: %3-%4 where the original holds %4-%3)")
                .arg(record.matchday)
                .arg(record.game)
                .arg(QString::fromLatin1(teams[1]), QString::fromLatin1(teams[0]));
        const QRegularExpression named(
            QStringLiteral("\nMatchday %1, game %2 of the file .*: its record is damaged and "
                           "reads .*, or the other way round, as the damage may have moved its "
                           "team lines")
                .arg(record.matchday)
                .arg(record.game));
        for (const std::string& held : outcomes.invented)
            EXPECT_TRUE(QString::fromStdString(held).endsWith(turned) &&
                        QString::fromStdString(held).contains(named))
                << held;
        outcomes.invented.clear();
        ExpectNothingUnsaid(outcomes);
    };
    const FlipOutcomes inPlace = import(Lines::changedInPlace);
    EXPECT_EQ(inPlace.whole + inPlace.taken, int(record.lines - 4) * 3) << inPlace;
    expectNothingUnsaid(inPlace);
    const FlipOutcomes offTheTeams = import(Lines::offTheTeams);
    EXPECT_EQ(offTheTeams.asked, 0) << offTheTeams;
    EXPECT_EQ(MoreThanTheGame(offTheTeams), 0) << offTheTeams;
    expectNothingUnsaid(offTheTeams);
    // A team line edited asks to hide nothing either: a team it makes of
    // another of the matchday's teams keeps the games holding it.
    const FlipOutcomes teamLines = import(Lines::teams);
    EXPECT_EQ(teamLines.asked, 0) << teamLines;
    expectNothingUnsaid(teamLines);
}

// Two lines of one record edited, which a single damaged line may read as by
// chance (a number made another beside a line lost, lines doubled or swapped
// among the details, the team lines swapped beside another damage, the
// crowd one more beside a count made a letter, which a reader keeping the
// crowd would hold as if a digit alone were turned), each
// line given from the record's first: no import holds or lacks a value
// unsaid, holds a game the original lacks, or counts wrong. The record may
// cost its values, named.
TEST_F(EditedRecord, TwoEditedLinesOfARecordHoldNothingUnsaid) {
    using enum LineEdit;
    using Pair = std::array<std::pair<qsizetype, LineEdit>, 2>;
    // For each record of EditedRecords: its flags, teams, score, date,
    // crowd, ten counts, then its details.
    const std::vector<Pair> pairs[] = {
        {{{{7, otherNumber}, {15, deleted}}},
         {{{14, joined}, {5, otherNumber}}},
         {{{7, otherNumber}, {17, letter}}}},
        {{{{23, doubled}, {21, doubled}}},
         {{{9, doubled}, {19, deleted}}},
         {{{19, letter}, {21, swapped}}},
         {{{7, otherNumber}, {13, deleted}}},
         {{{2, swapped}, {7, blanked}}}},
        {{{{22, deleted}, {4, swapped}}},
         {{{23, doubled}, {25, letter}}},
         {{{7, swapped}, {21, swapped}}},
         {{{2, swapped}, {19, joined}}},
         {{{19, doubled}, {1, doubled}}}},
    };
    for (std::size_t which = 0; which < std::size(recordNames); ++which) {
        SCOPED_TRACE(std::string(recordNames[which]) + " record");
        const FlipOutcomes outcomes = ImportEachEdit(which, [&](const auto& record) {
            Edits edits;
            for (const Pair& pair : pairs[which])
                edits.push_back({{record.first + pair[0].first, pair[0].second},
                                 {record.first + pair[1].first, pair[1].second}});
            return edits;
        });
        ExpectNothingUnsaid(outcomes);
    }
}

// A fixed sample of pairs of edits inside the last record, drawn as the
// measure draws them.
TEST_F(EditedRecord, PairsOfEditsInTheLastRecordHoldNothingUnsaid) {
    std::mt19937 draw(2005);
    ExpectNothingUnsaid(ImportEachEdit(std::size(recordNames) - 1, [&draw](const auto& record) {
        return EditPairs(record, 40, draw);
    }));
}

// The number a box's line `pattern` captures as group `group`, 0 where the box
// has no such line.
int BoxCount(const QString& box, const QString& pattern, int group = 1) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(box);
    return match.hasMatch() ? match.captured(group).toInt() : 0;
}

// Two damaged records of one matchday stop the reading where the readings
// of the first disagree on where it ends, or take a line before its first as
// lost: its first line lost, or the next lines read out of step. Each game
// and result the import does not keep, counted in the sound file's import
// less the damaged one's, is in a count of the box: before the place where
// it says the reading stopped, among those it counts as left out or hidden;
// from there, within its "up to" count (or among those counted, where it
// counts them). A played record's flags swapped, or a count made another
// number so that its record takes the next one's first line, once stopped
// the reading too; their readings agree on where each record ends, and the
// reading reads past both, every game and result it does not keep counted.
TEST_F(EditedRecord, AStoppedReadingCountsEveryGameAndResultItLeavesOut) {
    using enum LineEdit;
    // A line of a record of game `game` of matchday `day` (from the record's
    // played flag: the flags, teams, score, date, crowd, ten counts, then
    // its details) and its edit.
    struct Edit {
        int day;
        int game;
        qsizetype line;
        LineEdit edit;
    };
    // Whether the reading stops: the first six each read past, as the
    // readings of each damaged record agree on where it ends.
    const std::vector<std::pair<std::array<Edit, 2>, bool>> cases = {
        {{{{19, 1, 21, deleted}, {19, 5, 19, deleted}}}, false},
        {{{{19, 1, 0, swapped}, {19, 7, 21, blanked}}}, false},
        {{{{9, 10, 0, swapped}, {10, 2, 7, deleted}}}, false},
        {{{{27, 5, 17, otherNumber}, {27, 10, 24, doubled}}}, false},
        {{{{32, 6, 17, otherNumber}, {32, 2, 7, deleted}}}, false},
        {{{{24, 9, 17, otherNumber}, {24, 3, 3, deleted}}}, false},
        {{{{9, 2, 0, deleted}, {9, 8, 1, deleted}}}, true},
        {{{{22, 9, 23, swapped}, {22, 10, 0, deleted}}}, true},
        {{{{11, 1, 21, joined}, {11, 10, 21, letter}}}, true},
        {{{{21, 7, 15, deleted}, {21, 8, 6, deleted}}}, true},
    };
    const QString league = WriteShapedSeason(seasonShapes[0]);
    const QString out = folder_.filePath(QStringLiteral("out"));
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    const QStringList exported = QDir(out).entryList({QStringLiteral("*.lge")}, QDir::Files);
    ASSERT_EQ(exported.size(), 1);
    const QByteArray whole = testsupport::readFile(out + u'/' + exported.front());
    const std::vector<LeagueManagerRecord> records = LeagueManagerRecords(whole);
    // The file's bytes imported into an empty folder `name`: the league, its
    // end box in `box`.
    QString box;
    const auto import = [&](const QByteArray& bytes, const QString& name) {
        const QString foreign = out + u'/' + name + QStringLiteral(".lge");
        folder_.write(QStringLiteral("out/") + name + QStringLiteral(".lge"), bytes);
        const QString into = folder_.filePath(name);
        QDir(into).removeRecursively();
        QDir().mkpath(into);
        answers_.log.clear();
        convert_->ImportFolder(std::string(), into.toStdString(), foreign.toStdString());
        box = answers_.log.value(answers_.log.size() - 1);
        return into + u'/' + name + QStringLiteral(".chp");
    };
    const QString sound = import(whole, QStringLiteral("sound"));
    // Taken although the games left out hide results read.
    answers_.answerYes = true;
    for (const auto& [edits, stops] : cases) {
        std::vector<EditedLine> lines;
        std::string name;
        for (const Edit& edit : edits) {
            const auto record =
                std::find_if(records.begin(), records.end(), [&](const LeagueManagerRecord& r) {
                    return r.matchday == edit.day && r.game == edit.game;
                });
            ASSERT_NE(record, records.end());
            lines.push_back({record->first + edit.line, edit.edit});
            name += std::to_string(edit.day) + '.' + std::to_string(edit.game) + " line " +
                    std::to_string(edit.line) + ' ' + EditName(edit.edit).toStdString() + "; ";
        }
        SCOPED_TRACE(name);
        const QString damaged = import(EditLines(whole, lines), QStringLiteral("damaged"));
        ASSERT_TRUE(box.startsWith(QStringLiteral("League successfully created")))
            << box.toStdString();
        const QString stopped = QStringLiteral(
            "\\nThe reading of the file .* stopped at matchday (\\d+), game (\\d+): the rest of "
            "the file was not read, and up to (\\d+) games and (\\d+) results it held there");
        const QString counted =
            QStringLiteral("\\nThe file .* went unread from matchday (\\d+), game (\\d+) on");
        const bool countedFromThere = box.contains(QRegularExpression(counted));
        const QString place = countedFromThere ? counted : stopped;
        // A reading that read past both damages names no place: all it
        // does not keep lies before.
        const bool placed = box.contains(QRegularExpression(place));
        EXPECT_EQ(placed, stops) << box.toStdString();
        const std::pair<int, int> from =
            placed ? std::pair{BoxCount(box, place, 1), BoxCount(box, place, 2)}
                   : std::pair{std::numeric_limits<int>::max(), 0};
        const auto lost = [&](bool before) {
            const auto part = [&](int day, int game) {
                return (std::pair{day, game} < from) == before;
            };
            const HeldCount held = HeldGames(data(), sound, part);
            const HeldCount kept = HeldGames(data(), damaged, part);
            return HeldCount{held.games - kept.games, held.results - kept.results};
        };
        const HeldCount before = lost(true), after = lost(false);
        const int games = BoxCount(
            box, QStringLiteral("\\nGames of the file .* that could not be read and were left out: "
                                "(\\d+)\\."));
        const int results = BoxCount(
            box, QStringLiteral("\\nResults of the file .* that could not be read and were left "
                                "out: (\\d+)\\."));
        const int hidden = BoxCount(
            box, QStringLiteral("\\nResults of the file .* that were read but that the league does "
                                "not show, as matchday \\d+ is incomplete: (\\d+)\\."));
        if (countedFromThere) {
            EXPECT_EQ(before.games + after.games, games) << box.toStdString();
            EXPECT_EQ(before.results + after.results, results + hidden) << box.toStdString();
            continue;
        }
        EXPECT_EQ(before.games, games) << box.toStdString();
        EXPECT_EQ(before.results, results + hidden) << box.toStdString();
        EXPECT_LE(after.games, BoxCount(box, stopped, 3)) << box.toStdString();
        EXPECT_LE(after.results, BoxCount(box, stopped, 4)) << box.toStdString();
    }
}

// The tables of the edits: each line of the three records edited each way
// alone; 100 pairs of edits inside each record, and 300 in two records of the
// middle record's matchday.
TEST_F(EditedRecord, DISABLED_MeasureLineEdits) {
    for (std::size_t which = 0; which < std::size(recordNames); ++which) {
        std::size_t edits = 0;
        const FlipOutcomes outcomes = ImportEachEdit(which, [&edits](const auto& record) {
            const Edits made = SingleEdits(record);
            edits = made.size();
            return made;
        });
        Print(std::string("single edits, ") + recordNames[which] + " record", outcomes, edits);
    }
}

TEST_F(EditedRecord, DISABLED_MeasureLineEditPairs) {
    std::mt19937 draw(2005);
    for (std::size_t which = 0; which < std::size(recordNames); ++which) {
        const FlipOutcomes outcomes = ImportEachEdit(
            which, [&draw](const auto& record) { return EditPairs(record, 100, draw); });
        Print(std::string("pairs of edits, ") + recordNames[which] + " record", outcomes, 100);
    }
    // Two records of the middle record's matchday, which stop the reading.
    const FlipOutcomes outcomes = ImportEachEdit([&draw](const QByteArray& whole) {
        const std::vector<LeagueManagerRecord> records = LeagueManagerRecords(whole);
        const int matchday = EditedRecords(whole).at(1).matchday;
        return MatchdayEditPairs(records, matchday, 300, draw);
    });
    Print("pairs of edits in two records of the middle record's matchday", outcomes, 300);
}

} // namespace
} // namespace plugintest
