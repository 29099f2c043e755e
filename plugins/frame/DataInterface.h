#pragma once

#include "DataLibraryBinding.h"

#include <cstdint>
#include <string>

namespace plugin {

// The data library's opaque reference to one open league; 0 is no league.
using LeagueHandle = std::uint32_t;

// A plug-in's binding of the data library "brezoldata.dll". The plug-in
// works on the module the host has loaded, so it sees the host's open
// leagues. The binding is valid when the library answers interface 4,
// version 1.1 or later and has every export of the binding list; each
// method still calls its own export when it was found. It starts the
// library once and sends the Stop that matches that Start, if any, when it
// is destroyed.
//
// Texts are 8-bit (Windows-1252, as the library keeps them), at most 255
// bytes. A method whose export is missing answers the default named on its
// declaration and does nothing else.
class TDataInterface : public TDataLibraryBinding {
public:
    // Binds "brezoldata.dll" of the program folder.
    TDataInterface();
    explicit TDataInterface(const std::string& libraryName);

    bool BindDataLibrary(const std::string& libraryName) { return Bind(libraryName); }

    // Files. SetDataFile is true when the export was called; the handle is 0
    // when the file could not be opened.
    bool SetDataFile(const std::string& fileName, LeagueHandle& league);
    // fileName gives the wished name and receives the league's; the handle
    // stays 0 when the league was not created.
    void CreateDataFile(const std::string& country, const std::string& leagueName,
                        std::uint16_t firstYear, std::uint16_t secondYear, std::uint8_t teams,
                        std::uint8_t days, LeagueHandle& league, std::string& fileName);
    void FreeFile(LeagueHandle league);
    std::string GetLeagueFileName(LeagueHandle league) const;
    // True when the league file was written.
    bool SaveFile(LeagueHandle league);
    // Reads the league's file again, leaving what was changed unsaved.
    void ReLoadFile(LeagueHandle league);

    // League facts.
    std::string GetCountryName(LeagueHandle league) const;
    std::string GetLeagueName(LeagueHandle league) const;
    void GetYear(LeagueHandle league, std::uint16_t& firstYear, std::uint16_t& secondYear) const;
    void SetYear(LeagueHandle league, std::uint16_t firstYear, std::uint16_t secondYear);
    std::uint8_t GetNumberTeams(LeagueHandle league) const; // 0
    std::uint8_t GetNumberGames(LeagueHandle league) const; // 0, games per matchday
    std::uint8_t GetNumberDays(LeagueHandle league) const;  // 0
    std::uint8_t GetLastDay(LeagueHandle league) const;     // 0
    void SetLastDay(LeagueHandle league, std::uint8_t day);
    // Result 1 win, 2 draw, 3 loss; venue 2 home, 3 away.
    std::uint8_t GetPoints(LeagueHandle league, std::uint8_t result, std::uint8_t venue) const;
    void SetPoints(LeagueHandle league, std::uint8_t result, std::uint8_t venue,
                   std::uint8_t points);
    bool IsFirstLeague(LeagueHandle league) const;
    void SetFirstLeague(LeagueHandle league, bool firstLeague);
    // Zones 1 Champions League, 2 UEFA, 3 Intertoto, 4 promotion, 5 relegation.
    std::uint16_t GetNumberTeamsQualification(LeagueHandle league, std::int16_t zone) const;
    void SetNumberTeamsQualification(LeagueHandle league, std::int16_t zone, std::int16_t count);

    // Teams and players; numbers count from 1.
    std::uint8_t GetLovedTeam(LeagueHandle league) const; // 0
    void SetLovedTeam(LeagueHandle league, std::uint8_t team);
    std::string GetTeamName(LeagueHandle league, std::uint8_t team) const;
    void SetTeamName(LeagueHandle league, std::uint8_t team, const std::string& name);
    std::uint8_t GetPlayerNumber(LeagueHandle league, std::uint8_t team) const; // 0
    // False with an empty name for a deleted player.
    bool GetPlayerName(LeagueHandle league, std::uint8_t team, std::uint8_t player,
                       std::string& name, std::uint8_t& position) const;
    void SetPlayerName(LeagueHandle league, std::uint8_t team, std::uint8_t player,
                       const std::string& name, std::uint8_t position);
    std::string GetStadiumName(LeagueHandle league, std::uint8_t team) const;
    void SetStadiumName(LeagueHandle league, std::uint8_t team, const std::string& name);
    std::int16_t GetPenaltyPoint(LeagueHandle league, std::uint8_t team) const; // 0
    void SetPenaltyPoint(LeagueHandle league, std::uint8_t team, std::int16_t points);

    // Calendar and results; matchday and game count from 1.
    void GetCalendarMatch(LeagueHandle league, std::int16_t day, std::int16_t game,
                          std::uint8_t& home, std::uint8_t& away) const; // 0, 0
    void SetCalendarMatch(LeagueHandle league, std::int16_t day, std::int16_t game,
                          std::uint8_t home, std::uint8_t away);
    // The number of matchdays from the first whose calendar is whole, as
    // the library reads a league it opens (0 unbound).
    std::uint8_t CheckCalendar(LeagueHandle league) const;
    void GetMatchDay(LeagueHandle league, std::int16_t day, std::int16_t game,
                     std::uint16_t& dayOfMonth, std::uint16_t& month,
                     std::uint16_t& year) const; // 7 January 1973
    void SetMatchDay(LeagueHandle league, std::int16_t day, std::int16_t game,
                     std::uint16_t dayOfMonth, std::uint16_t month, std::uint16_t year);
    // Goals, -1 and -1 for a game without a score (0, 0 unbound).
    void GetFixtures(LeagueHandle league, std::int16_t day, std::int16_t game,
                     std::int8_t& homeGoals, std::int8_t& awayGoals) const;
    void SetFixtures(LeagueHandle league, std::int16_t day, std::int16_t game,
                     std::int8_t homeGoals, std::int8_t awayGoals);
    std::int32_t GetCrowds(LeagueHandle league, std::int16_t day, std::int16_t game) const; // 0
    std::uint16_t GetRefereeMatch(LeagueHandle league, std::int16_t day,
                                  std::int16_t game) const; // 0
    void SetCrowds(LeagueHandle league, std::int16_t day, std::int16_t game, std::int32_t crowds);

    // Game events: side 1 home, 2 away; index counts from 1. Each answers 0
    // unbound.
    std::uint16_t GetScorerName(LeagueHandle league, std::int16_t day, std::int16_t game,
                                std::int16_t side, std::int16_t index) const;
    void SetScorerName(LeagueHandle league, std::int16_t day, std::int16_t game, std::int16_t side,
                       std::int16_t index, std::uint16_t player);
    std::uint16_t GetScorerType(LeagueHandle league, std::int16_t day, std::int16_t game,
                                std::int16_t side, std::int16_t index) const;
    void SetScorerType(LeagueHandle league, std::int16_t day, std::int16_t game, std::int16_t side,
                       std::int16_t index, std::uint16_t kind);
    std::uint16_t GetScorerMinute(LeagueHandle league, std::int16_t day, std::int16_t game,
                                  std::int16_t side, std::int16_t index,
                                  std::uint16_t& added) const;
    void SetScorerMinute(LeagueHandle league, std::int16_t day, std::int16_t game,
                         std::int16_t side, std::int16_t index, std::int16_t storedMinute);
    std::uint16_t GetCardName(LeagueHandle league, std::int16_t day, std::int16_t game,
                              std::int16_t side, std::int16_t index) const;
    std::uint16_t GetCardType(LeagueHandle league, std::int16_t day, std::int16_t game,
                              std::int16_t side, std::int16_t index) const;
    std::uint16_t GetCardMinute(LeagueHandle league, std::int16_t day, std::int16_t game,
                                std::int16_t side, std::int16_t index, std::uint16_t& added) const;
    std::uint16_t GetFullPlayer(LeagueHandle league, std::int16_t day, std::int16_t game,
                                std::int16_t side, std::int16_t index) const;
    std::uint16_t GetPasseName(LeagueHandle league, std::int16_t day, std::int16_t game,
                               std::int16_t side, std::int16_t index) const;
    std::uint16_t GetMissedPenaltyName(LeagueHandle league, std::int16_t day, std::int16_t game,
                                       std::int16_t side, std::int16_t index) const;
    std::uint16_t GetPlayerNoPlay(LeagueHandle league, std::int16_t day, std::int16_t game,
                                  std::int16_t side, std::int16_t index) const;
    // All four 0 unbound.
    void GetSubstitute(LeagueHandle league, std::int16_t day, std::int16_t game, std::int16_t side,
                       std::int16_t index, std::uint16_t& playerOn, std::uint16_t& playerOff,
                       std::uint16_t& minute, std::uint16_t& added) const;

    // Empties every event of the game, its result and crowd kept, and makes
    // its matchday played; false when the library has no such export.
    bool ClearGame(LeagueHandle league, std::int16_t day, std::int16_t game);

    // The rest of a game's record, each by the export named (its getter or
    // its setter), looked up when called; a getter missing answers 0.
    // Values of a game: "GetOverturnedGame", "GetRefereeMatch"...
    std::uint16_t GetGameValue(const char* getter, LeagueHandle league, std::int16_t day,
                               std::int16_t game) const;
    // The same for a getter answering a signed number: "GetMarkMatch".
    std::int16_t GetSignedGameValue(const char* getter, LeagueHandle league, std::int16_t day,
                                    std::int16_t game) const;
    void SetGameValue(const char* setter, LeagueHandle league, std::int16_t day, std::int16_t game,
                      std::int16_t value);
    // Entries of an event list of a side: "GetCardName", "GetPlayerNoPlay"...
    std::uint16_t GetEventEntry(const char* getter, LeagueHandle league, std::int16_t day,
                                std::int16_t game, std::int16_t side, std::int16_t index) const;
    // The same for a getter answering a signed number: "GetMarkPlayerMatch".
    std::int16_t GetSignedEventEntry(const char* getter, LeagueHandle league, std::int16_t day,
                                     std::int16_t game, std::int16_t side,
                                     std::int16_t index) const;
    void SetEventEntry(const char* setter, LeagueHandle league, std::int16_t day, std::int16_t game,
                       std::int16_t side, std::int16_t index, std::int16_t value);
    // A minute of an event list in its stored form (minute and added
    // minutes in one): "GetCardMinute"...; set by SetEventEntry.
    std::int16_t GetStoredMinute(const char* getter, LeagueHandle league, std::int16_t day,
                                 std::int16_t game, std::int16_t side, std::int16_t index) const;
    void SetSubstitute(LeagueHandle league, std::int16_t day, std::int16_t game, std::int16_t side,
                       std::int16_t index, std::uint16_t playerOn, std::uint16_t playerOff,
                       std::int16_t storedMinute);
    // Half 1 or 2.
    std::uint16_t GetAdditionnalTime(LeagueHandle league, std::int16_t day, std::int16_t game,
                                     std::int16_t half) const;
    void SetAdditionnalTime(LeagueHandle league, std::int16_t day, std::int16_t game,
                            std::int16_t half, std::int16_t minutes);

private:
    std::uint16_t EventValue(std::size_t slot, LeagueHandle league, std::int16_t day,
                             std::int16_t game, std::int16_t side, std::int16_t index) const;
    std::uint16_t EventMinute(std::size_t slot, LeagueHandle league, std::int16_t day,
                              std::int16_t game, std::int16_t side, std::int16_t index,
                              std::uint16_t& added) const;
};

} // namespace plugin
