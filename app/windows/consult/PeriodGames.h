#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class TLeagueDataExpanded;

// One game of the period: its league, matchday, date and teams.
struct TRenseignementsRencontre {
    std::string country; // as stored in the league
    std::string league;
    int matchday = 0;
    QDate date;
    std::string home;
    std::string away;
};

// The games scheduled between two dates in one or more leagues, latest date
// first, and the day-by-day listing that the window paints and writes.
class TPeriodGames {
public:
    TPeriodGames(const QDate& first, const QDate& last) : first_(first), last_(last) {}

    // A catalogue league is searched when its season begins in the year of
    // the last day or the year before.
    bool SearchesSeason(int firstYear) const;
    // Adds the league's games of the period: both teams named, on one of its
    // valid calendar matchdays, both ends of the period included.
    void AddLeague(const TLeagueDataExpanded& league);
    const std::vector<TRenseignementsRencontre>& Games() const { return games_; }

    // One line of the listing.
    struct Row {
        enum Kind { Separator, Day, League, NoMatch };
        Kind kind = NoMatch;
        QDate date;                                     // Day
        const TRenseignementsRencontre* game = nullptr; // League
        QString country;                                // League: translated
    };
    // Each day with games: its header (after a separator from the second on)
    // and, with leagues shown, one line per league matchday of the day by
    // country in alphabetical order, or one per game with the matches shown.
    // "No match" alone when the period has no game.
    std::vector<Row> Rows(bool showLeagues, bool showMatches,
                          const std::function<QString(const std::string&)>& translateCountry) const;

private:
    QDate first_;
    QDate last_;
    std::vector<TRenseignementsRencontre> games_;
};
