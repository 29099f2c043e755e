#pragma once

// The column codes of the league table, as the language library lists them
// in its order (TLanguage::GetLeagueTableOrder).
enum TLeagueTableColumn : int {
    RankColumn = 2,
    TeamColumn = 3,
    PlayedColumn = 4,
    WonColumn = 5,
    DrawnColumn = 6,
    LostColumn = 7,
    GoalsForColumn = 9,
    GoalsAgainstColumn = 10,
    GoalDifferenceColumn = 11,
    PointsColumn = 12,
};
