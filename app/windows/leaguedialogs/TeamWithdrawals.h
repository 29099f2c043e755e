#pragma once

#include "windows/table/TeamState.h"

#include <vector>

class TLanguage;
class TLeagueData;
class TLeagueDataExpanded;

// The four withdrawal values of every team of a league, team 1 first, as
// the dialogs that adjust withdrawals and exclusions edit them.
using TTeamWithdrawals = std::vector<TTeamState>;

TTeamWithdrawals ReadTeamWithdrawals(const TLeagueData& league);
// Into the league held in memory; the caller saves the file.
void WriteTeamWithdrawals(TLeagueData& league, const TTeamWithdrawals& withdrawals);
// Writes them and saves the league; when the file cannot be written the user
// is told and the league in memory gets its previous values back, so that no
// later save carries the refused ones.
bool SaveTeamWithdrawals(const TLanguage& language, TLeagueDataExpanded& league,
                         const TTeamWithdrawals& withdrawals);
