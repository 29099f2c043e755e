#pragma once

class TLeagueData;

// Where a game stands in the calendar; matchday 0 when it is not there.
struct TCalendarPlace {
    int matchday = 0;
    int game = 0;
    bool Found() const { return matchday > 0; }
};

// The two games between two teams: the outward one with team 1 at home and
// the return one with team 2 at home, each the first of its kind in
// calendar order.
struct TPairGames {
    TCalendarPlace outward;
    TCalendarPlace comeback;

    static TPairGames Find(const TLeagueData& league, int team1, int team2);
};
