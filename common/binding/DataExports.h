/*
 * Lists, in one fixed order, the data-library exports that each binding looks up, and slot() finds
 * an export's position in that order at compile time. startDataLibrary copies nine texts into
 * fixed buffers and calls the Start export, already looked up by its caller, with those texts, the
 * host window and the option bits.
 */
#pragma once

#include "ExportCall.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The exports of the data library that its bindings (the main program's and
// each plug-in's) look up at once, and their slots.
namespace dataexports {

// This must equal the number of names below: std::array accepts fewer initialisers and leaves the
// rest as null pointers.
inline constexpr std::size_t boundCount = 126;

// The binding order.
inline constexpr std::array<const char*, boundCount> boundNames = {
    "SetDataFile",
    "GetFileVersion",
    "Start",
    "SetWeb",
    "SetWebEntityFileName",
    "GetWeb",
    "GetTypeData",
    "Stop",
    "DetectFiles",
    "GetFileNumber",
    "GetFileName",
    "CheckData",
    "CreateDataFile",
    "GetUpperLimit",
    "ReLoadFile",
    "GetLeagueFileName",
    "SaveFile",
    "SaveAsFile",
    "GetCountryName",
    "SetCountryName",
    "GetLeagueName",
    "SetLeagueName",
    "GetYear",
    "SetYear",
    "GetNumberTeams",
    "GetNumberGames",
    "SetNumberTeams",
    "GetNumberDays",
    "SetNumberDays",
    "GetLastDay",
    "SetLastDay",
    "GetLateDaysCount",
    "GetLateDayIndex",
    "GetPoints",
    "SetPoints",
    "IsFirstLeague",
    "SetFirstLeague",
    "GetNumberTeamsQualification",
    "SetNumberTeamsQualification",
    "GetNumberTeamsBarrage",
    "SetNumberTeamsBarrage",
    "GetNumberRulesTable",
    "SetNumberRulesTable",
    "GetRuleTable",
    "SetRuleTable",
    "GetMarkGame",
    "SetMarkGame",
    "GetDefaultMarkGame",
    "SetDefaultMarkGame",
    "GetRuleMarkPlayer",
    "SetRuleMarkPlayer",
    "GetMarkPlayer",
    "SetMarkPlayer",
    "GetDefaultMarkPlayer",
    "SetDefaultMarkPlayer",
    "GetAverageMarkPlayer",
    "SetAverageMarkPlayer",
    "GetPointsForfait",
    "SetPointsForfait",
    "GetLovedTeam",
    "SetLovedTeam",
    "GetTeamName",
    "SetTeamName",
    "GetRefereeName",
    "SetRefereeName",
    "GetTeamOrder",
    "SetTeamOrder",
    "GetPlayerNumber",
    "GetPlayerName",
    "SetPlayerName",
    "GetStadiumName",
    "SetStadiumName",
    "GetCitieName",
    "SetCitieName",
    "GetWithdrawal",
    "SetWithdrawal",
    "GetPenaltyPoint",
    "SetPenaltyPoint",
    "GetCalendarMatch",
    "SetCalendarMatch",
    "CheckCalendar",
    "GetMatchDay",
    "SetMatchDay",
    "GetFixtures",
    "SetFixtures",
    "GetOverturnedGame",
    "SetOverturnedGame",
    "GetWithdrawalGame",
    "SetWithdrawalGame",
    "GetCrowds",
    "SetCrowds",
    "GetMarkMatch",
    "SetMarkMatch",
    "GetRefereeMatch",
    "SetRefereeMatch",
    "GetScorerName",
    "SetScorerName",
    "GetScorerMinute",
    "SetScorerMinute",
    "GetScorerType",
    "SetScorerType",
    "GetCardName",
    "SetCardName",
    "GetCardMinute",
    "SetCardMinute",
    "GetCardType",
    "SetCardType",
    "GetPasseName",
    "SetPasseName",
    "GetMissedPenaltyName",
    "SetMissedPenaltyName",
    "GetMissedPenaltyMinute",
    "SetMissedPenaltyMinute",
    "GetFullPlayer",
    "SetFullPlayer",
    "GetSubstitute",
    "SetSubstitute",
    "GetMarkPlayerMatch",
    "SetMarkPlayerMatch",
    "GetPlayerNoPlay",
    "SetPlayerNoPlay",
    "GetInfoTable",
    "GetExpandedTime",
    "SetExpandedTime",
    "GetAdditionnalTime",
    "SetAdditionnalTime",
};

// The slot of an export in the binding order, found at compile time.
consteval std::size_t slot(std::string_view name) {
    // This runs only during compilation, as a linear search. For example, slot("Start") is 2, and
    // inserting a name before it shifts that value.
    for (std::size_t i = 0; i < boundNames.size(); ++i)
        if (name == boundNames[i])
            return i;
    // Throwing in a consteval function makes an unknown or misspelt name a compile error rather
    // than a wrong slot at run time.
    throw "not a bound export";
}

// Calls the data library's Start (looked up by the caller) with the host
// window, its nine texts in 256-byte buffers and the option bits; true when
// it was called.
inline bool startDataLibrary(void* start, void* hostWindow, const std::array<std::string, 9>& texts,
                             std::uint16_t options) {
    // The buffers live until the call returns, so the pointers handed to Start stay valid
    // throughout it.
    std::array<exportcall::TextBuffer, 9> buffers{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        buffers[i] = exportcall::toBuffer(texts[i]);
    // Each buffer decays to a pointer to its first byte, the const char* that Start receives.
    const auto text = [&buffers](std::size_t i) {
        return static_cast<const char*>(buffers[i].data());
    };
    // Arguments go in this order: the window, texts 0 to 8, then the options. The answer is
    // whatever exportcall::call returns.
    return exportcall::call(start, hostWindow, text(0), text(1), text(2), text(3), text(4), text(5),
                            text(6), text(7), text(8), options);
}

} // namespace dataexports
