#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace ligamanager98 {

// Team and matchday numbers, points and zone sizes of a league file are bytes.
inline constexpr int byteLimit = 255;
// The goals of a game without a score.
inline constexpr int noScore = -1;
// The goals a league file holds are signed bytes.
inline constexpr int goalLimit = 127;

// A game row of a round as the file holds it.
struct TGameRow {
    int home = 0; // team numbers, 0 when missing
    int away = 0;
    int homeGoals = noScore; // noScore when missing or not a number
    int awayGoals = noScore;
    QString note;
    // Written with both teams 0: a game not planned yet, as the export
    // writes it. A missing team key is no such game but a cut file.
    bool unplanned = false;
    // A goal key holds goals a league takes.
    bool scoreWritten = false;
    // A goal key holds -1, the mark the export writes on both sides of a
    // game without a score: the row is such a game, whatever a damage made
    // of its other side.
    bool noScoreWritten = false;
    // A goal key holds a number written with a sign. The export writes none
    // on a score, so such goals are no score ("1" and "-0" are no 1:0).
    bool signedSide = false;
    // The file does not prove the game's date (see UnprovenDates): the
    // league holds it without one.
    bool dateUnproven = false;

    bool paired() const { return home != 0 && away != 0; }
    // Whether the file holds a result of the game, read or not, `played`
    // telling whether its round is one of those played.
    bool holdsResult(bool played) const {
        return !noScoreWritten && (scoreWritten || signedSide || (played && paired()));
    }
    // Both goals, or both noScore when either is missing, out of range or
    // written with a sign.
    std::pair<int, int> score() const;
};

struct TRound {
    // Whether its D1 is a date; one that does not read stands for 1 January
    // of the season, which is one. Only a taken round is in the calendar.
    bool taken = false;
    // Its section is missing or stands twice: what it held is not known, and
    // it is neither read nor taken.
    bool unread = false;
    QString secondDate; // D2: the date of its games
    std::vector<TGameRow> games;
};

// A LigaManager '98 file read whole, so that all of it is checked before
// anything of it is written.
struct TLm98File {
    QByteArray name; // Windows-1252, as the file holds it
    int teams = 0;
    int matches = 0;
    int favourite = 0;
    int champion = 0;
    int championsLeague = 0;
    int uefaCup = 0;
    int relegation = 0;
    std::array<int, 3> points{}; // win, draw, loss
    // As the file holds them, in Windows-1252.
    std::vector<QByteArray> teamNames;
    std::vector<TRound> rounds;
    // Rounds past the file's count of rounds, which no league takes.
    std::vector<TRound> uncountedRounds;
};

// The file's content; nothing for a file that holds no league: no title, or
// numbers of teams, games or rounds a league file cannot hold.
std::optional<TLm98File> ReadLm98File(const QString& path);

// The last round, up to the last taken one, holding a game with a score: 0
// when none is played.
int LastPlayedRound(const TLm98File& file);

// The games (both teams) and results the file holds in all its rounds,
// taken or not, counted or not; what of them a league lacks was left out.
// A result is a game row with goals a league takes on either side, or goals
// written with a sign, whatever its teams; and in the played rounds a game of
// two teams whose goal keys are both missing or hold no number. But a side
// holding -1 is a game without a score: the export writes -1 on both sides of
// such a game and no sign on a score, so that a damage of the other side (a
// -1 whose sign became a blank that leaves a 1, or whose digit changed)
// takes no result for it. Any other side written with a sign makes a result
// that could not be read.
std::pair<int, int> HeldGamesAndResults(const TLm98File& file);

// The first taken round where a team does not play exactly once, with the
// number of games of each team (index: team number). A round after the last
// played one may be planned in part, or not at all, where a team plays at
// most once: each of its rows a game or a game not planned yet. Not before:
// a league shows no result from its first round not planned whole on.
struct TCalendarFault {
    int round = 0;
    std::vector<int> counts;
};
std::optional<TCalendarFault> FindCalendarFault(const TLm98File& file);

} // namespace ligamanager98
