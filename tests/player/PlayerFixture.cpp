/*
 * Helpers for the player rankings' tests. They cover a side's cards as the league file keeps them,
 * a ranking table turned into counts per player, and two ways to open a league: the full-event
 * season converted from its text, or a four-team league built through the writer. In the second,
 * the caller's events are added before the league is saved. Keys built here and names read back
 * from tables are both short Windows-1252 names, so they compare directly.
 */
#include "PlayerFixture.h"

#include "FullSeasonConverter.h"
#include "FullSeasonReader.h"
#include "TeamName.h"

#include <CodePage.h>
#include <TestPaths.h>

#include <algorithm>
#include <set>

namespace playertest {

namespace {
// The length of a player's name in a league file.
constexpr int playerNameCapacity = 29;
constexpr int notPlayed = 255;
constexpr std::size_t cardsPerSide = 15;
} // namespace

std::vector<StoredCard> StoredCards(const TSideEvents& side) {
    // stable_sort keeps cards of the same minute in their text order, and that order decides which
    // cards the cap of 15 drops.
    std::vector<TCardEvent> cards = side.cards;
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::vector<StoredCard> stored;
    // A "Yellow-Red:" is stored as the player's second yellow card alone.
    for (const TCardEvent& card : cards)
        stored.push_back({card.player, card.kind == TCardKind::Red, card.time.minute});
    stored.resize(std::min<std::size_t>(stored.size(), cardsPerSide));
    std::set<QString> booked;
    for (StoredCard& card : stored)
        if (!card.red && !booked.insert(card.player).second)
            card.red = true;
    return stored;
}

PlayerCounts Counts(const TPrintTablePlayer& table) {
    PlayerCounts counts;
    for (int n = 0; n < table.Count(); ++n) {
        const TPrintTableRecord& row = *table.Items(n);
        counts[{platform::toAnsi(row.teamNames.value(0)), platform::toAnsi(row.name)}] +=
            table.CountMode() ? row.count : 0;
    }
    return counts;
}

PlayerKey PlayerTest::Key(const QString& team, const QString& player) {
    // Cuts the player's name to the 29 characters a league file holds, so it matches the name read
    // back.
    return {ShortTeamName(team), ShortName(player, playerNameCapacity)};
}

std::unique_ptr<TLeagueDataExpanded> PlayerTest::OpenFullSeason() {
    TFullSeasonReader reader;
    const auto season =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2025-26-full.txt")));
    EXPECT_TRUE(season) << reader.ErrorText().toStdString();
    // An unreadable season gives no league; the failed EXPECT above reports the reader's error.
    if (!season)
        return nullptr;
    // season_ keeps the season as read, for tests that count from its text after the league is
    // made.
    season_ = *season;
    const QString fileName = NewFileName();
    QString error;
    EXPECT_TRUE(ConvertFullSeason(season_, "Espagne", {2, 10, 9, 7}, fileName, *writer_, error))
        << error.toStdString();
    return OpenFile(fileName);
}

std::unique_ptr<TLeagueDataExpanded>
PlayerTest::OpenSmall(const std::function<void(TLeagueFileWriter&)>& events) {
    const QString fileName = NewFileName();
    TLeagueFileWriter& w = *writer_;
    EXPECT_TRUE(w.Create("Testland", "Test league", 2019, 2020, 4, 2, fileName))
        << w.ErrorText().toStdString();
    for (int team = 1; team <= 4; ++team) {
        w.SetTeamName(team, "Team " + std::to_string(team));
        for (int player = 1; player <= 5; ++player)
            w.SetPlayerName(team, player, "P" + std::to_string(team) + "-" + std::to_string(player),
                            2);
    }
    w.SetPoints(1, 3);
    w.SetPoints(2, 1);
    w.SetPoints(3, 0);
    w.SetRules({2, 9, 7});
    // pairs[day][game] is {home, away}: 1 v 2 and 3 v 4 on matchday 1, reversed on matchday 2.
    const int pairs[2][2][2] = {{{1, 2}, {3, 4}}, {{2, 1}, {4, 3}}};
    for (int day = 1; day <= 2; ++day)
        for (int game = 1; game <= 2; ++game) {
            w.SetCalendarMatch(day, game, pairs[day - 1][game - 1][0], pairs[day - 1][game - 1][1]);
            w.SetMatchDay(day, game, day, 1, 2020);
            // Every game starts unplayed; the events set the scores of the games they use.
            w.SetFixtures(day, game, notPlayed, notPlayed);
        }
    // The caller's events run after these defaults and before Save, so they can override them.
    events(w);
    EXPECT_TRUE(w.Save()) << w.ErrorText().toStdString();
    return OpenFile(fileName);
}

} // namespace playertest
