#pragma once

#include "PredictionCheck.h"
#include "StatFormTypes.h"
#include "windows/table/StandingsTypes.h"

#include <string>
#include <vector>

class TLeagueDataExpanded;

// An earlier season of the league, where the pairs' earlier meetings are found.
struct TStatFormSeason {
    std::string fileName;
    int firstYear = 0;
    int lastYear = 0;
};

// What the form sheet shows, computed once from the league: one entry per
// team shown (the pairs of a game home first), each with the table around
// the team, its played games and games to come as they stood at the pair's
// reference matchday, the earlier meetings of each pair, the forecast of
// each pair and, for the check of predictions, how each forecast did.
class TStatFormSheet {
public:
    enum Mode : int { OneTeam = 1, TwoTeams = 2, DayForecast = 3, AnyTwoTeams = 4, Check = 5 };
    struct Settings {
        int lastGames = 4;         // games a form counts and shows
        int previousFixtures = 10; // earlier seasons searched and meetings shown
    };

    // The entries of the mode: 1 the team value, 2 game value of the next
    // matchday, 3 every game of the next matchday, 4 value at home to value2
    // (stored as mode 2), 5 every played game. Values outside the league
    // fall back to its first team or game; other modes give mode 3.
    TStatFormSheet(TLeagueDataExpanded& league, int mode, int value, int value2,
                   const Settings& settings);

    // Fills every entry, the forecasts and, in mode 5, the check. The
    // seasons are the league's earlier ones, oldest first; none when the
    // season just before the league's is not among them.
    void ComputeSheet(const std::vector<TStatFormSeason>& earlierSeasons);

    int GetMode() const { return mode_; }
    bool IsPair() const { return mode_ != OneTeam; }
    // Modes 2 and 3 once the last matchday of the calendar is played.
    bool SeasonFinished() const { return seasonFinished_; }
    int NextMatchday() const { return lastPlayed_ + 1; }
    int TeamCount() const { return teams_; }
    const std::vector<TStatFormTeam>& Entries() const { return entries_; }
    // Mode 5: how the forecasts of the played games did.
    const TPredictionCheck& Predictions() const { return check_; }

    // Entry number (1-based, odd) -> the matchday whose table the pair is shown with.
    int FindReferenceDay(int entry) const;
    static const TStatFormRankRow* FindRankRow(int team, const std::vector<TStatFormRankRow>& rows);
    // Ascending by date; a game goes before the first one of the same or a later date.
    static void InsertGameByDate(std::vector<TStatFormGame>& games, const TStatFormGame& game);
    // The rows around the team (two above, two below) of a table.
    static std::vector<TStatFormRankRow> ExtractRankRows(int team, const TStandings& rows,
                                                         const TTeamOrder& order);

private:
    struct CalendarGame {
        int home = 0;
        int away = 0;
        int homeGoals = -1;
        int awayGoals = -1;
        std::int64_t date = 0;
        std::uint8_t day = 0;
        std::uint8_t month = 0;
    };
    struct Tables {
        TStandings rows;
        TTeamOrder order;
    };

    const CalendarGame& GameAt(int matchday, int game) const {
        return calendar_[std::size_t(matchday - 1) * std::size_t(games_) + std::size_t(game - 1)];
    }
    void ReadCalendar();
    std::vector<int> EntryTeams(int mode, int value, int value2);
    void CollectPreviousMeetings(const std::vector<TStatFormSeason>& seasons);
    void CollectGames(TStatFormTeam& entry, int reference, const TTeamOrder& order) const;
    void CheckPredictions();

    TLeagueDataExpanded& league_;
    Settings settings_;
    int mode_ = OneTeam;
    int teams_ = 0;
    int games_ = 0;
    int calendarDays_ = 0;
    int readDays_ = 0;
    int lastPlayed_ = 0;
    bool seasonFinished_ = false;
    std::vector<CalendarGame> calendar_;
    std::vector<bool> excluded_; // entry t for team t
    std::vector<TStatFormTeam> entries_;
    TPredictionCheck check_;
};
