// A game's record read and written through the data library's exports,
// entry by entry, so that it can stand at another place of its matchday.
#include "GameRecord.h"

#include <StoredMinute.h>

namespace plugin {

namespace {

// A value's getter answers an unsigned number, a mark's a signed one.
enum class TEntryKind { Value, Mark, Minute, Substitution };

// One event list's pair of exports and its entry count per side; ReadGameRecord and writeList walk
// the same table, so a row added here is both read and written.
struct TListExports {
    TEventList list;
    const char* getter;
    const char* setter;
    // Entries per side: reading pushes exactly this many per side, and entry() relies on that for
    // the indices 1 to entries.
    std::int16_t entries;
    // Value is the default; a row names a kind only when its getter answers signed, a stored
    // minute, or a substitution.
    TEntryKind kind = TEntryKind::Value;
};

// The substitutions are read and written together, by their first list.
constexpr TListExports listExports[] = {
    {TEventList::Scorer, "GetScorerName", "SetScorerName", goalEntries},
    {TEventList::GoalKind, "GetScorerType", "SetScorerType", goalEntries},
    {TEventList::GoalMinute, "GetScorerMinute", "SetScorerMinute", goalEntries, TEntryKind::Minute},
    {TEventList::CardPlayer, "GetCardName", "SetCardName", 15},
    {TEventList::CardKind, "GetCardType", "SetCardType", 15},
    {TEventList::CardMinute, "GetCardMinute", "SetCardMinute", 15, TEntryKind::Minute},
    {TEventList::Pass, "GetPasseName", "SetPasseName", 20},
    {TEventList::MissedPenaltyPlayer, "GetMissedPenaltyName", "SetMissedPenaltyName", 4},
    {TEventList::MissedPenaltyMinute, "GetMissedPenaltyMinute", "SetMissedPenaltyMinute", 4,
     TEntryKind::Minute},
    {TEventList::LineUp, "GetFullPlayer", "SetFullPlayer", 11},
    {TEventList::PlayerOn, nullptr, nullptr, 3, TEntryKind::Substitution},
    {TEventList::PlayerMark, "GetMarkPlayerMatch", "SetMarkPlayerMatch", 14, TEntryKind::Mark},
    {TEventList::Absent, "GetPlayerNoPlay", "SetPlayerNoPlay", 5},
};

struct TValueExports {
    TGameValue value;
    const char* getter;
    const char* setter;
    bool signedAnswer = false;
};

// Game values with a single getter and setter each; added time and crowd have calls of their own
// and are handled after this table.
constexpr TValueExports valueExports[] = {
    {TGameValue::Overturned, "GetOverturnedGame", "SetOverturnedGame"},
    {TGameValue::Forfeit, "GetWithdrawalGame", "SetWithdrawalGame"},
    {TGameValue::Mark, "GetMarkMatch", "SetMarkMatch", true},
    {TGameValue::Referee, "GetRefereeMatch", "SetRefereeMatch"},
};

using Side = std::vector<std::int16_t>;

// The vector of one side of a list, with side counted from 1 as the data library counts it.
Side& sideOf(TGameRecord& record, TEventList list, int side) {
    return record.lists[std::size_t(list)][std::size_t(side - 1)];
}

} // namespace

// Only checks that Scorer entries are nonzero, so own goals count too; it reads goalEntries per
// side, so the record must be as full as ReadGameRecord makes it.
int TGameRecord::goals() const {
    int count = 0;
    for (int side = 1; side <= 2; ++side)
        for (int index = 1; index <= goalEntries; ++index)
            count += entry(TEventList::Scorer, side, index) != 0;
    return count;
}

// Fills each list side by side from index 1 upward, so vector position index-1 matches the
// library's entry index.
TGameRecord ReadGameRecord(const TDataInterface& data, LeagueHandle league, std::int16_t day,
                           std::int16_t game) {
    TGameRecord record;
    for (const TListExports& list : listExports)
        for (std::int16_t side = 1; side <= 2; ++side)
            for (std::int16_t index = 1; index <= list.entries; ++index)
                switch (list.kind) {
                case TEntryKind::Value:
                    // Kept as the record's int16_t; writeList hands the same int16_t back to
                    // SetEventEntry.
                    sideOf(record, list.list, side)
                        .push_back(std::int16_t(
                            data.GetEventEntry(list.getter, league, day, game, side, index)));
                    break;
                case TEntryKind::Mark:
                    sideOf(record, list.list, side)
                        .push_back(data.GetSignedEventEntry(list.getter, league, day, game, side,
                                                            index));
                    break;
                // Minutes come already in their stored form, the same form SetEventEntry takes
                // back.
                case TEntryKind::Minute:
                    sideOf(record, list.list, side)
                        .push_back(
                            data.GetStoredMinute(list.getter, league, day, game, side, index));
                    break;
                // One call fills three lists: PlayerOff and SubstitutionMinute have no row in
                // listExports and get their entries only here, 3 per side like PlayerOn.
                case TEntryKind::Substitution: {
                    std::uint16_t on = 0, off = 0, minute = 0, added = 0;
                    data.GetSubstitute(league, day, game, side, index, on, off, minute, added);
                    sideOf(record, TEventList::PlayerOn, side).push_back(std::int16_t(on));
                    sideOf(record, TEventList::PlayerOff, side).push_back(std::int16_t(off));
                    // The minute and its added time are packed into one stored minute, which
                    // SetSubstitute takes back as a single value.
                    sideOf(record, TEventList::SubstitutionMinute, side)
                        .push_back(std::int16_t(storedminute::StoredMinute(minute, added)));
                    break;
                }
                }
    // Signed values, here the game's mark, keep their sign; the others are narrowed to int16_t.
    for (const TValueExports& value : valueExports)
        record.values[std::size_t(value.value)] =
            value.signedAnswer ? data.GetSignedGameValue(value.getter, league, day, game)
                               : std::int16_t(data.GetGameValue(value.getter, league, day, game));
    // Half 1 goes to AddedTimeFirstHalf and half 2 to the next enumerator, so AddedTimeFirstHalf
    // and AddedTimeSecondHalf must stay adjacent and in this order.
    for (std::int16_t half = 1; half <= 2; ++half)
        record.values[std::size_t(TGameValue::AddedTimeFirstHalf) + std::size_t(half - 1)] =
            std::int16_t(data.GetAdditionnalTime(league, day, game, half));
    record.crowd = data.GetCrowds(league, day, game);
    return record;
}

namespace {

// Writes one table row for both sides; the Substitution row writes PlayerOn, PlayerOff and
// SubstitutionMinute together through SetSubstitute, reading entries 1 to list.entries, so the
// record must hold that many.
void writeList(TDataInterface& data, LeagueHandle league, std::int16_t day, std::int16_t game,
               const TGameRecord& record, const TListExports& list) {
    for (std::int16_t side = 1; side <= 2; ++side)
        for (std::int16_t index = 1; index <= list.entries; ++index)
            if (list.kind == TEntryKind::Substitution)
                data.SetSubstitute(league, day, game, side, index,
                                   std::uint16_t(record.entry(TEventList::PlayerOn, side, index)),
                                   std::uint16_t(record.entry(TEventList::PlayerOff, side, index)),
                                   record.entry(TEventList::SubstitutionMinute, side, index));
            else
                data.SetEventEntry(list.setter, league, day, game, side, index,
                                   record.entry(list.list, side, index));
}

} // namespace

// Writes every list, then the single values, the two added times and the crowd, so all the game
// holds beyond teams, date and result is replaced.
void WriteGameRecord(TDataInterface& data, LeagueHandle league, std::int16_t day, std::int16_t game,
                     const TGameRecord& record) {
    for (const TListExports& list : listExports)
        writeList(data, league, day, game, record, list);
    for (const TValueExports& value : valueExports)
        data.SetGameValue(value.setter, league, day, game, record.value(value.value));
    data.SetAdditionnalTime(league, day, game, 1, record.value(TGameValue::AddedTimeFirstHalf));
    data.SetAdditionnalTime(league, day, game, 2, record.value(TGameValue::AddedTimeSecondHalf));
    data.SetCrowds(league, day, game, record.crowd);
}

// Writes only the three goal rows; cards, line-up and the other lists stay as the game holds them.
void WriteGoals(TDataInterface& data, LeagueHandle league, std::int16_t day, std::int16_t game,
                const TGameRecord& record) {
    for (const TListExports& list : listExports)
        if (list.list == TEventList::Scorer || list.list == TEventList::GoalKind ||
            list.list == TEventList::GoalMinute)
            writeList(data, league, day, game, record, list);
}

} // namespace plugin
