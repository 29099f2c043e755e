#pragma once

#include "windows/table/StandingsTypes.h"

#include <cstdint>
#include <vector>

class TLeagueDataExpanded;

// The league table with the scores of the coming matchday as they stand
// while its games are played, computed over the stored table of the played
// matchdays without touching the league.
class TLiveTable {
public:
    // A live score of a game that adds nothing to the table.
    static constexpr std::uint8_t NoScore = 255;
    struct Score {
        std::uint8_t home = NoScore;
        std::uint8_t away = NoScore;
    };

    explicit TLiveTable(TLeagueDataExpanded& league);

    int LiveMatchday() const { return lastPlayed_ + 1; }
    // Adds the scores of the live matchday, one per game position (index
    // game - 1), and ranks the teams.
    void Compute(const std::vector<Score>& scores);
    const TStandings& Rows() const { return rows_; }
    const TTeamOrder& Order() const { return order_; }

private:
    TLeagueDataExpanded& league_;
    int lastPlayed_ = 0;
    TStandings rows_;
    TTeamOrder order_;
};
