#pragma once

#include "ClubNames.h"

#include <QDate>
#include <QString>
#include <vector>

// One game of a season as the results text gives it: a result, or a fixture
// with its date.
struct TSeasonGame {
    int matchday = 0;
    QDate date;
    QString homeTeam;
    QString awayTeam;
    // NotPlayed for a game still to be played.
    int homeGoals = NotPlayed;
    int awayGoals = NotPlayed;
    static constexpr int NotPlayed = -1;
};

// A season's games in the order of the text; postponed games are listed
// under their own matchday wherever the text puts them.
struct TSeason {
    QString competition; // the title less its season
    int firstYear = 0;
    int secondYear = 0;
    std::vector<TSeasonGame> games;
    TClubNames clubNames; // the league's names of the clubs a table renames
};
