#pragma once

#include "windows/table/TeamState.h"

#include <vector>

class TLeagueData;

// The four withdrawal values of every team of a league, team 1 first, as
// the dialogs that adjust withdrawals and exclusions edit them.
using TTeamWithdrawals = std::vector<TTeamState>;

TTeamWithdrawals ReadTeamWithdrawals(const TLeagueData& league);
// Into the league held in memory; the caller saves the file.
void WriteTeamWithdrawals(TLeagueData& league, const TTeamWithdrawals& withdrawals);
