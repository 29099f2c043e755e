#pragma once

#include <cstdint>
#include <vector>

// One game of a form sheet: a game of the season (with both teams' places
// in the table of the sheet's reference matchday) or a meeting of the pair
// in an earlier season (with its matchday and season).
struct TStatFormGame {
    int home = 0;
    int away = 0;
    int homeGoals = -1; // negative: not played, or not known yet at the reference matchday
    int awayGoals = -1;
    int homeRank = 0;
    int awayRank = 0;
    int matchday = 0;  // earlier meetings only
    int firstYear = 0; // earlier meetings only
    int lastYear = 0;
    // Julian day of the game; 0 when the league holds no valid date.
    std::int64_t date = 0;
    std::uint8_t day = 0;
    std::uint8_t month = 0;

    bool Played() const { return homeGoals >= 0 && awayGoals >= 0; }
};

// A line of a table extract.
struct TStatFormRankRow {
    int played = 0;
    int rank = 0;
    int team = 0;
    int points = 0;
    int goalDifference = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int won = 0;
    int drawn = 0;

    int Lost() const { return played - won - drawn; }
};

// The role of a team on a sheet.
enum TStatFormRole : int { SingleTeam = 1, HomeTeam = 2, AwayTeam = 3 };

// One team shown on a sheet. The forecast of a pair lives in its home entry.
struct TStatFormTeam {
    std::vector<TStatFormRankRow> overallRows; // the overall table around the team
    std::vector<TStatFormRankRow> venueRows;   // the home or away table around it (pairs only)
    int team = 0;
    int role = SingleTeam;
    std::vector<TStatFormGame> playedGames; // up to the reference matchday, by date
    std::vector<TStatFormGame> venueGames;  // the played ones at the entry's venue (pairs only)
    std::vector<TStatFormGame> comingGames; // the others, by date
    std::vector<TStatFormGame> previousMeetings; // home entries of pairs only, by date
    bool forecast = false;
    double homeWin = 0; // percentages, whole numbers
    double draw = 0;

    double AwayWin() const { return 100 - homeWin - draw; }
};

// A checked prediction: of one matchday for the league (value the
// percentage of right predictions), or of one game for one team (value 1
// right, 0 wrong; win, draw and loss the team's own result).
struct TStatFormCheck {
    int matchday = 0;
    int team = 0;
    int value = 0;
    int win = 0;
    int draw = 0;
    int loss = 0;
};
