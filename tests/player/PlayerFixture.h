#pragma once

#include "CodePage.h"
#include "FullSeason.h"
#include "TableFixture.h"
#include "windows/framework/PrintTablePlayer.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace playertest {

// A player as the league file names him: short team name and short player
// name, both Windows-1252.
using PlayerKey = std::pair<std::string, std::string>;
using PlayerCounts = std::map<PlayerKey, int>;

// A side's cards as the league file keeps them and the program counts them:
// in time order, a yellow-red as the player's second yellow at its minute, at
// most 15, a second yellow of one player in the game counted as red.
struct StoredCard {
    QString player;
    bool red = false;
    int minute = 0;
};
std::vector<StoredCard> StoredCards(const TSideEvents& side);

// The ranking's rows as counts by team and player name.
PlayerCounts Counts(const TPrintTablePlayer& table);

class PlayerTest : public tabletest::TableTest {
protected:
    // The full-event season of the fixtures converted to a league; season_
    // keeps the text as read, for counts made from it.
    std::unique_ptr<TLeagueDataExpanded> OpenFullSeason();
    static PlayerKey Key(const QString& team, const QString& player);

    // A league of four teams ("Team 1"...) of five players each ("P<team>-<n>")
    // over two matchdays: 1-2 and 3-4, then 2-1 and 4-3, all unplayed until
    // the events set them (scores, scorers, line-ups... through the writer).
    std::unique_ptr<TLeagueDataExpanded>
    OpenSmall(const std::function<void(TLeagueFileWriter&)>& events);

    TFullSeason season_;
};

} // namespace playertest
