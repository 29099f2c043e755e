#include "ExportSupport.h"

using namespace dataexports;

BREZOL_EXPORT void GetCalendarMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                    std::uint16_t* home, std::uint16_t* away) {
    answerPairIfOpen(handle, home, away, &League::GetCalendarMatch, day, game);
}
BREZOL_EXPORT void SetCalendarMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                    std::int16_t home, std::int16_t away) {
    apply(handle, &League::SetCalendarMatch, day, game, home, away);
}

BREZOL_EXPORT void CheckCalendar(std::uint32_t handle, std::uint16_t* faulty,
                                 std::uint16_t* soundDays) {
    answerPairIfOpen(handle, faulty, soundDays, &League::CheckCalendar);
}

BREZOL_EXPORT void SwapGame(std::uint32_t handle, std::int16_t teamA, std::int16_t teamB) {
    apply(handle, &League::SwapGame, teamA, teamB);
}

BREZOL_EXPORT void GetMatchDay(std::uint32_t handle, std::int16_t day, std::int16_t game,
                               std::uint16_t* dayOfMonth, std::uint16_t* month,
                               std::uint16_t* year) {
    guarded([&] {
        League* open = league(handle);
        if (!open)
            return;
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
    apply(handle, &League::SetMatchDay, day, game, dayOfMonth, month, year);
}

// A game without a result answers -1, -1.
BREZOL_EXPORT void GetFixtures(std::uint32_t handle, std::int16_t day, std::int16_t game,
                               std::int16_t* homeGoals, std::int16_t* awayGoals) {
    answerPairIfOpen(handle, homeGoals, awayGoals, &League::GetFixtures, day, game);
}
BREZOL_EXPORT void SetFixtures(std::uint32_t handle, std::int16_t day, std::int16_t game,
                               std::int16_t homeGoals, std::int16_t awayGoals) {
    apply(handle, &League::SetFixtures, day, game, homeGoals, awayGoals);
}

BREZOL_EXPORT void GetOverturnedGame(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                     std::uint16_t* flag) {
    answerIfOpen(handle, flag, &League::GetOverturnedGame, day, game);
}
BREZOL_EXPORT void SetOverturnedGame(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                     std::int16_t flag) {
    apply(handle, &League::SetOverturnedGame, day, game, flag);
}

BREZOL_EXPORT void GetWithdrawalGame(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                     std::uint16_t* flag) {
    answerIfOpen(handle, flag, &League::GetWithdrawalGame, day, game);
}
BREZOL_EXPORT void SetWithdrawalGame(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                     std::int16_t flag) {
    apply(handle, &League::SetWithdrawalGame, day, game, flag);
}

BREZOL_EXPORT void GetCrowds(std::uint32_t handle, std::int16_t day, std::int16_t game,
                             std::int32_t* crowd) {
    answerIfOpen(handle, crowd, &League::GetCrowds, day, game);
}
BREZOL_EXPORT void SetCrowds(std::uint32_t handle, std::int16_t day, std::int16_t game,
                             std::int32_t crowd) {
    apply(handle, &League::SetCrowds, day, game, crowd);
}

BREZOL_EXPORT void GetMarkMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                std::int16_t* mark) {
    answerIfOpen(handle, mark, &League::GetMarkMatch, day, game);
}
BREZOL_EXPORT void SetMarkMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                std::int16_t mark) {
    apply(handle, &League::SetMarkMatch, day, game, mark);
}

BREZOL_EXPORT void GetRefereeMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                   std::uint16_t* referee) {
    answerIfOpen(handle, referee, &League::GetRefereeMatch, day, game);
}
BREZOL_EXPORT void SetRefereeMatch(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                   std::int16_t referee) {
    apply(handle, &League::SetRefereeMatch, day, game, referee);
}

BREZOL_EXPORT void GetAdditionnalTime(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                      std::int16_t half, std::uint16_t* minutes) {
    answer(handle, minutes, &League::GetAdditionnalTime, day, game, half);
}
BREZOL_EXPORT void SetAdditionnalTime(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                      std::int16_t half, std::int16_t minutes) {
    apply(handle, &League::SetAdditionnalTime, day, game, half, minutes);
}

BREZOL_EXPORT void GetInfoTable(std::uint32_t handle, std::int16_t type, std::int16_t day,
                                std::int16_t team, std::int16_t item, std::int16_t* value) {
    answer(handle, value, &League::GetInfoTable, type, day, team, item);
}
