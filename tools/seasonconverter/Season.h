#pragma once

#include <QDate>
#include <QString>
#include <vector>

// One game of a season as the results text gives it.
struct TSeasonGame {
    int matchday = 0;
    QDate date;
    QString homeTeam;
    QString awayTeam;
    int homeGoals = 0;
    int awayGoals = 0;
};

// A season's results in the order of the text; postponed games are listed
// under their own matchday wherever the text puts them.
struct TSeason {
    QString competition; // the title less its season
    int firstYear = 0;
    int secondYear = 0;
    std::vector<TSeasonGame> games;
};
