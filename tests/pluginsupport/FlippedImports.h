#pragma once

#include "ConvertTestSupport.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace plugintest {

// The games with both teams and the results with both goals of a league
// file, in the slots `counted` takes (all of them when none is given).
struct HeldCount {
    int games = 0;
    int results = 0;
};
HeldCount HeldGames(plugin::TDataInterface& data, const QString& leagueFile,
                    const std::function<bool(int matchday, int game)>& counted = {});

// The real season 2015/16 with its results up to matchday `lastPlayed` and
// its games up to `lastPlanned`: whole; its first half played and the
// second not planned; a few matchdays played and the rest planned.
struct SeasonShape {
    const char* name;
    int lastPlayed;
    int lastPlanned;
};
inline constexpr SeasonShape seasonShapes[] = {{"full", 38, 38}, {"half", 19, 19}, {"few", 3, 38}};

// How the imports of a file, each with bits flipped, ended: refused (no
// league made), whole (a plain success, the league lacking nothing of the
// original; or so once a side that did not read was taken as the league's
// own rule proves it, or as a reading of the season gives it, which the box
// names), warned with the exact count of
// the games and results the league lacks (a count of results saying how many
// more may be, where the file gives games both as played and as not played,
// exact when what the league lacks lies within it), or warned without a count that the file went
// unread from a place on, or at a matchday, the league lacking nothing elsewhere (and no more there
// than the box says the file held, where it says). The games and
// results the box counts as left out for breaking the rules stand under that reason, not among
// those the league lacks as not read; a result the box names as past the league's limit, or a game
// it names as breaking the calendar, where the original holds none, was the file's own. `wrong`
// tells every other import, and every league that holds what no league holds (a team twice in a
// matchday or against itself, a score past the league's limit): its flip and its box. `invented`
// tells, besides, the imports whose league holds a game or a result the original lacks (other teams
// at a place, a result where the original has none) while keeping those rules, which no check of
// the league alone can tell. `lost` holds, for each import that made a league losing results, how
// many results of the original the league lacks once opened (the data library hiding those from a
// matchday whose calendar is not whole on).
struct FlipOutcomes {
    int refused = 0;
    int whole = 0;
    // Whole, a side the file's damage left unread taken as the league's own
    // rule proves it, or as a reading of the season gives it, which the box
    // names.
    int taken = 0;
    int exact = 0;
    int uncounted = 0;
    std::vector<std::string> wrong;
    std::vector<std::string> invented;
    std::vector<int> lost;
    // The imports that asked before taking a league that hides results read.
    int asked = 0;
    // The imports whose league holds a value of a game the original lacks
    // (another date, score, crowd or scorer) without a word, as bad as a
    // wrong side; apart, those each of whose values held the changes of a
    // decimal digit into another give alone too (the other changes undone),
    // which the format cannot check; and those
    // whose league lacks a value of the original that the box names
    // nowhere, with how many values each lacks so.
    std::vector<std::string> heldUnsaid;
    std::vector<std::string> digitTurned;
    std::vector<std::string> lostUnsaid;
    std::vector<int> valuesLost;
    // Where the test knows the format's record grammar: the damaged files
    // sound by it, and of those the ones whose league holds a game or a
    // value the original lacks, which no reader can tell (a digit turned
    // counts as such only where the files it gives are sound, its line the
    // only one of its record damaged).
    std::optional<int> soundByGrammar;
    std::vector<std::string> heldSound;
};
std::ostream& operator<<(std::ostream& out, const FlipOutcomes& outcomes);

// The values of a game a format carries besides its teams and score.
struct CarriedValues {
    // The date of every game, or of each game played alone (a game to play
    // taking its matchday's).
    enum class Dates { none, played, all };
    Dates dates = Dates::none;
    bool crowd = false;
    // Each goal's scorer, minute and kind.
    bool scorers = false;
};

// How the values `carried` of each game of `imported`, a league made from a
// damaged file, stand against those of `original`, the box that ended its
// import naming what it left out: each value the league holds that the
// original's game lacks (another value in its place included), and each of
// the original's that it lacks where the box names neither the game (under
// the heading of the values left out, or as unread) nor, by the missing game
// or result, what it counts. The games the existing classes tell already
// (other teams, a result where the original has none) are not compared.
struct ValueChanges {
    std::vector<QString> held;
    std::vector<QString> lost;
};
ValueChanges CompareValues(plugin::TDataInterface& data, const QString& original,
                           const QString& imported, const CarriedValues& carried,
                           const QString& box);

// How DigitTurned tells a value held as a digit turned.
struct DigitTurnCheck {
    // Imports the files holding `bytes` and answers the values held that
    // the original lacks; nothing where those files are not sound by the
    // format's record grammar.
    std::function<std::optional<std::vector<QString>>(const std::vector<QByteArray>& bytes)> import;
    // Whether the test knows the record grammar; then the file holding the
    // games' records (its place among the files, where it is one of them)
    // and the lines of each record in it as exported (its first line, from
    // 0, and how many), by matchday and game.
    bool grammar = false;
    std::optional<std::size_t> recordFile;
    std::map<std::pair<int, int>, std::pair<qsizetype, qsizetype>> recordLines;
};
// Of the values `held` (each "matchday M, game G: ...", as CompareValues
// names them) of the import of `changed`, the files `wholes` with bytes
// changed, those that the changes of a decimal digit into another give,
// which the format cannot check. Without a record grammar: all of them
// where only digits were turned, else those the digits turned alone give.
// With one: a value only where the digits turned in one line alone give
// it, those files sound by the grammar, and that line is the only one of
// the value's record the damage touched; a value of a record with any other
// damaged line is no digit turned, as the reader could tell the record
// damaged.
std::vector<QString> DigitTurned(const std::vector<QByteArray>& wholes,
                                 const std::vector<QByteArray>& changed,
                                 const std::vector<QString>& held, const DigitTurnCheck& check);

// A whole line of a text file edited as a text editor or a transfer edits
// it: deleted, written twice, emptied, made a letter, made another number
// (a number line one more, another line 1), swapped with the next line, or
// joined to it (its line end lost).
enum class LineEdit { deleted, doubled, blanked, letter, otherNumber, swapped, joined };
// An edit of line `line` (from 0, as the file was written).
struct EditedLine {
    qsizetype line;
    LineEdit edit;
};
inline constexpr LineEdit lineEdits[] = {
    LineEdit::deleted,     LineEdit::doubled, LineEdit::blanked, LineEdit::letter,
    LineEdit::otherNumber, LineEdit::swapped, LineEdit::joined};
// `bytes`, lines ended by LF (a CR before it kept with its line), with each
// of `edits` made, at distinct lines.
QByteArray EditLines(const QByteArray& bytes, const std::vector<EditedLine>& edits);
// The edit as the sweeps name it.
QString EditName(LineEdit edit);

class FlippedImportTest : public ConvertTest {
protected:
    // The real season, shaped, as a league file of the data folder, every
    // game played with a crowd and every goal with a scorer and a minute.
    QString WriteShapedSeason(const SeasonShape& shape);
    // The sample season under way (see SeasonUnderWay) as a league file of
    // the data folder, its games played given crowds and scorers as the
    // shapes.
    QString WriteSeasonUnderWaySwept();
    // Exports `league`, then imports the export's file of extension
    // `extension` `imports` times, each time into an empty folder with
    // `flips` bits flipped, at bytes drawn with `seed` over the whole file
    // (over every file of the extensions `flipped` of the export, in that
    // order, when given); each box is checked against the original league
    // less the league imported.
    // The same once, with the bits `bits` (byte, bit) of the export's file
    // of extension `extension` flipped.
    FlipOutcomes ImportWithBitsFlipped(const QString& league, const QString& extension,
                                       const std::vector<std::pair<qsizetype, int>>& bits);
    FlipOutcomes ImportEachFlip(const QString& league, const QString& extension, int imports,
                                int flips, std::uint32_t seed, const QStringList& flipped = {});
    // The same, once for each byte from `from` up to `to` of the export's
    // file of extension `damaged`, that byte set to each of `values` in turn.
    FlipOutcomes ImportEachByteSet(const QString& league, const QString& extension,
                                   const QString& damaged, qsizetype from, qsizetype to,
                                   const std::vector<char>& values);
    // The same, once for each list of line edits that `editsOf` gives for
    // the export's file of extension `extension`, its bytes as exported.
    using LineEditsOf = std::function<std::vector<std::vector<EditedLine>>(const QByteArray&)>;
    FlipOutcomes ImportEachLineEdit(const QString& league, const QString& extension,
                                    const LineEditsOf& editsOf);
    // The same over each shape of the real season, then the sample season
    // under way (see SeasonUnderWay, its games played given crowds and
    // scorers as the shapes), with one bit flipped and with three,
    // and a fixed seed: no import may end wrong, hold a value the
    // original lacks unsaid or lack one unsaid, and of one bit flipped some
    // must lose games and some none. With `program`, the outcomes are
    // printed under its name.
    void ImportEachShapeFlipped(const QString& extension, int imports,
                                const char* program = nullptr, const QStringList& flipped = {});
    // The most results an import of ImportEachShapeFlipped with one bit
    // flipped may lose; nothing where the test sets no bound.
    virtual std::optional<int> MostResultsOneFlipCosts() const { return std::nullopt; }
    // The league of a shape that the sweep compares its imports with:
    // `league` itself, unless the format keeps neither the games' order nor
    // the matchdays still to play, where it is the league the export's file
    // becomes when read back undamaged.
    virtual QString Compared(const QString& league) { return league; }
    // The values of a game the format carries besides its teams and score,
    // which each import is compared on too.
    virtual CarriedValues Carried() const { return {}; }
    // Whether the format names each scorer by a player his team holds: the
    // seasons then give each team players in the slots its scorers take.
    virtual bool ScorersArePlayers() const { return false; }
    // Whether the files of the import of `foreign`, as they stand, are sound
    // by the format's record grammar; nothing where the test does not know
    // it. A value held that the changes of a digit into another give counts
    // as such only where those files are sound and the line turned is the
    // only one of its record damaged (DigitTurned): else the reader could
    // tell.
    virtual std::optional<bool> SoundByGrammar(const QString& /*foreign*/) const {
        return std::nullopt;
    }
    // Where the test knows the record grammar: the lines of each game's
    // record in the foreign file `whole` as exported (its first line, from
    // 0, and how many), by matchday and game.
    virtual std::map<std::pair<int, int>, std::pair<qsizetype, qsizetype>>
    RecordLinesOf(const QByteArray& /*whole*/) const {
        return {};
    }

private:
    // The export's files, each named with its bytes as exported.
    using ExportedFiles = std::vector<std::pair<QString, QByteArray>>;
    // Flips bit `bit` of byte `at` of the export's files as one (`wholes`,
    // `changed` as they stand); answers what it flipped.
    static QString FlipBit(const ExportedFiles& wholes, std::vector<QByteArray>& changed,
                           qsizetype at, int bit);
    // Changes the bytes of import number `import` in `changed`, the files
    // as `wholes` holds them; answers what it changed.
    using Damage = std::function<QString(int import, const ExportedFiles& wholes,
                                         std::vector<QByteArray>& changed)>;
    // What all share: the files of the extensions `damaged` changed by
    // `damage` for each of the imports, as many as `imports` gives for the
    // files as exported.
    using ImportCount = std::function<int(const ExportedFiles& wholes)>;
    FlipOutcomes ImportEachDamage(const QString& league, const QString& extension,
                                  const QStringList& damaged, const ImportCount& imports,
                                  const Damage& damage);
};

} // namespace plugintest

// The sweeps of a plug-in's tests, over the export's file of `extension`
// (and the files of the extensions after it, when given, all flipped), each
// import compared on the values `carried` (a CarriedValues) too: a few
// imports a shape in every run, and the measure over many, too long for
// every run, printed under `program`:
// <plug-in>_tests --gtest_also_run_disabled_tests --gtest_filter='*Measure*'
#define BREZOL_FLIPPED_IMPORT_TESTS(extension, program, carried, ...)                              \
    class DamagedSeason : public ::plugintest::FlippedImportTest {                                 \
    protected:                                                                                     \
        ::plugintest::CarriedValues Carried() const override { return carried; }                   \
    };                                                                                             \
    TEST_F(DamagedSeason, EachBitFlipNamesWhatTheLeagueLacksOrWhereItWentUnread) {                 \
        ImportEachShapeFlipped(QStringLiteral(extension), 30, nullptr, QStringList{__VA_ARGS__});  \
    }                                                                                              \
    TEST_F(DamagedSeason, DISABLED_MeasureOverManyFlips) {                                         \
        ImportEachShapeFlipped(QStringLiteral(extension), 200, program, QStringList{__VA_ARGS__}); \
    }
