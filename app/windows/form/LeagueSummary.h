#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <string>
#include <vector>

class TLeagueDataExpanded;
struct TConsLimits;

// A game named by a league summary: the most or least attended one.
struct TLeagueSummaryGame {
    int home = 0; // team numbers of that league, 0 no game
    int away = 0;
    int homeGoals = 0;
    int awayGoals = 0;
    int crowd = 0;
};

// The teams that hold an extreme of an attack or defence table, with the
// value (goals).
struct TLeagueSummaryExtreme {
    std::vector<int> teams;
    int value = 0;
};

// One league's season figures: goals, halves, results, games, cards and
// crowds of its counted games (played, no team excluded or withdrawn
// without a score), and in the summary mode the best and worst attacks and
// defences of all, home and away games.
struct TLeagueSummary {
    std::string leagueName;
    QString country; // as stored
    int teamCount = 0;
    std::vector<std::string> teamNames; // entry t for team t
    QImage flag;
    bool flagTransparent = false;
    int totalGoals = 0;
    int homeGoals = 0;
    int awayGoals = 0;
    int firstHalfGoals = 0;
    int secondHalfGoals = 0;
    int homeWins = 0;
    int draws = 0;
    int awayWins = 0;
    int played = 0;
    int remaining = 0;
    int seasonGames = 0;
    int yellowCards = 0;
    int secondYellows = 0;
    int redCards = 0;
    int crowdTotal = 0;
    int crowdGames = 0;
    // By venue 0 all games, 1 home, 2 away.
    std::array<TLeagueSummaryExtreme, 3> bestAttack;
    std::array<TLeagueSummaryExtreme, 3> worstAttack;
    std::array<TLeagueSummaryExtreme, 3> bestDefence;
    std::array<TLeagueSummaryExtreme, 3> worstDefence;
    TLeagueSummaryGame mostAttended;
    TLeagueSummaryGame leastAttended{0, 0, 0, 0, -1};

    // Reads the league; the extremes only when asked (the summary mode).
    void Compute(TLeagueDataExpanded& league, bool extremes);

private:
    void CountGame(TLeagueDataExpanded& league, const TConsLimits& limits, int matchday, int game);
    static TLeagueSummaryExtreme FindTableExtremes(TLeagueDataExpanded& league, bool attack,
                                                   bool best, int kind);
};
