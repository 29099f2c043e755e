/*
 * Keeps a copy of the played matchdays' games and gives their entries back to the league by
 * pairing rather than by slot. Take must run first: Seat, Dropped, NamesPlayer and NamesReferee
 * read only that copy and the league's current calendar. Seat rewrites one matchday's entries,
 * turning an entry whose pairing now stands the other way round; Dropped lists games with content
 * whose two teams no longer meet on their matchday.
 */
#include "CalendarGames.h"

#include <algorithm>
#include <utility>

namespace {

std::pair<int, int> pairing(data::TLeagueData& league, int day, int game) {
    std::int16_t home = 0;
    std::int16_t away = 0;
    league.GetCalendarMatch(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game), home,
                            away);
    return {home, away};
}

// A team number outside 1 to the league's team count, such as 0 in an empty slot, makes the
// pairing incomplete.
bool complete(data::TLeagueData& league, int home, int away) {
    const int teams = league.GetNumberTeams();
    return home >= 1 && home <= teams && away >= 1 && away <= teams;
}

// Whether the slot's teams meet in the game taken, either way round.
bool meet(const TCalendarGames::Game& game, int home, int away) {
    return (game.home == home && game.away == away) || (game.home == away && game.away == home);
}

} // namespace

void TCalendarGames::Take(data::TLeagueData& league) {
    days_.clear();
    // Only matchdays up to GetLastDay are kept, capped at the calendar's matchday count.
    const int played = std::min<int>(league.GetLastDay(), league.GetNumberDays());
    for (int day = 1; day <= played; ++day) {
        std::vector<Game>& games = days_.emplace_back();
        for (int game = 1; game <= league.GetNumberGames(); ++game) {
            const auto [home, away] = pairing(league, day, game);
            games.push_back(Game{day, home, away,
                                 league.GetGameEntry(static_cast<std::int16_t>(day),
                                                     static_cast<std::int16_t>(game))});
        }
    }
}

void TCalendarGames::Seat(data::TLeagueData& league, int day) const {
    if (day < 1 || day > static_cast<int>(days_.size()))
        return;
    const std::vector<Game>& taken = days_[static_cast<std::size_t>(day - 1)];
    // Runs over the slots taken, one entry written per slot of that matchday.
    for (int game = 1; game <= static_cast<int>(taken.size()); ++game) {
        const auto [home, away] = pairing(league, day, game);
        const Game* found = nullptr;
        if (complete(league, home, away)) {
            // No break: if several taken games meet the slot's teams, the last one wins.
            for (const Game& candidate : taken)
                if (meet(candidate, home, away))
                    found = &candidate;
        } else {
            // A slot without its two teams names nobody: it keeps what it held
            // while it stands as it was.
            const Game& own = taken[static_cast<std::size_t>(game - 1)];
            if (own.home == home && own.away == away)
                found = &own;
        }
        league.SetGameEntry(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game),
                            found ? found->entry : data::TLeagueData::GameEntry::Empty(),
                            found && found->home != home);
    }
}

std::vector<TCalendarGames::Game> TCalendarGames::Dropped(data::TLeagueData& league) const {
    std::vector<Game> dropped;
    for (const std::vector<Game>& games : days_)
        for (const Game& game : games) {
            // Games lacking either team, or holding neither result nor event, cannot be dropped
            // and are skipped.
            if (!complete(league, game.home, game.away) || !game.entry.HoldsGame())
                continue;
            bool stands = false;
            // Any slot of the game's own matchday counts, either way round, so a moved or turned
            // fixture still stands.
            for (int slot = 1; slot <= league.GetNumberGames() && !stands; ++slot) {
                const auto [home, away] = pairing(league, game.day, slot);
                stands = meet(game, home, away);
            }
            if (!stands)
                dropped.push_back(game);
        }
    return dropped;
}

bool TCalendarGames::NamesPlayer(int team, int player) const {
    for (const std::vector<Game>& games : days_)
        for (const Game& game : games)
            if ((game.home == team && game.entry.NamesPlayer(1, player)) ||
                (game.away == team && game.entry.NamesPlayer(2, player)))
                return true;
    return false;
}

bool TCalendarGames::NamesReferee(int referee) const {
    for (const std::vector<Game>& games : days_)
        for (const Game& game : games)
            if (game.entry.record[data::game::Referee] == referee)
                return true;
    return false;
}
