#pragma once

#include "binding/LeagueData.h"
#include "StandingsTypes.h"
#include "TeamState.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TPrmSoftwareBase;
class TTeamRanking;

// The program's object for one open league: the league handle wrapper plus
// the computations every table needs. Standings rows over a range of
// matchdays for all, home or away games, ranked by the league's ordered
// rules; goals tables (attack, defence); and both over each team's last N
// games by date. Everything is read through the wrapper at the time of the
// call; only the league's size and the team states are kept.
//
// Callers own the row, value and order arrays; the computations size them
// to the team count.
class TLeagueDataExpanded : public TLeagueData {
public:
    // The settings give the user's favourite team of the league; without
    // them it is the league file's own.
    explicit TLeagueDataExpanded(const std::string& fileName,
                                 const TPrmSoftwareBase* settings = nullptr);

    bool SaveFile() override; // then reloads the team states
    int GetLastDay() override;
    std::uint8_t GetLovedTeam() override;
    void SetLovedTeam(std::uint8_t team) override;

    void ReloadTeamStates();
    void ReadLeagueSize();
    void RefreshCalendarDays();
    // The calendar matchday count last refreshed by any league, which the
    // main window reads when a league opens.
    static std::uint8_t PublishedCalendarDays();

    std::uint8_t GetTeamsCount() const { return teamCount_; }
    std::uint8_t GetDaysCount() const { return dayCount_; }
    std::uint8_t GetCalendarDays() const { return calendarDays_; }
    // Team 1..team count, as cached; a team outside the league has no state.
    TTeamState GetTeamState(int team) const;

    std::uint8_t FindPlayerIndex(const std::string& playerName, std::uint8_t team) const;
    // Side 1 the home team, any other side the away team.
    int GetGameTeam(int matchday, int game, int side) const;
    bool IsTeamExcluded(int team) const;
    bool IsTeamWithdrawnNoScore(int team) const;

    // Rows and ranking of matchdays first..last. With a games limit each team
    // keeps its most recent games of the range; the head-to-head rule reads
    // only games up to the last matchday.
    void ComputeStandings(TStandings& rows, TTeamOrder& order, int first, int last, int gamesLimit,
                          int venue);
    // The tables of matchdays 1..last: entry d - 1 is what ComputeStandings
    // gives for matchdays 1..d with that games limit and venue. The season is
    // read once and added a matchday at a time, so a window that shows every
    // matchday's table asks for them all at once.
    void ComputeStandingsOfMatchdays(std::vector<TStandings>& rows, std::vector<TTeamOrder>& orders,
                                     int last, int gamesLimit, int venue);
    // The table of matchdays 1..lastPlayed with matchday lastPlayed + 1
    // added from the given scores, one per game (home and away goals; -1 for
    // a game without a score), instead of the stored ones: the table of a
    // matchday while its games are being played. The caller keeps
    // lastPlayed: saving the live matchday moves the league's last played one.
    void ComputeLiveStandings(TStandings& rows, TTeamOrder& order, int lastPlayed,
                              const std::vector<std::pair<int, int>>& scores);
    // Ranks the rows by the league's rules, with the head-to-head results of
    // matchdays 1..lastMatchday.
    void RankTeams(const TStandings& rows, TTeamOrder& order, const TStandings& awayRows,
                   int lastMatchday);

    // The goals value of a team out of the league by then.
    static constexpr int OutOfLeagueGoals = -1;
    void ComputeGoalsTable(TTeamValues& values, TTeamOrder& order, int first, int last,
                           int gamesLimit, bool descending, int kind);
    // The goals tables of matchdays 1..last: entry d - 1 is what
    // ComputeGoalsTable gives for matchdays 1..d with d as games limit. The
    // season is read once and added a matchday at a time.
    void ComputeGoalsTablesOfMatchdays(std::vector<TTeamValues>& values,
                                       std::vector<TTeamOrder>& orders, int last, bool descending,
                                       int kind);
    void ComputeAttackTable(TTeamValues& values, TTeamOrder& order, int first, int last,
                            int gamesLimit, int kind);
    void ComputeDefenseTable(TTeamValues& values, TTeamOrder& order, int first, int last,
                             int gamesLimit, int kind);
    static void SortDescending(const TTeamValues& values, TTeamOrder& order);
    static void SortAscending(const TTeamValues& values, TTeamOrder& order);

    // Over each team's last N games of the season so far, most recent by
    // date, so that a postponed game takes its place in time.
    void ComputeStandingsLastMatches(TStandings& rows, TTeamOrder& order, int lastN, int venue);
    void ComputeGoalsTableLastMatches(TTeamValues& values, TTeamOrder& order, int lastN,
                                      bool descending, int kind);
    void ComputeAttackTableLastMatches(TTeamValues& values, TTeamOrder& order, int lastN, int kind);
    void ComputeDefenseTableLastMatches(TTeamValues& values, TTeamOrder& order, int lastN,
                                        int kind);

    // The tables of a last-N view: by date when the user's "last matches"
    // option is on, else over matchdays first..last with N as games limit.
    // The league table and the goals tables choose alike.
    void ComputeStandingsLastN(TStandings& rows, TTeamOrder& order, int first, int last, int lastN,
                               int venue, bool byDate);
    void ComputeGoalsTableLastN(TTeamValues& values, TTeamOrder& order, int first, int last,
                                int lastN, bool descending, int kind, bool byDate);

private:
    // One side of a game: the team's view of it.
    struct GameOfTeam {
        int matchday = 0;
        int game = 0;
        int team = 0;
        int opponent = 0;
        bool home = false;
        int goals = -1;
        int opponentGoals = -1;
        bool forfeited = false; // the game is marked as forfeited
    };
    using TeamStates = std::vector<TTeamState>;
    // The games of matchdays first..last, read once at the start of a
    // computation.
    struct SeasonGames {
        int first = 1;
        int last = 0;
        int games = 0; // per matchday
        std::vector<std::array<GameOfTeam, 2>> sides;

        const std::array<GameOfTeam, 2>& At(int matchday, int game) const {
            return sides[std::size_t(matchday - first) * std::size_t(games) +
                         std::size_t(game - 1)];
        }
    };
    // The points of a win (1), draw (2) and loss (3) at home (place 2) and
    // away (3), ordinary or for a forfeit, read once per computation.
    struct PointsRules {
        std::array<std::array<int, 8>, 2> points{}; // [forfeit][outcome * 2 + place - 2]
        int Points(bool forfeit, int outcome, int place) const {
            return points[forfeit ? 1 : 0][std::size_t(outcome * 2 + place - 4)];
        }
    };

    TeamStates ReadTeamStates() const;
    TTeamState ReadTeamState(int team) const;
    std::vector<int> ReadRules() const;
    // Both sides of a game, home first.
    std::array<GameOfTeam, 2> ReadGame(int matchday, int game) const;
    SeasonGames ReadSeason(int first, int last) const;
    PointsRules ReadPointsRules() const;
    // The head-to-head results of matchdays first..last.
    static void AddHeadToHead(const SeasonGames& season, int first, int last,
                              TTeamRanking& ranking);
    // Each team's played games of matchdays 1..last played, most recent
    // first by date; games of one date in matchday order.
    std::vector<std::vector<GameOfTeam>> GamesByDate(const SeasonGames& season) const;

    // Penalty or bonus points as starting points.
    TStandings InitStandings() const;
    TStandings ComputeRows(const TeamStates& states, const SeasonGames& season,
                           const PointsRules& points, int first, int last, int gamesLimit,
                           int venue) const;
    TStandings ComputeRowsLastMatches(const TeamStates& states, const PointsRules& points,
                                      const std::vector<std::vector<GameOfTeam>>& games, int lastN,
                                      int venue) const;
    static void AddMatchday(const SeasonGames& season, int matchday, int gamesLimit, int venue,
                            const TeamStates& states, const PointsRules& points, TStandings& rows,
                            TTeamValues& gamesCounted);
    static void AddGame(const std::array<GameOfTeam, 2>& sides, int gamesLimit, int venue,
                        const TeamStates& states, const PointsRules& points, TStandings& rows,
                        TTeamValues& gamesCounted);
    // Whether a game of a team enters its row: neither side excluded, the
    // team not out of the league, a result on both sides.
    static bool Counts(const GameOfTeam& game, const TeamStates& states);
    // A game against a withdrawn opponent is won with the withdrawal's score;
    // withForfeitPoints gives that win and forfeited games their own points.
    static void AddResult(const GameOfTeam& game, const TeamStates& states,
                          const PointsRules& points, bool withForfeitPoints, TStandingsRow& row);
    // Excluded teams, and teams withdrawn by that matchday, end at the bottom.
    static void ResetWithdrawnRows(const TeamStates& states, int lastCounted, TStandings& rows);
    // The ranking holds the head-to-head results up to lastCounted.
    static void RankAndReset(const TeamStates& states, int lastCounted, TStandings& rows,
                             TStandings& awayRows, TTeamRanking& ranking, TTeamOrder& order);

    void AddGameGoals(const GameOfTeam& game, int gamesLimit, int kind, const TeamStates& states,
                      TTeamValues& values, TTeamValues& gamesCounted) const;
    // Teams out of the league by lastCounted get OutOfLeagueGoals.
    static void MarkOutOfLeague(const TeamStates& states, int lastCounted, TTeamValues& values);
    static void OrderByValues(const TTeamValues& values, bool descending, TTeamOrder& order);
    static bool IsInVenue(int venue, bool home);
    int LastCounted(int last);

    const TPrmSoftwareBase* settings_;
    std::uint8_t teamCount_ = 0;
    std::uint8_t dayCount_ = 0;
    std::uint8_t calendarDays_ = 0;
    std::vector<TTeamState> teamStates_;
};
