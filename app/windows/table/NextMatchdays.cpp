/*
 * Builds the view of the coming matchdays from a league. Compute reads each team's name,
 * withdrawal state and exclusion, the calendar games with their dates, the first legs on return
 * matchdays and the table after the chosen matchday. CollectPreviousResults must run after
 * Compute, since it attaches earlier seasons' scores to the games Compute stored, matching teams
 * by name. The other methods are read-only queries over that state: listing filters, date
 * grouping, win/draw/loss counts, first-leg scores and the exempt team.
 */
#include "NextMatchdays.h"

#include "LeagueDataExpanded.h"

#include <algorithm>

void TNextMatchdays::Compute(TLeagueDataExpanded& league, int current, int count) {
    current_ = current;
    teams_ = league.GetNumberTeams();
    days_ = league.GetNumberDays();
    calendarDays_ = league.GetCalendarDays();
    const int games = league.GetNumberGames();
    int shown = 0;
    // Example: with 38 calendar days and current 30, count 5 shows matchdays 31 to 35, while count
    // 10 or 0 shows the 8 left; current at or past the calendar end shows none.
    if (current < calendarDays_)
        shown = count == 0 || current + count >= calendarDays_ ? calendarDays_ - current : count;

    // Team-indexed vectors get one extra slot so team numbers index them directly from 1; slot 0
    // is unused.
    names_.assign(std::size_t(teams_) + 1, std::string());
    out_.assign(std::size_t(teams_) + 1, false);
    excluded_.assign(std::size_t(teams_) + 1, false);
    std::vector<TTeamState> states(std::size_t(teams_) + 1);
    const int lastShown = current + shown - 1;
    for (int team = 1; team <= teams_; ++team) {
        league.GetTeamName(std::uint8_t(team), names_[std::size_t(team)]);
        const TTeamState state = league.GetTeamState(team);
        states[std::size_t(team)] = state;
        // The matchday it applies from, read signed: an exclusion without one is out throughout.
        const int from = static_cast<std::int8_t>(state.fromDay);
        // A team is out when its state takes effect no later than the last shown matchday, even if
        // that is after the first one shown.
        out_[std::size_t(team)] = !state.IsNone() && from <= lastShown;
        excluded_[std::size_t(team)] = league.IsTeamExcluded(team);
    }

    matchdays_.clear();
    // Matchdays above half are treated as return legs: 38 days give 19, while an odd 19 gives 9 -
    // 1 = 8.
    const int half = days_ / 2 - (days_ % 2);
    for (int i = 1; i <= shown; ++i) {
        Matchday matchday;
        matchday.number = current + i;
        for (int g = 1; g <= games; ++g) {
            Game game;
            std::uint8_t home = 0;
            std::uint8_t away = 0;
            league.GetCalendarMatch(std::int16_t(matchday.number), std::int16_t(g), home, away);
            game.home = home;
            game.away = away;
            std::uint8_t day = 0;
            std::uint8_t month = 0;
            std::int16_t year = 0;
            league.GetMatchDay(std::int16_t(matchday.number), std::int16_t(g), day, month, year);
            game.date = QDate(year, month, day);
            matchday.games.push_back(game);
        }
        // Games of a team withdrawn with a score go last, in their order.
        std::stable_partition(matchday.games.begin(), matchday.games.end(), [&](const Game& game) {
            const auto gives = [&](int team) {
                return team >= 1 && team <= teams_ && states[std::size_t(team)].GivesScore();
            };
            return !gives(game.home) && !gives(game.away);
        });
        if (matchday.number > half) {
            for (Game& game : matchday.games) {
                // The first leg is searched on matchdays 1 to half as the game with home and away
                // swapped. Once one is found, the break ends the game scan and the loop condition
                // ends the matchday scan, so the earliest match is kept.
                for (int d = 1; d <= half && !game.firstLegHome; ++d) {
                    for (int g = 1; g <= games; ++g) {
                        if (league.GetGameTeam(d, g, 1) == game.away &&
                            league.GetGameTeam(d, g, 2) == game.home) {
                            game.firstLegHome = game.away;
                            game.firstLegAway = game.home;
                            league.GetFixtures(std::int16_t(d), std::int16_t(g),
                                               game.firstLegHomeGoals, game.firstLegAwayGoals);
                            matchday.firstLegs = true;
                            break;
                        }
                    }
                }
            }
        }
        matchdays_.push_back(std::move(matchday));
    }

    places_.assign(std::size_t(teams_) + 1, 0);
    // Places stay 0 before the first matchday or when nothing is shown; otherwise the standings
    // over matchdays 1 to current give each team its 1-based place.
    if (shown > 0 && current > 0) {
        TStandings rows;
        TTeamOrder order;
        league.ComputeStandings(rows, order, 1, current, current, AllGames);
        for (std::size_t place = 0; place < order.size(); ++place)
            if (order[place] >= 1 && order[place] <= teams_)
                places_[std::size_t(order[place])] = int(place + 1);
    }
}

void TNextMatchdays::CollectPreviousResults(const std::vector<std::string>& seasonFiles) {
    previousFound_ = false;
    for (const std::string& file : seasonFiles) {
        TLeagueDataExpanded earlier(file);
        if (earlier.GetLeagueHandle() == 0)
            continue;
        std::int16_t firstYear = 0;
        std::int16_t lastYear = 0;
        earlier.GetYear(firstYear, lastYear);
        const int teams = earlier.GetNumberTeams();
        std::vector<std::string> names(std::size_t(teams) + 1);
        for (int team = 1; team <= teams; ++team)
            earlier.GetTeamName(std::uint8_t(team), names[std::size_t(team)]);
        const int last = std::min(earlier.GetLastDay(), int(earlier.GetNumberDays()));
        const int games = earlier.GetNumberGames();
        for (int d = 1; d <= last; ++d) {
            for (int g = 1; g <= games; ++g) {
                std::uint8_t home = 0;
                std::uint8_t away = 0;
                earlier.GetCalendarMatch(std::int16_t(d), std::int16_t(g), home, away);
                int homeGoals = -1;
                int awayGoals = -1;
                earlier.GetFixtures(std::int16_t(d), std::int16_t(g), homeGoals, awayGoals);
                // An earlier game without a score tells nothing about the pairing.
                if (home < 1 || home > teams || away < 1 || away > teams || homeGoals < 0 ||
                    awayGoals < 0)
                    continue;
                for (Matchday& matchday : matchdays_) {
                    for (Game& game : matchday.games) {
                        // Team numbers can differ between seasons, so pairings are matched by
                        // name; each scored earlier game is added to every coming game with the
                        // same home and away names, on any shown matchday.
                        if (game.home < 1 || game.away < 1 || names[home] != TeamName(game.home) ||
                            names[away] != TeamName(game.away))
                            continue;
                        game.previous.push_back({homeGoals, awayGoals, d, firstYear, lastYear});
                        previousFound_ = true;
                    }
                }
            }
        }
    }
    // The stable sort by first year puts seasons in year order whatever the file order, and keeps
    // each season's games in matchday order.
    for (Matchday& matchday : matchdays_)
        for (Game& game : matchday.games)
            std::stable_sort(game.previous.begin(), game.previous.end(),
                             [](const PreviousResult& a, const PreviousResult& b) {
                                 return a.firstYear < b.firstYear;
                             });
}

bool TNextMatchdays::IsHomeAndAway() const {
    // With an even count, each round has teams - 1 matchdays; with an odd count, each round has
    // one more, for the byes. So 20 teams give 38, and 19 teams also give 38.
    return teams_ % 2 == 1 ? days_ == 2 * teams_ : days_ == 2 * teams_ - 2;
}

int TNextMatchdays::PlaceOf(int team) const {
    return team >= 1 && std::size_t(team) < places_.size() ? places_[std::size_t(team)] : 0;
}

bool TNextMatchdays::IsListed(const Game& game) const {
    const auto in = [&](int team) {
        return team >= 1 && team <= teams_ && !IsOut(team) && !IsExcluded(team);
    };
    return in(game.home) && in(game.away);
}

std::vector<std::size_t> TNextMatchdays::DateOrder(const Matchday& matchday) const {
    std::vector<std::size_t> order(matchday.games.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return matchday.games[a].date < matchday.games[b].date;
    });
    return order;
}

std::vector<TNextMatchdays::DatedGame>
TNextMatchdays::ListedByDate(const Matchday& matchday) const {
    std::vector<DatedGame> listed;
    for (std::size_t position : DateOrder(matchday)) {
        const Game& game = matchday.games[position];
        if (!IsListed(game))
            continue;
        // The pointers refer into matchday.games and hold only while that vector is unchanged; a
        // game starts a date group when it is the first listed or its date differs from the
        // previous listed one.
        listed.push_back({&game, listed.empty() || listed.back().game->date != game.date});
    }
    return listed;
}

void TNextMatchdays::CountResults(const Game& game, int& wins, int& draws, int& losses) {
    wins = draws = losses = 0;
    // Counted from the home side: 2-1 is a win, 1-1 a draw, 0-2 a loss.
    for (const PreviousResult& r : game.previous)
        (r.awayGoals < r.homeGoals ? wins : r.awayGoals == r.homeGoals ? draws : losses)++;
}

bool TNextMatchdays::FirstLegOf(const Matchday& matchday, const Game& game, int& homeGoals,
                                int& awayGoals) const {
    for (const Game& other : matchday.games) {
        if (other.firstLegHome == 0 ||
            (other.firstLegAway != game.home && other.firstLegHome != game.away))
            continue;
        // Negative goals mean the first leg was found but has no score yet. Example: first leg A
        // 2-1 B, coming game B against A gives homeGoals 1 and awayGoals 2.
        if (other.firstLegHomeGoals < 0)
            return false;
        // The first leg's home team is the coming away team.
        homeGoals = other.firstLegAwayGoals;
        awayGoals = other.firstLegHomeGoals;
        return true;
    }
    return false;
}

int TNextMatchdays::ExemptTeam(const Matchday& matchday) const {
    if (teams_ % 2 == 0)
        return 0;
    std::vector<bool> playing(std::size_t(teams_) + 1, false);
    // Only the first (teams - 1) / 2 games are read as pairings, 3 games with 7 teams; the lowest
    // team in none of them is exempt.
    const std::size_t pairedGames = std::size_t(teams_ - 1) / 2;
    for (std::size_t i = 0; i < matchday.games.size() && i < pairedGames; ++i)
        for (int team : {matchday.games[i].home, matchday.games[i].away})
            if (team >= 1 && team <= teams_)
                playing[std::size_t(team)] = true;
    for (int team = 1; team <= teams_; ++team)
        if (!playing[std::size_t(team)])
            return team;
    return 0;
}
