#pragma once

#include "LeagueBreaches.h"
#include "ProvenSides.h"

#include <QString>
#include <vector>

namespace leaguerules {

// A game the rules every league keeps take out of its matchday, with its
// teams as read (a team's name, or a side's text as the file holds it,
// quoted) and why.
struct LeftOutGame {
    enum class Why { AgainstItself, TeamTwice, SideUnread };
    int day = 0;
    int game = 0;
    Why why = Why::AgainstItself;
    QString home;
    QString away;
    // The team that plays twice, or the side that names no team.
    QString named;
};

// The games `breaches` takes out for the calendar's rule (a team twice in
// its matchday or against itself), read from `league` before they are.
std::vector<LeftOutGame> GamesLeftOut(const LeagueView& league,
                                      const std::vector<Breach>& breaches);

// The games of the unread `sides` that nothing in `proven` proves, read from
// `league` before they are taken out.
std::vector<LeftOutGame> GamesLeftOut(const LeagueView& league,
                                      const std::vector<UnreadSide>& sides,
                                      const std::vector<ProvenSide>& proven);

} // namespace leaguerules
