// Seasons of several shapes the plug-in exported, read back each with bits
// of its files flipped: the games and results the box that ends the import
// names as left out are those the original league holds and the imported
// one lacks, or the box names where the file went unread, with no count,
// and the league lacks nothing elsewhere; it holds nothing the original
// lacks and nothing a league cannot hold.
#include "FlippedImports.h"

#include <iostream>
#include <string>

namespace plugintest {
namespace {

BREZOL_FLIPPED_IMPORT_TESTS(".lge", "League Manager 2.05")

// The same over the team files alone, which hold no game: each import holds
// every game and result of the original, refused for none, what did not
// read of the team files named. The outcomes are printed, over many imports
// by DISABLED_MeasureTeamFileFlips.
class TeamFileFlips : public FlippedImportTest {
protected:
    void ImportEachShapeWithItsTeamFilesFlipped(int imports) {
        for (const SeasonShape& shape : seasonShapes) {
            const QString league = WriteShapedSeason(shape);
            for (const int flips : {1, 3}) {
                SCOPED_TRACE(std::string(shape.name) + ", bits flipped: " + std::to_string(flips));
                const FlipOutcomes outcomes = ImportEachFlip(
                    league, QStringLiteral(".lge"), imports, flips, 2005, {QStringLiteral(".tea")});
                std::cout << "League Manager 2.05 team files, " << shape.name << ", " << imports
                          << " imports of " << flips << " bits flipped: " << outcomes << std::endl;
                EXPECT_TRUE(outcomes.wrong.empty() && outcomes.invented.empty()) << outcomes;
                EXPECT_EQ(outcomes.whole, imports) << outcomes;
            }
        }
    }
};

TEST_F(TeamFileFlips, EachBitFlippedInTheTeamFilesCostsNoGameNorResult) {
    ImportEachShapeWithItsTeamFilesFlipped(30);
}

TEST_F(TeamFileFlips, DISABLED_MeasureTeamFileFlips) {
    ImportEachShapeWithItsTeamFilesFlipped(200);
}

} // namespace
} // namespace plugintest
