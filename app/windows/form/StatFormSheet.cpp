/*
 * Builds the form sheet from one league. The constructor copies the calendar, with scores and
 * dates, into a flat table and picks the entry teams for the mode, with home and away alternating
 * in pairs. ComputeSheet then gathers earlier meetings and computes the standings at each pair's
 * reference matchday. It fills each entry's rank rows and game lists, forecasts each pair once
 * both entries are filled and, in check mode, scores the forecasts. EntryTeams and
 * CheckPredictions walk the played games in the same order, and that order ties each played game
 * to its home entry by position.
 */
#include "StatFormSheet.h"

#include "StatFormForecast.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QDate>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// A Julian day number lets dates compare as integers; an invalid date, such as one with month 0,
// gives 0 and sorts first.
std::int64_t DayNumber(int year, int month, int day) {
    const QDate date(year, month, day);
    return date.isValid() ? date.toJulianDay() : 0;
}

// Gives the 1-based place in the order, or 0 when the team is absent.
int PositionIn(const TTeamOrder& order, int team) {
    const auto at = std::find(order.begin(), order.end(), team);
    return at == order.end() ? 0 : int(at - order.begin()) + 1;
}

} // namespace

TStatFormSheet::TStatFormSheet(TLeagueDataExpanded& league, int mode, int value, int value2,
                               const Settings& settings)
    : league_(league), settings_(settings) {
    teams_ = league.GetNumberTeams();
    games_ = league.GetNumberGames();
    calendarDays_ = league.GetCalendarDays();
    lastPlayed_ = std::max(0, league.GetLastDay());
    // Sized teams + 1 so that entry t is team t; entry 0 stays false.
    excluded_.assign(std::size_t(teams_) + 1, false);
    for (int team = 1; team <= teams_; ++team)
        excluded_[std::size_t(team)] = league.IsTeamExcluded(team);
    // ReadCalendar must come before EntryTeams, which reads GameAt and the clamped calendarDays_
    // and lastPlayed_.
    ReadCalendar();
    const std::vector<int> teams = EntryTeams(mode, value, value2);
    for (std::size_t i = 0; i < teams.size(); ++i) {
        TStatFormTeam entry;
        entry.team = teams[i];
        // mode_ is the mode EntryTeams settled on, so mode 4 arrives here as TwoTeams, and pairs
        // alternate home, away.
        entry.role = mode_ == OneTeam ? SingleTeam : i % 2 == 0 ? HomeTeam : AwayTeam;
        entries_.push_back(std::move(entry));
    }
}

void TStatFormSheet::ReadCalendar() {
    // Reads only the matchdays the league holds and needs, then clamps both counts to that number
    // so GameAt stays inside calendar_. For example, 30 days with 34 calendar days and 10 played
    // gives 30, 30 and 10.
    readDays_ = std::min(int(league_.GetNumberDays()), std::max(calendarDays_, lastPlayed_));
    calendarDays_ = std::min(calendarDays_, readDays_);
    lastPlayed_ = std::min(lastPlayed_, readDays_);
    calendar_.resize(std::size_t(readDays_) * std::size_t(games_));
    for (int d = 1; d <= readDays_; ++d) {
        for (int g = 1; g <= games_; ++g) {
            CalendarGame& game =
                calendar_[std::size_t(d - 1) * std::size_t(games_) + std::size_t(g - 1)];
            std::uint8_t home = 0;
            std::uint8_t away = 0;
            league_.GetCalendarMatch(std::int16_t(d), std::int16_t(g), home, away);
            game.home = home;
            game.away = away;
            league_.GetFixtures(std::int16_t(d), std::int16_t(g), game.homeGoals, game.awayGoals);
            std::int16_t year = 0;
            league_.GetMatchDay(std::int16_t(d), std::int16_t(g), game.day, game.month, year);
            game.date = DayNumber(year, game.month, game.day);
        }
    }
}

std::vector<int> TStatFormSheet::EntryTeams(int mode, int value, int value2) {
    const auto team = [this](int number) { return number >= 1 && number <= teams_ ? number : 1; };
    mode_ = mode;
    std::vector<int> teams;
    switch (mode) {
    case OneTeam:
        teams = {team(value)};
        break;
    case AnyTwoTeams:
        mode_ = TwoTeams;
        teams = {team(value), team(value2)};
        break;
    case TwoTeams:
    case DayForecast:
    default: {
        if (mode != TwoTeams)
            mode_ = DayForecast;
        // Beyond the calendar there is no game to show.
        const int next = lastPlayed_ + 1;
        // Also stops when the league has no game slot; modes 2 and 3 then have no entries.
        if (next > calendarDays_ || games_ < 1) {
            seasonFinished_ = true;
            break;
        }
        const int first = mode_ == TwoTeams ? (value >= 1 && value <= games_ ? value : 1) : 1;
        const int last = mode_ == TwoTeams ? first : games_;
        for (int g = first; g <= last; ++g) {
            teams.push_back(GameAt(next, g).home);
            teams.push_back(GameAt(next, g).away);
        }
        break;
    }
    case Check:
        // Unplayed games, with -1 home goals, are skipped. This walk must stay in step with
        // CheckPredictions, which counts entries by the same loops.
        for (int d = 1; d <= lastPlayed_; ++d) {
            for (int g = 1; g <= games_; ++g) {
                if (GameAt(d, g).homeGoals == -1)
                    continue;
                teams.push_back(GameAt(d, g).home);
                teams.push_back(GameAt(d, g).away);
            }
        }
        break;
    }
    return teams;
}

// Finds the pair's first home-and-away game in the calendar. When it is already played, the pair
// is shown with the table from before it: a game on matchday 5 with 12 played gives 4. Otherwise
// the pair gets the latest table. Single-team mode, and entries without a following away entry,
// use the latest played matchday.
int TStatFormSheet::FindReferenceDay(int entry) const {
    if (mode_ == OneTeam || entry < 1 || std::size_t(entry) >= entries_.size())
        return lastPlayed_;
    const int home = entries_[std::size_t(entry - 1)].team;
    const int away = entries_[std::size_t(entry)].team;
    for (int d = 1; d <= calendarDays_; ++d)
        for (int g = 1; g <= games_; ++g)
            if (GameAt(d, g).home == home && GameAt(d, g).away == away)
                return d <= lastPlayed_ ? d - 1 : lastPlayed_;
    return lastPlayed_;
}

const TStatFormRankRow* TStatFormSheet::FindRankRow(int team,
                                                    const std::vector<TStatFormRankRow>& rows) {
    const auto row =
        std::find_if(rows.begin(), rows.end(), [team](const auto& r) { return r.team == team; });
    return row == rows.end() ? nullptr : &*row;
}

void TStatFormSheet::InsertGameByDate(std::vector<TStatFormGame>& games,
                                      const TStatFormGame& game) {
    // Because a new game goes before equal dates, games of one date end up in reverse order of
    // insertion.
    const auto place = std::find_if(games.begin(), games.end(),
                                    [&](const TStatFormGame& g) { return g.date >= game.date; });
    games.insert(place, game);
}

std::vector<TStatFormRankRow> TStatFormSheet::ExtractRankRows(int team, const TStandings& rows,
                                                              const TTeamOrder& order) {
    std::vector<TStatFormRankRow> extract;
    const int rank = PositionIn(order, team);
    if (rank == 0)
        return extract;
    const int count = int(order.size());
    // Takes a window of up to five ranks, clipped to the table: rank 1 gives ranks 1 to 3, and
    // rank 2 gives 1 to 4. Rows are indexed by team number - 1, so teams beyond rows are skipped.
    for (int k = std::max(1, rank - 2); k <= std::min(count, rank + 2); ++k) {
        const int t = order[std::size_t(k - 1)];
        if (t < 1 || std::size_t(t) > rows.size())
            continue;
        const TStandingsRow& row = rows[std::size_t(t - 1)];
        extract.push_back({row.played, k, t, row.points, row.goalsFor - row.goalsAgainst,
                           row.goalsFor, row.goalsAgainst, row.won, row.drawn});
    }
    return extract;
}

void TStatFormSheet::ComputeSheet(const std::vector<TStatFormSeason>& earlierSeasons) {
    // Meetings are collected first because each forecast reads its home entry's previousMeetings.
    if (IsPair())
        CollectPreviousMeetings(earlierSeasons);
    Tables overall;
    Tables home;
    Tables away;
    // No reference matchday can exceed lastPlayed_, so the first pair always computes its tables.
    int computed = lastPlayed_ + 1; // no table yet
    int reference = lastPlayed_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        TStatFormTeam& entry = entries_[i];
        // The reference is found at each home entry and reused for its away entry; in single-team
        // mode, index 0 is the only entry.
        if (i % 2 == 0) {
            reference = FindReferenceDay(int(i) + 1);
            // Consecutive pairs of one reference matchday share its tables.
            if (reference != computed) {
                league_.ComputeStandings(overall.rows, overall.order, 1, reference, reference,
                                         AllGames);
                if (IsPair()) {
                    league_.ComputeStandings(home.rows, home.order, 1, reference, reference,
                                             HomeGames);
                    league_.ComputeStandings(away.rows, away.order, 1, reference, reference,
                                             AwayGames);
                }
                computed = reference;
            }
        }
        entry.overallRows = ExtractRankRows(entry.team, overall.rows, overall.order);
        // Home entries get the home table's rows and away entries the away table's; a single team
        // gets no venue rows.
        if (entry.role == HomeTeam)
            entry.venueRows = ExtractRankRows(entry.team, home.rows, home.order);
        else if (entry.role == AwayTeam)
            entry.venueRows = ExtractRankRows(entry.team, away.rows, away.order);
        CollectGames(entry, reference, overall.order);
        // The pair is forecast only once its away entry is filled, because the forecast reads that
        // entry's venue rows and games.
        if (i % 2 == 1)
            ComputeForecast(entries_[i - 1], entry, settings_.lastGames);
    }
    CheckPredictions();
}

void TStatFormSheet::CollectGames(TStatFormTeam& entry, int reference,
                                  const TTeamOrder& order) const {
    const auto excluded = [this](int team) {
        return team >= 1 && team <= teams_ && excluded_[std::size_t(team)];
    };
    for (int d = 1; d <= calendarDays_; ++d) {
        for (int g = 1; g <= games_; ++g) {
            const CalendarGame& calendarGame = GameAt(d, g);
            if ((calendarGame.home != entry.team && calendarGame.away != entry.team) ||
                excluded(calendarGame.home) || excluded(calendarGame.away))
                continue;
            TStatFormGame game;
            game.home = calendarGame.home;
            game.away = calendarGame.away;
            // Scores after the reference matchday are not known yet.
            if (d <= reference) {
                game.homeGoals = calendarGame.homeGoals;
                game.awayGoals = calendarGame.awayGoals;
            }
            // Ranks come from the overall table at the reference matchday, with 0 for a team not
            // in it.
            game.homeRank = PositionIn(order, game.home);
            game.awayRank = PositionIn(order, game.away);
            game.date = calendarGame.date;
            game.day = calendarGame.day;
            game.month = calendarGame.month;
            // A game after the reference, or one that Played() rejects, counts as still to come
            // even when the calendar has its score.
            if (!game.Played()) {
                InsertGameByDate(entry.comingGames, game);
                continue;
            }
            InsertGameByDate(entry.playedGames, game);
            // venueGames holds only the home games of a home entry and the away games of an away
            // entry, which is the form ComputeForecast counts.
            if ((game.home == entry.team && entry.role == HomeTeam) ||
                (game.away == entry.team && entry.role == AwayTeam))
                InsertGameByDate(entry.venueGames, game);
        }
    }
}

void TStatFormSheet::CollectPreviousMeetings(const std::vector<TStatFormSeason>& seasons) {
    const auto name = [](const TLeagueData& league, int team) {
        std::string text;
        league.GetTeamName(std::uint8_t(team), text);
        return text;
    };
    for (const TStatFormSeason& season : seasons) {
        // Each earlier season is opened from its file; a season whose handle is 0 is skipped.
        TLeagueDataExpanded earlier(season.fileName);
        if (earlier.GetLeagueHandle() == 0)
            continue;
        // The first game of each (home name, away name) of the earlier season.
        std::map<std::pair<std::string, std::string>, TStatFormGame> firstGames;
        // The map is keyed by team names, so the current season's pairs are matched by name rather
        // than by number.
        const int teams = earlier.GetNumberTeams();
        std::vector<std::string> names(std::size_t(teams) + 1);
        for (int team = 1; team <= teams; ++team)
            names[std::size_t(team)] = name(earlier, team);
        const int days = earlier.GetCalendarDays();
        const int games = earlier.GetNumberGames();
        for (int d = 1; d <= days; ++d) {
            for (int g = 1; g <= games; ++g) {
                std::uint8_t home = 0;
                std::uint8_t away = 0;
                earlier.GetCalendarMatch(std::int16_t(d), std::int16_t(g), home, away);
                // Slots whose team numbers fall outside the season's teams are skipped.
                if (home < 1 || home > teams || away < 1 || away > teams)
                    continue;
                TStatFormGame game;
                earlier.GetFixtures(std::int16_t(d), std::int16_t(g), game.homeGoals,
                                    game.awayGoals);
                std::int16_t year = 0;
                earlier.GetMatchDay(std::int16_t(d), std::int16_t(g), game.day, game.month, year);
                game.date = DayNumber(year, game.month, game.day);
                game.matchday = d;
                game.firstYear = season.firstYear;
                game.lastYear = season.lastYear;
                // emplace keeps the first game stored for a name pair, so later games of the same
                // pair are ignored.
                firstGames.emplace(std::pair(names[home], names[away]), game);
            }
        }
        for (std::size_t i = 0; i + 1 < entries_.size(); i += 2) {
            TStatFormTeam& entry = entries_[i];
            const auto found = firstGames.find(
                std::pair(name(league_, entry.team), name(league_, entries_[i + 1].team)));
            // Only a played first meeting counts. Its team numbers are replaced by the current
            // season's, while its date, score and season years are kept.
            if (found == firstGames.end() || !found->second.Played())
                continue;
            TStatFormGame meeting = found->second;
            meeting.home = entry.team;
            meeting.away = entries_[i + 1].team;
            InsertGameByDate(entry.previousMeetings, meeting);
        }
    }
}

void TStatFormSheet::CheckPredictions() {
    if (mode_ != Check)
        return;
    std::vector<TCheckedGame> games;
    std::size_t entry = 0; // the home entry of each played game, as the constructor made them
    for (int d = 1; d <= lastPlayed_; ++d) {
        for (int g = 1; g <= games_; ++g) {
            const CalendarGame& game = GameAt(d, g);
            // This is the same walk as EntryTeams uses in Check mode, so entry advances by two per
            // played game; past the end of entries_, a game has no forecast.
            if (game.homeGoals == -1)
                continue;
            games.push_back({d, game.home, game.away, game.homeGoals, game.awayGoals,
                             entry < entries_.size() ? &entries_[entry] : nullptr});
            entry += 2;
        }
    }
    check_ = TPredictionCheck(games, teams_);
}
