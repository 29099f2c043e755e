/*
 * Caches team and player names, read from the league and converted from ANSI on first request;
 * later requests return the stored string.
 */
#include "PlayerNames.h"

#include "binding/Language.h"
#include "windows/table/LeagueDataExpanded.h"

const QString& TPlayerNames::Player(int team, int player) {
    // The key is team * 256 + player, so team 3, player 7 gives 775; the position read is not
    // kept.
    const auto [found, added] = players_.try_emplace(team * 256 + player);
    if (added) {
        std::string name;
        std::uint8_t position = 0;
        league_.GetPlayerName(std::uint8_t(team), std::uint8_t(player), position, name);
        found->second = TLanguage::AnsiToWide(name);
    }
    return found->second;
}

const QString& TPlayerNames::Team(int team) {
    const auto [found, added] = teams_.try_emplace(team);
    if (added) {
        std::string name;
        league_.GetTeamName(std::uint8_t(team), name);
        found->second = TLanguage::AnsiToWide(name);
    }
    return found->second;
}
