/*
 * Flattens a league file into a map from readable keys to text, and compares two such maps, so a
 * test can see which stored values an edit changed. ReadValues walks every game of every matchday
 * through ReadGame, then every squad slot and referee slot. Numbers are stored as decimal text.
 * Changes reports each key of the later map whose text differs from the earlier one.
 */
#include "FileValues.h"

#include "LeagueData.h"

#include <gtest/gtest.h>

namespace datadialogstest {

namespace {

// Keys start with "matchday.game ", for example "1.2 home goals" for game 2 of matchday 1. Each
// side reads fixed slot counts, such as 40 scorers, 15 cards and 3 substitutions. Empty slots are
// therefore recorded too, and two reads of the same league yield the same keys.
void ReadGame(data::TLeagueData& league, std::int16_t d, std::int16_t g, Values& values) {
    const std::string game = std::to_string(d) + "." + std::to_string(g) + " ";
    const auto put = [&values](const std::string& name, int value) {
        values[name] = std::to_string(value);
    };
    std::int16_t home = 0;
    std::int16_t away = 0;
    league.GetFixtures(d, g, home, away);
    put(game + "home goals", home);
    put(game + "away goals", away);
    put(game + "crowd", league.GetCrowds(d, g));
    put(game + "mark", league.GetMarkMatch(d, g));
    put(game + "referee", league.GetRefereeMatch(d, g));
    put(game + "added 1", league.GetAdditionnalTime(d, g, 1));
    put(game + "added 2", league.GetAdditionnalTime(d, g, 2));
    for (std::int16_t s = 1; s <= 2; ++s) {
        const std::string side = game + "side " + std::to_string(s) + " ";
        // Calls get for slots 1 to count and stores each result under the side prefix, the item
        // name and the slot number.
        const auto list = [&](const char* what, int count, auto get) {
            for (std::int16_t n = 1; n <= count; ++n)
                put(side + what + " " + std::to_string(n), get(n));
        };
        list("scorer", 40, [&](std::int16_t n) { return league.GetScorerName(d, g, s, n); });
        list("goal minute", 40, [&](std::int16_t n) { return league.GetScorerMinute(d, g, s, n); });
        list("goal kind", 40, [&](std::int16_t n) { return league.GetScorerType(d, g, s, n); });
        list("card", 15, [&](std::int16_t n) { return league.GetCardName(d, g, s, n); });
        list("card minute", 15, [&](std::int16_t n) { return league.GetCardMinute(d, g, s, n); });
        list("card colour", 15, [&](std::int16_t n) { return league.GetCardType(d, g, s, n); });
        list("pass", 20, [&](std::int16_t n) { return league.GetPasseName(d, g, s, n); });
        list("missed penalty", 4,
             [&](std::int16_t n) { return league.GetMissedPenaltyName(d, g, s, n); });
        list("missed minute", 4,
             [&](std::int16_t n) { return league.GetMissedPenaltyMinute(d, g, s, n); });
        list("line-up", 11, [&](std::int16_t n) { return league.GetFullPlayer(d, g, s, n); });
        list("player mark", 14,
             [&](std::int16_t n) { return league.GetMarkPlayerMatch(d, g, s, n); });
        list("absent", 5, [&](std::int16_t n) { return league.GetPlayerNoPlay(d, g, s, n); });
        for (std::int16_t n = 1; n <= 3; ++n) {
            std::int16_t in = 0;
            std::int16_t out = 0;
            std::int16_t minute = 0;
            league.GetSubstitute(d, g, s, n, in, out, minute);
            put(side + "in " + std::to_string(n), in);
            put(side + "out " + std::to_string(n), out);
            put(side + "substitution minute " + std::to_string(n), minute);
        }
    }
}

} // namespace

Values ReadValues(const QString& file) {
    data::TLeagueData league;
    // A failed open only records a failure, and the reading goes on.
    EXPECT_TRUE(league.OpenFile(file, true));
    Values values;
    // Matchdays run from 1 to GetLastDay, and games from 1 to GetNumberGames, on each day.
    for (std::int16_t d = 1; d <= league.GetLastDay(); ++d)
        for (std::int16_t g = 1; g <= league.GetNumberGames(); ++g)
            ReadGame(league, d, g, values);
    const auto players =
        static_cast<std::int16_t>(league.GetLimit(data::TLeagueDataTemplate::PlayersPerTeam));
    for (std::int16_t t = 1; t <= league.GetNumberTeams(); ++t) {
        for (std::int16_t n = 1; n <= players; ++n) {
            std::uint8_t position = 0;
            std::string name;
            league.GetPlayerName(t, n, position, name);
            const std::string entry = "team " + std::to_string(t) + " player " + std::to_string(n);
            values[entry + " name"] = name;
            values[entry + " position"] = std::to_string(position);
        }
    }
    const auto referees =
        static_cast<std::int16_t>(league.GetLimit(data::TLeagueDataTemplate::RefereesPerLeague));
    for (std::int16_t n = 1; n <= referees; ++n)
        values["referee " + std::to_string(n)] = league.GetRefereeName(n);
    return values;
}

// A key missing from before is shown as "(none)". A key present only in before is never reported.
ValueChanges Changes(const Values& before, const Values& after) {
    ValueChanges changes;
    for (const auto& [name, value] : after) {
        const auto was = before.find(name);
        const std::string old = was == before.end() ? "(none)" : was->second;
        if (old != value)
            changes[name] = {old, value};
    }
    return changes;
}

} // namespace datadialogstest
