#pragma once

#include "StandingsTypes.h"
#include "TeamState.h"

#include <array>
#include <cstdint>
#include <vector>

class TLeagueDataExpanded;

// The league, attack or defence table of a league table window, computed once
// from the open league: the rows of the table shown with, for a league table
// of all games, its home and away tables; the goals values; the rank change of
// every position against the previous matchday; which teams are listed and
// which get a note; the shared ranks; the qualification zones.
class TLeagueTable {
public:
    enum Kind { LeagueKind = 0, AttackKind = 1, DefenseKind = 2 };
    // Rank change against the previous matchday.
    enum Mark : std::uint8_t { MovedUp = 0, Unchanged = 1, MovedDown = 2 };
    // A place's qualification zone.
    enum class Zone { None, C1, C3, Intertoto, Upper, UpGame, Lower, DownGame };

    struct Choice {
        int kind = LeagueKind;
        int venue = AllGames;
        bool lastN = false;
        int first = 1;
        int last = 0;
        int lastNCount = 6;        // settings number 3
        bool halveForVenue = true; // option 12: home or away tables take half of N
        bool byDate = false;       // option 13: the last N matches by date
    };

    void Compute(TLeagueDataExpanded& league, const Choice& choice);

    const Choice& GetChoice() const { return choice_; }
    int Kind() const { return choice_.kind; }
    int N() const { return n_; }
    int TeamCount() const { return int(states_.size()); }

    // Pages 1 (the table shown), 2 (home) and 3 (away): rows and orders. Home
    // and away are computed only for a league table of all games that is not
    // a last-N view.
    bool HasHomeAwayTables() const { return homeAway_; }
    const TStandings& Rows(int page) const { return rows_[std::size_t(page - 1)]; }
    const TTeamOrder& Order(int page) const { return orders_[std::size_t(page - 1)]; }
    // Goals tables: the value of each team (index team - 1).
    const TTeamValues& GoalsValues() const { return goals_; }

    // Rank-change marks exist unless the last matchday is 1 or the first.
    bool HasMarks() const { return hasMarks_; }
    Mark MarkAt(int position) const { return marks_[std::size_t(position - 1)]; }

    // The team at a position (1-based) of page 1.
    int TeamAt(int position) const { return Order(1)[std::size_t(position - 1)]; }
    const TStandingsRow& RowAt(int page, int position) const;
    const TTeamState& State(int team) const { return states_[std::size_t(team - 1)]; }

    // Listed: in the league still at the window's last matchday.
    bool IsTeamListed(int position) const;
    // Withdrawn by the last matchday with the withdrawal shown as a note.
    bool IsTeamShownWithdrawn(int position) const;
    // Excluded, or withdrawn without a score.
    bool IsTeamExpelled(int position) const;
    // The league table compares points, goal difference and goals for; the
    // goals tables their value. Positions are of page 1 (goals order).
    bool SharesRankWithPrevious(int position) const;
    // Positions of page 1 whose team is listed, in order.
    std::vector<int> ListedPositions() const;
    // Goals tables: positions whose team is neither excluded nor withdrawn
    // without a score.
    std::vector<int> GoalsPositions() const;
    bool HasNegativePoints() const;

    int LargestGoalsFor() const { return largestFor_; }
    int LargestGoalsAgainst() const { return largestAgainst_; }
    int LargestDifference() const { return largestDifference_; }

    // Zones by listing place (1-based), as the league's qualification places say.
    Zone ZoneOf(int place) const;

private:
    void ComputeLeagueTable(TLeagueDataExpanded& league, int gamesLimit);
    void ComputeGoalsTable(TLeagueDataExpanded& league, int gamesLimit);
    void ComputeMarks(const TTeamOrder& previous);
    void ReadZones(TLeagueDataExpanded& league);

    Choice choice_;
    int n_ = 0;
    bool homeAway_ = false;
    bool hasMarks_ = false;
    std::array<TStandings, 3> rows_;
    std::array<TTeamOrder, 3> orders_;
    TTeamValues goals_;
    std::vector<Mark> marks_;
    std::vector<TTeamState> states_;
    int largestFor_ = 0;
    int largestAgainst_ = 0;
    int largestDifference_ = 0;
    struct Zones {
        int c1 = 0, c3 = 0, intertoto = 0, relegated = 0, promoted = 0;
        int promotionPlayOff = 0, relegationPlayOff = 0;
        bool firstDivision = false;
    } zones_;
};
