#pragma once

#include "LeagueData.h"

#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace datadialogstest {

// Writes, with the league model, the league file "liga.chp" into the folder:
// teams named Lyon, Malaga, Bayern, Ajax, Porto, Celtic and 2 x (teams - 1)
// matchdays. Four teams play a double round:
//   1: 1-2 3-4   2: 4-1 2-3   3: 1-3 2-4   4: 2-1 4-3   5: 1-4 3-2   6: 3-1 4-2
// with more teams, game g of every matchday is team 2g - 1 against team 2g.
// `shape` changes the league before it is saved. Answers the file's path.
QString WriteLeague(const QString& folder, int teams,
                    const std::function<void(data::TLeagueData&)>& shape = {});
// "Player A" to "Player N": Lyon's players of the numbers 1 to 14 in the
// league PlayFirstMatchday shapes.
QString LyonPlayer(int number);
// Matchday 1 played: Lyon 2-1 Malaga, Bayern 0-0 Ajax. Lyon has fourteen
// players, the first a goalkeeper; Malaga has Casillas and Raul; player marks
// run from 0 to 10 in 21 steps, the default being step 12 (6.00); the
// referees are Merk and Collina.
void PlayFirstMatchday(data::TLeagueData& league);
// Gives the first four teams names of a real Spanish season as long as a
// league file keeps them, and dates every game in September, a month of long
// names in most languages.
void UseLongTexts(data::TLeagueData& league);
QByteArray FileBytes(const QString& path);
// The two score bytes of a game as the file holds them, read by offset.
std::pair<int, int> ScoreInFile(const QString& path, int teams, int days, int matchday, int game);

// Answers each message box of a library as it appears, while it lives, with
// the named button ("Button1" Yes, "Button2" No, "Button3" OK), by the Enter
// key when named `pressEnter`, or closes it without a button when the name is
// empty; keeps their texts.
inline constexpr char pressEnter[] = "Enter";

class MessageAnswer {
public:
    explicit MessageAnswer(const char* button);
    QStringList messages;

private:
    QTimer timer_;
};

} // namespace datadialogstest
