/*
 * Turns a parsed season into a league-file layout. Teams are collected from the games and numbered
 * in the sorted order of their shortened names. Games are grouped by matchday using those numbers.
 * It fails when two short names coincide or a matchday is not a full round.
 */
#include "LeagueLayout.h"

#include "TeamName.h"

#include <algorithm>
#include <map>
#include <set>

std::string LeagueTeamName(const TSeason& season, const QString& name) {
    const auto renamed = season.clubNames.find(name);
    // A club-name table entry replaces the text's name before shortening; names without one are
    // shortened as they stand.
    return ShortTeamName(renamed != season.clubNames.end() ? renamed->second : name);
}

std::optional<TLeagueLayout> LayOutSeason(const TSeason& season, QString& error) {
    std::map<QString, std::string> shortNames;
    int matchdays = 0;
    for (const TSeasonGame& game : season.games) {
        // Keyed by the text's names, so a team seen in many games is listed once.
        shortNames.emplace(game.homeTeam, LeagueTeamName(season, game.homeTeam));
        shortNames.emplace(game.awayTeam, LeagueTeamName(season, game.awayTeam));
        // The highest matchday number sets how many matchdays there are, and matchday numbers
        // start at 1.
        matchdays = std::max(matchdays, game.matchday);
    }
    TLeagueLayout layout;
    for (const auto& [name, shortName] : shortNames)
        layout.teamNames.push_back(shortName);
    // Sorting puts equal short names side by side for the duplicate check and makes a team's
    // number its alphabetical place plus one.
    std::sort(layout.teamNames.begin(), layout.teamNames.end());
    if (std::adjacent_find(layout.teamNames.begin(), layout.teamNames.end()) !=
        layout.teamNames.end()) {
        error = QStringLiteral("two teams have the same short name");
        return std::nullopt;
    }
    // A binary search over the sorted, distinct names: with {Alpha, Beta, Gamma}, Beta is found at
    // index 1 and gets number 2.
    const auto teamNumber = [&](const QString& name) {
        const auto found =
            std::lower_bound(layout.teamNames.begin(), layout.teamNames.end(), shortNames.at(name));
        return int(found - layout.teamNames.begin()) + 1;
    };

    for (const auto& [name, shortName] : shortNames)
        layout.teamNumbers.emplace(name, teamNumber(name));

    layout.matchdays.resize(std::size_t(matchdays));
    for (std::size_t n = 0; n < season.games.size(); ++n) {
        const TSeasonGame& game = season.games[n];
        layout.matchdays[std::size_t(game.matchday - 1)].push_back(
            {teamNumber(game.homeTeam), teamNumber(game.awayTeam), game.homeGoals, game.awayGoals,
             game.date, n});
    }
    const std::size_t teams = layout.teamNames.size();
    for (std::size_t day = 0; day < layout.matchdays.size(); ++day) {
        std::set<int> playing;
        for (const TLeagueGame& game : layout.matchdays[day]) {
            playing.insert(game.homeTeam);
            playing.insert(game.awayTeam);
        }
        // With 18 teams a matchday needs 9 games covering 18 distinct teams, and a team playing
        // twice lowers the distinct count; with 17 teams, 8 games covering 16 teams pass.
        if (layout.matchdays[day].size() != teams / 2 || playing.size() != teams / 2 * 2) {
            error = QStringLiteral("matchday %1 does not have every team once").arg(day + 1);
            return std::nullopt;
        }
    }
    return layout;
}
