/*
 * Exports the per-game data of an open league: calendar pairings, match dates, scores, flags,
 * crowds, marks, referees, added time and table info. Each export passes the handle and its
 * arguments to a template from ExportSupport.h, together with the League member named through
 * BREZOL_LEAGUE. Only GetMatchDay looks up the league itself. Getters pass their output pointers
 * first, ahead of the day and game that follow them to the league. Several getters answer through
 * unsigned pointers while the matching setters take signed values.
 */
#include "ExportSupport.h"

using namespace dataexports;

BREZOL_EXPORT void GetCalendarMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                    std::uint16_t* home, std::uint16_t* away) {
    // home and away are both outputs of one answerPairIfOpen call, and day and game follow them as
    // the league member's inputs.
    answerPairIfOpen<BREZOL_LEAGUE(GetCalendarMatch)>(handle, home, away, day, game);
}
BREZOL_EXPORT void SetCalendarMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                    std::int16_t home, std::int16_t away) {
    apply<BREZOL_LEAGUE(SetCalendarMatch)>(handle, day, game, home, away);
}

BREZOL_EXPORT void CheckCalendar(std::uint32_t handle, std::uint16_t* faulty,
                                 std::uint16_t* soundDays) {
    // Only the handle goes in. faulty and soundDays are both outputs.
    answerPairIfOpen<BREZOL_LEAGUE(CheckCalendar)>(handle, faulty, soundDays);
}

BREZOL_EXPORT void SwapGame(std::uint32_t handle, std::int16_t teamA, std::int16_t teamB) {
    // Takes two team numbers and no day or game, unlike the other setters here.
    apply<BREZOL_LEAGUE(SwapGame)>(handle, teamA, teamB);
}

BREZOL_EXPORT void GetMatchDay(std::uint32_t handle, std::int16_t day, std::int16_t game,
                               std::uint16_t* dayOfMonth, std::uint16_t* month,
                               std::uint16_t* year) {
    // The league is looked up here, not through a template, because the stored date comes back in
    // three typed locals before it is written out.
    guarded([&] {
        League* open = league(handle);
        // With no league behind the handle nothing is written, so the caller's three values keep
        // what they held.
        if (!open)
            return;
        // The locals start at zero, so any part the league leaves unset is answered as 0. The
        // int16 day and month go out through unsigned pointers.
        std::int16_t storedDay = 0;
        std::int16_t storedMonth = 0;
        std::uint16_t storedYear = 0;
        open->GetMatchDay(day, game, storedDay, storedMonth, storedYear);
        put(dayOfMonth, storedDay);
        put(month, storedMonth);
        put(year, storedYear);
    });
}
BREZOL_EXPORT void SetMatchDay(std::uint32_t handle, std::int16_t day, std::int16_t game,
                               std::int16_t dayOfMonth, std::int16_t month, std::uint16_t year) {
    apply<BREZOL_LEAGUE(SetMatchDay)>(handle, day, game, dayOfMonth, month, year);
}

// A game without a result answers -1, -1.
BREZOL_EXPORT void GetFixtures(std::uint32_t handle, std::int16_t day, std::int16_t game,
                               std::int16_t* homeGoals, std::int16_t* awayGoals) {
    // Goals come back signed so that the -1 survives, and the setter takes the same signed pair.
    answerPairIfOpen<BREZOL_LEAGUE(GetFixtures)>(handle, homeGoals, awayGoals, day, game);
}
BREZOL_EXPORT void SetFixtures(std::uint32_t handle, std::int16_t day, std::int16_t game,
                               std::int16_t homeGoals, std::int16_t awayGoals) {
    apply<BREZOL_LEAGUE(SetFixtures)>(handle, day, game, homeGoals, awayGoals);
}

// Empties every event of a game (scorers, cards, passes, line-ups...); its
// result and crowd stay.
BREZOL_EXPORT void ClearGame(std::uint32_t handle, std::int16_t day, std::int16_t game) {
    apply<BREZOL_LEAGUE(ClearGame)>(handle, day, game);
}

BREZOL_EXPORT void GetOverturnedGame(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                     std::uint16_t* flag) {
    // The flag is answered unsigned but set from a signed value, as with the withdrawal flag
    // below.
    answerIfOpen<BREZOL_LEAGUE(GetOverturnedGame)>(handle, flag, day, game);
}
BREZOL_EXPORT void SetOverturnedGame(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                     std::int16_t flag) {
    apply<BREZOL_LEAGUE(SetOverturnedGame)>(handle, day, game, flag);
}

BREZOL_EXPORT void GetWithdrawalGame(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                     std::uint16_t* flag) {
    answerIfOpen<BREZOL_LEAGUE(GetWithdrawalGame)>(handle, flag, day, game);
}
BREZOL_EXPORT void SetWithdrawalGame(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                     std::int16_t flag) {
    apply<BREZOL_LEAGUE(SetWithdrawalGame)>(handle, day, game, flag);
}

BREZOL_EXPORT void GetCrowds(std::uint32_t handle, std::int16_t day, std::int16_t game,
                             std::int32_t* crowd) {
    // Crowds are the only 32-bit values here in both directions, so an attendance above 65535
    // passes whole.
    answerIfOpen<BREZOL_LEAGUE(GetCrowds)>(handle, crowd, day, game);
}
BREZOL_EXPORT void SetCrowds(std::uint32_t handle, std::int16_t day, std::int16_t game,
                             std::int32_t crowd) {
    apply<BREZOL_LEAGUE(SetCrowds)>(handle, day, game, crowd);
}

BREZOL_EXPORT void GetMarkMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                std::int16_t* mark) {
    // The mark stays signed both ways, unlike the referee number that follows.
    answerIfOpen<BREZOL_LEAGUE(GetMarkMatch)>(handle, mark, day, game);
}
BREZOL_EXPORT void SetMarkMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                std::int16_t mark) {
    apply<BREZOL_LEAGUE(SetMarkMatch)>(handle, day, game, mark);
}

BREZOL_EXPORT void GetRefereeMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                   std::uint16_t* referee) {
    answerIfOpen<BREZOL_LEAGUE(GetRefereeMatch)>(handle, referee, day, game);
}
BREZOL_EXPORT void SetRefereeMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                   std::int16_t referee) {
    apply<BREZOL_LEAGUE(SetRefereeMatch)>(handle, day, game, referee);
}

BREZOL_EXPORT void GetAdditionnalTime(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                      std::int16_t half, std::uint16_t* minutes) {
    // This getter and GetInfoTable use answer rather than an IfOpen template. half is the extra
    // input after day and game.
    answer<BREZOL_LEAGUE(GetAdditionnalTime)>(handle, minutes, day, game, half);
}
BREZOL_EXPORT void SetAdditionnalTime(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                      std::int16_t half, std::int16_t minutes) {
    apply<BREZOL_LEAGUE(SetAdditionnalTime)>(handle, day, game, half, minutes);
}

BREZOL_EXPORT void GetInfoTable(std::uint32_t handle, std::int16_t type, std::int16_t day,
                                std::int16_t team, std::int16_t item, std::int16_t* value) {
    // Four inputs select the value: type, day, team and item, passed in that order after the
    // output pointer.
    answer<BREZOL_LEAGUE(GetInfoTable)>(handle, value, type, day, team, item);
}
