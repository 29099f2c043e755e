/*
 * Collects the dated games of a period from each league given and turns them into listing rows.
 * AddLeague keeps games_ sorted with the latest date first. Rows then walks the period day by day
 * from the first date, so the listing runs earliest first, and each league row points at an entry
 * of games_.
 */
#include "PeriodGames.h"

#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

using i16 = std::int16_t;

} // namespace

bool TPeriodGames::SearchesSeason(int firstYear) const {
    // A last day in year Y searches seasons that begin in Y-1 or Y.
    const int year = last_.year();
    return firstYear == year - 1 || firstYear == year;
}

void TPeriodGames::AddLeague(const TLeagueDataExpanded& league) {
    std::string country;
    std::string name;
    league.GetCountryName(country);
    league.GetLeagueName(name);
    const int games = league.GetNumberGames();
    for (int matchday = 1; matchday <= league.GetCalendarDays(); ++matchday)
        for (int game = 1; game <= games; ++game) {
            std::uint8_t home = 0;
            std::uint8_t away = 0;
            league.GetCalendarMatch(i16(matchday), i16(game), home, away);
            // A team number of 0 marks an empty calendar entry.
            if (home == 0 || away == 0)
                continue;
            std::uint8_t day = 0;
            std::uint8_t month = 0;
            i16 year = 0;
            league.GetMatchDay(i16(matchday), i16(game), day, month, year);
            const QDate date(year, month, day);
            // Invalid dates and dates outside the period are dropped; both ends of the period
            // count as inside.
            if (!date.isValid() || date < first_ || date > last_)
                continue;
            TRenseignementsRencontre record{country, name, matchday, date, {}, {}};
            league.GetTeamName(home, record.home);
            league.GetTeamName(away, record.away);
            // Latest first; a new game goes before the games of its day
            // found earlier.
            const auto place = std::find_if(
                games_.begin(), games_.end(),
                [&date](const TRenseignementsRencontre& other) { return other.date <= date; });
            games_.insert(place, std::move(record));
        }
}

std::vector<TPeriodGames::Row>
TPeriodGames::Rows(bool showLeagues, bool showMatches,
                   const std::function<QString(const std::string&)>& translateCountry) const {
    std::vector<Row> rows;
    // An empty game list gives a single default Row, whose kind is NoMatch. A period whose first
    // day is after its last day always lands here.
    if (games_.empty()) {
        rows.push_back({});
        return rows;
    }
    // Every day scans all games, so the cost is days times games. Days without a game add no rows.
    for (QDate day = first_; day <= last_; day = day.addDays(1)) {
        std::vector<const TRenseignementsRencontre*> ofDay;
        for (const TRenseignementsRencontre& game : games_)
            if (game.date == day)
                ofDay.push_back(&game);
        if (ofDay.empty())
            continue;
        if (!rows.empty())
            rows.push_back({Row::Separator, {}, nullptr, {}});
        rows.push_back({Row::Day, day, nullptr, {}});
        if (!showLeagues)
            continue;
        QStringList countries;
        for (const TRenseignementsRencontre* game : ofDay) {
            const QString country = translateCountry(game->country);
            if (!countries.contains(country))
                countries << country;
        }
        // Countries are grouped after translation and sorted case-insensitively, so two stored
        // names that translate alike share one group.
        std::stable_sort(countries.begin(), countries.end(),
                         [](const QString& a, const QString& b) {
                             return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                         });
        // The key uses the stored, untranslated country, the league and the matchday. The first
        // game of each league matchday gives the row, and the others add rows only when matches
        // are shown.
        std::set<std::tuple<std::string, std::string, int>> shown;
        for (const QString& country : countries)
            for (const TRenseignementsRencontre* game : ofDay) {
                if (translateCountry(game->country) != country)
                    continue;
                const bool first =
                    shown.emplace(game->country, game->league, game->matchday).second;
                if (first || showMatches)
                    rows.push_back({Row::League, {}, game, country});
            }
    }
    return rows;
}
