#pragma once

#include <cstdint>
#include <vector>

class TLeagueDataExpanded;

// The progressions of every team over the played matchdays, compared on a
// chart: the points of its results summed matchday by matchday, its places
// in the league, attack and defence tables after each matchday (the
// standings engine's tables, withdrawn teams reset by its rule), whether it
// had withdrawn by then and whether its game of the matchday was counted.
// Penalty and bonus points do not enter the summed points, a withdrawal
// does not reset them and a forfeit counts by its stored score.
class TComparedProgressions {
public:
    // Matchdays 1..lastDay.
    void Compute(TLeagueDataExpanded& league, int lastDay);

    int Teams() const { return teams_; }
    int LastDay() const { return lastDay_; }
    int HomeWinPoints = 0;
    int AwayWinPoints = 0;
    // The larger of the two, the step of the point scales.
    int WinPoints() const { return HomeWinPoints > AwayWinPoints ? HomeWinPoints : AwayWinPoints; }

    // Team 1..Teams() and matchday 1..LastDay().
    int Points(int team, int day) const { return points_[Index(team, day)]; }
    int LeaguePlace(int team, int day) const { return leaguePlaces_[Index(team, day)]; }
    int AttackPlace(int team, int day) const { return attackPlaces_[Index(team, day)]; }
    int DefensePlace(int team, int day) const { return defensePlaces_[Index(team, day)]; }
    bool WithdrawnOn(int team, int day) const { return withdrawnOn_[Index(team, day)] != 0; }
    bool PlayedOn(int team, int day) const { return playedOn_[Index(team, day)] != 0; }

private:
    std::size_t Index(int team, int day) const {
        return std::size_t(team - 1) * std::size_t(lastDay_) + std::size_t(day - 1);
    }
    void ComputePoints(TLeagueDataExpanded& league);
    void ComputePlaces(TLeagueDataExpanded& league);

    int teams_ = 0;
    int lastDay_ = 0;
    std::vector<int> points_;
    std::vector<std::uint8_t> leaguePlaces_;
    std::vector<std::uint8_t> attackPlaces_;
    std::vector<std::uint8_t> defensePlaces_;
    std::vector<std::uint8_t> withdrawnOn_;
    std::vector<std::uint8_t> playedOn_;
};
