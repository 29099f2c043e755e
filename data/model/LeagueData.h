#pragma once

#include "FileImage.h"
#include "GameRecordLayout.h"
#include "LeagueDataTemplate.h"
#include "LeagueFileLayout.h"

#include <array>
#include <functional>

namespace data {

// One league held as the image of its ".chp" file. Header fields, players,
// cities, penalty points and referees live in the image; stadiums, calendar,
// game dates, withdrawals, the author, results and game records live in
// caches that the next save writes into the image.
class TLeagueData final : public TLeagueDataTemplate {
public:
    explicit TLeagueData(QObject* ownerWindow = nullptr);

    // Names of leagues that exist but are not saved yet: a new league avoids
    // them as it avoids existing files.
    void SetFileNameTaken(std::function<bool(const QString&)> isTaken) {
        fileNameTaken_ = std::move(isTaken);
    }

    void InitLimits() override;
    bool CreateFile(const std::string& country, const std::string& league, std::uint16_t firstYear,
                    std::uint16_t secondYear, std::int16_t teams, std::int16_t days,
                    QString& fileName) override;
    bool OpenFile(const QString& fileName, bool full) override;
    void SetWeb(const std::string& name, const std::string& eMail) override;
    void GetWeb(std::string& name, std::string& eMail) override;
    QString GetLeagueFileName() override { return fileName_; }
    bool ReLoadFile() override;
    bool SaveFile() override;
    bool SaveAsFile(const QString& fileName) override;

    std::int16_t GetFileVersion() override;
    void SetFileVersion(std::int16_t version) override;
    std::string GetCountryName() override;
    void SetCountryName(const std::string& name) override;
    std::string GetLeagueName() override;
    void SetLeagueName(const std::string& name) override;
    void GetYear(std::uint16_t& firstYear, std::uint16_t& secondYear) override;
    void SetYear(std::uint16_t firstYear, std::uint16_t secondYear) override;
    bool CheckData(std::int16_t kind) override;
    std::int16_t GetNumberTeams() override;
    void SetNumberTeams(std::int16_t count) override;
    std::int16_t GetNumberGames() override { return games_; }
    std::int16_t GetNumberDays() override;
    void SetNumberDays(std::int16_t count) override;
    std::int16_t GetPoints(std::int16_t outcome, std::int16_t venue) override;
    void SetPoints(std::int16_t outcome, std::int16_t venue, std::int16_t points) override;
    std::int16_t GetNumberTeamsQualification(std::int16_t zone) override;
    void SetNumberTeamsQualification(std::int16_t zone, std::int16_t count) override;
    std::int16_t GetNumberTeamsBarrage(std::int16_t zone) override;
    void SetNumberTeamsBarrage(std::int16_t zone, std::int16_t count) override;
    std::int16_t IsFirstLeague() override;
    void SetFirstLeague(std::int16_t flag) override;
    std::int16_t GetExpandedTime() override;
    void SetExpandedTime(std::int16_t flag) override;
    std::int16_t GetNumberRulesTable() override;
    void SetNumberRulesTable(std::int16_t count) override;
    std::int16_t GetRuleTable(std::int16_t position) override;
    void SetRuleTable(std::int16_t position, std::int16_t code) override;
    std::int16_t GetRuleMarkPlayer(std::int16_t item) override;
    std::int16_t GetMarkGame(std::int16_t item) override;
    void SetMarkGame(std::int16_t item, std::int16_t value) override;
    std::int16_t GetDefaultMarkGame() override;
    void SetDefaultMarkGame(std::int16_t step) override;
    std::int16_t GetMarkPlayer(std::int16_t item) override;
    void SetMarkPlayer(std::int16_t item, std::int16_t value) override;
    std::int16_t GetDefaultMarkPlayer() override;
    void SetDefaultMarkPlayer(std::int16_t step) override;
    std::int16_t GetAverageMarkPlayer(std::int16_t item) override;
    void SetAverageMarkPlayer(std::int16_t item, std::int16_t value) override;
    std::int16_t GetPointsForfait(std::int16_t outcome, std::int16_t venue) override;
    void SetPointsForfait(std::int16_t outcome, std::int16_t venue, std::int16_t points) override;
    std::int16_t GetLovedTeam() override;
    void SetLovedTeam(std::int16_t team) override;

    std::string GetTeamName(std::int16_t team) override;
    void SetTeamName(std::int16_t team, const std::string& name) override;
    std::int16_t GetTeamOrder(std::int16_t position) override;
    void SetTeamOrder(std::int16_t position, std::int16_t team) override;
    std::string GetRefereeName(std::int16_t referee) override;
    void SetRefereeName(std::int16_t referee, const std::string& name) override;
    void SetLastDay(std::int16_t day) override;
    std::int16_t GetLateDaysCount() override;
    std::int16_t GetLateDayIndex(std::int16_t n) override;
    std::int16_t GetPlayerNumber(std::int16_t team) override;
    bool CanAddPlayer(std::int16_t team) override;
    std::int16_t GetFreePlayerIndex(std::int16_t team) override;
    std::int16_t GetFreeRefereeIndex() override;
    // The entry a new player or referee takes: the first that is empty, or
    // deleted and named by no game. A deleted entry that a game still names
    // (an older file, or one another program wrote) would hand that game's
    // events to the newcomer. `namedElsewhere` (entry) tells of games held
    // outside the league's records.
    std::int16_t FreePlayerEntry(std::int16_t team,
                                 const std::function<bool(int)>& namedElsewhere = {});
    std::int16_t FreeRefereeEntry(const std::function<bool(int)>& namedElsewhere = {});
    void GetPlayerName(std::int16_t team, std::int16_t player, std::uint8_t& position,
                       std::string& name) override;
    void SetPlayerName(std::int16_t team, std::int16_t player, std::uint8_t position,
                       const std::string& name) override;
    std::string GetStadiumName(std::int16_t team) override;
    void SetStadiumName(std::int16_t team, const std::string& name) override;
    std::string GetCitieName(std::int16_t team) override;
    void SetCitieName(std::int16_t team, const std::string& name) override;
    void GetWithdrawal(std::int16_t team, std::int16_t& state, std::int16_t& byte1,
                       std::int16_t& byte2, std::int16_t& byte3) override;
    void SetWithdrawal(std::int16_t team, std::int16_t state, std::int16_t byte1,
                       std::int16_t byte2, std::int16_t byte3) override;
    std::int16_t GetPenaltyPoint(std::int16_t team) override;
    void SetPenaltyPoint(std::int16_t team, std::int16_t points) override;
    void GetCalendarMatch(std::int16_t day, std::int16_t game, std::int16_t& home,
                          std::int16_t& away) override;
    void SetCalendarMatch(std::int16_t day, std::int16_t game, std::int16_t home,
                          std::int16_t away) override;
    void GetMatchDay(std::int16_t day, std::int16_t game, std::int16_t& dayOfMonth,
                     std::int16_t& month, std::uint16_t& year) override;
    void SetMatchDay(std::int16_t day, std::int16_t game, std::int16_t dayOfMonth,
                     std::int16_t month, std::uint16_t year) override;

    void GetFixtures(std::int16_t day, std::int16_t game, std::int16_t& homeGoals,
                     std::int16_t& awayGoals) override;
    void SetFixtures(std::int16_t day, std::int16_t game, std::int16_t homeGoals,
                     std::int16_t awayGoals) override;
    void ClearGame(std::int16_t day, std::int16_t game) override;
    std::int16_t GetOverturnedGame(std::int16_t day, std::int16_t game) override;
    void SetOverturnedGame(std::int16_t day, std::int16_t game, std::int16_t flag) override;
    std::int16_t GetWithdrawalGame(std::int16_t day, std::int16_t game) override;
    void SetWithdrawalGame(std::int16_t day, std::int16_t game, std::int16_t flag) override;
    std::int32_t GetCrowds(std::int16_t day, std::int16_t game) override;
    void SetCrowds(std::int16_t day, std::int16_t game, std::int32_t crowd) override;
    std::int16_t GetMarkMatch(std::int16_t day, std::int16_t game) override;
    void SetMarkMatch(std::int16_t day, std::int16_t game, std::int16_t mark) override;
    std::int16_t GetRefereeMatch(std::int16_t day, std::int16_t game) override;
    void SetRefereeMatch(std::int16_t day, std::int16_t game, std::int16_t referee) override;
    std::int16_t GetAdditionnalTime(std::int16_t day, std::int16_t game,
                                    std::int16_t half) override;
    void SetAdditionnalTime(std::int16_t day, std::int16_t game, std::int16_t half,
                            std::int16_t minutes) override;

#define BREZOL_EVENT_OVERRIDES(Name)                                                               \
    std::int16_t Get##Name(std::int16_t day, std::int16_t game, std::int16_t side,                 \
                           std::int16_t index) override;                                           \
    void Set##Name(std::int16_t day, std::int16_t game, std::int16_t side, std::int16_t index,     \
                   std::int16_t value) override;
    BREZOL_EVENT_OVERRIDES(ScorerName)
    BREZOL_EVENT_OVERRIDES(ScorerMinute)
    BREZOL_EVENT_OVERRIDES(ScorerType)
    BREZOL_EVENT_OVERRIDES(CardName)
    BREZOL_EVENT_OVERRIDES(CardMinute)
    BREZOL_EVENT_OVERRIDES(CardType)
    BREZOL_EVENT_OVERRIDES(PasseName)
    BREZOL_EVENT_OVERRIDES(MissedPenaltyName)
    BREZOL_EVENT_OVERRIDES(MissedPenaltyMinute)
    BREZOL_EVENT_OVERRIDES(FullPlayer)
    BREZOL_EVENT_OVERRIDES(MarkPlayerMatch)
    BREZOL_EVENT_OVERRIDES(PlayerNoPlay)
#undef BREZOL_EVENT_OVERRIDES

    void GetSubstitute(std::int16_t day, std::int16_t game, std::int16_t side, std::int16_t index,
                       std::int16_t& playerOn, std::int16_t& playerOff,
                       std::int16_t& minute) override;
    void SetSubstitute(std::int16_t day, std::int16_t game, std::int16_t side, std::int16_t index,
                       std::int16_t playerOn, std::int16_t playerOff, std::int16_t minute) override;
    std::int16_t GetInfoTable(std::int16_t type, std::int16_t day, std::int16_t team,
                              std::int16_t item) override;
    void CheckCalendar(std::int16_t& faulty, std::int16_t& soundDays) override;
    bool IsPlayerUsed(std::int16_t team, std::int16_t player) override;
    bool IsRefereeUsed(std::int16_t referee) override;

    // Whether a game of a played matchday names the team's player in any of
    // its lists, whatever the event's minute (the used flags leave out goals,
    // cards and missed penalties without a minute, and a league opened
    // without players flags no one), or names the referee.
    bool IsPlayerNamed(std::int16_t team, std::int16_t player) const;
    bool IsRefereeNamed(std::int16_t referee) const;

    // A game as a slot of its matchday holds it: the result answered, the
    // result the file keeps and the whole record, each side's values read
    // against the slot's calendar teams.
    struct GameEntry {
        std::array<std::uint8_t, 2> result{};
        std::array<std::uint8_t, 2> storedResult{};
        std::array<std::uint8_t, LeagueFileLayout::GameRecordSize> record{};

        // Not played and without any event, crowd or referee.
        static GameEntry Empty();
        bool Played() const { return storedResult[0] != NoResult; }
        // Played, or naming a player or a referee, or with a crowd.
        bool HoldsGame() const;
        // Whether a list of the side (1 home, 2 away) names the player.
        bool NamesPlayer(int side, int player) const;
    };
    GameEntry GetGameEntry(std::int16_t day, std::int16_t game) const;
    // Puts the game into a slot of a played matchday, home and away
    // exchanged (the score and every side's list) when `swapSides`; its
    // players count as used by the slot's teams.
    void SetGameEntry(std::int16_t day, std::int16_t game, const GameEntry& entry, bool swapSides);

private:
    static constexpr int CheckKinds = 21;
    static constexpr std::uint8_t NoResult = 255;
    static constexpr std::uint8_t NoWithdrawal = 255;

    struct InfoEntry {
        std::uint8_t position = 0;
        std::int32_t goals = 0;
    };

    LeagueFileLayout layout() const {
        return LeagueFileLayout(teams_, days_);
    }
    bool isTeam(int team) const {
        return team >= 1 && team <= teams_;
    }
    bool isDay(int day) const {
        return day >= 1 && day <= days_;
    }
    bool isGame(int day, int game) const {
        return isDay(day) && game >= 1 && game <= games_;
    }
    void setCheck(int kind) {
        checks_[kind] = true;
    }

    void freeCaches();
    bool load(const QString& path, bool full);
    bool validate(bool full);
    void buildCaches();
    void buildTeamOrder();
    void createGameCaches();
    void writeCaches();
    bool hasNamedPlayer();

    // Results, game records and what is derived from them.
    std::size_t gameIndex(int day, int game) const {
        return static_cast<std::size_t>(day - 1) * games_ + static_cast<std::size_t>(game - 1);
    }
    // The game record to change. A season's game records are large and a
    // quick opening (the data folder scan) never reads them, so the records
    // are copied out of the file image and looked through first
    // (readRecords), and zero-filled when the file held none.
    std::uint8_t* record(int day, int game) {
        readRecords();
        if (records_.empty())
            records_.assign(std::size_t{days_} * games_ * LeagueFileLayout::GameRecordSize, 0);
        return records_.data() + gameIndex(day, game) * LeagueFileLayout::GameRecordSize;
    }
    // The game record to read, without a copy: the copy once made, the file
    // image while the played matchdays' records are only there, zeros for a
    // record never written.
    const std::uint8_t* readRecord(int day, int game) const {
        if (!records_.empty())
            return records_.data() + gameIndex(day, game) * LeagueFileLayout::GameRecordSize;
        if (day <= pendingDays_)
            return reinterpret_cast<const std::uint8_t*>(image_.bytes().constData()) +
                   pendingFirstRecord_ + qsizetype{day - 1} * pendingDayBytes_ +
                   qsizetype{game - 1} * LeagueFileLayout::GameRecordSize;
        return EmptyRecord.data();
    }
    // Whether the records of a played matchday are still only in the image.
    bool recordsInImage(int day) const {
        return records_.empty() && day <= pendingDays_;
    }
    static constexpr std::array<std::uint8_t, LeagueFileLayout::GameRecordSize> EmptyRecord{};
    void calendarTeams(int day, int game, int& home, int& away) const;
    bool withdrawalApplies(int team, int day) const;
    void readResults();
    // The league's mark scales as a game record is read against them.
    struct RecordScales {
        int gameMarkTop = 0;
        bool gameMarks = false;
        bool playerMarks = false;
    };
    void deferGameRecords();
    // Copies the records held back at opening from the file image and looks
    // them through for the data kinds, players and referees they use; done
    // once, before the first question about them, the first change to a
    // record, or the first change to the calendar or the played matchdays.
    // Reads before that are answered from the image.
    void readRecords() {
        if (pendingDays_ != 0)
            readPendingRecords();
    }
    void readPendingRecords();
    void evaluateGameRecord(int day, int game, const RecordScales& scales);
    void recomputeLateDays();
    void buildInfoTable();
    void raiseLastDay(int day);
    // The team of side 1 (home) or 2 (away) of a calendar game.
    int sideTeam(int day, int game, int side) const;
    void markPlayerUsed(int day, int game, int side, int player);
    void markTeamPlayerUsed(int team, int player);

    // Inline, as every event getter is this one read.
    std::int16_t eventValue(std::int16_t day, std::int16_t game, std::int16_t side,
                            std::int16_t index, const game::EventList& list) const {
        if (!isGame(day, game) || !list.holds(side, index))
            return 0;
        return readRecord(day, game)[list.offset(side, index)];
    }
    // Stores the low byte of value; marks the player used when markUsed.
    void setEventValue(std::int16_t day, std::int16_t game, std::int16_t side, std::int16_t index,
                       const game::EventList& list, std::int16_t value, bool markUsed,
                       bool raisesLastDay = true);
    std::int16_t recordByte(std::int16_t day, std::int16_t game, int offset);
    void setRecordByte(std::int16_t day, std::int16_t game, int offset, std::int16_t value);

    std::int16_t defaultMark(qsizetype realOffset, std::int16_t top, std::int16_t steps);
    void setDefaultMark(qsizetype realOffset, std::int16_t top, std::int16_t steps,
                        std::int16_t step);
    void writeTeamNames();

    FileImage image_;
    bool hasImage_ = false;
    std::function<bool(const QString&)> fileNameTaken_;

    std::string authorName_;
    std::string authorEMail_;
    std::string country_;
    std::string league_;
    std::array<std::string, LeagueFileLayout::MaximumTeams> teamNames_;
    std::array<std::string, LeagueFileLayout::MaximumTeams> stadiums_;
    std::array<std::string, LeagueFileLayout::MaximumTeams> cities_;
    std::uint16_t firstYear_ = 0;
    std::uint16_t secondYear_ = 0;
    std::uint8_t teams_ = 0;
    std::uint8_t games_ = 0;
    std::uint8_t days_ = 0;

    std::vector<std::uint8_t> teamOrder_;
    std::vector<std::uint8_t> calendar_;
    std::vector<std::uint8_t> dates_;
    std::vector<std::uint8_t> withdrawals_;
    // What the getters answer: the stored results, with the scores of games
    // decided by a withdrawal put in.
    std::vector<std::uint8_t> results_;
    // What the file holds, so that a save keeps the user's own scores.
    std::vector<std::uint8_t> storedResults_;
    std::vector<std::uint8_t> records_;
    // The played matchdays whose records are still only in the file image,
    // and the mark scales of the league as it was opened.
    std::uint8_t pendingDays_ = 0;
    qsizetype pendingFirstRecord_ = 0;
    qsizetype pendingDayBytes_ = 0;
    RecordScales pendingScales_{};
    std::vector<bool> lateDays_;
    std::vector<std::uint8_t> usedPlayers_; // team by team, 1 for a player used
    std::vector<bool> usedReferees_;
    std::vector<InfoEntry> info_;
    std::array<bool, CheckKinds + 1> checks_{};
};

// The event getters are inline, so that an export reading an event is one
// function without a call.
#define BREZOL_EVENT_GETTER(Name, List)                                                            \
    inline std::int16_t TLeagueData::Get##Name(std::int16_t day, std::int16_t game,                \
                                               std::int16_t side, std::int16_t index) {            \
        return eventValue(day, game, side, index, game::List);                                     \
    }
BREZOL_EVENT_GETTER(ScorerMinute, GoalMinute)
BREZOL_EVENT_GETTER(ScorerType, GoalKind)
BREZOL_EVENT_GETTER(CardName, CardPlayer)
BREZOL_EVENT_GETTER(CardMinute, CardMinute)
BREZOL_EVENT_GETTER(CardType, CardKind)
BREZOL_EVENT_GETTER(PasseName, Pass)
BREZOL_EVENT_GETTER(MissedPenaltyName, MissedPenaltyPlayer)
BREZOL_EVENT_GETTER(MissedPenaltyMinute, MissedPenaltyMinute)
BREZOL_EVENT_GETTER(FullPlayer, LineUp)
BREZOL_EVENT_GETTER(PlayerNoPlay, Absent)
#undef BREZOL_EVENT_GETTER

inline std::int16_t TLeagueData::GetScorerName(std::int16_t day, std::int16_t game,
                                               std::int16_t side, std::int16_t index) {
    const std::int16_t player = eventValue(day, game, side, index, game::Scorer);
    return player > game::MaximumPlayerNumber ? 0 : player;
}

// Player marks are signed: 255 stands for no mark.
inline std::int16_t TLeagueData::GetMarkPlayerMatch(std::int16_t day, std::int16_t game,
                                                    std::int16_t side, std::int16_t index) {
    return static_cast<std::int8_t>(eventValue(day, game, side, index, game::PlayerMark));
}

} // namespace data
