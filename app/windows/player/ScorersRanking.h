#pragma once

#include "windows/framework/PrintTablePlayer.h"

#include <array>
#include <memory>

class TFenetreMDI;
class TLeagueDataExpanded;

// The six goal rankings of the open league's players for all, home and away
// games: scorers with and without penalties, penalties, own goals, the
// decisive goals of won games and, for the productivity type, the minutes
// played per goal (smaller first). Computed once, at construction.
class TScorersRanking {
public:
    enum Ranking {
        WithPenalties = 1,
        Penalties = 2,
        OwnGoals = 3,
        DecisiveGoals = 4,
        WithoutPenalties = 5,
        Productivity = 6,
    };
    static constexpr int RankingCount = 6;
    static constexpr int VenueCount = 3;
    // The type that computes the productivity ranking.
    static constexpr int ProductivityType = Productivity;

    // The window (null for a computation without one) paints and exports
    // the tables.
    TScorersRanking(TLeagueDataExpanded& league, TFenetreMDI* window, int type);

    // Venue 1 all games, 2 home, 3 away; ranking 1 to 6 (outside: 1).
    TPrintTablePlayer& Table(int venue, int ranking);

private:
    void Compute(TLeagueDataExpanded& league, bool productivity);

    std::array<std::array<std::unique_ptr<TPrintTablePlayer>, RankingCount>, VenueCount> tables_;
};
