#pragma once

#include "DataLibraryBinding.h"

#include <array>
#include <cstdint>
#include <string>

// The data library's opaque reference to one open league; 0 is no league.
using LeagueHandle = std::uint32_t;

// The program's binding of the current data-type library ("brezoldata.dll"
// for soccer). It requires interface 4, resolves its 126 league exports at
// once and looks the others up at each call; every forwarder copies texts
// into 256-byte buffers and narrows or widens numbers. Each StartDataLibrary
// starts the library; letting the library go stops it once.
//
// Texts are std::string holding Windows-1252 bytes (as the library stores
// them), at most 255 of them. Results that travel as bytes come back as
// std::uint8_t, except scores and the other values the library stores signed
// (int, -1 for "not played" or "none"); 16-bit values are std::int16_t.
//
// A forwarder whose export is not bound answers the fixed default given on
// its declaration; per-call exports are simply not called when missing.
class TDataInterface : public TDataLibraryBinding {
public:
    // Binds "brezoldata.dll" of the program folder.
    TDataInterface();
    // Binds the given library (a bare name is looked for in the program folder).
    explicit TDataInterface(const std::string& fileName);

    // Stops and frees the bound library, then binds another one; binding the
    // loaded library again (letter case ignored) only answers its validity.
    bool BindDataLibrary(const std::string& fileName);
    void GetLibraryFileName(std::string& fileName) const { fileName = LibraryName(); }

    void SetWeb(LeagueHandle league, const std::string& name, const std::string& email);

    void SetHelpFileName(const std::string& file);
    void SetLanguage(const std::string& file);
    void SetCountryDict(const std::string& file);
    void SetLeagueDict(const std::string& file);
    void SetFolderName(std::uint16_t kind, const std::string& folder);
    void SetParamFileName(std::uint16_t kind, const std::string& file);

    // Files and leagues. SetDataFile is true whenever the export is bound:
    // the caller tests the handle.
    bool SetDataFile(const std::string& file, LeagueHandle& league);
    void FreeFile(LeagueHandle league);
    bool CreateFromXML(const std::string& xmlFile, std::string& leagueFile, LeagueHandle& league);
    void ReLoadFile(LeagueHandle league);
    // True when the league file was written.
    bool SaveFile(LeagueHandle league);
    std::uint16_t GetFileVersion(LeagueHandle league) const;      // 0
    bool CheckData(LeagueHandle league, std::int16_t kind) const; // false
    void SwapGame(LeagueHandle league, std::int16_t teamA, std::int16_t teamB);

    // League facts and rules.
    void GetCountryName(LeagueHandle league, std::string& text) const; // empty
    void GetLeagueName(LeagueHandle league, std::string& text) const;  // empty
    void GetYear(LeagueHandle league, std::int16_t& firstYear, std::int16_t& lastYear) const;
    std::uint8_t GetNumberTeams(LeagueHandle league) const;   // 0
    std::uint8_t GetNumberGames(LeagueHandle league) const;   // 0, games per matchday
    std::uint8_t GetNumberDays(LeagueHandle league) const;    // 0
    std::uint8_t GetLastDay(LeagueHandle league) const;       // 0
    std::uint8_t GetLateDaysCount(LeagueHandle league) const; // 0
    std::uint8_t GetLateDayIndex(LeagueHandle league, std::uint8_t index) const;
    std::uint8_t GetPoints(LeagueHandle league, std::uint8_t outcome, std::uint8_t venue) const;
    std::uint8_t GetPointsForfait(LeagueHandle league, std::uint8_t outcome,
                                  std::uint8_t venue) const;
    bool IsFirstLeague(LeagueHandle league) const;
    bool GetExpandedTime(LeagueHandle league) const;
    std::int16_t GetNumberTeamsQualification(LeagueHandle league, std::int16_t zone) const;
    std::int16_t GetNumberTeamsBarrage(LeagueHandle league, std::int16_t zone) const;
    std::int16_t GetNumberRulesTable(LeagueHandle league) const;
    // rule counted from 1; the export is asked for rule - 1.
    std::int16_t GetRuleTable(LeagueHandle league, std::int16_t rule) const;
    std::int16_t GetMarkGame(LeagueHandle league, std::int16_t item) const;
    std::int16_t GetDefaultMarkGame(LeagueHandle league) const; // -1
    std::int16_t GetMarkPlayer(LeagueHandle league, std::int16_t item) const;
    std::int16_t GetAverageMarkPlayer(LeagueHandle league, std::int16_t item) const;

    // Teams and people; team, referee and position numbers count from 1.
    std::uint8_t GetLovedTeam(LeagueHandle league) const;
    void SetLovedTeam(LeagueHandle league, std::uint8_t team);
    void GetTeamName(LeagueHandle league, std::uint8_t team, std::string& text) const;
    void GetRefereeName(LeagueHandle league, std::uint8_t referee, std::string& text) const;
    void GetStadiumName(LeagueHandle league, std::uint8_t team, std::string& text) const;
    void GetCitieName(LeagueHandle league, std::uint8_t team, std::string& text) const;
    std::uint8_t GetTeamOrder(LeagueHandle league, std::uint8_t position) const;
    std::uint8_t GetPlayerNumber(LeagueHandle league, std::uint8_t team) const;
    // The library keeps penalty points signed.
    int GetPenaltyPoint(LeagueHandle league, std::uint8_t team) const;
    void SetPenaltyPoint(LeagueHandle league, std::uint8_t team, int points);
    // False with an empty name for a deleted player; position (1 goalkeeper to
    // 4 striker) is left alone for an unknown league.
    bool GetPlayerName(LeagueHandle league, std::uint8_t team, std::uint8_t player,
                       std::uint8_t& position, std::string& name) const;
    // State 255 none, 254 excluded, 253 withdrawn without score, 0..127 the
    // score given; all four 0 when unbound.
    void GetWithdrawal(LeagueHandle league, std::uint8_t team, std::uint8_t& state,
                       std::uint8_t& byte1, std::uint8_t& byte2, std::uint8_t& byte3) const;
    void SetWithdrawal(LeagueHandle league, std::uint8_t team, int state, int byte1, int byte2,
                       int byte3);

    // Calendar and results; matchday and game count from 1.
    void GetCalendarMatch(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                          std::uint8_t& homeTeam, std::uint8_t& awayTeam) const;
    // True when the calendar has no fault; detail is the faulty matchday count.
    bool CheckCalendar(LeagueHandle league, std::uint8_t& detail) const;
    // 7 January 1973 when unbound.
    void GetMatchDay(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                     std::uint8_t& day, std::uint8_t& month, std::int16_t& year) const;
    // Goals, -1 for a game not played (0, 0 when unbound).
    void GetFixtures(LeagueHandle league, std::int16_t matchday, std::int16_t game, int& homeGoals,
                     int& awayGoals) const;
    void SetFixtures(LeagueHandle league, std::int16_t matchday, std::int16_t game, int homeGoals,
                     int awayGoals);
    bool GetOverturnedGame(LeagueHandle league, std::int16_t matchday, std::int16_t game) const;
    bool GetWithdrawalGame(LeagueHandle league, std::int16_t matchday, std::int16_t game) const;
    void SetWithdrawalGame(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                           bool value);
    std::int32_t GetCrowds(LeagueHandle league, std::int16_t matchday, std::int16_t game) const;
    std::int16_t GetMarkMatch(LeagueHandle league, std::int16_t matchday, std::int16_t game) const;
    void SetMarkMatch(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                      std::int16_t mark);
    std::int16_t GetRefereeMatch(LeagueHandle league, std::int16_t matchday,
                                 std::int16_t game) const;
    std::int16_t GetAdditionnalTime(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                                    std::int16_t half) const;

    // Game events: side 1 home, 2 away; n the 1-based rank of the event.
    std::int16_t GetScorerName(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                               std::int16_t side, std::int16_t n) const;
    std::int16_t GetScorerType(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                               std::int16_t side, std::int16_t n) const;
    std::int16_t GetCardName(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                             std::int16_t side, std::int16_t n) const;
    std::int16_t GetCardType(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                             std::int16_t side, std::int16_t n) const;
    std::int16_t GetPasseName(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                              std::int16_t side, std::int16_t n) const;
    std::int16_t GetMissedPenaltyName(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                                      std::int16_t side, std::int16_t n) const;
    std::int16_t GetFullPlayer(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                               std::int16_t side, std::int16_t n) const;
    std::int16_t GetMarkPlayerMatch(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                                    std::int16_t side, std::int16_t n) const;
    std::int16_t GetPlayerNoPlay(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                                 std::int16_t side, std::int16_t n) const;
    // Minute up to 90 (45 for first-half stoppage time) and the added minutes;
    // unbound: minute 0, added left alone.
    void GetScorerMinute(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                         std::int16_t side, std::int16_t n, std::int16_t& minute,
                         std::int16_t& added) const;
    void GetCardMinute(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                       std::int16_t side, std::int16_t n, std::int16_t& minute,
                       std::int16_t& added) const;
    // All four 0 when unbound.
    void GetSubstitute(LeagueHandle league, std::int16_t matchday, std::int16_t game,
                       std::int16_t side, std::int16_t n, std::int16_t& playerOn,
                       std::int16_t& playerOff, std::int16_t& minute, std::int16_t& added) const;

    // Dialogs of the library: true when closed with OK.
    bool DlgEditDay(LeagueHandle league, std::int16_t matchday, bool option1, bool option2,
                    bool option3, bool option4, std::uint16_t options);
    bool DlgEditLeague(std::int16_t firstYear, std::int16_t secondYear, const std::string& country,
                       const std::string& leagueName, std::uint16_t options);
    bool DlgWizardCreate(std::int16_t firstYear, std::int16_t secondYear,
                         const std::string& country, const std::string& leagueName);
    // The league editor on the league of that file, and the creation wizard
    // from the league of that file (another file may hold a league of the
    // same season, country and name); a data library without these exports,
    // or no file, takes the league of those years, country and name as the
    // two above do.
    bool DlgEditLeagueFile(const std::string& fileName, std::int16_t firstYear,
                           std::int16_t secondYear, const std::string& country,
                           const std::string& leagueName, std::uint16_t options);
    bool DlgWizardCreateFile(const std::string& templateFile, std::int16_t firstYear,
                             std::int16_t secondYear, const std::string& country,
                             const std::string& leagueName);
    bool DlgSelectPlayer(LeagueHandle league, std::string& teamName, std::string& playerName);
    bool DlgSelectTeam(LeagueHandle league, std::string& teamName);
    bool DlgSelectGame2(LeagueHandle league, bool secondVariant, std::string& homeTeam,
                        std::string& awayTeam);

    // The 126 exports bound at once, in their binding order.
    static constexpr std::size_t BoundExportCount = dataexports::boundCount;
    static const std::array<const char*, BoundExportCount>& BoundExportNames();

private:
    void CallName(const char* exportName, const std::string& name) const;
    void ShowHostWindow() const;
};

// The program's one data interface, created by the program entry. Until one
// is set, an object bound to no library answers every forwarder's default.
TDataInterface& GetDataInterface();
void SetDataInterface(TDataInterface* dataInterface);
