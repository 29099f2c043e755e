#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace ligamanager98 {

// Team and matchday numbers, points and zone sizes of a league file are bytes.
inline constexpr int byteLimit = 255;
// The goals of a game without a score.
inline constexpr int noScore = -1;

// A game row of a round as the file holds it.
struct TGameRow {
    int home = 0; // team numbers, 0 when missing
    int away = 0;
    int homeGoals = noScore;
    int awayGoals = noScore;
    QString note;
    // Written with both teams 0: a game not planned yet, as the export
    // writes it. A missing team key is no such game but a cut file.
    bool unplanned = false;
};

struct TRound {
    // Whether its D1 is a date; one that does not read stands for 1 January
    // of the season, which is one. Only a taken round is in the calendar.
    bool taken = false;
    QString secondDate; // D2: the date of its games
    std::vector<TGameRow> games;
};

// A LigaManager '98 file read whole, so that all of it is checked before
// anything of it is written.
struct TLm98File {
    QString name;
    int teams = 0;
    int matches = 0;
    int favourite = 0;
    int champion = 0;
    int championsLeague = 0;
    int uefaCup = 0;
    int relegation = 0;
    std::array<int, 3> points{}; // win, draw, loss
    std::vector<QString> teamNames;
    std::vector<TRound> rounds;
};

// The file's content; nothing for a file that holds no league: no title, or
// numbers of teams, games or rounds a league file cannot hold.
std::optional<TLm98File> ReadLm98File(const QString& path);

// The first taken round where a team does not play exactly once, with the
// number of games of each team (index: team number). A round that holds a
// game not planned yet may leave teams without a game: it is planned in
// part, or not at all.
struct TCalendarFault {
    int round = 0;
    std::vector<int> counts;
};
std::optional<TCalendarFault> FindCalendarFault(const TLm98File& file);

} // namespace ligamanager98
