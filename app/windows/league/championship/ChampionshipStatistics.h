#pragma once

#include "windows/table/TeamState.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

class TLeagueDataExpanded;

// Everything the championship statistics window shows of the whole open
// league, computed once in one pass over its played matchdays. Teams are
// numbered 1..N, matchdays 1..D (calendar) and 1..L (played), game slots
// 1..G; the accessors take those numbers. Nothing writes the tables after
// Compute.
class TChampionshipStatistics {
public:
    struct Date {
        int day = 0;
        int month = 0;
        int year = 0;
    };
    // A game of the biggest-win record: where it was and who won.
    struct RecordGame {
        int matchday = 0;
        int game = 0;
        int winner = 0;
        int loser = 0;
        bool operator==(const RecordGame&) const = default;
    };
    // Record 1 over all wins, 2 over home wins, 3 over away wins: the win
    // with the most goals for the winner, then the fewest for the loser, and
    // every game that ended with exactly that score.
    struct BiggestWinRecord {
        bool held = false;
        int winnerGoals = 0;
        int loserGoals = 0;
        std::vector<RecordGame> games; // in matchday and game order
        std::set<int> Matchdays() const;
    };
    struct TopCrowd {
        int crowd = 0;
        int home = 0;
        int away = 0;
        int matchday = 0;
    };
    // What a result grid entry holds before (and without) a counted score.
    static constexpr int NoScore = -1;
    static constexpr int NoCompleteMatchday = 32767;
    static constexpr int NoCrowd = 2147483647;
    static constexpr int MaxTopCrowds = 20;
    static constexpr int FrequencyGoals = 8; // scores 0..7 per side

    // Computes every table; topCrowdCount is the length of the biggest-crowds
    // list (1..20, other values are brought into that range).
    void Compute(TLeagueDataExpanded& league, int topCrowdCount);

    // part × 100 / whole, 0 for an empty whole (a season without a counted
    // game).
    static double Percentage(int part, int whole);
    // The counted games: home wins, draws and away wins.
    int CountedGames() const { return HomeWins + Draws + AwayWins; }
    // Goals (or cards) per counted game, 0 without one.
    double PerGame(int total) const;
    // Whether the calendar is a double round robin: 2 (N - 1) matchdays for
    // an even number of teams, 2 N for an odd one.
    bool IsDoubleRoundRobin() const;

    // Home goals, away goals and the forfeit flag of a pairing (k 1..3).
    int Result(int home, int away, int k) const;
    const Date& DateOf(int home, int away) const;
    // The planned home (side 1) or away (side 2) team of a calendar game.
    int CalendarTeam(int matchday, int game, int side) const;
    // Home wins (k 1), draws (2), away wins (3) of a played matchday.
    int ResultsOfDay(int matchday, int k) const;
    // Position after matchday L (k 1), best (2) and worst (3) of a team.
    int TeamPosition(int team, int k) const;
    const TTeamState& Withdrawal(int team) const;
    // A team excluded or withdrawn without a score: out of every count.
    bool IsTeamOut(int team) const;
    int ScoreCount(int homeGoals, int awayGoals) const;

    // Sizes: teams, games per matchday, calendar matchdays, last played
    // matchday, players per team, minutes of a game.
    int N = 0;
    int G = 0;
    int D = 0;
    int L = 0;
    int P = 0;
    int GameMinutes = 90;

    bool HasPenaltyGoals = false;
    bool HasGoalPeriods = false;
    bool SeasonComplete = false;
    // The league has the games per matchday of its calendar played up to L.
    bool HasPostponedGames = false;
    std::vector<bool> DayComplete;       // [d - 1]
    std::vector<bool> DayCrowdsComplete; // [d - 1]
    std::vector<int> GoalsPerDay;
    std::vector<int> CrowdsPerDay;
    std::vector<int> PenaltyGoalsPerDay;
    std::array<int, 3> MissedPenalties{};        // all, home sides, away sides
    std::vector<std::array<int, 2>> CardsPerDay; // yellow, red
    std::vector<int> LeaderPerDay;
    std::array<std::array<int, FrequencyGoals>, FrequencyGoals> ScoreFrequency{};
    // Six equal periods of the game, then first- and second-half added time.
    std::array<int, 8> PeriodGoals{};
    // Goalkeeper, defender, midfield, forward.
    std::array<int, 4> PositionGoals{};
    int TotalGoals = 0;
    int TotalCrowds = 0;
    int YellowCards = 0;
    int RedCards = 0;
    int GamesWithCrowds = 0;
    int HomeWins = 0;
    int Draws = 0;
    int AwayWins = 0;
    int PostponedGames = 0;
    int HighScoreGames = 0;
    std::vector<std::array<int, 3>> ResultsPerDay;
    std::array<BiggestWinRecord, 3> BiggestWin;
    std::set<int> MostGoalsDays;
    std::set<int> FewestGoalsDays;
    int MaxGoalsPerDay = 0;
    int MinGoalsPerDay = NoCompleteMatchday;
    int MaxCrowdsPerDay = 0;
    int MinCrowdsPerDay = NoCrowd;
    std::vector<TTeamState> TeamWithdrawal; // [t - 1]
    std::vector<int> PenaltyPoints;         // [t - 1]
    int TopCrowdCount = MaxTopCrowds;
    std::vector<TopCrowd> TopCrowds; // at most TopCrowdCount, largest first
    bool IsFirstLeague = false;
    bool HasZone1 = false;
    bool HasZone2 = false;
    int ChampionsLeagueCount = 0;
    int UEFACount = 0;
    int IntertotoCount = 0;
    int PromotedCount = 0;
    int RelegatedCount = 0;
    // Filled only when the season is over (L = D); empty otherwise.
    std::vector<int> FinalOrder;
    std::vector<int> BestAttacks;
    std::vector<int> BestDefences;
    std::vector<int> BestHomeCrowdOpponent; // [t - 1], 0 without a crowd

private:
    struct Game;
    void LoadLeague(TLeagueDataExpanded& league);
    void ComputeMatchday(TLeagueDataExpanded& league, int matchday);
    void CountGame(TLeagueDataExpanded& league, const Game& game);
    void CountEvents(TLeagueDataExpanded& league, const Game& game);
    void ComputePositions(TLeagueDataExpanded& league);
    void ComputeSeasonEnd(TLeagueDataExpanded& league);
    void OfferWin(int record, const RecordGame& game, int winnerGoals, int loserGoals);
    void InsertTopCrowd(const TopCrowd& entry);
    std::size_t PairIndex(int home, int away) const;

    std::vector<std::array<int, 3>> resultGrid_;
    std::vector<Date> dateGrid_;
    std::vector<std::array<int, 2>> calendar_; // [(d - 1) G + g - 1]
    std::vector<std::array<int, 3>> teamPositions_;
    std::vector<std::vector<int>> playerPositions_; // [t - 1][p - 1]
    std::vector<int> bestHomeCrowd_;
    int goalLimit_ = 0;
    int cardLimit_ = 0;
    int missedPenaltyLimit_ = 0;
};
