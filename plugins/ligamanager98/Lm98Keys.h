/*
 * Names the sections and keys of a LigaManager '98 league file, plus the data library's numbers
 * for zones, results and venues. Round sections and game-row keys are built by appending a number
 * to a fixed prefix, and RoundDates matches row keys by their first two characters.
 */
#pragma once

#include <QString>

// The sections and keys of a LigaManager '98 file.
namespace ligamanager98::keys {

inline const QString options = QStringLiteral("Options");
inline const QString teams = QStringLiteral("Teams");
inline const QString shortTeams = QStringLiteral("Teamk");
// round(3) yields "Round3". ReadLm98File compares these names case-folded.
inline QString round(int r) {
    return QStringLiteral("Round%1").arg(r);
}

inline const QString title = QStringLiteral("Title");
inline const QString name = QStringLiteral("Name");
// This is the team-count key inside Options, spelled the same as the Teams section name but looked
// up in a different place.
inline const QString teamCount = QStringLiteral("Teams");
inline const QString matches = QStringLiteral("Matches");
inline const QString rounds = QStringLiteral("Rounds");
inline const QString fromTable = QStringLiteral("vonTab");
inline const QString toTable = QStringLiteral("bisTab");
inline const QString selectedTeam = QStringLiteral("selTeam");
inline const QString favouriteTeam = QStringLiteral("favTeam");
inline const QString actual = QStringLiteral("Actual");
inline const QString pointsForWin = QStringLiteral("PointsForWin");
inline const QString pointsForDraw = QStringLiteral("PointsForDraw");
inline const QString pointsForLose = QStringLiteral("PointsForLose");
inline const QString minusPoints = QStringLiteral("MinusPoints");
inline const QString champion = QStringLiteral("Champ");
inline const QString championsLeague = QStringLiteral("CL");
inline const QString uefaCup = QStringLiteral("UC");
inline const QString relegation = QStringLiteral("AB");

inline const QString firstDate = QStringLiteral("D1");
inline const QString secondDate = QStringLiteral("D2");
// Game j's keys are the prefix plus j, such as homeTeam(12) giving "TA12". Called with 0, the
// first two characters serve as the prefix.
inline QString homeTeam(int j) {
    return QStringLiteral("TA%1").arg(j);
}
inline QString awayTeam(int j) {
    return QStringLiteral("TB%1").arg(j);
}
inline QString homeGoals(int j) {
    return QStringLiteral("GA%1").arg(j);
}
inline QString awayGoals(int j) {
    return QStringLiteral("GB%1").arg(j);
}
inline QString note(int j) {
    return QStringLiteral("NT%1").arg(j);
}
// The note of a game that was called off.
inline const QString calledOff = QStringLiteral("ausgefallen");

// Qualification zones of the data library.
constexpr int championsLeagueZone = 1;
// These zone numbers are passed as the data library expects them.
constexpr int uefaZone = 2;
constexpr int promotionZone = 4;
constexpr int relegationZone = 5;

// Results and venues of the data library's points.
constexpr int win = 1;
constexpr int draw = 2;
constexpr int loss = 3;
// Venues and results form separate parameters, so home and draw can share the value 2 without a
// clash.
constexpr int home = 2;
constexpr int away = 3;

} // namespace ligamanager98::keys
