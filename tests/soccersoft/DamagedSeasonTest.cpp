// Seasons of several shapes the plug-in exported, read back each with bits
// of its files flipped: the games and results the box that ends the import
// names as left out are those the original league holds and the imported
// one lacks, or the box names where the file went unread, with no count,
// and the league lacks nothing elsewhere; it holds nothing the original
// lacks and nothing a league cannot hold.
#include "FlippedImports.h"

#include "Records.h"
#include "SeasonUnderWay.h"

namespace plugintest {
namespace {

// The files carry each game's teams and score alone.
BREZOL_FLIPPED_IMPORT_TESTS(".chp", "$occer$oft", CarriedValues{}, QStringLiteral(".chp"), QStringLiteral(".dat"), QStringLiteral(".sta"))

// Every field of a game's calendar entries, each byte set to 0 and to 255
// in turn: a game of the last matchday played and one planned after it.
TEST_F(DamagedSeason, EachByteOfAGameOfTheCalendarSetTo0AndTo255) {
    using namespace soccersoft;
    const QString underWay = DataFolder() + QStringLiteral("/liga.chp");
    ASSERT_TRUE(WriteSeasonUnderWay(data(), underWay));
    for (const int day : {underWayLastPlayed, underWayLastPlayed + 2})
        for (const qsizetype array :
             {calendar::HomeNames, calendar::AwayNames, calendar::HomeGoals, calendar::AwayGoals}) {
            SCOPED_TRACE("matchday " + std::to_string(day) + ", array at " + std::to_string(array));
            const qsizetype entry = GameEntry(array, day, 2);
            const FlipOutcomes outcomes =
                ImportEachByteSet(underWay, QStringLiteral(".chp"), QStringLiteral(".dat"), entry,
                                  entry + NameLength + 1, {'\0', char(255)});
            EXPECT_TRUE(outcomes.wrong.empty()) << outcomes;
            EXPECT_TRUE(outcomes.invented.empty()) << outcomes;
            EXPECT_TRUE(outcomes.heldUnsaid.empty()) << outcomes;
        }
}

} // namespace
} // namespace plugintest
