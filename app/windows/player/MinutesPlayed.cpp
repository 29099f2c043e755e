/*
 * Works out the minutes each player of one side played in one game. The constructor reads three
 * upper limits of the data model once. OfSide builds one stint per player from the line-up, then
 * applies the substitutions in order to move entry and exit minutes. Each stint becomes minutes
 * with both end minutes included.
 */
#include "MinutesPlayed.h"

#include "binding/DataInterface.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {
// The data model's limits: line-up places, substitutions, minutes of a game.
constexpr std::uint16_t lineUpLimit = 4;
constexpr std::uint16_t substitutionLimit = 5;
constexpr std::uint16_t gameLengthLimit = 11;
} // namespace

TMinutesPlayed::TMinutesPlayed()
    : lineUp_(GetDataInterface().GetUpperLimit(lineUpLimit)),
      substitutions_(GetDataInterface().GetUpperLimit(substitutionLimit)),
      gameLength_(GetDataInterface().GetUpperLimit(gameLengthLimit)) {}

std::vector<TMinutesPlayed::Player> TMinutesPlayed::OfSide(const TLeagueDataExpanded& league,
                                                           int matchday, int game, int side) const {
    const int gameLength = gameLength_;
    struct Stint {
        int player;
        int entry;
        int exit;
    };
    std::vector<Stint> stints;
    // A linear search by player number, so each player keeps a single stint.
    const auto find = [&stints](int player) {
        return std::find_if(stints.begin(), stints.end(),
                            [player](const Stint& stint) { return stint.player == player; });
    };
    const auto day = std::int16_t(matchday);
    const auto number = std::int16_t(game);
    const auto sideNumber = std::int16_t(side);
    for (int n = 1; n <= lineUp_; ++n) {
        const int player = league.GetFullPlayer(day, number, sideNumber, std::int16_t(n));
        // Empty line-up places (0) are skipped, and a player listed twice keeps one stint.
        if (player != 0 && find(player) == stints.end())
            stints.push_back({player, 1, gameLength});
    }
    for (int n = 1; n <= substitutions_; ++n) {
        std::int16_t on = 0, off = 0, minute = 0, added = 0;
        league.GetSubstitute(day, number, sideNumber, std::int16_t(n), on, off, minute, added);
        if (on != 0) {
            // A player who already has a stint only has his entry minute moved. A new one runs
            // from the substitution minute to the game's end.
            if (auto stint = find(on); stint != stints.end())
                stint->entry = minute;
            else
                stints.push_back({on, minute, gameLength});
        }
        // A player going off who has no stint is ignored.
        if (off != 0)
            if (auto stint = find(off); stint != stints.end())
                stint->exit = minute;
    }
    std::vector<Player> players;
    for (const Stint& stint : stints)
        players.push_back({stint.player, std::max(0, stint.exit - stint.entry + 1)});
    return players;
}
