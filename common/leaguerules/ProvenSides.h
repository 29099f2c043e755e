#pragma once

#include "LeagueBreaches.h"

#include <QString>
#include <vector>

class TLangMgr;

namespace leaguerules {

// A side of a game that read as no team of the league (a name that matches
// none, a number outside the league): the text as the file holds it.
struct UnreadSide {
    int day = 0;
    int game = 0;
    bool home = true;
    QString asRead;
};

// A side the league's own rule proves, and the team it is.
struct ProvenSide {
    UnreadSide side;
    int team = 0;
};

// The sides that can be only one team: in a matchday whose other games all
// hold two teams, none twice nor against itself, where the game's other
// side is a team and exactly one team has no game, the unread side is that
// team. A game with both sides unread, a matchday where another game breaks
// the rule or where more than one team has no game proves nothing. The
// league's calendar holds no team at an unread side.
std::vector<ProvenSide> ProveSides(const LeagueView& league, const std::vector<UnreadSide>& sides);

// The side `proven` takes for the game of `side`; none when nothing proves it.
const ProvenSide* ProvenFor(const std::vector<ProvenSide>& proven, const UnreadSide& side);

// The heading, then a line a side taken: its game, the text as `file` holds
// it and the team taken.
QString ProvenSidesText(const TLangMgr& texts, const std::vector<ProvenSide>& proven,
                        const LeagueView& league, const QString& file);

} // namespace leaguerules
