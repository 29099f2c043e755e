/*
 * Reads and writes the per-game data of a league. Each game's two result bytes sit in results_ and
 * storedResults_, two bytes per game, and its events, lineups, marks, referee, crowd, added time
 * and flags sit in a fixed-layout byte record. Setters skip any slot isGame rejects and cut values
 * to a byte, and most raise lastDay_, the furthest matchday written. The name queries scan records
 * up to lastDay_, while the used queries read tables that readRecords prepares. GameEntry moves a
 * whole game in or out, with an option to swap home and away.
 */
#include "LeagueData.h"

#include <algorithm>

namespace data {
namespace {

// Cleared marks and the cleared game mark store 255: no mark.
constexpr std::uint8_t NoMark = 255;

// Keeps only the low 8 bits, so 300 is stored as 44 and -1 as 255; the byte setters store through
// it without reporting the loss.
std::uint8_t lowByte(std::int16_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Whether an entry of a side's player lists in the game record matches.
template <typename Match> bool anyPlayerEntry(const std::uint8_t* bytes, int side, Match match) {
    // Walks each list in game::PlayerLists, entries 1 through size, and stops at the first match;
    // entries of the other side are never read.
    for (const game::EventList& list : game::PlayerLists)
        for (int index = 1; index <= list.size; ++index)
            if (match(bytes[list.offset(side, index)]))
                return true;
    return false;
}

} // namespace

// Only grows, so clearing or rewriting an early day never lowers the furthest matchday already
// reached.
void TLeagueData::raiseLastDay(int day) {
    if (day > lastDay_)
        lastDay_ = static_cast<std::uint8_t>(day);
}

void TLeagueData::GetFixtures(std::int16_t day, std::int16_t game, std::int16_t& homeGoals,
                              std::int16_t& awayGoals) {
    // A day after lastDay_ reads as unplayed even if its bytes hold values; -1 for both goals is
    // what callers get for that and for a bad day or game.
    if (day < 1 || day > lastDay_ || !isGame(day, game)) {
        homeGoals = awayGoals = -1;
        return;
    }
    homeGoals = results_[gameIndex(day, game) * 2];
    awayGoals = results_[gameIndex(day, game) * 2 + 1];
}

void TLeagueData::SetFixtures(std::int16_t day, std::int16_t game, std::int16_t homeGoals,
                              std::int16_t awayGoals) {
    if (!isGame(day, game))
        return;
    // Live and stored results get the same bytes, so the two copies stay equal until SetGameEntry
    // writes them with different values.
    for (auto* results : {&results_, &storedResults_}) {
        (*results)[gameIndex(day, game) * 2] = lowByte(homeGoals);
        (*results)[gameIndex(day, game) * 2 + 1] = lowByte(awayGoals);
    }
    raiseLastDay(day);
    // Results live outside the game record, so ClearGame does not undo them; only SetFixtures and
    // SetGameEntry change them here.
    recomputeLateDays();
}

void TLeagueData::ClearGame(std::int16_t day, std::int16_t game) {
    if (!isGame(day, game))
        return;
    // The result bytes, crowd, overturned and withdrawal flags are left as they are; only events,
    // lineups, marks, referee, added time and Reserved are reset.
    std::uint8_t* bytes = record(day, game);
    const auto clear = [bytes](const game::EventList& list, std::uint8_t value) {
        for (int side = 1; side <= 2; ++side) {
            for (int index = 1; index <= list.size; ++index)
                bytes[list.offset(side, index)] = value;
        }
    };
    // Own goals in the upper half of the goal entries go with the game too.
    for (const game::EventList& list :
         {game::Scorer, game::GoalMinute, game::GoalKind, game::CardPlayer, game::CardMinute,
          game::CardKind, game::Pass, game::MissedPenaltyPlayer, game::MissedPenaltyMinute,
          game::LineUpAndOff, game::PlayerOn, game::SubstitutionMinute, game::Absent})
        clear(list, 0);
    // Marks reset to NoMark rather than 0, the same bytes GameEntry::Empty writes, so a cleared
    // record and an empty entry agree on marks and Reserved.
    clear(game::PlayerMark, NoMark);
    bytes[game::GameMark] = NoMark;
    bytes[game::Referee] = 0;
    bytes[game::Reserved] = 255;
    bytes[game::AddedTimeFirstHalf] = 0;
    bytes[game::AddedTimeSecondHalf] = 0;
    raiseLastDay(day);
}

std::int16_t TLeagueData::recordByte(std::int16_t day, std::int16_t game, int offset) {
    // A bad day or game reads as 0, the same as a zero byte, so callers cannot tell them apart;
    // unlike GetFixtures this does not check lastDay_.
    return isGame(day, game) ? readRecord(day, game)[offset] : 0;
}

void TLeagueData::setRecordByte(std::int16_t day, std::int16_t game, int offset,
                                std::int16_t value) {
    if (!isGame(day, game))
        return;
    record(day, game)[offset] = lowByte(value);
    // Any single-byte write counts as data for that day, so lastDay_ rises even when the value
    // written is 0.
    raiseLastDay(day);
}

std::int16_t TLeagueData::GetOverturnedGame(std::int16_t day, std::int16_t game) {
    return recordByte(day, game, game::Overturned);
}

void TLeagueData::SetOverturnedGame(std::int16_t day, std::int16_t game, std::int16_t flag) {
    setRecordByte(day, game, game::Overturned, flag);
}

std::int16_t TLeagueData::GetWithdrawalGame(std::int16_t day, std::int16_t game) {
    return recordByte(day, game, game::WithdrawalFlag);
}

void TLeagueData::SetWithdrawalGame(std::int16_t day, std::int16_t game, std::int16_t flag) {
    setRecordByte(day, game, game::WithdrawalFlag, flag);
}

std::int32_t TLeagueData::GetCrowds(std::int16_t day, std::int16_t game) {
    if (!isGame(day, game))
        return 0;
    // Four bytes, least significant first: 0x10 0x27 0x00 0x00 gives 0x2710, which is 10000.
    const std::uint8_t* bytes = readRecord(day, game) + game::Crowd;
    return static_cast<std::int32_t>(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                     std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24);
}

void TLeagueData::SetCrowds(std::int16_t day, std::int16_t game, std::int32_t crowd) {
    if (!isGame(day, game))
        return;
    std::uint8_t* bytes = record(day, game) + game::Crowd;
    // The unsigned cast keeps the bit pattern, so a negative crowd is stored as its
    // two's-complement bytes and GetCrowds reassembles the same bits.
    const auto value = static_cast<std::uint32_t>(crowd);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    raiseLastDay(day);
}

std::int16_t TLeagueData::GetMarkMatch(std::int16_t day, std::int16_t game) {
    return recordByte(day, game, game::GameMark);
}

void TLeagueData::SetMarkMatch(std::int16_t day, std::int16_t game, std::int16_t mark) {
    setRecordByte(day, game, game::GameMark, mark);
}

std::int16_t TLeagueData::GetRefereeMatch(std::int16_t day, std::int16_t game) {
    return recordByte(day, game, game::Referee);
}

void TLeagueData::SetRefereeMatch(std::int16_t day, std::int16_t game, std::int16_t referee) {
    setRecordByte(day, game, game::Referee, referee);
}

std::int16_t TLeagueData::GetAdditionnalTime(std::int16_t day, std::int16_t game,
                                             std::int16_t half) {
    // Any half other than 1 reads the second-half byte, and a stored value above MaximumAddedTime
    // reads as 0.
    const std::int16_t minutes =
        recordByte(day, game, half == 1 ? game::AddedTimeFirstHalf : game::AddedTimeSecondHalf);
    return minutes > game::MaximumAddedTime ? 0 : minutes;
}

void TLeagueData::SetAdditionnalTime(std::int16_t day, std::int16_t game, std::int16_t half,
                                     std::int16_t minutes) {
    // A bad half or minutes outside 0 to MaximumAddedTime are dropped silently, so the getter's
    // clamp only meets bytes written some other way.
    if ((half != 1 && half != 2) || minutes < 0 || minutes > game::MaximumAddedTime)
        return;
    setRecordByte(day, game, half == 1 ? game::AddedTimeFirstHalf : game::AddedTimeSecondHalf,
                  minutes);
}

void TLeagueData::setEventValue(std::int16_t day, std::int16_t game, std::int16_t side,
                                std::int16_t index, const game::EventList& list, std::int16_t value,
                                bool markUsed, bool raisesLastDay) {
    // list.holds rejects a side or index outside the list, so no byte outside that list's slots is
    // written.
    if (!isGame(day, game) || !list.holds(side, index))
        return;
    record(day, game)[list.offset(side, index)] = lowByte(value);
    // markPlayerUsed receives the truncated byte, the same value the record now holds, not the
    // caller's original argument.
    if (markUsed)
        markPlayerUsed(day, game, side, lowByte(value));
    if (raisesLastDay)
        raiseLastDay(day);
}

// Generates the plain setters; MarksUsed is true for lists that name a player, so that player is
// recorded as used, and false for minutes and kinds.
#define BREZOL_EVENT_SETTER(Name, List, MarksUsed)                                                 \
    void TLeagueData::Set##Name(std::int16_t day, std::int16_t game, std::int16_t side,            \
                                std::int16_t index, std::int16_t value) {                          \
        setEventValue(day, game, side, index, List, value, MarksUsed);                             \
    }
BREZOL_EVENT_SETTER(ScorerMinute, game::GoalMinute, false)
BREZOL_EVENT_SETTER(ScorerType, game::GoalKind, false)
BREZOL_EVENT_SETTER(CardName, game::CardPlayer, true)
BREZOL_EVENT_SETTER(CardMinute, game::CardMinute, false)
BREZOL_EVENT_SETTER(CardType, game::CardKind, false)
BREZOL_EVENT_SETTER(PasseName, game::Pass, true)
BREZOL_EVENT_SETTER(MissedPenaltyName, game::MissedPenaltyPlayer, true)
BREZOL_EVENT_SETTER(FullPlayer, game::LineUp, true)
BREZOL_EVENT_SETTER(PlayerNoPlay, game::Absent, true)
#undef BREZOL_EVENT_SETTER

void TLeagueData::SetScorerName(std::int16_t day, std::int16_t game, std::int16_t side,
                                std::int16_t index, std::int16_t player) {
    setEventValue(day, game, side, index, game::Scorer, player, true);
}

// The only setter that leaves the played matchdays as they are.
void TLeagueData::SetMissedPenaltyMinute(std::int16_t day, std::int16_t game, std::int16_t side,
                                         std::int16_t index, std::int16_t minute) {
    setEventValue(day, game, side, index, game::MissedPenaltyMinute, minute, false, false);
}

void TLeagueData::SetMarkPlayerMatch(std::int16_t day, std::int16_t game, std::int16_t side,
                                     std::int16_t index, std::int16_t mark) {
    setEventValue(day, game, side, index, game::PlayerMark, mark, false);
}

void TLeagueData::GetSubstitute(std::int16_t day, std::int16_t game, std::int16_t side,
                                std::int16_t index, std::int16_t& playerOn, std::int16_t& playerOff,
                                std::int16_t& minute) {
    playerOn = eventValue(day, game, side, index, game::PlayerOn);
    playerOff = eventValue(day, game, side, index, game::PlayerOff);
    minute = eventValue(day, game, side, index, game::SubstitutionMinute);
}

void TLeagueData::SetSubstitute(std::int16_t day, std::int16_t game, std::int16_t side,
                                std::int16_t index, std::int16_t playerOn, std::int16_t playerOff,
                                std::int16_t minute) {
    // Only the incoming player is marked used; each of the three writes checks list.holds on its
    // own, so one rejected slot leaves the other two written.
    setEventValue(day, game, side, index, game::PlayerOn, playerOn, true);
    setEventValue(day, game, side, index, game::PlayerOff, playerOff, false);
    setEventValue(day, game, side, index, game::SubstitutionMinute, minute, false);
}

bool TLeagueData::IsPlayerUsed(std::int16_t team, std::int16_t player) {
    // readRecords runs before the bounds checks; an empty table answers false for every player.
    readRecords();
    if (!isTeam(team) || player < 1 || player > LeagueFileLayout::MaximumPlayers ||
        usedPlayers_.empty())
        return false;
    // One flat table with MaximumPlayers slots per team: team 2, player 3 reads slot
    // MaximumPlayers + 2.
    return usedPlayers_[std::size_t(team - 1) * LeagueFileLayout::MaximumPlayers + player - 1];
}

bool TLeagueData::IsRefereeUsed(std::int16_t referee) {
    readRecords();
    if (referee < 1 || referee > LeagueFileLayout::MaximumReferees || usedReferees_.empty())
        return false;
    return usedReferees_[referee - 1];
}

bool TLeagueData::IsPlayerNamed(std::int16_t team, std::int16_t player) const {
    if (!isTeam(team) || player < 1 || player > LeagueFileLayout::MaximumPlayers)
        return false;
    // Scans days up to both lastDay_ and days_, and only sides whose team matches, so the same
    // number in the other team's lists does not count.
    for (int day = 1; day <= std::min<int>(lastDay_, days_); ++day)
        for (int game = 1; game <= games_; ++game) {
            const std::uint8_t* bytes = readRecord(day, game);
            for (int side = 1; side <= 2; ++side)
                if (sideTeam(day, game, side) == team &&
                    anyPlayerEntry(bytes, side, [player](int entry) { return entry == player; }))
                    return true;
        }
    return false;
}

bool TLeagueData::IsRefereeNamed(std::int16_t referee) const {
    if (referee < 1 || referee > LeagueFileLayout::MaximumReferees)
        return false;
    for (int day = 1; day <= std::min<int>(lastDay_, days_); ++day)
        for (int game = 1; game <= games_; ++game)
            if (readRecord(day, game)[game::Referee] == referee)
                return true;
    return false;
}

TLeagueData::GameEntry TLeagueData::GameEntry::Empty() {
    GameEntry entry;
    entry.result = entry.storedResult = {NoResult, NoResult};
    std::uint8_t* bytes = entry.record.data();
    for (int side = 1; side <= 2; ++side)
        for (int index = 1; index <= game::PlayerMark.size; ++index)
            bytes[game::PlayerMark.offset(side, index)] = NoMark;
    // Mark bytes and Reserved get the values ClearGame writes, and both result pairs start as
    // NoResult.
    bytes[game::GameMark] = NoMark;
    bytes[game::Reserved] = 255;
    return entry;
}

bool TLeagueData::GameEntry::HoldsGame() const {
    // Marks are not checked, since an empty entry already holds NoMark there; a game is held when
    // Played() says so, a referee is set, any crowd byte is nonzero or any player is named on
    // either side.
    if (Played() || record[game::Referee] != 0 ||
        std::any_of(record.begin() + game::Crowd, record.begin() + game::Crowd + 4,
                    [](std::uint8_t byte) { return byte != 0; }))
        return true;
    const auto named = [](int entry) { return entry != 0; };
    return anyPlayerEntry(record.data(), 1, named) || anyPlayerEntry(record.data(), 2, named);
}

bool TLeagueData::GameEntry::NamesPlayer(int side, int player) const {
    return anyPlayerEntry(record.data(), side, [player](int entry) { return entry == player; });
}

TLeagueData::GameEntry TLeagueData::GetGameEntry(std::int16_t day, std::int16_t game) const {
    GameEntry entry = GameEntry::Empty();
    // Outside a valid game or past lastDay_ the caller gets Empty() rather than the stored bytes.
    if (!isGame(day, game) || day > lastDay_)
        return entry;
    const std::size_t at = gameIndex(day, game) * 2;
    std::copy_n(results_.begin() + static_cast<std::ptrdiff_t>(at), 2, entry.result.begin());
    std::copy_n(storedResults_.begin() + static_cast<std::ptrdiff_t>(at), 2,
                entry.storedResult.begin());
    std::copy_n(readRecord(day, game), entry.record.size(), entry.record.begin());
    return entry;
}

void TLeagueData::SetGameEntry(std::int16_t day, std::int16_t game, const GameEntry& entry,
                               bool swapSides) {
    // Writes only to days up to lastDay_ and, unlike the other setters, never raises it.
    if (!isGame(day, game) || day > lastDay_)
        return;
    GameEntry placed = entry;
    // Swapping exchanges the two goals of both result pairs and each side-1 slot of SideLists with
    // its side-2 slot, mirroring home and away.
    if (swapSides) {
        std::swap(placed.result[0], placed.result[1]);
        std::swap(placed.storedResult[0], placed.storedResult[1]);
        for (const game::EventList& list : game::SideLists)
            for (int index = 1; index <= list.size; ++index)
                std::swap(placed.record[static_cast<std::size_t>(list.offset(1, index))],
                          placed.record[static_cast<std::size_t>(list.offset(2, index))]);
    }
    const std::size_t at = gameIndex(day, game) * 2;
    std::copy_n(placed.result.begin(), 2, results_.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy_n(placed.storedResult.begin(), 2,
                storedResults_.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy(placed.record.begin(), placed.record.end(), record(day, game));
    // The record is evaluated only after all its bytes are copied, using GetMarkGame(1) and
    // whether GetMarkGame(2) and GetMarkPlayer(2) are positive, then the late days are recomputed
    // as SetFixtures does.
    evaluateGameRecord(day, game,
                       RecordScales{GetMarkGame(1), GetMarkGame(2) > 0, GetMarkPlayer(2) > 0});
    recomputeLateDays();
}

} // namespace data
