// The league methods of the plug-in's data binding: files, league facts,
// teams, calendar and game events.
#include "DataInterface.h"

#include "ExportCall.h"

#include <StoredMinute.h>

using namespace exportcall;
using dataexports::slot;

namespace plugin {

namespace {

// The date of a game the library cannot answer.
constexpr std::uint16_t noDateDay = 7;
constexpr std::uint16_t noDateMonth = 1;
constexpr std::uint16_t noDateYear = 1973;

using Number = std::int16_t;

// Converts a value to the signed 16-bit form the exports take. For example, a uint8_t 200 stays
// 200, an int8_t -1 stays -1, and a uint16_t 40000 wraps to 40000 - 65536 = -25536.
template <typename T> Number number(T value) {
    return static_cast<Number>(value);
}

// A 16-bit answer through the export's last argument, of the type the
// export writes there; fallback without it.
template <typename Answer = std::uint16_t, typename... Args>
Answer answer(void* function, Args... args) {
    // The pointer to the answer is appended after all the given arguments. The initial 0 is what
    // comes back whenever the call writes nothing.
    Answer value = 0;
    call(function, args..., &value);
    return value;
}

// Keeps only the low byte, so 0x0114 (276) becomes 0x14 (20); any answer above 255 is cut.
std::uint8_t byteAnswer(std::uint16_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

// The name goes into a fixed name buffer. On a failed call the result is false and `league` keeps
// its old value. Otherwise `league` takes whatever handle the export wrote, which is 0 if it wrote
// none. The `ok` word is handed to the export, but its value plays no part in the result.
bool TDataInterface::SetDataFile(const std::string& fileName, LeagueHandle& league) {
    const NameBuffer buffer = toNameBuffer(fileName);
    LeagueHandle opened = 0;
    std::uint16_t ok = 0;
    if (!call(Bound(slot("SetDataFile")), buffer.data(), &opened, &ok))
        return false;
    league = opened;
    return true;
}

void TDataInterface::CreateDataFile(const std::string& country, const std::string& leagueName,
                                    std::uint16_t firstYear, std::uint16_t secondYear,
                                    std::uint8_t teams, std::uint8_t days, LeagueHandle& league,
                                    std::string& fileName) {
    const TextBuffer countryBuffer = toBuffer(country);
    const TextBuffer leagueBuffer = toBuffer(leagueName);
    // Without its name the library would make one of its own.
    if (fileName.size() >= platform::nameBufferSize)
        return;
    // The name buffer is passed writable. After a successful call its text replaces `fileName` and
    // `league` gets the new handle; after a failed call neither is changed.
    NameBuffer name = toNameBuffer(fileName);
    LeagueHandle created = 0;
    // Team and day counts are widened to 16-bit numbers, while the years go through as given.
    if (!call(Bound(slot("CreateDataFile")), countryBuffer.data(), leagueBuffer.data(), firstYear,
              secondYear, number(teams), number(days), name.data(), &created))
        return;
    league = created;
    fileName = fromBuffer(name);
}

void TDataInterface::FreeFile(LeagueHandle league) {
    // This goes through PerCall with the export's name rather than a bound slot, and the call's
    // result is ignored.
    call(PerCall("FreeFile"), league);
}

std::string TDataInterface::GetLeagueFileName(LeagueHandle league) const {
    NameBuffer buffer{};
    char* pointer = buffer.data();
    // The export receives the address of a pointer into the zeroed buffer. The result is read back
    // from the buffer itself, so it is empty when nothing is written there.
    call(Bound(slot("GetLeagueFileName")), league, &pointer);
    return fromBuffer(buffer);
}

bool TDataInterface::SaveFile(LeagueHandle league) {
    void* function = Bound(slot("SaveFile"));
    // Calls the export directly, with a byte result, instead of through `call`. It returns false
    // when the slot holds no function or the export returns 0, and true for any other byte.
    return function && reinterpret_cast<std::uint8_t (*)(LeagueHandle)>(function)(league) != 0;
}

void TDataInterface::ReLoadFile(LeagueHandle league) {
    call(Bound(slot("ReLoadFile")), league);
}

std::string TDataInterface::GetCountryName(LeagueHandle league) const {
    return text(Bound(slot("GetCountryName")), league);
}

std::string TDataInterface::GetLeagueName(LeagueHandle league) const {
    return text(Bound(slot("GetLeagueName")), league);
}

void TDataInterface::GetYear(LeagueHandle league, std::uint16_t& firstYear,
                             std::uint16_t& secondYear) const {
    // Both years are zeroed first, so an export that writes nothing reads as 0 and 0.
    firstYear = secondYear = 0;
    call(Bound(slot("GetYear")), league, &firstYear, &secondYear);
}

void TDataInterface::SetYear(LeagueHandle league, std::uint16_t firstYear,
                             std::uint16_t secondYear) {
    call(Bound(slot("SetYear")), league, firstYear, secondYear);
}

std::uint8_t TDataInterface::GetNumberTeams(LeagueHandle league) const {
    // Each count comes back as a 16-bit answer cut to its low byte. When the export writes
    // nothing, the count is 0.
    return byteAnswer(answer(Bound(slot("GetNumberTeams")), league));
}

std::uint8_t TDataInterface::GetNumberGames(LeagueHandle league) const {
    return byteAnswer(answer(Bound(slot("GetNumberGames")), league));
}

std::uint8_t TDataInterface::GetNumberDays(LeagueHandle league) const {
    return byteAnswer(answer(Bound(slot("GetNumberDays")), league));
}

std::uint8_t TDataInterface::GetLastDay(LeagueHandle league) const {
    return byteAnswer(answer(Bound(slot("GetLastDay")), league));
}

void TDataInterface::SetLastDay(LeagueHandle league, std::uint8_t day) {
    call(Bound(slot("SetLastDay")), league, number(day));
}

std::uint8_t TDataInterface::GetPoints(LeagueHandle league, std::uint8_t result,
                                       std::uint8_t venue) const {
    // The answer is read as signed, then reinterpreted as unsigned before the byte cut. For
    // example, -1 becomes 0xFFFF and then 255, while 3 stays 3.
    return byteAnswer(
        std::uint16_t(answer<std::int16_t>(Bound(slot("GetPoints")), league, result, venue)));
}

void TDataInterface::SetPoints(LeagueHandle league, std::uint8_t result, std::uint8_t venue,
                               std::uint8_t points) {
    call(Bound(slot("SetPoints")), league, result, venue, number(points));
}

bool TDataInterface::IsFirstLeague(LeagueHandle league) const {
    // Only an answer of exactly 1 is true; 0, 2 or an unwritten answer all give false.
    return answer(Bound(slot("IsFirstLeague")), league) == 1;
}

void TDataInterface::SetFirstLeague(LeagueHandle league, bool firstLeague) {
    call(Bound(slot("SetFirstLeague")), league, number(firstLeague ? 1 : 0));
}

std::uint16_t TDataInterface::GetNumberTeamsQualification(LeagueHandle league,
                                                          std::int16_t zone) const {
    // Unlike the other counts, this answer is returned whole, without the byte cut.
    return answer(Bound(slot("GetNumberTeamsQualification")), league, zone);
}

void TDataInterface::SetNumberTeamsQualification(LeagueHandle league, std::int16_t zone,
                                                 std::int16_t count) {
    call(Bound(slot("SetNumberTeamsQualification")), league, zone, count);
}

std::uint8_t TDataInterface::GetLovedTeam(LeagueHandle league) const {
    return byteAnswer(answer(Bound(slot("GetLovedTeam")), league));
}

void TDataInterface::SetLovedTeam(LeagueHandle league, std::uint8_t team) {
    call(Bound(slot("SetLovedTeam")), league, number(team));
}

std::string TDataInterface::GetTeamName(LeagueHandle league, std::uint8_t team) const {
    return text(Bound(slot("GetTeamName")), league, number(team));
}

void TDataInterface::SetTeamName(LeagueHandle league, std::uint8_t team, const std::string& name) {
    const TextBuffer buffer = toBuffer(name);
    call(Bound(slot("SetTeamName")), league, number(team), buffer.data());
}

std::uint8_t TDataInterface::GetPlayerNumber(LeagueHandle league, std::uint8_t team) const {
    return byteAnswer(answer(Bound(slot("GetPlayerNumber")), league, number(team)));
}

bool TDataInterface::GetPlayerName(LeagueHandle league, std::uint8_t team, std::uint8_t player,
                                   std::string& name, std::uint8_t& position) const {
    TextBuffer buffer{};
    std::uint16_t deleted = 0;
    call(Bound(slot("GetPlayerName")), league, number(team), number(player), buffer.data(),
         &position, &deleted);
    // A deleted flag of exactly 1 gives an empty name and false; any other value returns the
    // buffer's text and true. `position` is written only by the export, so it keeps the caller's
    // value when the export writes nothing.
    name = deleted == 1 ? std::string() : fromBuffer(buffer);
    return deleted != 1;
}

void TDataInterface::SetPlayerName(LeagueHandle league, std::uint8_t team, std::uint8_t player,
                                   const std::string& name, std::uint8_t position) {
    const TextBuffer buffer = toBuffer(name);
    call(Bound(slot("SetPlayerName")), league, number(team), number(player), buffer.data(),
         position);
}

std::string TDataInterface::GetStadiumName(LeagueHandle league, std::uint8_t team) const {
    return text(Bound(slot("GetStadiumName")), league, number(team));
}

void TDataInterface::SetStadiumName(LeagueHandle league, std::uint8_t team,
                                    const std::string& name) {
    const TextBuffer buffer = toBuffer(name);
    call(Bound(slot("SetStadiumName")), league, number(team), buffer.data());
}

std::int16_t TDataInterface::GetPenaltyPoint(LeagueHandle league, std::uint8_t team) const {
    // The answer is read as signed, so a negative penalty keeps its sign, and it defaults to 0.
    return answer<std::int16_t>(Bound(slot("GetPenaltyPoint")), league, team);
}

void TDataInterface::SetPenaltyPoint(LeagueHandle league, std::uint8_t team, std::int16_t points) {
    call(Bound(slot("SetPenaltyPoint")), league, team, points);
}

void TDataInterface::GetCalendarMatch(LeagueHandle league, std::int16_t day, std::int16_t game,
                                      std::uint8_t& home, std::uint8_t& away) const {
    std::uint16_t homeTeam = 0, awayTeam = 0;
    // The team numbers arrive as 16-bit words and are cut to bytes. Both are 0 when the export
    // writes nothing.
    call(Bound(slot("GetCalendarMatch")), league, day, game, &homeTeam, &awayTeam);
    home = byteAnswer(homeTeam);
    away = byteAnswer(awayTeam);
}

void TDataInterface::SetCalendarMatch(LeagueHandle league, std::int16_t day, std::int16_t game,
                                      std::uint8_t home, std::uint8_t away) {
    call(Bound(slot("SetCalendarMatch")), league, day, game, number(home), number(away));
}

std::uint8_t TDataInterface::CheckCalendar(LeagueHandle league) const {
    std::uint16_t faulty = 0, soundDays = 0;
    // Only the count written through the last pointer is returned, cut to a byte; the value
    // written through the first pointer is dropped.
    call(Bound(slot("CheckCalendar")), league, &faulty, &soundDays);
    return byteAnswer(soundDays);
}

void TDataInterface::GetMatchDay(LeagueHandle league, std::int16_t day, std::int16_t game,
                                 std::uint16_t& dayOfMonth, std::uint16_t& month,
                                 std::uint16_t& year) const {
    // The outputs are pre-filled with the fixed no-date values, so a call that writes nothing
    // leaves that date rather than zeros.
    dayOfMonth = noDateDay;
    month = noDateMonth;
    year = noDateYear;
    call(Bound(slot("GetMatchDay")), league, day, game, &dayOfMonth, &month, &year);
}

void TDataInterface::SetMatchDay(LeagueHandle league, std::int16_t day, std::int16_t game,
                                 std::uint16_t dayOfMonth, std::uint16_t month,
                                 std::uint16_t year) {
    // Day of month and month go through number(), but the year is passed as an unsigned 16-bit
    // value.
    call(Bound(slot("SetMatchDay")), league, day, game, number(dayOfMonth), number(month), year);
}

void TDataInterface::GetFixtures(LeagueHandle league, std::int16_t day, std::int16_t game,
                                 std::int8_t& homeGoals, std::int8_t& awayGoals) const {
    // The goals start at 0, so a call that writes nothing converts 0 for both sides.
    std::int16_t home = 0, away = 0;
    call(Bound(slot("GetFixtures")), league, day, game, &home, &away);
    // The library keeps goals in bytes, 255 for a game without a score.
    homeGoals = static_cast<std::int8_t>(signedByte(home));
    awayGoals = static_cast<std::int8_t>(signedByte(away));
}

void TDataInterface::SetFixtures(LeagueHandle league, std::int16_t day, std::int16_t game,
                                 std::int8_t homeGoals, std::int8_t awayGoals) {
    call(Bound(slot("SetFixtures")), league, day, game, number(homeGoals), number(awayGoals));
}

std::int32_t TDataInterface::GetCrowds(LeagueHandle league, std::int16_t day,
                                       std::int16_t game) const {
    // The crowd figure is 32-bit, so values past 65535 fit, and it is 0 when unwritten.
    std::int32_t crowds = 0;
    call(Bound(slot("GetCrowds")), league, day, game, &crowds);
    return crowds;
}

std::uint16_t TDataInterface::GetRefereeMatch(LeagueHandle league, std::int16_t day,
                                              std::int16_t game) const {
    return answer(Bound(slot("GetRefereeMatch")), league, day, game);
}

void TDataInterface::SetCrowds(LeagueHandle league, std::int16_t day, std::int16_t game,
                               std::int32_t crowds) {
    call(Bound(slot("SetCrowds")), league, day, game, crowds);
}

std::uint16_t TDataInterface::EventValue(std::size_t slot, LeagueHandle league, std::int16_t day,
                                         std::int16_t game, std::int16_t side,
                                         std::int16_t index) const {
    // Shared by the per-event getters. The slot selects the export, the five coordinates go first
    // and the 16-bit answer last.
    return answer(Bound(slot), league, day, game, side, index);
}

std::uint16_t TDataInterface::EventMinute(std::size_t slot, LeagueHandle league, std::int16_t day,
                                          std::int16_t game, std::int16_t side, std::int16_t index,
                                          std::uint16_t& added) const {
    std::uint16_t minute = 0;
    // `added` is zeroed here and `minute` above, so a call that writes nothing leaves 0 in both.
    added = 0;
    call(Bound(slot), league, day, game, side, index, &minute, &added);
    return minute;
}

std::uint16_t TDataInterface::GetScorerName(LeagueHandle league, std::int16_t day,
                                            std::int16_t game, std::int16_t side,
                                            std::int16_t index) const {
    // The scorer, card, full-player, pass, missed-penalty and no-play getters all read one 16-bit
    // value through EventValue, each with its own slot.
    return EventValue(slot("GetScorerName"), league, day, game, side, index);
}

void TDataInterface::SetScorerName(LeagueHandle league, std::int16_t day, std::int16_t game,
                                   std::int16_t side, std::int16_t index, std::uint16_t player) {
    call(Bound(slot("SetScorerName")), league, day, game, side, index, number(player));
}

std::uint16_t TDataInterface::GetScorerType(LeagueHandle league, std::int16_t day,
                                            std::int16_t game, std::int16_t side,
                                            std::int16_t index) const {
    return EventValue(slot("GetScorerType"), league, day, game, side, index);
}

void TDataInterface::SetScorerType(LeagueHandle league, std::int16_t day, std::int16_t game,
                                   std::int16_t side, std::int16_t index, std::uint16_t kind) {
    call(Bound(slot("SetScorerType")), league, day, game, side, index, number(kind));
}

std::uint16_t TDataInterface::GetScorerMinute(LeagueHandle league, std::int16_t day,
                                              std::int16_t game, std::int16_t side,
                                              std::int16_t index, std::uint16_t& added) const {
    return EventMinute(slot("GetScorerMinute"), league, day, game, side, index, added);
}

void TDataInterface::SetScorerMinute(LeagueHandle league, std::int16_t day, std::int16_t game,
                                     std::int16_t side, std::int16_t index,
                                     std::int16_t storedMinute) {
    // Takes the minute already folded into one stored value, the counterpart of GetStoredMinute.
    call(Bound(slot("SetScorerMinute")), league, day, game, side, index, storedMinute);
}

std::uint16_t TDataInterface::GetCardName(LeagueHandle league, std::int16_t day, std::int16_t game,
                                          std::int16_t side, std::int16_t index) const {
    return EventValue(slot("GetCardName"), league, day, game, side, index);
}

std::uint16_t TDataInterface::GetCardType(LeagueHandle league, std::int16_t day, std::int16_t game,
                                          std::int16_t side, std::int16_t index) const {
    return EventValue(slot("GetCardType"), league, day, game, side, index);
}

std::uint16_t TDataInterface::GetCardMinute(LeagueHandle league, std::int16_t day,
                                            std::int16_t game, std::int16_t side,
                                            std::int16_t index, std::uint16_t& added) const {
    return EventMinute(slot("GetCardMinute"), league, day, game, side, index, added);
}

std::uint16_t TDataInterface::GetFullPlayer(LeagueHandle league, std::int16_t day,
                                            std::int16_t game, std::int16_t side,
                                            std::int16_t index) const {
    return EventValue(slot("GetFullPlayer"), league, day, game, side, index);
}

std::uint16_t TDataInterface::GetPasseName(LeagueHandle league, std::int16_t day, std::int16_t game,
                                           std::int16_t side, std::int16_t index) const {
    return EventValue(slot("GetPasseName"), league, day, game, side, index);
}

std::uint16_t TDataInterface::GetMissedPenaltyName(LeagueHandle league, std::int16_t day,
                                                   std::int16_t game, std::int16_t side,
                                                   std::int16_t index) const {
    return EventValue(slot("GetMissedPenaltyName"), league, day, game, side, index);
}

std::uint16_t TDataInterface::GetPlayerNoPlay(LeagueHandle league, std::int16_t day,
                                              std::int16_t game, std::int16_t side,
                                              std::int16_t index) const {
    return EventValue(slot("GetPlayerNoPlay"), league, day, game, side, index);
}

void TDataInterface::GetSubstitute(LeagueHandle league, std::int16_t day, std::int16_t game,
                                   std::int16_t side, std::int16_t index, std::uint16_t& playerOn,
                                   std::uint16_t& playerOff, std::uint16_t& minute,
                                   std::uint16_t& added) const {
    // All four outputs are zeroed first, so an export that writes nothing reports player 0 on and
    // off at minute 0 plus 0.
    playerOn = playerOff = minute = added = 0;
    call(Bound(slot("GetSubstitute")), league, day, game, side, index, &playerOn, &playerOff,
         &minute, &added);
}

// Looked up when called: a library without it still serves the rest.
bool TDataInterface::ClearGame(LeagueHandle league, std::int16_t day, std::int16_t game) {
    // Returns whether the call went through, not any answer from the export.
    return call(PerCall("ClearGame"), league, day, game);
}

std::uint16_t TDataInterface::GetGameValue(const char* getter, LeagueHandle league,
                                           std::int16_t day, std::int16_t game) const {
    // The getter is chosen by export name at run time, and the answer is 0 whenever the call
    // writes nothing.
    return answer(PerCall(getter), league, day, game);
}

std::int16_t TDataInterface::GetSignedGameValue(const char* getter, LeagueHandle league,
                                                std::int16_t day, std::int16_t game) const {
    // The same 16 bits as GetGameValue, read as std::int16_t, so 0xFFFF comes back as -1.
    return answer<std::int16_t>(PerCall(getter), league, day, game);
}

void TDataInterface::SetGameValue(const char* setter, LeagueHandle league, std::int16_t day,
                                  std::int16_t game, std::int16_t value) {
    call(PerCall(setter), league, day, game, value);
}

std::uint16_t TDataInterface::GetEventEntry(const char* getter, LeagueHandle league,
                                            std::int16_t day, std::int16_t game, std::int16_t side,
                                            std::int16_t index) const {
    // This is the by-name form of EventValue, with the same argument order and the same 0 default.
    return answer(PerCall(getter), league, day, game, side, index);
}

std::int16_t TDataInterface::GetSignedEventEntry(const char* getter, LeagueHandle league,
                                                 std::int16_t day, std::int16_t game,
                                                 std::int16_t side, std::int16_t index) const {
    // The signed twin of GetEventEntry, which keeps negative entries negative.
    return answer<std::int16_t>(PerCall(getter), league, day, game, side, index);
}

void TDataInterface::SetEventEntry(const char* setter, LeagueHandle league, std::int16_t day,
                                   std::int16_t game, std::int16_t side, std::int16_t index,
                                   std::int16_t value) {
    // The value goes last, as a signed 16-bit number after the five coordinates.
    call(PerCall(setter), league, day, game, side, index, value);
}

std::int16_t TDataInterface::GetStoredMinute(const char* getter, LeagueHandle league,
                                             std::int16_t day, std::int16_t game, std::int16_t side,
                                             std::int16_t index) const {
    // Minute and added time start at 0 and are read separately. storedminute::StoredMinute then
    // folds them into one value, narrowed to 16 bits, in the form SetScorerMinute and
    // SetSubstitute take.
    std::uint16_t minute = 0, added = 0;
    call(PerCall(getter), league, day, game, side, index, &minute, &added);
    return std::int16_t(storedminute::StoredMinute(minute, added));
}

void TDataInterface::SetSubstitute(LeagueHandle league, std::int16_t day, std::int16_t game,
                                   std::int16_t side, std::int16_t index, std::uint16_t playerOn,
                                   std::uint16_t playerOff, std::int16_t storedMinute) {
    // The player numbers go through number(), while the minute is passed already in stored form.
    call(PerCall("SetSubstitute"), league, day, game, side, index, number(playerOn),
         number(playerOff), storedMinute);
}

std::uint16_t TDataInterface::GetAdditionnalTime(LeagueHandle league, std::int16_t day,
                                                 std::int16_t game, std::int16_t half) const {
    // `half` selects which half's added time is read; the result is 0 when the export writes
    // nothing.
    return answer(PerCall("GetAdditionnalTime"), league, day, game, half);
}

void TDataInterface::SetAdditionnalTime(LeagueHandle league, std::int16_t day, std::int16_t game,
                                        std::int16_t half, std::int16_t minutes) {
    call(PerCall("SetAdditionnalTime"), league, day, game, half, minutes);
}

} // namespace plugin
