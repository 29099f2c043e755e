#pragma once

#include <QString>

#include <string>
#include <vector>

class TLeagueDataExpanded;

// One holder of a league record in one season; no name for a season whose
// record nobody holds. A marked season counted more matchdays than the open
// one (or, for the leader's points, gave other points for a result).
struct THistoryRecord {
    QString name;
    int value = 0;
    int beginYear = 0;
    int endYear = 0;
    bool mark = false;
};

// An earlier season of the league in the catalogue.
struct THistorySeason {
    std::string fileName;
    int firstYear = 0;
    int lastYear = 0;
};

// One league record over the earlier seasons of the league and the open
// one: a value per season (averages, rates, leader changes) or the teams
// or players holding the record in each season. Every season is counted
// over the open season's played matchdays, or over all its own when the
// open season is complete; results earn the open league's points.
class TLeagueHistory {
public:
    enum Kind : int {
        GoalsPerGame = 1,
        HomeWinRate,
        TieRate,
        AwayWinRate,
        NoGoalRate,
        CrowdsAverage,
        YellowCardsAverage,
        RedCardsAverage,
        WorstAttack,
        WorstDefense,
        BestAttack,
        BestDefense,
        NoHomeDefeat,
        NoAwayWin,
        LeaderPoints,
        LeaderChanges,
        BestGoalDifference,
        WorstGoalDifference,
        BestPassGiver,
        BestScorer,
        MostWins,
        MostTies,
        MostDefeats,
        FewestWins,
        FewestTies,
        FewestDefeats,
        KindCount = FewestDefeats
    };
    static bool IsValueKind(int kind);
    static bool IsRealKind(int kind) {
        return kind == GoalsPerGame || kind == YellowCardsAverage || kind == RedCardsAverage;
    }

    // The earlier seasons, oldest first. Without one nothing is gathered,
    // not even the open season.
    TLeagueHistory(TLeagueDataExpanded& open, const std::vector<THistorySeason>& earlierSeasons,
                   int kind);

    int RecordKind() const { return kind_; }
    int SeasonCount() const { return int(years_.size()); }
    // Season 1 (the oldest) to SeasonCount (the open one).
    int BeginYear(int season) const { return years_[std::size_t(season - 1)].first; }
    int EndYear(int season) const { return years_[std::size_t(season - 1)].second; }
    // Value kinds: the season's value, -1 when it gives none.
    double Value(int season) const { return values_[std::size_t(season - 1)]; }
    // Record kinds: the holders, season after season.
    const std::vector<THistoryRecord>& Records() const { return records_; }

    // What the chart shows: a season's label ("begin/end"), its value and,
    // for the record kinds, its holders' names in alphabetical order
    // (followed by "(*)" for a marked season). Seasons without a value are
    // left out.
    struct ChartEntry {
        QString label;
        double value = 0;
        QString holders;
    };
    std::vector<ChartEntry> ChartEntries() const;

private:
    struct Counts;
    void GatherSeason(TLeagueDataExpanded& season, int firstYear, int lastYear);
    void CountGame(TLeagueDataExpanded& season, int matchday, int game, Counts& counts) const;
    void AddRecords(TLeagueDataExpanded& season, const Counts& counts, bool mark);
    void AddTableRecords(TLeagueDataExpanded& season, int matchdays, bool mark);
    void AddRecord(const QString& name, int value, bool mark);

    int kind_;
    int openLast_ = 0;
    bool openComplete_ = false;
    int points_[4][4] = {}; // [result 1-3][venue 2-3]
    std::vector<std::pair<int, int>> years_;
    std::vector<double> values_;
    std::vector<THistoryRecord> records_;
    std::pair<int, int> currentYears_;
};
