/*
 * Exports the header of an open league: version, country and league names, seasons, counts of
 * teams, games and days, late days, points, zones, table rules, mark settings and the loved team.
 * Each export forwards the handle and its arguments to a template from ExportSupport.h, with the
 * League member picked by BREZOL_LEAGUE and outputs ahead of inputs. Only GetYear looks up the
 * league itself. answerOr is used where a league that is not open still gets a set answer.
 * answerText is used where the answer is text written into the caller's buffer.
 */
#include "ExportSupport.h"

using namespace dataexports;

namespace {

// What GetDefaultMarkGame answers for a league that is not open.
constexpr std::int16_t NoDefaultMarkGame = -1;

} // namespace

BREZOL_EXPORT void GetFileVersion(std::uint32_t handle, std::uint16_t* version) {
    // The version is answered unsigned and set from a signed value.
    answer<BREZOL_LEAGUE(GetFileVersion)>(handle, version);
}
BREZOL_EXPORT void SetFileVersion(std::uint32_t handle, std::int16_t version) {
    apply<BREZOL_LEAGUE(SetFileVersion)>(handle, version);
}

BREZOL_EXPORT void GetCountryName(std::uint32_t handle, char* buffer) {
    answerText<BREZOL_LEAGUE(GetCountryName)>(handle, buffer);
}
BREZOL_EXPORT void SetCountryName(std::uint32_t handle, const char* name) {
    apply<BREZOL_LEAGUE(SetCountryName)>(handle, name);
}

BREZOL_EXPORT void GetLeagueName(std::uint32_t handle, char* buffer) {
    answerText<BREZOL_LEAGUE(GetLeagueName)>(handle, buffer);
}
BREZOL_EXPORT void SetLeagueName(std::uint32_t handle, const char* name) {
    apply<BREZOL_LEAGUE(SetLeagueName)>(handle, name);
}

BREZOL_EXPORT void GetYear(std::uint32_t handle, std::uint16_t* firstYear,
                           std::uint16_t* secondYear) {
    // Both years start at 0 and are written whether or not the league is open. A handle without a
    // league therefore answers 0 and 0, unlike GetMatchDay, which writes nothing.
    guarded([&] {
        std::uint16_t first = 0;
        std::uint16_t second = 0;
        if (League* open = league(handle))
            open->GetYear(first, second);
        put(firstYear, first);
        put(secondYear, second);
    });
}
BREZOL_EXPORT void SetYear(std::uint32_t handle, std::uint16_t firstYear,
                           std::uint16_t secondYear) {
    apply<BREZOL_LEAGUE(SetYear)>(handle, firstYear, secondYear);
}

BREZOL_EXPORT void CheckData(std::uint32_t handle, std::int16_t kind, std::uint16_t* answer) {
    // A league that is not open answers false. kind is passed on to the league's CheckData.
    answerOr<BREZOL_LEAGUE(CheckData)>(false, handle, answer, kind);
}

BREZOL_EXPORT void GetNumberTeams(std::uint32_t handle, std::uint16_t* count) {
    answer<BREZOL_LEAGUE(GetNumberTeams)>(handle, count);
}
BREZOL_EXPORT void SetNumberTeams(std::uint32_t handle, std::int16_t count) {
    apply<BREZOL_LEAGUE(SetNumberTeams)>(handle, count);
}

BREZOL_EXPORT void GetNumberGames(std::uint32_t handle, std::uint16_t* count) {
    // Games have no setter here, unlike teams and days.
    answer<BREZOL_LEAGUE(GetNumberGames)>(handle, count);
}

BREZOL_EXPORT void GetNumberDays(std::uint32_t handle, std::uint16_t* count) {
    answer<BREZOL_LEAGUE(GetNumberDays)>(handle, count);
}
BREZOL_EXPORT void SetNumberDays(std::uint32_t handle, std::int16_t count) {
    apply<BREZOL_LEAGUE(SetNumberDays)>(handle, count);
}

BREZOL_EXPORT void GetLastDay(std::uint32_t handle, std::uint16_t* day) {
    answer<BREZOL_LEAGUE(GetLastDay)>(handle, day);
}
BREZOL_EXPORT void SetLastDay(std::uint32_t handle, std::int16_t day) {
    apply<BREZOL_LEAGUE(SetLastDay)>(handle, day);
}

BREZOL_EXPORT void GetLateDaysCount(std::uint32_t handle, std::uint16_t* count) {
    // The late days are counted here and read one at a time by GetLateDayIndex, with n choosing
    // which one.
    answer<BREZOL_LEAGUE(GetLateDaysCount)>(handle, count);
}

BREZOL_EXPORT void GetLateDayIndex(std::uint32_t handle, std::int16_t n, std::uint16_t* day) {
    answer<BREZOL_LEAGUE(GetLateDayIndex)>(handle, day, n);
}

BREZOL_EXPORT void GetPoints(std::uint32_t handle, std::uint8_t outcome, std::uint8_t venue,
                             std::int16_t* points) {
    // The brace conversion of the uint8 outcome and venue to int16 cannot narrow, so 255 stays
    // 255. The compiler would reject a change of type that could lose range.
    answer<BREZOL_LEAGUE(GetPoints)>(handle, points, std::int16_t{outcome}, std::int16_t{venue});
}
BREZOL_EXPORT void SetPoints(std::uint32_t handle, std::uint8_t outcome, std::uint8_t venue,
                             std::int16_t points) {
    apply<BREZOL_LEAGUE(SetPoints)>(handle, std::int16_t{outcome}, std::int16_t{venue}, points);
}

BREZOL_EXPORT void GetPointsForfait(std::uint32_t handle, std::uint8_t outcome, std::uint8_t venue,
                                    std::int16_t* points) {
    // Forfeit points take the same outcome and venue pair as GetPoints but reach a separate league
    // member.
    answer<BREZOL_LEAGUE(GetPointsForfait)>(handle, points, std::int16_t{outcome},
                                            std::int16_t{venue});
}
BREZOL_EXPORT void SetPointsForfait(std::uint32_t handle, std::uint8_t outcome, std::uint8_t venue,
                                    std::int16_t points) {
    apply<BREZOL_LEAGUE(SetPointsForfait)>(handle, std::int16_t{outcome}, std::int16_t{venue},
                                           points);
}

BREZOL_EXPORT void IsFirstLeague(std::uint32_t handle, std::uint16_t* flag) {
    answer<BREZOL_LEAGUE(IsFirstLeague)>(handle, flag);
}
BREZOL_EXPORT void SetFirstLeague(std::uint32_t handle, std::int16_t flag) {
    apply<BREZOL_LEAGUE(SetFirstLeague)>(handle, flag);
}

BREZOL_EXPORT void GetExpandedTime(std::uint32_t handle, std::uint16_t* flag) {
    answer<BREZOL_LEAGUE(GetExpandedTime)>(handle, flag);
}
BREZOL_EXPORT void SetExpandedTime(std::uint32_t handle, std::int16_t flag) {
    apply<BREZOL_LEAGUE(SetExpandedTime)>(handle, flag);
}

BREZOL_EXPORT void GetNumberTeamsQualification(std::uint32_t handle, std::int16_t zone,
                                               std::uint16_t* count) {
    // zone selects which count is read or set, and the barrage counts below have the same shape.
    answer<BREZOL_LEAGUE(GetNumberTeamsQualification)>(handle, count, zone);
}
BREZOL_EXPORT void SetNumberTeamsQualification(std::uint32_t handle, std::int16_t zone,
                                               std::int16_t count) {
    apply<BREZOL_LEAGUE(SetNumberTeamsQualification)>(handle, zone, count);
}

BREZOL_EXPORT void GetNumberTeamsBarrage(std::uint32_t handle, std::int16_t zone,
                                         std::uint16_t* count) {
    answer<BREZOL_LEAGUE(GetNumberTeamsBarrage)>(handle, count, zone);
}
BREZOL_EXPORT void SetNumberTeamsBarrage(std::uint32_t handle, std::int16_t zone,
                                         std::int16_t count) {
    apply<BREZOL_LEAGUE(SetNumberTeamsBarrage)>(handle, zone, count);
}

BREZOL_EXPORT void GetNumberRulesTable(std::uint32_t handle, std::uint16_t* count) {
    answer<BREZOL_LEAGUE(GetNumberRulesTable)>(handle, count);
}
BREZOL_EXPORT void SetNumberRulesTable(std::uint32_t handle, std::int16_t count) {
    apply<BREZOL_LEAGUE(SetNumberRulesTable)>(handle, count);
}

BREZOL_EXPORT void GetRuleTable(std::uint32_t handle, std::int16_t position, std::uint16_t* code) {
    // GetRuleTable and SetRuleTable address one rule code by position. Both code and position are
    // unsigned out and signed in, as elsewhere.
    answer<BREZOL_LEAGUE(GetRuleTable)>(handle, code, position);
}
BREZOL_EXPORT void SetRuleTable(std::uint32_t handle, std::int16_t position, std::int16_t code) {
    apply<BREZOL_LEAGUE(SetRuleTable)>(handle, position, code);
}

BREZOL_EXPORT void GetRuleMarkPlayer(std::uint32_t handle, std::int16_t item, std::int16_t* value) {
    answer<BREZOL_LEAGUE(GetRuleMarkPlayer)>(handle, value, item);
}
BREZOL_EXPORT void SetRuleMarkPlayer(std::uint32_t handle, std::int16_t item, std::int16_t value) {
    apply<BREZOL_LEAGUE(SetRuleMarkPlayer)>(handle, item, value);
}

BREZOL_EXPORT void GetMarkGame(std::uint32_t handle, std::int16_t item, std::int16_t* value) {
    answer<BREZOL_LEAGUE(GetMarkGame)>(handle, value, item);
}
BREZOL_EXPORT void SetMarkGame(std::uint32_t handle, std::int16_t item, std::int16_t value) {
    apply<BREZOL_LEAGUE(SetMarkGame)>(handle, item, value);
}

BREZOL_EXPORT void GetDefaultMarkGame(std::uint32_t handle, std::int16_t* step) {
    // Of the two default steps, only this one has a fixed answer for a league that is not open.
    // GetDefaultMarkPlayer goes through plain answer.
    answerOr<BREZOL_LEAGUE(GetDefaultMarkGame)>(NoDefaultMarkGame, handle, step);
}
BREZOL_EXPORT void SetDefaultMarkGame(std::uint32_t handle, std::int16_t step) {
    apply<BREZOL_LEAGUE(SetDefaultMarkGame)>(handle, step);
}

BREZOL_EXPORT void GetMarkPlayer(std::uint32_t handle, std::int16_t item, std::int16_t* value) {
    answer<BREZOL_LEAGUE(GetMarkPlayer)>(handle, value, item);
}
BREZOL_EXPORT void SetMarkPlayer(std::uint32_t handle, std::int16_t item, std::int16_t value) {
    apply<BREZOL_LEAGUE(SetMarkPlayer)>(handle, item, value);
}

BREZOL_EXPORT void GetDefaultMarkPlayer(std::uint32_t handle, std::int16_t* step) {
    answer<BREZOL_LEAGUE(GetDefaultMarkPlayer)>(handle, step);
}
BREZOL_EXPORT void SetDefaultMarkPlayer(std::uint32_t handle, std::int16_t step) {
    apply<BREZOL_LEAGUE(SetDefaultMarkPlayer)>(handle, step);
}

BREZOL_EXPORT void GetAverageMarkPlayer(std::uint32_t handle, std::int16_t item,
                                        std::int16_t* value) {
    // Average marks are addressed by item, like the player and game marks above.
    answer<BREZOL_LEAGUE(GetAverageMarkPlayer)>(handle, value, item);
}
BREZOL_EXPORT void SetAverageMarkPlayer(std::uint32_t handle, std::int16_t item,
                                        std::int16_t value) {
    apply<BREZOL_LEAGUE(SetAverageMarkPlayer)>(handle, item, value);
}

BREZOL_EXPORT void GetLovedTeam(std::uint32_t handle, std::uint16_t* team) {
    // The loved team comes back unsigned and is set from a signed value.
    answer<BREZOL_LEAGUE(GetLovedTeam)>(handle, team);
}
BREZOL_EXPORT void SetLovedTeam(std::uint32_t handle, std::int16_t team) {
    apply<BREZOL_LEAGUE(SetLovedTeam)>(handle, team);
}
