#pragma once

#include <QDate>

#include <cstdint>
#include <string>
#include <vector>

class TLeagueDataExpanded;

// The games of the matchdays that follow a chosen matchday: their dates, the
// teams out of the league, the first legs of the return matchdays, the table
// after the chosen matchday and the results of earlier seasons between the
// coming opponents.
class TNextMatchdays {
public:
    struct PreviousResult {
        int homeGoals = -1;
        int awayGoals = -1;
        int matchday = 0;
        int firstYear = 0;
        int lastYear = 0;
    };
    struct Game {
        int home = 0;
        int away = 0;
        QDate date;
        // The first leg of the pairing, when found (home and away of that game).
        int firstLegHome = 0;
        int firstLegAway = 0;
        int firstLegHomeGoals = -1;
        int firstLegAwayGoals = -1;
        std::vector<PreviousResult> previous;
    };
    struct Matchday {
        int number = 0;
        std::vector<Game> games; // in calendar order, withdrawn teams' games last
        bool firstLegs = false;
    };

    // Matchdays after current (0: before the first); count 0 takes every
    // remaining one.
    void Compute(TLeagueDataExpanded& league, int current, int count);
    // Earlier seasons of the league, oldest first: every game of theirs
    // between the same home and away teams (same names) is kept.
    void CollectPreviousResults(const std::vector<std::string>& seasonFiles);

    int Current() const { return current_; }
    const std::vector<Matchday>& Matchdays() const { return matchdays_; }
    bool HasPreviousResults() const { return previousFound_; }
    bool IsHomeAndAway() const;
    // The place of a team in the table after the current matchday (0 without one).
    int PlaceOf(int team) const;
    bool IsOut(int team) const { return out_[std::size_t(team)]; }
    bool IsExcluded(int team) const { return excluded_[std::size_t(team)]; }
    bool IsListed(const Game& game) const;
    // The positions of a matchday's games in date order (stable).
    std::vector<std::size_t> DateOrder(const Matchday& matchday) const;
    // The listed games in date order, each marked when it starts a date group.
    struct DatedGame {
        const Game* game;
        bool newDate;
    };
    std::vector<DatedGame> ListedByDate(const Matchday& matchday) const;
    // The earlier results counted from the coming home team's side.
    static void CountResults(const Game& game, int& wins, int& draws, int& losses);
    // The first leg of a listed game, as the coming home team's and away
    // team's goals; false when not played or not found.
    bool FirstLegOf(const Matchday& matchday, const Game& game, int& homeGoals,
                    int& awayGoals) const;
    // The lowest-numbered team without a game on the matchday when the team
    // count is odd, else 0.
    int ExemptTeam(const Matchday& matchday) const;
    int TeamCount() const { return teams_; }
    int Days() const { return days_; }
    int CalendarDays() const { return calendarDays_; }
    const std::string& TeamName(int team) const { return names_[std::size_t(team)]; }

private:
    int current_ = 0;
    int teams_ = 0;
    int days_ = 0;
    int calendarDays_ = 0;
    std::vector<Matchday> matchdays_;
    std::vector<bool> out_;
    std::vector<bool> excluded_;
    std::vector<int> places_;
    std::vector<std::string> names_;
    bool previousFound_ = false;
};
