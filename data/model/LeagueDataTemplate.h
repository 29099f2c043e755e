#pragma once

#include "LeagueXmlOutput.h"

#include <array>
#include <cstdint>
#include <memory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

namespace data {

// The vocabulary of one league of one season. Every field accessor is a
// virtual operation; a data-type library that overrides nothing gets getters
// answering 0, false or empty texts and setters that do nothing. Texts are
// 8-bit Windows-1252 bytes, as they cross the library boundary; file names
// are paths. Day, game, side and index arguments are 1-based.
class TLeagueDataTemplate {
public:
    static constexpr int LimitCount = 18;
    enum Limit {
        GoalsPerGame = 1,
        CardsPerSide = 2,
        PlayersPerTeam = 3,
        LineUpPerSide = 4,
        SubstitutionsPerSide = 5,
        MissedPenaltiesPerSide = 6,
        TeamsPerLeague = 7,
        DaysPerLeague = 8,
        GoalsPerSide = 9,
        PassesPerSide = 10,
        RegularTime = 11,
        LastStoredMinute = 12,
        RankingRules = 14,
        AbsentPerSide = 15,
        RefereesPerLeague = 17,
    };

    // What the XML import files under a reference identifier: its kind
    // (1 team, 2 player, 3 referee, 4 venue) and the numbers naming the entry.
    struct Reference {
        std::uint8_t kind = 0;
        std::int16_t first = 0;
        std::int16_t second = 0;
    };

    explicit TLeagueDataTemplate(QObject* ownerWindow = nullptr);
    virtual ~TLeagueDataTemplate();
    TLeagueDataTemplate(const TLeagueDataTemplate&) = delete;
    TLeagueDataTemplate& operator=(const TLeagueDataTemplate&) = delete;

    // The open count of a league shared by several holders; the holder that
    // brings it to 0 frees the league.
    void IncrementOpenCount() { ++openCount_; }
    bool DecrementOpenCount() { return openCount_ > 0 && --openCount_ == 0; }
    std::uint32_t OpenCount() const { return openCount_; }

    QObject* OwnerWindow() const { return ownerWindow_; }
    std::uint32_t GetLimit(int entry) const;

    void AddReference(const std::string& text, const Reference& reference);
    bool FindReference(const std::string& text, Reference& reference) const;
    void ClearReferences() { references_.clear(); }

    void ClearGameThroughSetters(std::int16_t day, std::int16_t game);
    void ClearMatchday(std::int16_t day);
    void MarkAllRefereesDeleted();
    void MarkAllPlayersDeleted(std::int16_t team);
    // Swaps the venues of the first game a-b and the first game b-a of the
    // calendar when both exist; results and events stay where they are.
    void SwapGame(std::int16_t teamA, std::int16_t teamB);

    // Operations 0 and 1: the league, one matchday (kind 5) or one game
    // (kind 2) as a "Soccer" document, and the players of a team as a
    // "SoccerTeamPlayers" document. False when no writer is installed or the
    // file was not written whole.
    virtual bool WriteLeagueXML(std::uint16_t kind, std::int32_t first, std::int32_t second,
                                const QString& fileName);
    virtual bool WritePlayersXML(std::int16_t team, const QString& fileName);
    // The DTD and style sheet the last document could not name, refused by
    // the regular-file gate; none before the first XML write.
    std::vector<LeagueXmlOutput::RefusedCopy> XmlRefusedCopies() const;

    virtual void InitLimits() { limits_.fill(0); }
    virtual bool CreateFile(const std::string& /*country*/, const std::string& /*league*/,
                            std::uint16_t /*firstYear*/, std::uint16_t /*secondYear*/,
                            std::int16_t /*teams*/, std::int16_t /*days*/, QString& /*fileName*/) {
        return false;
    }
    virtual bool OpenFile(const QString& /*fileName*/, bool /*full*/) { return false; }
    virtual void SetWeb(const std::string& /*name*/, const std::string& /*eMail*/) {}
    virtual void GetWeb(std::string& name, std::string& eMail) {
        name.clear();
        eMail.clear();
    }
    virtual QString GetLeagueFileName() { return {}; }
    virtual bool ReLoadFile() { return false; }
    virtual bool SaveFile() { return false; }
    virtual bool SaveAsFile(const QString& /*fileName*/) { return false; }
    virtual std::int16_t GetFileVersion() { return 0; }
    virtual void SetFileVersion(std::int16_t /*version*/) {}
    virtual std::string GetCountryName() { return {}; }
    virtual void SetCountryName(const std::string& /*name*/) {}
    virtual std::string GetLeagueName() { return {}; }
    virtual void SetLeagueName(const std::string& /*name*/) {}
    virtual void GetYear(std::uint16_t& firstYear, std::uint16_t& secondYear) {
        firstYear = 0;
        secondYear = 0;
    }
    virtual void SetYear(std::uint16_t /*firstYear*/, std::uint16_t /*secondYear*/) {}
    virtual bool CheckData(std::int16_t /*kind*/) { return false; }
    virtual std::int16_t GetNumberTeams() { return 0; }
    virtual void SetNumberTeams(std::int16_t /*count*/) {}
    virtual std::int16_t GetNumberGames() { return 0; }
    virtual std::int16_t GetNumberDays() { return 0; }
    virtual void SetNumberDays(std::int16_t /*count*/) {}
    virtual std::int16_t GetPoints(std::int16_t /*outcome*/, std::int16_t /*venue*/) { return 0; }
    virtual void SetPoints(std::int16_t /*outcome*/, std::int16_t /*venue*/,
                           std::int16_t /*points*/) {}
    virtual std::int16_t GetNumberTeamsQualification(std::int16_t /*zone*/) { return 0; }
    virtual void SetNumberTeamsQualification(std::int16_t /*zone*/, std::int16_t /*count*/) {}
    virtual std::int16_t GetNumberTeamsBarrage(std::int16_t /*zone*/) { return 0; }
    virtual void SetNumberTeamsBarrage(std::int16_t /*zone*/, std::int16_t /*count*/) {}
    virtual std::int16_t IsFirstLeague() { return 0; }
    virtual void SetFirstLeague(std::int16_t /*flag*/) {}
    virtual std::int16_t GetExpandedTime() { return 0; }
    virtual void SetExpandedTime(std::int16_t /*flag*/) {}
    virtual std::int16_t GetNumberRulesTable() { return 0; }
    virtual void SetNumberRulesTable(std::int16_t /*count*/) {}
    virtual std::int16_t GetRuleTable(std::int16_t /*position*/) { return 0; }
    virtual void SetRuleTable(std::int16_t /*position*/, std::int16_t /*code*/) {}
    virtual std::int16_t GetRuleMarkPlayer(std::int16_t /*item*/) { return 0; }
    virtual void SetRuleMarkPlayer(std::int16_t /*item*/, std::int16_t /*value*/) {}
    virtual std::int16_t GetMarkGame(std::int16_t /*item*/) { return 0; }
    virtual void SetMarkGame(std::int16_t /*item*/, std::int16_t /*value*/) {}
    virtual std::int16_t GetDefaultMarkGame() { return 0; }
    virtual void SetDefaultMarkGame(std::int16_t /*step*/) {}
    virtual std::int16_t GetMarkPlayer(std::int16_t /*item*/) { return 0; }
    virtual void SetMarkPlayer(std::int16_t /*item*/, std::int16_t /*value*/) {}
    virtual std::int16_t GetDefaultMarkPlayer() { return 0; }
    virtual void SetDefaultMarkPlayer(std::int16_t /*step*/) {}
    virtual std::int16_t GetAverageMarkPlayer(std::int16_t /*item*/) { return 0; }
    virtual void SetAverageMarkPlayer(std::int16_t /*item*/, std::int16_t /*value*/) {}
    virtual std::int16_t GetPointsForfait(std::int16_t /*outcome*/, std::int16_t /*venue*/) {
        return 0;
    }
    virtual void SetPointsForfait(std::int16_t /*outcome*/, std::int16_t /*venue*/,
                                  std::int16_t /*points*/) {}
    virtual std::int16_t GetLovedTeam() { return 0; }
    virtual void SetLovedTeam(std::int16_t /*team*/) {}
    virtual std::string GetTeamName(std::int16_t /*team*/) { return {}; }
    virtual void SetTeamName(std::int16_t /*team*/, const std::string& /*name*/) {}
    virtual std::int16_t GetTeamOrder(std::int16_t /*position*/) { return 0; }
    virtual void SetTeamOrder(std::int16_t /*position*/, std::int16_t /*team*/) {}
    virtual std::string GetRefereeName(std::int16_t /*referee*/) { return {}; }
    virtual void SetRefereeName(std::int16_t /*referee*/, const std::string& /*name*/) {}
    virtual std::int16_t GetLastDay() { return lastDay_; }
    virtual void SetLastDay(std::int16_t day) { lastDay_ = static_cast<std::uint8_t>(day); }
    virtual std::int16_t GetLateDaysCount() { return 0; }
    virtual std::int16_t GetLateDayIndex(std::int16_t /*n*/) { return 0; }
    virtual std::int16_t GetPlayerNumber(std::int16_t /*team*/) { return 0; }
    virtual bool CanAddPlayer(std::int16_t /*team*/) { return false; }
    virtual std::int16_t GetFreePlayerIndex(std::int16_t /*team*/) { return 0; }
    virtual std::int16_t GetFreeRefereeIndex() { return 0; }
    virtual void GetPlayerName(std::int16_t /*team*/, std::int16_t /*player*/,
                               std::uint8_t& position, std::string& name) {
        position = 0;
        name.clear();
    }
    virtual void SetPlayerName(std::int16_t /*team*/, std::int16_t /*player*/,
                               std::uint8_t /*position*/, const std::string& /*name*/) {}
    virtual std::string GetStadiumName(std::int16_t /*team*/) { return {}; }
    virtual void SetStadiumName(std::int16_t /*team*/, const std::string& /*name*/) {}
    virtual std::string GetCitieName(std::int16_t /*team*/) { return {}; }
    virtual void SetCitieName(std::int16_t /*team*/, const std::string& /*name*/) {}
    virtual void GetWithdrawal(std::int16_t /*team*/, std::int16_t& state, std::int16_t& byte1,
                               std::int16_t& byte2, std::int16_t& byte3) {
        state = byte1 = byte2 = byte3 = 0;
    }
    virtual void SetWithdrawal(std::int16_t /*team*/, std::int16_t /*state*/,
                               std::int16_t /*byte1*/, std::int16_t /*byte2*/,
                               std::int16_t /*byte3*/) {}
    virtual std::int16_t GetPenaltyPoint(std::int16_t /*team*/) { return 0; }
    virtual void SetPenaltyPoint(std::int16_t /*team*/, std::int16_t /*points*/) {}
    virtual void GetCalendarMatch(std::int16_t /*day*/, std::int16_t /*game*/, std::int16_t& home,
                                  std::int16_t& away) {
        home = away = 0;
    }
    virtual void SetCalendarMatch(std::int16_t /*day*/, std::int16_t /*game*/,
                                  std::int16_t /*home*/, std::int16_t /*away*/) {}
    virtual void GetMatchDay(std::int16_t /*day*/, std::int16_t /*game*/, std::int16_t& dayOfMonth,
                             std::int16_t& month, std::uint16_t& year) {
        dayOfMonth = month = 0;
        year = 0;
    }
    virtual void SetMatchDay(std::int16_t /*day*/, std::int16_t /*game*/,
                             std::int16_t /*dayOfMonth*/, std::int16_t /*month*/,
                             std::uint16_t /*year*/) {}

    virtual void GetFixtures(std::int16_t /*day*/, std::int16_t /*game*/, std::int16_t& homeGoals,
                             std::int16_t& awayGoals) {
        homeGoals = awayGoals = 0;
    }
    virtual void SetFixtures(std::int16_t /*day*/, std::int16_t /*game*/,
                             std::int16_t /*homeGoals*/, std::int16_t /*awayGoals*/) {}
    virtual void ClearGame(std::int16_t /*day*/, std::int16_t /*game*/) {}
    virtual std::int16_t GetOverturnedGame(std::int16_t /*day*/, std::int16_t /*game*/) {
        return 0;
    }
    virtual void SetOverturnedGame(std::int16_t /*day*/, std::int16_t /*game*/,
                                   std::int16_t /*flag*/) {}
    virtual std::int16_t GetWithdrawalGame(std::int16_t /*day*/, std::int16_t /*game*/) {
        return 0;
    }
    virtual void SetWithdrawalGame(std::int16_t /*day*/, std::int16_t /*game*/,
                                   std::int16_t /*flag*/) {}
    virtual std::int32_t GetCrowds(std::int16_t /*day*/, std::int16_t /*game*/) { return 0; }
    virtual void SetCrowds(std::int16_t /*day*/, std::int16_t /*game*/, std::int32_t /*crowd*/) {}
    virtual std::int16_t GetMarkMatch(std::int16_t /*day*/, std::int16_t /*game*/) { return 0; }
    virtual void SetMarkMatch(std::int16_t /*day*/, std::int16_t /*game*/, std::int16_t /*mark*/) {}
    virtual std::int16_t GetRefereeMatch(std::int16_t /*day*/, std::int16_t /*game*/) { return 0; }
    virtual void SetRefereeMatch(std::int16_t /*day*/, std::int16_t /*game*/,
                                 std::int16_t /*referee*/) {}
    virtual std::int16_t GetAdditionnalTime(std::int16_t /*day*/, std::int16_t /*game*/,
                                            std::int16_t /*half*/) {
        return 0;
    }
    virtual void SetAdditionnalTime(std::int16_t /*day*/, std::int16_t /*game*/,
                                    std::int16_t /*half*/, std::int16_t /*minutes*/) {}

#define BREZOL_EVENT_ACCESSORS(Name)                                                               \
    virtual std::int16_t Get##Name(std::int16_t /*day*/, std::int16_t /*game*/,                    \
                                   std::int16_t /*side*/, std::int16_t /*index*/) {                \
        return 0;                                                                                  \
    }                                                                                              \
    virtual void Set##Name(std::int16_t /*day*/, std::int16_t /*game*/, std::int16_t /*side*/,     \
                           std::int16_t /*index*/, std::int16_t /*value*/) {}
    BREZOL_EVENT_ACCESSORS(ScorerName)
    BREZOL_EVENT_ACCESSORS(ScorerMinute)
    BREZOL_EVENT_ACCESSORS(ScorerType)
    BREZOL_EVENT_ACCESSORS(CardName)
    BREZOL_EVENT_ACCESSORS(CardMinute)
    BREZOL_EVENT_ACCESSORS(CardType)
    BREZOL_EVENT_ACCESSORS(PasseName)
    BREZOL_EVENT_ACCESSORS(MissedPenaltyName)
    BREZOL_EVENT_ACCESSORS(MissedPenaltyMinute)
    BREZOL_EVENT_ACCESSORS(FullPlayer)
    BREZOL_EVENT_ACCESSORS(MarkPlayerMatch)
    BREZOL_EVENT_ACCESSORS(PlayerNoPlay)
#undef BREZOL_EVENT_ACCESSORS

    virtual void GetSubstitute(std::int16_t /*day*/, std::int16_t /*game*/, std::int16_t /*side*/,
                               std::int16_t /*index*/, std::int16_t& playerOn,
                               std::int16_t& playerOff, std::int16_t& minute) {
        playerOn = playerOff = minute = 0;
    }
    virtual void SetSubstitute(std::int16_t /*day*/, std::int16_t /*game*/, std::int16_t /*side*/,
                               std::int16_t /*index*/, std::int16_t /*playerOn*/,
                               std::int16_t /*playerOff*/, std::int16_t /*minute*/) {}
    virtual std::int16_t GetInfoTable(std::int16_t /*type*/, std::int16_t /*day*/,
                                      std::int16_t /*team*/, std::int16_t /*item*/) {
        return 0;
    }
    virtual void CheckCalendar(std::int16_t& faulty, std::int16_t& soundDays) {
        faulty = soundDays = 0;
    }
    virtual bool IsPlayerUsed(std::int16_t /*team*/, std::int16_t /*player*/) {
        return false;
    }
    virtual bool IsRefereeUsed(std::int16_t /*referee*/) {
        return false;
    }

protected:
    QString fileName_;
    std::array<std::uint32_t, LimitCount> limits_{};
    std::uint8_t lastDay_ = 0;

private:
    QPointer<QObject> ownerWindow_;
    std::uint32_t openCount_ = 1;
    // The first reference filed under each identifier: an identifier filed
    // again keeps its first entry.
    std::unordered_map<std::string, Reference> references_;
    std::unique_ptr<LeagueXmlOutput> xmlOutput_;

    LeagueXmlOutput* xmlOutput();
};

} // namespace data
