/*
 * Copies each team's four withdrawal values between the league in memory and a vector that starts
 * at team 1, and saves them with a rollback. SaveTeamWithdrawals keeps a snapshot of the current
 * values, writes the new ones and saves the file. If the save fails, it writes the snapshot back,
 * so the league in memory matches the file again.
 */
#include "TeamWithdrawals.h"

#include "LeagueFileSave.h"
#include "windows/table/LeagueDataExpanded.h"

#include "binding/LeagueData.h"

TTeamWithdrawals ReadTeamWithdrawals(const TLeagueData& league) {
    TTeamWithdrawals withdrawals(league.GetNumberTeams());
    for (std::size_t n = 0; n < withdrawals.size(); ++n) {
        TTeamState& values = withdrawals[n];
        // Teams are numbered from 1, so element n holds team n + 1; the cast keeps team numbers to
        // one byte.
        league.GetWithdrawal(static_cast<std::uint8_t>(n + 1), values.state, values.ownGoals,
                             values.withdrawalDay, values.fromDay);
    }
    return withdrawals;
}

void WriteTeamWithdrawals(TLeagueData& league, const TTeamWithdrawals& withdrawals) {
    for (std::size_t n = 0; n < withdrawals.size(); ++n) {
        const TTeamState& values = withdrawals[n];
        league.SetWithdrawal(static_cast<std::uint8_t>(n + 1), values.state, values.ownGoals,
                             values.withdrawalDay, values.fromDay);
    }
}

bool SaveTeamWithdrawals(const TLanguage& language, TLeagueDataExpanded& league,
                         const TTeamWithdrawals& withdrawals) {
    // Read before writing, since WriteTeamWithdrawals overwrites the league's values in place.
    const TTeamWithdrawals previous = ReadTeamWithdrawals(league);
    WriteTeamWithdrawals(league, withdrawals);
    if (SaveLeagueFile(language, league))
        return true;
    WriteTeamWithdrawals(league, previous);
    // Runs after the restore, so the expanded league's team states follow the values written back.
    league.ReloadTeamStates();
    return false;
}
