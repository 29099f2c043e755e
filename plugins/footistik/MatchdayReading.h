#pragma once

#include <QtGlobal>

#include <utility>
#include <vector>

namespace footistik {

// One team's game on one matchday as the file holds it, seen from the team:
// home and played are 1 or 0, the opponent counts from 0, the goals are at
// most 127. A team without game names the team n - t - 1 (counted from 0).
struct Entry {
    qint32 home = 0;
    qint32 played = 0;
    qint32 opponent = 0;
    qint32 goals = 0;
    qint32 goalsAgainst = 0;
};

// What a game's two entries tell of its score.
enum class Score {
    NotPlayed,
    Read,
    // The entries tell two scores (`score` the home team's, `otherScore` the
    // away team's, each home goals first).
    Disagreed,
    // One entry tells the score `score`, the other's team (`notPlayedBy`)
    // gives the game as not played.
    PlayedOrNot,
    // Played, but the goals read in neither entry.
    Unread,
};

// A game of a matchday, read from the entries of its two teams.
struct ReadGame {
    int home = 0;
    int away = 0;
    Score score = Score::NotPlayed;
    // Home goals first.
    std::pair<int, int> goals;
    std::pair<int, int> otherGoals;
    // The team whose entry gives the game as not played while the other's
    // tells it played; 0 where both tell it alike.
    int notPlayedBy = 0;
    // The team whose entry alone the game was read from, the other's entry
    // being damaged; 0 when both entries tell it.
    int readFrom = 0;
};

// Teams whose entries contradict one another on who plays whom, each with
// the team its entry names (0 for none).
struct Contradiction {
    std::vector<std::pair<int, int>> claims;
};

// A game of two teams paired with each other whose entries do not tell it:
// both give their team at home, or both away, or both are damaged.
struct UntoldGame {
    enum class Why { BothHome, BothAway, BothDamaged };
    Why why = Why::BothDamaged;
    int first = 0;
    int second = 0;
};

struct MatchdayReading {
    // The games in the order the league numbers them: by the first of their
    // teams in team order. A game left out keeps its place, its teams 0.
    std::vector<ReadGame> games;
    // The games and results the entries hold, those that could not be read
    // among them; not the results of the games whose entries tell them
    // played and not, which the file may hold or not: `unknownResults`
    // counts those games.
    int fileGames = 0;
    int fileResults = 0;
    int unknownResults = 0;
    // Where the entries pair teams two ways, or pair two teams neither of
    // whose entries names the other: their games are left out.
    std::vector<Contradiction> contradictions;
    // The games of teams paired with each other that their entries do not
    // tell, left out.
    std::vector<UntoldGame> untold;
};

// The games of one matchday from its entries, `day[t - 1]` the entry of
// team t, each field read by its low byte or as zero or not: the teams
// paired as the entries prove it (PairTeams), the teams they pair two ways
// left out. A game both entries tell alike is read whole; one whose entry
// names another team, or holds a value the file never writes where the two
// contradict each other (a home or played field neither 0 nor 1, goals past
// 127), is damaged and the game read from the other entry. A game whose
// home team the entries cannot tell, or both of whose entries are damaged
// beyond their goals, is left out and told; one whose entries tell two
// scores, or played and not, is kept without result.
MatchdayReading ReadMatchday(const std::vector<Entry>& day);

} // namespace footistik
