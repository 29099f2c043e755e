#pragma once

#include "RecordGrammar.h"

#include <cstddef>
#include <optional>

// The readings of a damaged record: each way one damaged line may have made
// it, held to the record grammar, and of each value what they give alike.
namespace leaguemanager205::records {

// The values of a record of kind `kind` as one reading lays out its lines
// `view` (with the date line of its matchday first when it opens one),
// nothing for a line the reading takes as damaged. The one count such a line
// leaves unknown takes the lines the other counts leave, as the grammar
// read it; with more, the goals are unknown.
TDamagedRecord ValuesOf(Kind kind, const LineView& view, bool opensMatchday);

// The same for a record that holds a damaged line: of a played game what a
// second line changed unseen (a number made another) cannot have changed
// too. Its crowd, scorers and minutes are unknown, the number of its goals
// kept; its score is known only where the goals its counts list make it up.
TDamagedRecord DamagedValuesOf(Kind kind, const LineView& view, bool opensMatchday);

// The record of a damaged slot, lines `from` to `to` of the file (with the
// date line of its matchday when it opens one): what it holds when it is a
// sound record but for one damaged line. That line was changed; or it was
// joined with the next one, parted again behind the carriage return that a
// damaged line end left in it where they read so (with `joinedLast`, the
// record's last line is joined to the next record's first), else both
// unknown; or it was swapped with the next one; or, in a text, a letter
// became a line end and cut it in two; or it was lost, nothing standing
// where it stood; or it is a line too many. Of each value, what every
// reading that fits gives alike, but for what no other line of a played
// game's record checks, as DamagedValuesOf leaves it out (its score kept
// where the goals a reading lists make it up, one that leaves the score and
// the counts in the order the file holds them); nothing when the readings
// disagree on the kind of record.
std::optional<TDamagedRecord> ReadDamagedRecord(const TMatchdayBlocks& blocks, std::size_t from,
                                                std::size_t to, bool opensMatchday,
                                                bool joinedLast);

// How lines read as one record: not at all; each reading that fits taking
// its first line where the file holds it (the record sound, or but for a
// damaged line that leaves its start in place); or a reading that fits
// taking a line before its first as lost, or its first as one too many:
// the record before may have taken that line, or left it.
enum class TRecordFit { none, fromFirstLine, startMoved };

// How lines `from` to `to` of the file read as one record, sound or but for
// one damaged line as ReadDamagedRecord reads them, whether or not its
// readings agree on its values.
TRecordFit FitAsOneRecord(const TMatchdayBlocks& blocks, std::size_t from, std::size_t to,
                          bool opensMatchday, bool joinedLast);

} // namespace leaguemanager205::records
