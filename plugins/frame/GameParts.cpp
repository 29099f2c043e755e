/*
 * Counts what a game's record holds beyond its teams, date and result into a TGameParts. For each
 * event list it counts the entries of both sides that name something, and it splits the goal
 * entries into scorers and own goals by their kind. The second PartsOf first reads the record
 * through the data library, so a caller can pass either a record already in hand or a game given
 * by league, day and number.
 */
#include "GameParts.h"

namespace plugin {

namespace {

// The entries of `list` of both sides that hold a value.
int count(const TGameRecord& record, TEventList list, bool (*holds)(std::int16_t) = nullptr) {
    // With no predicate an entry counts when it is nonzero; with one, it counts when the predicate
    // holds, as IsMark does for marks, where both 0 and 255 mean none.
    int entries = 0;
    for (const std::vector<std::int16_t>& side : record.lists[std::size_t(list)])
        for (const std::int16_t entry : side)
            entries += holds ? holds(entry) : entry != 0;
    return entries;
}

} // namespace

TGameParts PartsOf(const TGameRecord& record) {
    TGameParts parts;
    for (int side = 1; side <= 2; ++side)
        for (int index = 1; index <= goalEntries; ++index)
            if (record.entry(TEventList::Scorer, side, index) != 0)
                ++(record.entry(TEventList::GoalKind, side, index) == ownGoalKind ? parts.ownGoals
                                                                                  : parts.scorers);
    parts.cards = count(record, TEventList::CardPlayer);
    parts.lineUp = count(record, TEventList::LineUp);
    const auto& on = record.lists[std::size_t(TEventList::PlayerOn)];
    const auto& off = record.lists[std::size_t(TEventList::PlayerOff)];
    // A substitution counts once when its incoming or its outgoing player is set; PlayerOff is
    // indexed by PlayerOn's size, so both must be as long, as ReadGameRecord makes them.
    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t index = 0; index < on[side].size(); ++index)
            parts.substitutions += on[side][index] != 0 || off[side][index] != 0;
    parts.absent = count(record, TEventList::Absent);
    parts.otherEvents =
        count(record, TEventList::Pass) + count(record, TEventList::MissedPenaltyPlayer);
    // The game's own mark adds 0 or 1, the bool from IsMark turned into a number.
    parts.marks =
        count(record, TEventList::PlayerMark, IsMark) + IsMark(record.value(TGameValue::Mark));
    parts.crowd = record.crowd != 0;
    parts.referee = record.value(TGameValue::Referee) != 0;
    parts.addedTime = record.value(TGameValue::AddedTimeFirstHalf) != 0 ||
                      record.value(TGameValue::AddedTimeSecondHalf) != 0;
    parts.forfeit = record.value(TGameValue::Forfeit) != 0;
    parts.overturned = record.value(TGameValue::Overturned) != 0;
    return parts;
}

TGameParts PartsOf(const TDataInterface& data, LeagueHandle league, std::int16_t day,
                   std::int16_t game) {
    return PartsOf(ReadGameRecord(data, league, day, game));
}

} // namespace plugin
