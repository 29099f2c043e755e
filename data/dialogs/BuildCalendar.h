#pragma once

#include <QDate>

namespace data {
class TLeagueDataTemplate;
}

// Writes a round-robin calendar into a league whose calendar is empty: every
// pair of teams meets once in each half, the first half on matchdays 1 to
// F - 1 and the return games, home and away exchanged, on F to 2 (F - 1),
// F being the number of teams made even by an exempt team. No team plays
// twice on a matchday; games past the league's matchdays are not written.
// Matchday d is dated firstDay plus 7 (d - 1) days.
void BuildCalendar(data::TLeagueDataTemplate& league, const QDate& firstDay);
