/*
 * Builds a game's forecast from venue tables, recent venue form and earlier meetings.
 * CountLastResults tallies one side's results over the tail of a date-ordered list, Weight turns a
 * tally into a trend factor, and Percentage mixes both teams' counts for one outcome.
 * ComputeForecast runs Percentage for the home win and the draw, leaving the away win as the rest
 * up to 100, and IsPredictionRight compares an actual outcome with that split.
 */
#include "StatFormForecast.h"

#include "StatFormSheet.h"

#include <algorithm>
#include <cmath>

TLastResults CountLastResults(const std::vector<TStatFormGame>& games, bool awaySide,
                              int lastGames) {
    TLastResults results;
    // Asking for more games than exist counts them all; a negative request counts none.
    results.n = std::clamp(lastGames, 0, int(games.size()));
    for (auto game = games.end() - results.n; game != games.end(); ++game) {
        const int own = awaySide ? game->awayGoals : game->homeGoals;
        const int other = awaySide ? game->homeGoals : game->awayGoals;
        if (own > other)
            ++results.wins;
        else if (own == other)
            ++results.draws;
        else
            ++results.losses;
    }
    return results;
}

namespace {

// One side's weight: 1, raised by the share of recent games with that result.
double Weight(int count, int games) {
    // 3 wins in 4 recent games gives 1.75; without recent games the weight stays 1.
    return games > 0 ? double(count) / games + 1 : 1;
}

// The percentage of one outcome: the home team's count at home and the
// visiting team's count away, each weighted by its recent trend, both
// raised by the earlier meetings with that outcome.
double Percentage(double homeCount, double homeWeight, int homePlayed, double awayCount,
                  double awayWeight, int awayPlayed, int meetingCount, int meetings) {
    // Each earlier meeting with this outcome counts for both teams, and its share joins both
    // weights.
    if (meetings > 0) {
        homeCount += meetingCount;
        awayCount += meetingCount;
        homeWeight += double(meetingCount) / meetings;
        awayWeight += double(meetingCount) / meetings;
    }
    const double sum = (homePlayed + meetings) * homeWeight + (awayPlayed + meetings) * awayWeight;
    if (sum <= 0)
        return 0;
    // Example without meetings: home 5 of 10 at weight 1.5 and away 2 of 10 at weight 1.25 give
    // (7.5 + 2.5) / 27.5 * 100, truncated to 36.
    return std::trunc((homeCount * homeWeight + awayCount * awayWeight) / sum * 100);
}

} // namespace

void ComputeForecast(TStatFormTeam& home, const TStatFormTeam& away, int lastGames) {
    static const TStatFormRankRow none;
    const TStatFormRankRow* h = TStatFormSheet::FindRankRow(home.team, home.venueRows);
    const TStatFormRankRow* a = TStatFormSheet::FindRankRow(away.team, away.venueRows);
    if (!h)
        h = &none;
    if (!a)
        a = &none;
    const std::vector<TStatFormGame>& meetings = home.previousMeetings;
    // The reset comes before the early return, so an entry computed again loses any older
    // forecast.
    home.forecast = false;
    home.homeWin = 0;
    home.draw = 0;
    if ((h->played <= 0 || a->played <= 0) && meetings.empty())
        return;
    home.forecast = true;
    const TLastResults homeForm = CountLastResults(home.venueGames, false, lastGames);
    const TLastResults awayForm = CountLastResults(away.venueGames, true, lastGames);
    const TLastResults met = CountLastResults(meetings, false, lastGames);
    // The visiting team's losses away are its hosts' wins.
    double homeWin = Percentage(h->won, Weight(homeForm.wins, homeForm.n), h->played, a->Lost(),
                                Weight(awayForm.losses, awayForm.n), a->played, met.wins, met.n);
    double draw = Percentage(h->drawn, Weight(homeForm.draws, homeForm.n), h->played, a->drawn,
                             Weight(awayForm.draws, awayForm.n), a->played, met.draws, met.n);
    // Scales both down when they exceed 100 together: 70 and 40 become 63 and 36, leaving 1 for
    // the away win.
    if (const double total = homeWin + draw; total > 100) {
        homeWin = std::trunc(homeWin * 100 / total);
        draw = std::trunc(draw * 100 / total);
    }
    home.homeWin = homeWin;
    home.draw = draw;
}

bool IsPredictionRight(const TStatFormTeam& home, int outcome) {
    const int homeWin = int(std::trunc(home.homeWin));
    const int draw = int(std::trunc(home.draw));
    const int awayWin = 100 - homeWin - draw;
    const int best = std::max({homeWin, draw, awayWin});
    switch (outcome) {
    case 1:
        return homeWin == best;
    case 2:
        return draw == best;
    case 3:
        return awayWin == best;
    default:
        return false;
    }
}
