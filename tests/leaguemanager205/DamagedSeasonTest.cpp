// Seasons of several shapes the plug-in exported, read back each with one
// bit of its league file flipped: the games and results the box that ends
// the import names as left out are those the original league holds and the
// imported one lacks, or the box names where the reading stopped, with no
// count, and the league lacks nothing before.
#include "FlippedImports.h"

namespace plugintest {
namespace {

using DamagedSeason = FlippedImportTest;

TEST_F(DamagedSeason, EachBitFlipNamesWhatTheLeagueLacksOrWhereTheReadingStopped) {
    ImportEachShapeFlipped(QStringLiteral(".lge"), 30);
}

// The measure over more flips, too long for every run:
// leaguemanager205_tests --gtest_also_run_disabled_tests --gtest_filter='*Measure*'
TEST_F(DamagedSeason, DISABLED_MeasureOverManyFlips) {
    ImportEachShapeFlipped(QStringLiteral(".lge"), 200, "League Manager 2.05");
}

} // namespace
} // namespace plugintest
