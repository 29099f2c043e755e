/*
 * Fills an empty calendar from a table giving the matchday on which each home team meets each away
 * team, then dates every matchday. Each pairing goes into the first slot of its matchday whose
 * home team is still 0.
 */
#include "BuildCalendar.h"

#include "LeagueDataTemplate.h"

#include <vector>

namespace {

// The matchday of each pair: row r plays at home against column c on
// matchday M[r][c]; -1 on the diagonal of the real teams.
std::vector<std::vector<int>> pairingTable(int teams) {
    // With an odd count the added team f is the exempt one; its pairings lie outside rows and
    // columns 1 to teams and are never written.
    const int f = teams % 2 == 0 ? teams : teams + 1;
    // Indexed from 1; row and column 0 stay unused.
    std::vector<std::vector<int>> m(f + 1, std::vector<int>(f + 1, 0));
    for (int i = 1; i <= teams; ++i)
        m[i][i] = -1;
    for (int c = 1; c <= f; ++c) {
        int h = c == 1 ? 1 : c - 1;
        for (int r = 1; r <= f; ++r) {
            if (m[r][c] != -1) {
                m[r][c] = h;
                // The matchday counter wraps from f - 1 back to 1, keeping the first half within f
                // - 1 matchdays.
                if (++h == f)
                    h = 1;
            } else if (r > 1) {
                ++h;
            }
        }
    }
    // Team f meets team i one matchday after m[i][i - 1], wrapping from f back to 1, and the same
    // matchday is set on both sides.
    for (int i = 2; i <= f - 1; ++i) {
        m[i][f] = m[i][i - 1] + 1 < f ? m[i][i - 1] + 1 : 1;
        m[f][i] = m[i][f];
    }
    for (int a = 1; a <= f - 1; ++a) {
        for (int b = a + 1; b <= f; ++b) {
            // For each pair one direction keeps its first-half matchday and the other gets the
            // return game f - 1 later; the parity of a + b picks which team is home first, e.g.
            // with f = 4, a = 1, b = 2 the odd sum makes m[2][1] = m[1][2] + 3.
            if ((a + b) % 2 == 0)
                m[a][b] = m[b][a] + f - 1;
            else
                m[b][a] = m[a][b] + f - 1;
        }
    }
    return m;
}

} // namespace

void BuildCalendar(data::TLeagueDataTemplate& league, const QDate& firstDay) {
    const int teams = league.GetNumberTeams();
    const int days = league.GetNumberDays();
    const int games = league.GetNumberGames();
    const auto m = pairingTable(teams);
    for (int r = 1; r <= teams; ++r) {
        for (int c = 1; c <= teams; ++c) {
            const int day = m[r][c];
            // Skips the diagonal's -1 and any matchday past the league's last.
            if (day <= 0 || day > days)
                continue;
            for (int game = 1; game <= games; ++game) {
                std::int16_t home = 0;
                std::int16_t away = 0;
                league.GetCalendarMatch(static_cast<std::int16_t>(day),
                                        static_cast<std::int16_t>(game), home, away);
                // A slot with a home team is taken; when none is free the pairing is not written.
                if (home != 0)
                    continue;
                league.SetCalendarMatch(static_cast<std::int16_t>(day),
                                        static_cast<std::int16_t>(game),
                                        static_cast<std::int16_t>(r), static_cast<std::int16_t>(c));
                break;
            }
        }
    }
    for (int day = 1; day <= days; ++day) {
        // Matchday 3 is dated 14 days after firstDay.
        const QDate date = firstDay.addDays(7LL * (day - 1));
        for (int game = 1; game <= games; ++game)
            league.SetMatchDay(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game),
                               static_cast<std::int16_t>(date.day()),
                               static_cast<std::int16_t>(date.month()),
                               static_cast<std::uint16_t>(date.year()));
    }
}
