#pragma once

#include <cstdint>

// The four withdrawal values of a team as the league stores them, kept as the
// unsigned bytes they are: the state, the team's own goals in the games
// concerned, the matchday of the withdrawal and the first matchday it
// applies to.
struct TTeamState {
    static constexpr std::uint8_t None = 255;
    static constexpr std::uint8_t Excluded = 254;
    static constexpr std::uint8_t NoScore = 253;
    // States 0 to this are withdrawals giving that many goals to each opponent.
    static constexpr std::uint8_t HighestGivenScore = 127;

    std::uint8_t state = None;
    std::uint8_t ownGoals = 0;
    std::uint8_t withdrawalDay = 0;
    std::uint8_t fromDay = 0;

    bool IsNone() const { return state == None; }
    bool IsExcluded() const { return state == Excluded; }
    bool IsNoScore() const { return state == NoScore; }
    bool GivesScore() const { return state <= HighestGivenScore; }
    // The team's own games of that matchday no longer count: never for an
    // excluded or no-score team, from the first matchday concerned for a
    // withdrawn one.
    bool IsOutAt(int matchday) const { return !IsNone() && (!GivesScore() || matchday >= fromDay); }
    // Its opponents of that matchday are given the withdrawal's score.
    bool ForfeitsAt(int matchday) const { return GivesScore() && matchday >= fromDay; }
};
