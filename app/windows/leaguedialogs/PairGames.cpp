/*
 * Scans the calendar matchday by matchday and game by game. It looks for the first game with team
 * 1 at home against team 2 and the first with the roles swapped. A place never found keeps
 * matchday 0.
 */
#include "PairGames.h"

#include "binding/LeagueData.h"

#include <cstdint>

TPairGames TPairGames::Find(const TLeagueData& league, int team1, int team2) {
    TPairGames games;
    const int days = league.GetNumberDays();
    const int perDay = league.GetNumberGames();
    for (int matchday = 1; matchday <= days; ++matchday) {
        for (int game = 1; game <= perDay; ++game) {
            // Stops as soon as both games are known, before reading the next calendar entry.
            if (games.outward.Found() && games.comeback.Found())
                return games;
            std::uint8_t home = 0;
            std::uint8_t away = 0;
            league.GetCalendarMatch(static_cast<std::int16_t>(matchday),
                                    static_cast<std::int16_t>(game), home, away);
            if (!games.outward.Found() && home == team1 && away == team2)
                games.outward = {matchday, game};
            else if (!games.comeback.Found() && home == team2 && away == team1)
                games.comeback = {matchday, game};
        }
    }
    return games;
}
