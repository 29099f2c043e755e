#pragma once

#include <QDate>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TLeagueDataExpanded;

// The bounds of one game's events as the data library gives them.
struct TConsLimits {
    int card = 15;       // cards per list and side
    int player = 40;     // players per team
    int lineUp = 11;     // starting players per team
    int substitute = 3;  // substitutions per team
    int goal = 20;       // goals kept per side
    int pass = 20;       // passes per side
    int gameLength = 90; // minutes of a game

    // The library's limits; a limit it does not give keeps its value here.
    static TConsLimits FromDataLibrary();
};

struct TConsGoal {
    std::string scorer; // empty: no goal
    int minute = 0;
    int added = 0;
    int kind = 0; // 1 penalty, 2 own goal (scored by the other side)
};

struct TConsCard {
    std::string player;
    // Yellow list: a first yellow card. Red list: a direct red card.
    bool flag = false;
    int minute = 0;
    int added = 0;
    int number = 0; // 0: no card
};

struct TConsLineUpEntry {
    std::string name; // empty: no player
    int position = 0;
    int number = 0;
    int mark = -1; // stored mark, -1 none
};

struct TConsSubstitution {
    std::string playerIn; // empty: no substitution
    std::string playerOut;
    int minute = 0;
    int added = 0;
    int position = 0; // of the incoming player
    int number = 0;
    int mark = -1;
};

struct TConsBestPlayer {
    std::string name;
    int team = 0;
};

// A team's withdrawal record: state 255 none, 254 excluded, 253 withdrawn
// without a score, 0 and up withdrawn with that score for the opponents.
struct TConsTeamState {
    std::uint8_t state = 255;
    std::uint8_t ownScore = 0;
    std::uint8_t withdrawalDay = 0;
    std::uint8_t fromDay = 0;

    bool ExcludedOrScoreGiving() const { return state == 254 || state <= 127; }
};

// Everything the consultation window shows of one matchday, copied from the
// league once: the views read only this. Tables indexed by slot, team, game or
// display position count from 1 (entry 0 unused); a slot is a side of a game
// (2g - 1 the home side, 2g the away side of game g, the last slot of an odd
// league the team without a game).
class TConsData {
public:
    static constexpr int NoScore = 255;
    static constexpr int BestPlayersLimit = 50;
    enum CardList { Yellow = 1, Red = 2 };

    // The league facts the window copied.
    int Matchday = 1;
    int TeamCount = 0;
    int GameCount = 0;
    int CalendarDays = 0;
    int LastPlayedDay = 0;
    TConsLimits Limits;

    bool Played() const { return Matchday <= LastPlayedDay; }

    // Per slot.
    std::vector<int> SlotTeam;
    std::vector<int> DisplayOrder; // 2k - 1, 2k: the slots shown at position k
    std::vector<int> Score;        // NoScore: none
    std::vector<int> HalfTimeScore;
    std::vector<bool> TeamExcluded;
    std::vector<bool> GameForfeited;
    std::vector<bool> GameOverturned;
    std::vector<int> FirstLegTeams;
    std::vector<int> FirstLegScore;
    // The goals credited to the slot's side (at most the goal limit), the
    // scorers in the order of their first goal, each one's goals in time
    // order; the cards of the two lists in time order. Both count from 0.
    std::vector<std::vector<TConsGoal>> Goals;
    std::vector<std::array<std::vector<TConsCard>, 3>> Cards; // [slot][Yellow or Red]
    std::vector<std::vector<std::string>> Passes;             // [slot][1..pass limit], empty: none

    // Per team.
    std::vector<TConsTeamState> TeamStates;
    std::vector<std::string> CityNames;
    std::vector<std::string> StadiumNames;
    std::vector<std::vector<TConsLineUpEntry>> LineUp;         // [team][1..line-up limit]
    std::vector<std::vector<TConsSubstitution>> Substitutions; // [team][1..limit]

    // Per game (GameOrder by display position).
    std::vector<int> GameOrder;
    std::vector<QDate> GameDate;
    std::vector<int> GameYear;
    std::vector<int> Crowds;
    std::vector<double> GameMark;          // MarkHighest + 1: unmarked
    std::vector<std::string> RefereeNames; // empty: none
    bool HasAddedTime = false;
    std::vector<std::array<int, 2>> AddedTime;
    std::vector<bool> EventsMatchScore;

    // Matchday totals.
    bool HasPlayedGames = false;
    bool FirstLegKnown = false;
    int MarkHighest = 0;
    int PlayerMarkHighest = 0; // the player marks' scale: highest mark
    int PlayerMarkSteps = 0;   // and the number of mark values
    int CrowdGameCount = 0;
    int MinCrowd = 0;
    int MaxCrowd = 0;
    int HomeWins = 0;
    int Draws = 0;
    int AwayWins = 0;
    int PostponedGames = 0;
    int TotalGoals = 0;
    int HomeGoals = 0;
    bool HasScorers = false;
    bool HasGoalTimes = false;
    int PenaltyGoalCount = 0;
    int FirstHalfGoals = 0;
    int FirstHalfHomeGoals = 0;
    std::array<int, 9> GoalBins{}; // 1..8
    int YellowCardCount = 0;
    int RedCardCount = 0;
    std::array<int, 5> BestMarks{}; // by position 1..4, stored marks
    std::array<std::vector<TConsBestPlayer>, 5> BestPlayers;

    // Reads the matchday from the league. matchday must lie in
    // 1..CalendarDays and the facts above be set.
    void Gather(const TLeagueDataExpanded& league, const std::vector<std::string>& teamNames);

    // The game shown at display position k and its two slots.
    int HomeSlot(int position) const { return DisplayOrder[std::size_t(2 * position - 1)]; }
    int AwaySlot(int position) const { return DisplayOrder[std::size_t(2 * position)]; }
    int Team(int slot) const { return SlotTeam[std::size_t(slot)]; }
    int GameOfSlot(int slot) const { return (slot + 1) / 2; }
    // The other side of the slot's game; 0 for the slot without a game.
    int PartnerSlot(int slot) const;
    // The team is withdrawn (or excluded) as of the shown matchday.
    bool WithdrawnNow(int team) const;
    // A stored player mark that stands for a mark: given, in a league that
    // marks its players.
    bool HasPlayerMark(int storedMark) const {
        return storedMark >= 0 && PlayerMarkHighest > 0 && PlayerMarkSteps >= 2;
    }
    // A player's stored mark on the league's scale.
    double MarkValue(int storedMark) const;

private:
    void Allocate();
    void ReadSlots(const TLeagueDataExpanded& league);
    void ReadFirstLeg(const TLeagueDataExpanded& league);
    void ReadGame(const TLeagueDataExpanded& league, int game);
    void ReadStatuses(const TLeagueDataExpanded& league);
    void OrderGames();
    void CountResults();
    // Game events (ConsEvents.cpp).
    using Roster = std::vector<std::pair<std::string, int>>; // name, position by number
    void ReadLineUps(const TLeagueDataExpanded& league, int game, const Roster rosters[2]);
    void ReadGoals(const TLeagueDataExpanded& league, int game, const Roster rosters[2]);
    void ReadCards(const TLeagueDataExpanded& league, int game, const Roster rosters[2]);
    void ReadMarks(const TLeagueDataExpanded& league, const std::vector<std::string>& teamNames);
    void SortLineUps();
    bool NormallyPlayed(const TLeagueDataExpanded& league, int game) const;
    bool KeepsEvents(const TLeagueDataExpanded& league, int game) const;
};
