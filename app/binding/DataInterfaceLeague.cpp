// The league forwarders of the data interface: files, league facts, teams,
// calendar and game events.
#include "DataExports.h"
#include "DataInterface.h"
#include "ExportCall.h"

using namespace exportcall;
using dataexports::slot;

namespace {

// The date a game without a known date answers.
constexpr std::uint8_t noDateDay = 7;
constexpr std::uint8_t noDateMonth = 1;
constexpr std::int16_t noDateYear = 1973;

using Day = std::int16_t;
using Game = std::int16_t;

} // namespace

// Returns what call answers for the bound slot; the league handle is written by the export through
// its address.
bool TDataInterface::SetDataFile(const std::string& file, LeagueHandle& league) {
    NameBuffer buffer = toNameBuffer(file);
    std::uint16_t ok = 0;
    // The answer code is not looked at: the caller tests the handle.
    return call(Bound(slot("SetDataFile")), static_cast<const char*>(buffer.data()), &league, &ok);
}

void TDataInterface::FreeFile(LeagueHandle league) {
    call(PerCall("FreeFile"), league);
}

bool TDataInterface::CreateFromXML(const std::string& xmlFile, std::string& leagueFile,
                                   LeagueHandle& league) {
    NameBuffer xml = toNameBuffer(xmlFile);
    NameBuffer created{};
    league = 0;
    // league is reset to 0 first, so an unbound export or a failed conversion both leave 0 and the
    // method returns false with leagueFile left untouched.
    call(PerCall("CreateFromXML"), static_cast<const char*>(xml.data()), created.data(), &league);
    if (league == 0)
        return false;
    // The created league file name is read back from the buffer the export filled; it is assigned
    // only on success.
    leagueFile = fromBuffer(created);
    return true;
}

void TDataInterface::ReLoadFile(LeagueHandle league) {
    call(Bound(slot("ReLoadFile")), league);
}

bool TDataInterface::SaveFile(LeagueHandle league) {
    // The raw pointer is cast to a one-argument function returning a byte; a null slot returns
    // false without any call.
    void* function = Bound(slot("SaveFile"));
    // Any nonzero byte counts as saved, so an answer of 2 is true as well.
    return function && reinterpret_cast<std::uint8_t (*)(LeagueHandle)>(function)(league) != 0;
}

std::uint16_t TDataInterface::GetFileVersion(LeagueHandle league) const {
    // The 16-bit answer is reinterpreted as unsigned, so the version is never negative to callers.
    return static_cast<std::uint16_t>(word(Bound(slot("GetFileVersion")), 0, league));
}

bool TDataInterface::CheckData(LeagueHandle league, std::int16_t kind) const {
    // Only exactly 1 is true; an answer of 2 or -1 reads as false, the same rule IsFirstLeague and
    // the game flags below follow.
    return word(Bound(slot("CheckData")), 0, league, kind) == 1;
}

void TDataInterface::SwapGame(LeagueHandle league, std::int16_t teamA, std::int16_t teamB) {
    call(PerCall("SwapGame"), league, teamA, teamB);
}

void TDataInterface::GetCountryName(LeagueHandle league, std::string& value) const {
    value = text(Bound(slot("GetCountryName")), league);
}

void TDataInterface::GetLeagueName(LeagueHandle league, std::string& value) const {
    value = text(Bound(slot("GetLeagueName")), league);
}

void TDataInterface::GetYear(LeagueHandle league, std::int16_t& firstYear,
                             std::int16_t& lastYear) const {
    // Both years start at 0, so an unbound slot answers 0 to 0.
    firstYear = lastYear = 0;
    call(Bound(slot("GetYear")), league, &firstYear, &lastYear);
}

std::uint8_t TDataInterface::GetNumberTeams(LeagueHandle league) const {
    // The 16-bit answer is narrowed to the 8-bit return type; the counts and indices below use the
    // same narrowing.
    return lowByte(word(Bound(slot("GetNumberTeams")), 0, league));
}

std::uint8_t TDataInterface::GetNumberGames(LeagueHandle league) const {
    return lowByte(word(Bound(slot("GetNumberGames")), 0, league));
}

std::uint8_t TDataInterface::GetNumberDays(LeagueHandle league) const {
    return lowByte(word(Bound(slot("GetNumberDays")), 0, league));
}

std::uint8_t TDataInterface::GetLastDay(LeagueHandle league) const {
    return lowByte(word(Bound(slot("GetLastDay")), 0, league));
}

std::uint8_t TDataInterface::GetLateDaysCount(LeagueHandle league) const {
    return lowByte(word(Bound(slot("GetLateDaysCount")), 0, league));
}

std::uint8_t TDataInterface::GetLateDayIndex(LeagueHandle league, std::uint8_t index) const {
    // The byte index is widened to a 16-bit argument before the call.
    return lowByte(word(Bound(slot("GetLateDayIndex")), 0, league, std::int16_t{index}));
}

std::uint8_t TDataInterface::GetPoints(LeagueHandle league, std::uint8_t outcome,
                                       std::uint8_t venue) const {
    // outcome and venue together pick the points value; the forfeit variant below takes the same
    // pair.
    return lowByte(word(Bound(slot("GetPoints")), 0, league, outcome, venue));
}

std::uint8_t TDataInterface::GetPointsForfait(LeagueHandle league, std::uint8_t outcome,
                                              std::uint8_t venue) const {
    return lowByte(word(Bound(slot("GetPointsForfait")), 0, league, outcome, venue));
}

bool TDataInterface::IsFirstLeague(LeagueHandle league) const {
    return word(Bound(slot("IsFirstLeague")), 0, league) == 1;
}

bool TDataInterface::GetExpandedTime(LeagueHandle league) const {
    return word(Bound(slot("GetExpandedTime")), 0, league) == 1;
}

std::int16_t TDataInterface::GetNumberTeamsQualification(LeagueHandle league,
                                                         std::int16_t zone) const {
    return word(Bound(slot("GetNumberTeamsQualification")), 0, league, zone);
}

std::int16_t TDataInterface::GetNumberTeamsBarrage(LeagueHandle league, std::int16_t zone) const {
    return word(Bound(slot("GetNumberTeamsBarrage")), 0, league, zone);
}

std::int16_t TDataInterface::GetNumberRulesTable(LeagueHandle league) const {
    return word(Bound(slot("GetNumberRulesTable")), 0, league);
}

std::int16_t TDataInterface::GetRuleTable(LeagueHandle league, std::int16_t rule) const {
    // Callers number rules from 1 while the export counts from 0: rule 1 is sent as 0, rule 3 as
    // 2.
    return word(Bound(slot("GetRuleTable")), 0, league, static_cast<std::int16_t>(rule - 1));
}

std::int16_t TDataInterface::GetMarkGame(LeagueHandle league, std::int16_t item) const {
    return word(Bound(slot("GetMarkGame")), 0, league, item);
}

std::int16_t TDataInterface::GetDefaultMarkGame(LeagueHandle league) const {
    // Passes -1 where the other readers pass 0 as word's second argument.
    return word(Bound(slot("GetDefaultMarkGame")), -1, league);
}

std::int16_t TDataInterface::GetMarkPlayer(LeagueHandle league, std::int16_t item) const {
    return word(Bound(slot("GetMarkPlayer")), 0, league, item);
}

std::int16_t TDataInterface::GetAverageMarkPlayer(LeagueHandle league, std::int16_t item) const {
    return word(Bound(slot("GetAverageMarkPlayer")), 0, league, item);
}

std::uint8_t TDataInterface::GetLovedTeam(LeagueHandle league) const {
    return lowByte(word(Bound(slot("GetLovedTeam")), 0, league));
}

void TDataInterface::SetLovedTeam(LeagueHandle league, std::uint8_t team) {
    // The byte team number is widened to 16 bits, as in the name readers below.
    call(Bound(slot("SetLovedTeam")), league, std::int16_t{team});
}

void TDataInterface::GetTeamName(LeagueHandle league, std::uint8_t team, std::string& value) const {
    value = text(Bound(slot("GetTeamName")), league, std::int16_t{team});
}

void TDataInterface::GetRefereeName(LeagueHandle league, std::uint8_t referee,
                                    std::string& value) const {
    value = text(Bound(slot("GetRefereeName")), league, std::int16_t{referee});
}

void TDataInterface::GetStadiumName(LeagueHandle league, std::uint8_t team,
                                    std::string& value) const {
    value = text(Bound(slot("GetStadiumName")), league, std::int16_t{team});
}

void TDataInterface::GetCitieName(LeagueHandle league, std::uint8_t team,
                                  std::string& value) const {
    value = text(Bound(slot("GetCitieName")), league, std::int16_t{team});
}

std::uint8_t TDataInterface::GetTeamOrder(LeagueHandle league, std::uint8_t position) const {
    return lowByte(word(Bound(slot("GetTeamOrder")), 0, league, position));
}

std::uint8_t TDataInterface::GetPlayerNumber(LeagueHandle league, std::uint8_t team) const {
    return lowByte(word(Bound(slot("GetPlayerNumber")), 0, league, std::int16_t{team}));
}

int TDataInterface::GetPenaltyPoint(LeagueHandle league, std::uint8_t team) const {
    // The word answer passes through signedByte, and the int result carries its sign, so a penalty
    // can be negative.
    return signedByte(word(Bound(slot("GetPenaltyPoint")), 0, league, team));
}

void TDataInterface::SetPenaltyPoint(LeagueHandle league, std::uint8_t team, int points) {
    // points goes through signedByte before the call, the reverse of GetPenaltyPoint.
    call(Bound(slot("SetPenaltyPoint")), league, team, signedByte(points));
}

bool TDataInterface::GetPlayerName(LeagueHandle league, std::uint8_t team, std::uint8_t player,
                                   std::uint8_t& position, std::string& name) const {
    TextBuffer buffer{};
    // deleted starts at 1, so an unbound slot or a player the export marks as deleted gives false
    // and an empty name.
    std::uint16_t deleted = 1;
    call(Bound(slot("GetPlayerName")), league, std::int16_t{team}, std::int16_t{player},
         buffer.data(), &position, &deleted);
    // The buffer is read only when the export reported the player as present.
    name = deleted == 0 ? fromBuffer(buffer) : std::string();
    return deleted == 0;
}

void TDataInterface::GetWithdrawal(LeagueHandle league, std::uint8_t team, std::uint8_t& state,
                                   std::uint8_t& byte1, std::uint8_t& byte2,
                                   std::uint8_t& byte3) const {
    // The four cells start at 0 and each is narrowed to a byte after the call, so an unbound slot
    // yields all zeros.
    std::int16_t values[4] = {0, 0, 0, 0};
    call(Bound(slot("GetWithdrawal")), league, std::int16_t{team}, &values[0], &values[1],
         &values[2], &values[3]);
    state = lowByte(values[0]);
    byte1 = lowByte(values[1]);
    byte2 = lowByte(values[2]);
    byte3 = lowByte(values[3]);
}

void TDataInterface::SetWithdrawal(LeagueHandle league, std::uint8_t team, int state, int byte1,
                                   int byte2, int byte3) {
    // Each of the four values passes through signedByte, matching the byte form GetWithdrawal
    // reads back.
    call(Bound(slot("SetWithdrawal")), league, std::int16_t{team}, signedByte(state),
         signedByte(byte1), signedByte(byte2), signedByte(byte3));
}

void TDataInterface::GetCalendarMatch(LeagueHandle league, Day matchday, Game game,
                                      std::uint8_t& homeTeam, std::uint8_t& awayTeam) const {
    std::int16_t home = 0;
    std::int16_t away = 0;
    // home and away start at 0, so an unbound slot names team 0 for both sides.
    call(Bound(slot("GetCalendarMatch")), league, matchday, game, &home, &away);
    homeTeam = lowByte(home);
    awayTeam = lowByte(away);
}

bool TDataInterface::CheckCalendar(LeagueHandle league, std::uint8_t& detail) const {
    // Not checked (unbound or an unknown league) is not a sound calendar.
    std::int16_t faulty = 1;
    std::int16_t days = 0;
    call(Bound(slot("CheckCalendar")), league, &faulty, &days);
    // detail takes the low byte of the second answer even when the calendar is sound.
    detail = lowByte(days);
    return faulty == 0;
}

void TDataInterface::GetMatchDay(LeagueHandle league, Day matchday, Game game, std::uint8_t& day,
                                 std::uint8_t& month, std::int16_t& year) const {
    // The no-date values stay only where the export leaves an output untouched; year is written
    // straight into the caller's variable.
    std::int16_t dayOfMonth = noDateDay;
    std::int16_t monthOfYear = noDateMonth;
    year = noDateYear;
    call(Bound(slot("GetMatchDay")), league, matchday, game, &dayOfMonth, &monthOfYear, &year);
    day = lowByte(dayOfMonth);
    month = lowByte(monthOfYear);
}

void TDataInterface::GetFixtures(LeagueHandle league, Day matchday, Game game, int& homeGoals,
                                 int& awayGoals) const {
    std::int16_t home = 0;
    std::int16_t away = 0;
    // Goals start at 0 and pass through signedByte into int, so a negative stored score keeps its
    // sign.
    call(Bound(slot("GetFixtures")), league, matchday, game, &home, &away);
    homeGoals = signedByte(home);
    awayGoals = signedByte(away);
}

void TDataInterface::SetFixtures(LeagueHandle league, Day matchday, Game game, int homeGoals,
                                 int awayGoals) {
    // Goals are converted with signedByte before being sent, the reverse of GetFixtures.
    call(Bound(slot("SetFixtures")), league, matchday, game, signedByte(homeGoals),
         signedByte(awayGoals));
}

bool TDataInterface::GetOverturnedGame(LeagueHandle league, Day matchday, Game game) const {
    return word(Bound(slot("GetOverturnedGame")), 0, league, matchday, game) == 1;
}

bool TDataInterface::GetWithdrawalGame(LeagueHandle league, Day matchday, Game game) const {
    return word(Bound(slot("GetWithdrawalGame")), 0, league, matchday, game) == 1;
}

void TDataInterface::SetWithdrawalGame(LeagueHandle league, Day matchday, Game game, bool value) {
    // The flag is sent as a 16-bit 1 or 0.
    call(Bound(slot("SetWithdrawalGame")), league, matchday, game,
         static_cast<std::int16_t>(value ? 1 : 0));
}

std::int32_t TDataInterface::GetCrowds(LeagueHandle league, Day matchday, Game game) const {
    // The crowd is a 32-bit output written through its address; it stays 0 when unbound.
    std::int32_t crowd = 0;
    call(Bound(slot("GetCrowds")), league, matchday, game, &crowd);
    return crowd;
}

std::int16_t TDataInterface::GetMarkMatch(LeagueHandle league, Day matchday, Game game) const {
    return word(Bound(slot("GetMarkMatch")), 0, league, matchday, game);
}

void TDataInterface::SetMarkMatch(LeagueHandle league, Day matchday, Game game, std::int16_t mark) {
    call(Bound(slot("SetMarkMatch")), league, matchday, game, mark);
}

std::int16_t TDataInterface::GetRefereeMatch(LeagueHandle league, Day matchday, Game game) const {
    return word(Bound(slot("GetRefereeMatch")), 0, league, matchday, game);
}

std::int16_t TDataInterface::GetAdditionnalTime(LeagueHandle league, Day matchday, Game game,
                                                std::int16_t half) const {
    // half selects which half's added time is read, in the export's own numbering.
    return word(Bound(slot("GetAdditionnalTime")), 0, league, matchday, game, half);
}
