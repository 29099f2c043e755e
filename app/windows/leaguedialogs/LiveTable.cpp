/*
 * Computes the live table by handing the league the last played matchday, read once at
 * construction, together with one goal pair per game of the live matchday.
 */
#include "LiveTable.h"

#include "windows/table/LeagueDataExpanded.h"

#include <utility>

TLiveTable::TLiveTable(TLeagueDataExpanded& league)
    : league_(league), lastPlayed_(league.GetLastDay()) {}

void TLiveTable::Compute(const std::vector<Score>& scores) {
    std::vector<std::pair<int, int>> goals;
    goals.reserve(scores.size());
    for (const Score& score : scores) {
        // A game counts only when both scores are set; otherwise both sides become -1, so {2,
        // NoScore} gives (-1, -1).
        const bool scored = score.home != NoScore && score.away != NoScore;
        goals.emplace_back(scored ? score.home : -1, scored ? score.away : -1);
    }
    league_.ComputeLiveStandings(rows_, order_, lastPlayed_, goals);
}
