#pragma once

#include "VenueTallies.h"
#include "windows/framework/TeamRankingForm.h"

class TLeagueDataExpanded;

// The yellow cards (page 1), red cards (page 2) and fair-play points
// (page 3: yellow + 3 x red) each team received in all, home and away games.
class TCardsPerTeamRanking {
public:
    static constexpr int Yellow = 1;
    static constexpr int Red = 2;
    static constexpr int FairPlay = 3;

    explicit TCardsPerTeamRanking(TLeagueDataExpanded& league);

    // Every team, 0 included, but one excluded or withdrawn without a score.
    TTeamRankingValues Values(int page, int venue) const;

    // The played matchdays.
    int Matchdays() const { return matchdays_; }
    // The cards of a colour (Yellow or Red) a team received on a matchday
    // in games of the venue; -1 when its game of that matchday was not
    // played; 0 for a game that does not count (forfeited, overturned, of a
    // team excluded or withdrawn without a score).
    int DayCards(int venue, int colour, int team, int matchday) const;
    // The team's calendar game of the matchday: 1 at home, 0 away, -1 none.
    int HomeGame(int team, int matchday) const;

private:
    std::size_t DayIndex(int venue, int colour, int team, int matchday) const;

    int matchdays_ = 0;
    std::vector<int> dayCards_;
    std::vector<int> homeGames_; // [(team - 1) * matchdays + matchday - 1]
    TVenueTallies yellow_;
    TVenueTallies red_;
    std::vector<bool> absent_;
};
