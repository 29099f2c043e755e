#pragma once

#include <string>
#include <vector>

class TLeagueDataExpanded;

// The players of one team with their totals over the played matchdays:
// goals (own goals aside), passes, yellow and red cards, games started,
// games entered as a substitute, games not selected and minutes played.
// Unplayed games and games against a team excluded from the league count
// nothing.
class TTeamPlayers {
public:
    // Columns 3-10 of the window, in their order.
    enum Column : int {
        GoalsColumn = 3,
        PassesColumn,
        YellowCardsColumn,
        RedCardsColumn,
        StartedColumn,
        SubstituteColumn,
        NotSelectedColumn,
        TimeColumn
    };
    struct Player {
        std::string name;   // empty for a deleted player
        int position = 0;   // 1 goalkeeper, 2 defender, 3 midfielder, 4 forward
        int values[8] = {}; // columns 3-10
        int Value(int column) const { return values[column - GoalsColumn]; }
    };

    TTeamPlayers(TLeagueDataExpanded& league, int team);

    int Team() const { return team_; }
    // Player p (1-based) at [p - 1].
    const std::vector<Player>& Players() const { return players_; }
    // Player numbers by name (case and accents folded by the locale), deleted ones first.
    std::vector<int> AlphabeticalOrder() const;
    // A stable reordering: by position, smaller first, or by a column's value, larger first.
    std::vector<int> OrderByPosition(std::vector<int> order) const;
    std::vector<int> OrderByColumn(std::vector<int> order, int column) const;

private:
    void CountGame(TLeagueDataExpanded& league, int matchday, int game, int side);

    int team_ = 0;
    int gameLength_ = 90;
    std::vector<Player> players_;
};
