#include "ExportSupport.h"

using namespace dataexports;

namespace {

// What GetDefaultMarkGame answers for a league that is not open.
constexpr std::int16_t NoDefaultMarkGame = -1;

} // namespace

BREZOL_EXPORT void GetFileVersion(std::uint32_t handle, std::uint16_t* version) {
    answer(handle, version, &League::GetFileVersion);
}
BREZOL_EXPORT void SetFileVersion(std::uint32_t handle, std::int16_t version) {
    apply(handle, &League::SetFileVersion, version);
}

BREZOL_EXPORT void GetCountryName(std::uint32_t handle, char* buffer) {
    answerText(handle, buffer, &League::GetCountryName);
}
BREZOL_EXPORT void SetCountryName(std::uint32_t handle, const char* name) {
    apply(handle, &League::SetCountryName, name);
}

BREZOL_EXPORT void GetLeagueName(std::uint32_t handle, char* buffer) {
    answerText(handle, buffer, &League::GetLeagueName);
}
BREZOL_EXPORT void SetLeagueName(std::uint32_t handle, const char* name) {
    apply(handle, &League::SetLeagueName, name);
}

BREZOL_EXPORT void GetYear(std::uint32_t handle, std::uint16_t* firstYear,
                           std::uint16_t* secondYear) {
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
    apply(handle, &League::SetYear, firstYear, secondYear);
}

BREZOL_EXPORT void CheckData(std::uint32_t handle, std::int16_t kind, std::uint16_t* answer) {
    answerOr(false, handle, answer, &League::CheckData, kind);
}

BREZOL_EXPORT void GetNumberTeams(std::uint32_t handle, std::uint16_t* count) {
    answer(handle, count, &League::GetNumberTeams);
}
BREZOL_EXPORT void SetNumberTeams(std::uint32_t handle, std::int16_t count) {
    apply(handle, &League::SetNumberTeams, count);
}

BREZOL_EXPORT void GetNumberGames(std::uint32_t handle, std::uint16_t* count) {
    answer(handle, count, &League::GetNumberGames);
}

BREZOL_EXPORT void GetNumberDays(std::uint32_t handle, std::uint16_t* count) {
    answer(handle, count, &League::GetNumberDays);
}
BREZOL_EXPORT void SetNumberDays(std::uint32_t handle, std::int16_t count) {
    apply(handle, &League::SetNumberDays, count);
}

BREZOL_EXPORT void GetLastDay(std::uint32_t handle, std::uint16_t* day) {
    answer(handle, day, &League::GetLastDay);
}
BREZOL_EXPORT void SetLastDay(std::uint32_t handle, std::int16_t day) {
    apply(handle, &League::SetLastDay, day);
}

BREZOL_EXPORT void GetLateDaysCount(std::uint32_t handle, std::uint16_t* count) {
    answer(handle, count, &League::GetLateDaysCount);
}

BREZOL_EXPORT void GetLateDayIndex(std::uint32_t handle, std::int16_t n, std::uint16_t* day) {
    answer(handle, day, &League::GetLateDayIndex, n);
}

BREZOL_EXPORT void GetPoints(std::uint32_t handle, std::uint8_t outcome, std::uint8_t venue,
                             std::int16_t* points) {
    answer(handle, points, &League::GetPoints, std::int16_t{outcome}, std::int16_t{venue});
}
BREZOL_EXPORT void SetPoints(std::uint32_t handle, std::uint8_t outcome, std::uint8_t venue,
                             std::int16_t points) {
    apply(handle, &League::SetPoints, std::int16_t{outcome}, std::int16_t{venue}, points);
}

BREZOL_EXPORT void GetPointsForfait(std::uint32_t handle, std::uint8_t outcome, std::uint8_t venue,
                                    std::int16_t* points) {
    answer(handle, points, &League::GetPointsForfait, std::int16_t{outcome}, std::int16_t{venue});
}
BREZOL_EXPORT void SetPointsForfait(std::uint32_t handle, std::uint8_t outcome, std::uint8_t venue,
                                    std::int16_t points) {
    apply(handle, &League::SetPointsForfait, std::int16_t{outcome}, std::int16_t{venue}, points);
}

BREZOL_EXPORT void IsFirstLeague(std::uint32_t handle, std::uint16_t* flag) {
    answer(handle, flag, &League::IsFirstLeague);
}
BREZOL_EXPORT void SetFirstLeague(std::uint32_t handle, std::int16_t flag) {
    apply(handle, &League::SetFirstLeague, flag);
}

BREZOL_EXPORT void GetExpandedTime(std::uint32_t handle, std::uint16_t* flag) {
    answer(handle, flag, &League::GetExpandedTime);
}
BREZOL_EXPORT void SetExpandedTime(std::uint32_t handle, std::int16_t flag) {
    apply(handle, &League::SetExpandedTime, flag);
}

BREZOL_EXPORT void GetNumberTeamsQualification(std::uint32_t handle, std::int16_t zone,
                                               std::uint16_t* count) {
    answer(handle, count, &League::GetNumberTeamsQualification, zone);
}
BREZOL_EXPORT void SetNumberTeamsQualification(std::uint32_t handle, std::int16_t zone,
                                               std::int16_t count) {
    apply(handle, &League::SetNumberTeamsQualification, zone, count);
}

BREZOL_EXPORT void GetNumberTeamsBarrage(std::uint32_t handle, std::int16_t zone,
                                         std::uint16_t* count) {
    answer(handle, count, &League::GetNumberTeamsBarrage, zone);
}
BREZOL_EXPORT void SetNumberTeamsBarrage(std::uint32_t handle, std::int16_t zone,
                                         std::int16_t count) {
    apply(handle, &League::SetNumberTeamsBarrage, zone, count);
}

BREZOL_EXPORT void GetNumberRulesTable(std::uint32_t handle, std::uint16_t* count) {
    answer(handle, count, &League::GetNumberRulesTable);
}
BREZOL_EXPORT void SetNumberRulesTable(std::uint32_t handle, std::int16_t count) {
    apply(handle, &League::SetNumberRulesTable, count);
}

BREZOL_EXPORT void GetRuleTable(std::uint32_t handle, std::int16_t position, std::uint16_t* code) {
    answer(handle, code, &League::GetRuleTable, position);
}
BREZOL_EXPORT void SetRuleTable(std::uint32_t handle, std::int16_t position, std::int16_t code) {
    apply(handle, &League::SetRuleTable, position, code);
}

BREZOL_EXPORT void GetRuleMarkPlayer(std::uint32_t handle, std::int16_t item, std::int16_t* value) {
    answer(handle, value, &League::GetRuleMarkPlayer, item);
}
BREZOL_EXPORT void SetRuleMarkPlayer(std::uint32_t handle, std::int16_t item, std::int16_t value) {
    apply(handle, &League::SetRuleMarkPlayer, item, value);
}

BREZOL_EXPORT void GetMarkGame(std::uint32_t handle, std::int16_t item, std::int16_t* value) {
    answer(handle, value, &League::GetMarkGame, item);
}
BREZOL_EXPORT void SetMarkGame(std::uint32_t handle, std::int16_t item, std::int16_t value) {
    apply(handle, &League::SetMarkGame, item, value);
}

BREZOL_EXPORT void GetDefaultMarkGame(std::uint32_t handle, std::int16_t* step) {
    answerOr(NoDefaultMarkGame, handle, step, &League::GetDefaultMarkGame);
}
BREZOL_EXPORT void SetDefaultMarkGame(std::uint32_t handle, std::int16_t step) {
    apply(handle, &League::SetDefaultMarkGame, step);
}

BREZOL_EXPORT void GetMarkPlayer(std::uint32_t handle, std::int16_t item, std::int16_t* value) {
    answer(handle, value, &League::GetMarkPlayer, item);
}
BREZOL_EXPORT void SetMarkPlayer(std::uint32_t handle, std::int16_t item, std::int16_t value) {
    apply(handle, &League::SetMarkPlayer, item, value);
}

BREZOL_EXPORT void GetDefaultMarkPlayer(std::uint32_t handle, std::int16_t* step) {
    answer(handle, step, &League::GetDefaultMarkPlayer);
}
BREZOL_EXPORT void SetDefaultMarkPlayer(std::uint32_t handle, std::int16_t step) {
    apply(handle, &League::SetDefaultMarkPlayer, step);
}

BREZOL_EXPORT void GetAverageMarkPlayer(std::uint32_t handle, std::int16_t item,
                                        std::int16_t* value) {
    answer(handle, value, &League::GetAverageMarkPlayer, item);
}
BREZOL_EXPORT void SetAverageMarkPlayer(std::uint32_t handle, std::int16_t item,
                                        std::int16_t value) {
    apply(handle, &League::SetAverageMarkPlayer, item, value);
}

BREZOL_EXPORT void GetLovedTeam(std::uint32_t handle, std::uint16_t* team) {
    answer(handle, team, &League::GetLovedTeam);
}
BREZOL_EXPORT void SetLovedTeam(std::uint32_t handle, std::int16_t team) {
    apply(handle, &League::SetLovedTeam, team);
}
