#pragma once

#include <Library.h>

#include <cstdint>
#include <QString>
#include <string>
#include <vector>

// Writes a new league file through the exports of the data library
// (BrezolData.so), looked up by name. The library is started for the
// writer's life. One league at a time: Create, the setters, then Save.
// Numbers are 1-based as the exports take them; texts are Windows-1252.
// The setters do nothing without a created league.
class TLeagueFileWriter {
public:
    explicit TLeagueFileWriter(const QString& libraryPath);
    ~TLeagueFileWriter();
    TLeagueFileWriter(const TLeagueFileWriter&) = delete;
    TLeagueFileWriter& operator=(const TLeagueFileWriter&) = delete;

    // False when the library or one of the exports the writer needs is missing.
    bool IsReady() const { return ready_; }
    const QString& ErrorText() const { return error_; }

    // The league gets exactly that file name: false when the file exists.
    bool Create(const std::string& country, const std::string& leagueName, int firstYear,
                int secondYear, int teams, int matchdays, const QString& fileName);
    void SetTeamName(int team, const std::string& name);
    void SetCalendarMatch(int matchday, int game, int homeTeam, int awayTeam);
    void SetMatchDay(int matchday, int game, int dayOfMonth, int month, int year);
    void SetFixtures(int matchday, int game, int homeGoals, int awayGoals);
    void SetWithdrawalGame(int matchday, int game, bool forfeited);
    void SetWithdrawal(int team, int state, int ownGoals, int withdrawalDay, int fromDay);
    void SetPenaltyPoint(int team, int points);
    // Outcome 1 win, 2 draw, 3 loss; the same points home and away.
    void SetPoints(int outcome, int points);
    void SetPointsForfait(int outcome, int points);
    void SetRules(const std::vector<int>& codes);
    // A first division or not; the teams of qualification zone 1..5.
    void SetFirstLeague(bool first);
    void SetNumberTeamsQualification(int zone, int teams);
    // People and places; position 1 goalkeeper to 4 striker.
    void SetPlayerName(int team, int player, const std::string& name, int position);
    void SetStadiumName(int team, const std::string& name);
    void SetCitieName(int team, const std::string& name);
    void SetRefereeName(int referee, const std::string& name);
    // Game details: side 1 home, 2 away; index counts from 1; minutes in the
    // stored form of a league file.
    void SetCrowds(int matchday, int game, int crowd);
    void SetRefereeMatch(int matchday, int game, int referee);
    void SetScorer(int matchday, int game, int side, int index, int player, int minute, int kind);
    void SetCard(int matchday, int game, int side, int index, int player, int minute, int kind);
    void SetFullPlayer(int matchday, int game, int side, int index, int player);
    void SetPasse(int matchday, int game, int side, int index, int player);
    void SetMissedPenalty(int matchday, int game, int side, int index, int player, int minute);
    void SetSubstitute(int matchday, int game, int side, int index, int playerOn, int playerOff,
                       int minute);
    // Player marks: item 1 the highest mark, 2 the number of marks; a game's
    // mark of the player at a place of the side's sheet (line-up places,
    // then one per substitution), -1 none.
    void SetMarkPlayer(int item, int value);
    // The game-mark scale (item 1 the top mark, item 2 the marks entered)
    // and a game's mark.
    void SetMarkGame(int item, int value);
    void SetMarkMatch(int matchday, int game, int mark);
    void SetMarkPlayerMatch(int matchday, int game, int side, int place, int mark);
    // The average rule of player marks: item 1 the share of games.
    void SetAverageMarkPlayer(int item, int value);
    // Saves and closes the league.
    bool Save();

private:
    template <typename Function> Function Export(const char* name);

    platform::Library library_;
    bool ready_ = false;
    QString error_;
    std::uint32_t league_ = 0;

    void (*start_)(void*, const char*, const char*, const char*, const char*, const char*,
                   const char*, const char*, const char*, const char*, std::uint16_t) = nullptr;
    void (*stop_)() = nullptr;
    void (*createDataFile_)(const char*, const char*, std::uint16_t, std::uint16_t, std::int16_t,
                            std::int16_t, char*, std::uint32_t*) = nullptr;
    void (*setTeamName_)(std::uint32_t, std::int16_t, const char*) = nullptr;
    void (*setCalendarMatch_)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t,
                              std::int16_t) = nullptr;
    void (*setMatchDay_)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                         std::uint16_t) = nullptr;
    void (*setFixtures_)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t,
                         std::int16_t) = nullptr;
    void (*setWithdrawalGame_)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t) = nullptr;
    void (*setWithdrawal_)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                           std::int16_t) = nullptr;
    void (*setPenaltyPoint_)(std::uint32_t, std::uint8_t, std::int16_t) = nullptr;
    void (*setPoints_)(std::uint32_t, std::uint8_t, std::uint8_t, std::int16_t) = nullptr;
    void (*setPointsForfait_)(std::uint32_t, std::uint8_t, std::uint8_t, std::int16_t) = nullptr;
    void (*setNumberRulesTable_)(std::uint32_t, std::int16_t) = nullptr;
    void (*setRuleTable_)(std::uint32_t, std::int16_t, std::int16_t) = nullptr;
    void (*setFirstLeague_)(std::uint32_t, std::int16_t) = nullptr;
    void (*setNumberTeamsQualification_)(std::uint32_t, std::int16_t, std::int16_t) = nullptr;
    void (*setPlayerName_)(std::uint32_t, std::int16_t, std::int16_t, const char*,
                           std::uint8_t) = nullptr;
    void (*setStadiumName_)(std::uint32_t, std::int16_t, const char*) = nullptr;
    void (*setCitieName_)(std::uint32_t, std::int16_t, const char*) = nullptr;
    void (*setRefereeName_)(std::uint32_t, std::int16_t, const char*) = nullptr;
    void (*setCrowds_)(std::uint32_t, std::int16_t, std::int16_t, std::int32_t) = nullptr;
    void (*setRefereeMatch_)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t) = nullptr;
    // One value of one event: (league, matchday, game, side, index, value).
    using EventSetter = void (*)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t,
                                 std::int16_t, std::int16_t);
    void SetEvent(EventSetter setter, int matchday, int game, int side, int index, int value);
    EventSetter setScorerName_ = nullptr;
    EventSetter setScorerMinute_ = nullptr;
    EventSetter setScorerType_ = nullptr;
    EventSetter setCardName_ = nullptr;
    EventSetter setCardMinute_ = nullptr;
    EventSetter setCardType_ = nullptr;
    EventSetter setFullPlayer_ = nullptr;
    EventSetter setPasseName_ = nullptr;
    EventSetter setMarkPlayerMatch_ = nullptr;
    void (*setMarkPlayer_)(std::uint32_t, std::int16_t, std::int16_t) = nullptr;
    void (*setMarkGame_)(std::uint32_t, std::int16_t, std::int16_t) = nullptr;
    void (*setMarkMatch_)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t) = nullptr;
    EventSetter setMissedPenaltyName_ = nullptr;
    EventSetter setMissedPenaltyMinute_ = nullptr;
    void (*setAverageMarkPlayer_)(std::uint32_t, std::int16_t, std::int16_t) = nullptr;
    void (*setSubstitute_)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                           std::int16_t, std::int16_t, std::int16_t) = nullptr;
    std::uint8_t (*saveFile_)(std::uint32_t) = nullptr;
    void (*freeFile_)(std::uint32_t) = nullptr;
};
