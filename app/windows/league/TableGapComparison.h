#pragma once

#include <string>
#include <vector>

class TLeagueDataExpanded;

// The league, attack and defence tables of the open season after each of
// its played matchdays beside the same tables of the previous season after
// the same matchday: each team's value (points, goals scored, goals
// conceded) and rank in both seasons. A team of the open league is matched
// in the previous season by its exact name; without a namesake its
// previous-season cells stay 0.
class TTableGapComparison {
public:
    enum Table : int { LeagueTable = 1, AttackTable = 2, DefenseTable = 3 };
    enum Season : int { OpenSeason = 1, PreviousSeason = 2 };
    struct Cell {
        int value = 0;
        int rank = 0; // 0: no entry
    };

    // An empty file name: no previous season.
    TTableGapComparison(TLeagueDataExpanded& league, const std::string& previousSeasonFile);

    int LastPlayed() const { return lastPlayed_; }
    // Team 1..teams, table 1..3, matchday 1..last played; a blank cell outside.
    const Cell& At(int season, int team, int table, int matchday) const;
    // The team played the previous season (has a previous-season rank there).
    bool IsListed(int team, int table, int matchday) const;
    // The open season's value minus the previous season's.
    int Gap(int team, int table, int matchday) const;
    // "+n" above zero, "0", "-n" below.
    static std::string GapText(int gap);

private:
    std::size_t Index(int season, int team, int table, int matchday) const;
    void Fill(TLeagueDataExpanded& season, int seasonIndex, const std::vector<int>& teamOf);

    int teams_ = 0;
    int lastPlayed_ = 0;
    std::vector<Cell> cells_;
};
