#pragma once

#include "LeagueData.h"

#include <vector>

// The games of the played matchdays as the league editor last read them from
// the league file: a game's record belongs to its pairing, not to the slot
// of the matchday that holds it, so that while the calendar page replaces,
// reorders or turns fixtures each game stays with its two teams.
class TCalendarGames {
public:
    struct Game {
        int day = 0;
        int home = 0;
        int away = 0;
        data::TLeagueData::GameEntry entry;
    };

    // Keeps every slot of every played matchday as it stands.
    void Take(data::TLeagueData& league);
    // Gives each slot of the matchday the game its pairing held, home and
    // away exchanged when the pairing is turned; a slot whose pairing held
    // no game is left empty.
    void Seat(data::TLeagueData& league, int day) const;
    // The games holding a result or an event whose two teams no longer meet
    // on their matchday.
    std::vector<Game> Dropped(data::TLeagueData& league) const;
    // Whether a game taken names the team's player or the referee: while
    // the calendar may give it back, the entry must stay his.
    bool NamesPlayer(int team, int player) const;
    bool NamesReferee(int referee) const;

private:
    // Per played matchday, one per slot.
    std::vector<std::vector<Game>> days_;
};
