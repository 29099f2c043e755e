#pragma once

#include "LeagueBreaches.h"
#include "LeftOutGames.h"

#include <QString>
#include <vector>

class TLangMgr;

namespace leaguerules {

// The results a league holds that the data library does not show once the
// league is opened: its calendar check stops at the first matchday whose
// calendar is not whole, and every result from that matchday on up to the
// last played one is hidden. Only games with two teams count; a game left
// out has no result of its own to hide.
struct HiddenResults {
    // The first matchday hidden and the last played one; both 0 when the
    // league hides nothing.
    int fromDay = 0;
    int toDay = 0;
    int results = 0;
    // The games of `fromDay` that hold no two teams.
    std::vector<int> gamesLeftOut;
};

// `soundDays` is the number of matchdays the calendar check finds whole,
// `lastDay` the last played matchday.
HiddenResults FindHiddenResults(const LeagueView& league, int soundDays, int lastDay);

// The question whether to take the league read from `file` all the same:
// the matchday left incomplete, each of its games left out with its teams
// as read and why (as `why` tells; a game it does not name held no two
// teams of the league as read), and the exact number of results read that
// it would not show, from that matchday to the last played one.
QString HiddenResultsQuestion(const TLangMgr& texts, const HiddenResults& hidden,
                              const QString& file, const std::vector<LeftOutGame>& why);

} // namespace leaguerules
