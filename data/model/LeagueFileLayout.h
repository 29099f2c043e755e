#pragma once

#include <QtGlobal>

namespace data {

// Offsets of the fixed part of a league file.
namespace header {
inline constexpr qsizetype Version = 0;
inline constexpr qsizetype Country = 1;
inline constexpr qsizetype LeagueName = 21;
inline constexpr qsizetype FirstYear = 41;
inline constexpr qsizetype Teams = 43;
inline constexpr qsizetype Days = 44;
inline constexpr qsizetype Points = 45;
inline constexpr qsizetype Flags = 51;
inline constexpr qsizetype Qualification1 = 52;
inline constexpr qsizetype Qualification2 = 53;
inline constexpr qsizetype Qualification3 = 54;
inline constexpr qsizetype Qualification4 = 55;
inline constexpr qsizetype Barrage1 = 56;
inline constexpr qsizetype Qualification5 = 57;
inline constexpr qsizetype Barrage2 = 58;
inline constexpr qsizetype RuleCount = 59;
inline constexpr qsizetype Rules = 60;
inline constexpr qsizetype GameMarkTop = 69;
inline constexpr qsizetype GameMarkSteps = 70;
inline constexpr qsizetype DefaultGameMark = 71;
inline constexpr qsizetype PlayerMarkTop = 77;
inline constexpr qsizetype PlayerMarkSteps = 78;
inline constexpr qsizetype DefaultPlayerMark = 79;
inline constexpr qsizetype AverageMark1 = 85;
inline constexpr qsizetype PointsForfait = 86;
inline constexpr qsizetype LovedTeam = 92;
inline constexpr qsizetype TeamNames = 286;

inline constexpr int CurrentVersion = 35;
// Country and league name: a length byte and 18 characters of a 20-byte window.
inline constexpr int CountryCapacity = 18;
inline constexpr int TeamNameSize = 20;
inline constexpr int TeamNameCapacity = 19;
} // namespace header

// Where each area of a league file of T teams and D matchdays lies.
class LeagueFileLayout {
public:
    static constexpr int MaximumTeams = 22;
    static constexpr int MaximumDays = 44;
    static constexpr int MaximumPlayers = 40;
    static constexpr int MaximumReferees = 29;
    static constexpr int PlayerEntrySize = 31;
    static constexpr int NameWindowSize = 30;
    static constexpr int NameCapacity = 29;
    static constexpr int WithdrawalSize = 4;
    static constexpr int AuthorNameCapacity = 48;
    static constexpr int AuthorEMailCapacity = 49;
    static constexpr int GameRecordSize = 661;

    LeagueFileLayout(int teams, int days) : teams_(teams), days_(days) {}

    int teams() const { return teams_; }
    int days() const { return days_; }
    int games() const { return teams_ / 2; }
    qsizetype dayRecordSize() const { return qsizetype{games()} * GameRecordSize + teams_; }

    qsizetype teamName(int team) const;
    qsizetype player(int team, int player) const;
    qsizetype stadium(int team) const;
    qsizetype city(int team) const;
    qsizetype withdrawal(int team) const;
    qsizetype penaltyPoints(int team) const;
    qsizetype calendar() const;
    qsizetype calendarEntry(int day, int game) const;
    qsizetype dates() const;
    qsizetype authorName() const;
    qsizetype authorEMail() const;
    qsizetype referee(int referee) const;
    qsizetype averageMark2() const;
    qsizetype firstDayRecord() const;
    qsizetype dayRecord(int day) const;
    qsizetype result(int day, int game) const;
    qsizetype gameRecord(int day, int game) const;

    // The image of a league without played matchdays ends here; every league
    // file is at least this long.
    qsizetype minimumSize() const;
    qsizetype playedDays(qsizetype fileSize) const;
    // Largest file of any league: 22 teams, 44 matchday records and the slack
    // of one more record.
    static qsizetype maximumFileSize();

private:
    int teams_;
    int days_;
};

} // namespace data
