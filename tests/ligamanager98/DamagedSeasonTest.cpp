// Seasons of several shapes the plug-in exported, read back each with one
// bit of its file flipped: the games and results the box that ends the
// import names as left out are those the original league holds and the
// imported one lacks, or the box names the matchday it could not read, with
// no count, and the league lacks nothing of the others.
#include "FlippedImports.h"

namespace plugintest {
namespace {

using DamagedSeason = FlippedImportTest;

TEST_F(DamagedSeason, EachBitFlipNamesWhatTheLeagueLacksOrTheMatchdayUnread) {
    ImportEachShapeFlipped(QStringLiteral(".l98"), 30);
}

// The measure over more flips, too long for every run:
// ligamanager98_tests --gtest_also_run_disabled_tests --gtest_filter='*Measure*'
TEST_F(DamagedSeason, DISABLED_MeasureOverManyFlips) {
    ImportEachShapeFlipped(QStringLiteral(".l98"), 200, "LigaManager '98");
}

} // namespace
} // namespace plugintest
