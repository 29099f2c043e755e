#pragma once

#include "BaseDLL.h"
#include "DataInterface.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One open league of the data-type library. It keeps the league handle and
// forwards every question to the program's data interface (GetDataInterface)
// with that handle first, so it always talks to the library bound at the
// moment of the call. The standings engine derives from it.
//
// Texts are std::string of Windows-1252 bytes; the number types and the
// answers of an unknown league or unbound library are those of
// TDataInterface (scores signed, -1 not played).
class TLeagueData : public TBaseDLL {
public:
    TLeagueData();
    // Releases the league (also a handle of 0, which the library ignores).
    ~TLeagueData() override;

    // Opens the file through the data interface; the handle is 0 on failure.
    // Also tells the library the current league equivalence file.
    void SetDataFile(const std::string& fileName);
    void GetDataFileName(std::string& fileName) const { fileName = fileName_; }
    LeagueHandle GetLeagueHandle() const { return league_; }

    // The four operations a derived league may take over.
    // True when the league file was written.
    virtual bool SaveFile();
    virtual int GetLastDay(); // last matchday played
    virtual std::uint8_t GetLovedTeam();
    virtual void SetLovedTeam(std::uint8_t team);

    // File.
    void ReLoadFile();
    std::uint16_t GetFileVersion() const;

    // League facts.
    void GetCountryName(std::string& text) const;
    void GetLeagueName(std::string& text) const;
    bool CheckData(std::int16_t kind) const;
    void GetYear(std::int16_t& firstYear, std::int16_t& lastYear) const;
    std::uint8_t GetNumberTeams() const;
    std::uint8_t GetNumberGames() const; // games per matchday
    std::uint8_t GetNumberDays() const;
    std::uint8_t GetLateDaysCount() const;
    std::uint8_t GetLateDayIndex(std::uint8_t index) const;
    bool GetExpandedTime() const;

    // Scoring rules; outcome 1 win, 2 draw, 3 defeat; venue 2 home, 3 away.
    std::uint8_t GetPoints(std::uint8_t outcome, std::uint8_t venue) const;
    bool IsFirstLeague() const;
    std::int16_t GetNumberTeamsQualification(std::int16_t zone) const;
    std::int16_t GetNumberTeamsBarrage(std::int16_t zone) const;
    // Never more than the data model's limit of rules (0 with no library).
    std::int16_t GetNumberRulesTable() const;
    std::int16_t GetRuleTable(std::int16_t rule) const; // rule counted from 1
    std::uint8_t GetPointsForfait(std::uint8_t outcome, std::uint8_t venue) const;

    // Marks.
    std::int16_t GetMarkGame(std::int16_t item) const;
    std::int16_t GetDefaultMarkGame() const; // -1 with no library
    std::int16_t GetMarkPlayer(std::int16_t item) const;
    std::int16_t GetAverageMarkPlayer(std::int16_t item) const;

    // Teams.
    void GetTeamName(std::uint8_t team, std::string& text) const;
    std::uint8_t GetTeamOrder(std::uint8_t position) const;
    void GetStadiumName(std::uint8_t team, std::string& text) const;
    void GetCitieName(std::uint8_t team, std::string& text) const;
    void GetWithdrawal(std::uint8_t team, std::uint8_t& state, std::uint8_t& byte1,
                       std::uint8_t& byte2, std::uint8_t& byte3) const;
    void SetWithdrawal(std::uint8_t team, int state, int byte1, int byte2, int byte3);
    int GetPenaltyPoint(std::uint8_t team) const;
    void SetPenaltyPoint(std::uint8_t team, int points);

    // People.
    void GetRefereeName(std::uint8_t referee, std::string& text) const;
    std::uint8_t GetPlayerNumber(std::uint8_t team) const;
    bool GetPlayerName(std::uint8_t team, std::uint8_t player, std::uint8_t& position,
                       std::string& name) const;

    // Calendar and results.
    void GetCalendarMatch(std::int16_t matchday, std::int16_t game, std::uint8_t& homeTeam,
                          std::uint8_t& awayTeam) const;
    bool CheckCalendar(std::uint8_t& detail) const;
    void GetMatchDay(std::int16_t matchday, std::int16_t game, std::uint8_t& day,
                     std::uint8_t& month, std::int16_t& year) const;
    void GetFixtures(std::int16_t matchday, std::int16_t game, int& homeGoals,
                     int& awayGoals) const;
    void SetFixtures(std::int16_t matchday, std::int16_t game, int homeGoals, int awayGoals);
    bool GetOverturnedGame(std::int16_t matchday, std::int16_t game) const;
    bool GetWithdrawalGame(std::int16_t matchday, std::int16_t game) const;
    void SetWithdrawalGame(std::int16_t matchday, std::int16_t game, bool value);
    std::int32_t GetCrowds(std::int16_t matchday, std::int16_t game) const;
    std::int16_t GetMarkMatch(std::int16_t matchday, std::int16_t game) const;
    void SetMarkMatch(std::int16_t matchday, std::int16_t game, std::int16_t mark);
    std::int16_t GetRefereeMatch(std::int16_t matchday, std::int16_t game) const;
    std::int16_t GetAdditionnalTime(std::int16_t matchday, std::int16_t game,
                                    std::int16_t half) const;
    void SwapGame(std::int16_t teamA, std::int16_t teamB);

    // Game events: side 1 home, 2 away; n the 1-based rank of the event.
    std::int16_t GetScorerName(std::int16_t matchday, std::int16_t game, std::int16_t side,
                               std::int16_t n) const;
    std::int16_t GetScorerType(std::int16_t matchday, std::int16_t game, std::int16_t side,
                               std::int16_t n) const;
    std::int16_t GetCardName(std::int16_t matchday, std::int16_t game, std::int16_t side,
                             std::int16_t n) const;
    std::int16_t GetCardType(std::int16_t matchday, std::int16_t game, std::int16_t side,
                             std::int16_t n) const;
    std::int16_t GetPasseName(std::int16_t matchday, std::int16_t game, std::int16_t side,
                              std::int16_t n) const;
    std::int16_t GetMissedPenaltyName(std::int16_t matchday, std::int16_t game, std::int16_t side,
                                      std::int16_t n) const;
    std::int16_t GetFullPlayer(std::int16_t matchday, std::int16_t game, std::int16_t side,
                               std::int16_t n) const;
    std::int16_t GetMarkPlayerMatch(std::int16_t matchday, std::int16_t game, std::int16_t side,
                                    std::int16_t n) const;
    std::int16_t GetPlayerNoPlay(std::int16_t matchday, std::int16_t game, std::int16_t side,
                                 std::int16_t n) const;
    void GetScorerMinute(std::int16_t matchday, std::int16_t game, std::int16_t side,
                         std::int16_t n, std::int16_t& minute, std::int16_t& added) const;
    void GetCardMinute(std::int16_t matchday, std::int16_t game, std::int16_t side, std::int16_t n,
                       std::int16_t& minute, std::int16_t& added) const;
    void GetSubstitute(std::int16_t matchday, std::int16_t game, std::int16_t side, std::int16_t n,
                       std::int16_t& playerOn, std::int16_t& playerOff, std::int16_t& minute,
                       std::int16_t& added) const;

    // Dialogs of the data library: true when closed with OK.
    bool DlgEditDay(std::int16_t matchday, bool option1, bool option2, bool option3, bool option4,
                    std::uint16_t options);
    bool DlgSelectPlayer(std::string& teamName, std::string& playerName);
    bool DlgSelectTeam(std::string& teamName);
    bool DlgSelectGame2(bool secondVariant, std::string& homeTeam, std::string& awayTeam);
    // These two edit or create the league their arguments describe.
    bool DlgEditLeague(std::int16_t firstYear, std::int16_t secondYear, const std::string& country,
                       const std::string& leagueName, std::uint16_t options);
    bool DlgWizardCreate(std::int16_t firstYear, std::int16_t secondYear,
                         const std::string& country, const std::string& leagueName);

private:
    LeagueHandle league_ = 0;
    std::string fileName_;
};

// True when a sorts strictly after b once the accented vowels and c-cedilla
// are folded to plain letters; false when either text is empty.
bool AccentInsensitiveGreater(const std::string& a, const std::string& b);

// Fills order with the 1-based indices of texts in ascending order of
// AccentInsensitiveGreater (a stable bubble sort), or its exact reverse.
// With fewer than two texts, order is { 1 }. Any number of texts sorts.
void SortTextIndex(bool descending, const std::vector<std::string>& texts,
                   std::vector<std::size_t>& order);
