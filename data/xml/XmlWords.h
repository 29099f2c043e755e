#pragma once

namespace data::xmlwords {

// The words of the league documents for the codes 1, 2, ... of the model.
inline constexpr const char* Rules[] = {"Sorted", "Point",      "Day",           "WinAway", "Draw",
                                        "Defeat", "ScoredGoal", "ConceivedGoal", "GapGoal"};
inline constexpr const char* Positions[] = {"Goalkeeper", "Defender", "Midfielder", "Striker"};

} // namespace data::xmlwords
