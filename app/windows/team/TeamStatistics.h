#pragma once

#include "windows/table/TeamState.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class TLeagueDataExpanded;

// Everything the team statistics window shows of one team, computed once
// from the open league when the window's team is set. Venue-indexed values
// hold all games, home games and away games at [V - 1] (V = 1, 2, 3);
// matchday-indexed values hold matchday d at [d - 1]; players are the
// league's numbers of the team's players, 1..P, at [p - 1].
class TTeamStatistics {
public:
    template <typename T> using ByVenue = std::array<T, 3>;

    struct Date {
        int day = 0;
        int month = 0;
        int year = 0;
    };
    // A series by matchday (series 1), by home game (2) and by away game (3).
    struct Series {
        std::array<std::vector<int>, 3> values;
        int At(int series, int position) const {
            return values[std::size_t(series - 1)][std::size_t(position - 1)];
        }
        int& At(int series, int position) {
            return values[std::size_t(series - 1)][std::size_t(position - 1)];
        }
    };
    struct Goal {
        int minute = 0;
        int kind = 0; // 0 ordinary, 1 penalty
    };
    struct Referee {
        std::string name;
        int games = 0;
        int homeGames = 0;
        int awayGames = 0;
        std::vector<int> matchdays; // ascending
        std::vector<int> venues;    // 2 home, 3 away, beside each matchday
    };
    struct PlayingSpan {
        int in = 0;
        int out = 0;
    };

    // Computes every table of the team (1..number of teams; another value
    // computes nothing and leaves the statistics empty).
    void Compute(TLeagueDataExpanded& league, int team);

    // The element number of the points of the team ranked rank in the venue
    // table after matchday (all 1-based) in PointsAtRank.
    int PointsAtRankIndex(int venue, int matchday, int rank) const {
        return ((venue - 1) * L + matchday - 1) * T + rank - 1;
    }
    // The team's place of a venue table after matchday d.
    int LeaguePosition(int venue, int matchday) const {
        return LeaguePositions[std::size_t(venue - 1)][std::size_t(matchday - 1)];
    }
    bool IsWithdrawn() const { return WithdrawalOwnScore != TTeamState::None; }
    // Whether the team's withdrawal gave a score to its games (states 0 to
    // 127); an exclusion or a withdrawal without a score gave none.
    bool WithdrawalHasScore() const {
        return WithdrawalState <= TTeamState::HighestGivenScore &&
               WithdrawalOwnScore != TTeamState::NoScore;
    }
    // Games of the team holding a first goal (the six all-games counts).
    int FirstGoalGames() const;

    // Sizes: teams, games per matchday, calendar matchdays, last played
    // matchday, players per team and the data model's limits.
    int T = 0;
    int G = 0;
    int D = 0;
    int L = 0;
    int P = 0;
    int E = 0;
    int A = 0;
    int Team = 0;

    // League parameters.
    bool FirstLeague = false;
    int TopZone = 0;
    int Zone2 = 0;
    int Zone3 = 0;
    int BottomZone = 0;
    int ActiveTeamCount = 0;
    int WithdrawnTeamCount = 0;
    int MaxMark = 0;
    ByVenue<int> WinPoints{};
    std::vector<std::string> PlayerNames;
    std::vector<int> PlayerPositions;
    std::vector<TTeamState> TeamStates;

    // The team's withdrawal: from matchday WithdrawalFrom[0] on (number of
    // matchdays + 1 when not withdrawn); [1] and [2] its home and away games
    // counted when it applies.
    int WithdrawalDay = 0;
    int WithdrawalDayInt = 0;
    ByVenue<int> WithdrawalFrom{};
    int WithdrawalOwnScore = TTeamState::None;
    int WithdrawalState = TTeamState::None;

    // The team's game of every calendar matchday.
    std::vector<int> Opponents;
    std::vector<bool> HomeFlags;
    std::vector<bool> NoGameFlags;
    std::vector<bool> OpponentExcluded;
    std::vector<Date> Dates;
    // Of every played matchday.
    std::vector<std::array<int, 2>> Scores; // home side, away side; -1 not played
    std::vector<int> Crowds;
    std::vector<double> GameMarks;
    std::vector<bool> ForfeitFlags;
    std::vector<bool> OverturnedFlags;
    std::vector<bool> TeamHasState;
    std::vector<bool> TeamExcluded;

    int HomeGameCount = 0; // home games up to the last played matchday
    ByVenue<bool> HasUnplayedGames{};
    ByVenue<int> UnplayedGames{};
    ByVenue<int> MissedPenalties{};
    ByVenue<int> PenaltiesConceded{};
    ByVenue<int> PenaltyGoals{};
    int HomeCrowdTotal = 0;
    int AwayCrowdTotal = 0;
    ByVenue<std::array<int, 2>> CrowdRange{}; // highest, lowest non-zero
    ByVenue<std::set<int>> BiggestWinDays;
    ByVenue<std::set<int>> HeaviestDefeatDays;
    ByVenue<int> MarkedGames{};
    ByVenue<double> AverageGameMark{};
    ByVenue<std::array<double, 2>> GameMarkRange{}; // highest, lowest of the marked games
    ByVenue<std::array<int, 2>> FirstHalfGoals{};   // scored, conceded
    ByVenue<int> ScoredFirstGames{};
    ByVenue<int> ConcededFirstGames{};
    // [direction 1 scored, 2 conceded][V][period 1..7]
    std::array<ByVenue<std::array<int, 7>>, 2> GoalsByPeriod{};
    // [first 1 the team, 2 the opponent][V][result 1 win, 2 draw, 3 loss]
    std::array<ByVenue<std::array<int, 3>>, 2> FirstGoalResults{};
    ByVenue<std::vector<std::array<int, 2>>> OpponentPoints; // [t - 1]: won, at stake
    Series PointsSeries;
    Series GoalsForSeries;
    Series GoalsAgainstSeries;

    // Players.
    ByVenue<std::vector<std::array<int, 2>>> Appearances;       // started, came on
    ByVenue<std::vector<std::vector<PlayingSpan>>> PlayingTime; // [p - 1][d - 1]
    ByVenue<std::vector<std::vector<int>>> SubstitutionPairs;   // [off - 1][on - 1]
    ByVenue<std::vector<int>> Assists;
    ByVenue<std::vector<int>> AssistOrder;
    ByVenue<std::vector<double>> PlayerMarks; // -1.0 when not qualified
    ByVenue<std::vector<int>> MarkOrder;
    ByVenue<bool> HasPlayerMarks{};
    ByVenue<int> PlayersUsed{};
    ByVenue<std::array<int, 2>> CardTotals{};     // yellow, red
    std::vector<std::array<int, 2>> DayCards;     // [d - 1]: yellow, red
    ByVenue<std::vector<bool>> MissedPenaltyDays; // [d - 1]
    // [p - 1][d - 1] with d = L + 1 the season's totals: yellow, red, both.
    ByVenue<std::vector<std::vector<std::array<int, 3>>>> PlayerCards;
    ByVenue<std::array<std::vector<int>, 3>> CardOrder; // [kind - 1][rank - 1]
    // The goals of each player in each game, in the game's order.
    ByVenue<std::vector<std::vector<std::vector<Goal>>>> PlayerGoals;
    ByVenue<std::vector<int>> PlayerGoalTotals;
    ByVenue<std::vector<std::vector<int>>> PlayerPenaltyGoals; // [p - 1][d - 1]
    ByVenue<std::vector<int>> PlayerPenaltyTotals;
    ByVenue<std::vector<int>> GoalOrder;
    ByVenue<std::vector<int>> PenaltyOrder;
    ByVenue<std::array<int, 4>> GoalsByPosition{};
    std::vector<Referee> Referees;

    // Places after every played matchday.
    ByVenue<std::vector<int>> LeaguePositions;
    std::vector<int> NextOpponentPositions;
    std::vector<int> PointsAtRank;
    ByVenue<int> TeamWon{};
    ByVenue<int> TeamDrawn{};
    ByVenue<int> TeamLost{};
    ByVenue<int> TeamGoalsFor{};
    ByVenue<int> TeamGoalsAgainst{};
    ByVenue<std::vector<int>> AttackPositions;
    ByVenue<std::vector<bool>> AttackShared;
    ByVenue<std::vector<int>> DefencePositions;
    ByVenue<std::vector<bool>> DefenceShared;

private:
    void LoadTeamParameters(TLeagueDataExpanded& league);
    void Allocate();
    void ComputeMatchdayStatistics(TLeagueDataExpanded& league);
    void ComputeTeamPositions(TLeagueDataExpanded& league);
    void ComputeGoalTablePositions(TLeagueDataExpanded& league, bool attack, int venue);
    void ComputeNextFixtures(TLeagueDataExpanded& league);
    // Finds the team's game of the matchday and copies its date, side and
    // opponent; the game number, 1 when the team has none.
    int LocateGame(const TLeagueDataExpanded& league, int matchday);
};
