#pragma once

#include "binding/LeagueTableColumn.h"
#include "StatFormTypes.h"

#include <QString>

#include <vector>

class TLanguage;

// The texts the form sheet's page and its HTML page share: block titles,
// the summary of the earlier meetings and the cells of the comparison of
// the two teams' table lines.
namespace formsheet {

// Language texts of the form sheet.
enum Text : int {
    LastGamesText = 57100, // "%d last fixtures"; 57101 for one
    NextGamesText = 57102, // "%d next games"; 57103 for one
    MeetingsText = 57104,  // "Fixture of the %d previous games"; 57105 for one
    WinText = 57121,       // then draw, loss
    NoBetText = 57124,
    CheckAverageText = 57125,
    LeagueText = 57126,
    OneTeamTitle = 57190,
    TwoTeamsTitle = 57191,
    DayForecastTitle = 57192,
    CheckTitle = 57193,
    SeasonFinishedText = 9006,
    GoalDifferenceHeader = 16309,
    PointsHeader = 16301,
};

// The language's league table columns, in its order.
std::vector<int> TableColumns(const TLanguage& language);

QString LastGamesTitle(const TLanguage& language, int count);
QString NextGamesTitle(const TLanguage& language, int count);
// The title and the two lines (results, then goals) over the most recent
// count meetings (ascending by date), from the home team's side.
QString MeetingsTitle(const TLanguage& language, int count);
QString MeetingsResults(const TLanguage& language, const std::vector<TStatFormGame>& meetings,
                        int count);
QString MeetingsGoals(const TLanguage& language, const std::vector<TStatFormGame>& meetings,
                      int count);

// 1 won, 2 drew, 3 lost: the team's result in the game.
int TeamResult(const TStatFormGame& game, int team);
// "+n" above zero.
QString SignedNumber(int value);

// The header text id of a comparison column, 0 for a code without one.
int ComparisonHeader(int code);
// The cell of a comparison column. On the venue table the visiting team's
// wins, losses and goals are seen from the home side of the fixture.
QString ComparisonCell(int code, const TStatFormRankRow& row, bool visitingVenue);

} // namespace formsheet
