#pragma once

#include "ConvertTestSupport.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace plugintest {

// The games with both teams and the results with both goals of a league
// file, in the slots `counted` takes (all of them when none is given).
struct HeldCount {
    int games = 0;
    int results = 0;
};
HeldCount HeldGames(plugin::TDataInterface& data, const QString& leagueFile,
                    const std::function<bool(int matchday, int game)>& counted = {});

// The real season 2015/16 with its results up to matchday `lastPlayed` and
// its games up to `lastPlanned`: whole; its first half played and the
// second not planned; a few matchdays played and the rest planned.
struct SeasonShape {
    const char* name;
    int lastPlayed;
    int lastPlanned;
};
inline constexpr SeasonShape seasonShapes[] = {{"full", 38, 38}, {"half", 19, 19}, {"few", 3, 38}};

// How the imports of a file, each with bits flipped, ended: refused (no
// league made), whole (a plain success, the league lacking nothing of the
// original), warned with the exact count of the games and results the
// league lacks, or warned without a count that the file went unread from a
// place on, or at a matchday, the league lacking nothing elsewhere. `wrong`
// tells every other import: its flip and its box.
struct FlipOutcomes {
    int refused = 0;
    int whole = 0;
    int exact = 0;
    int uncounted = 0;
    std::vector<std::string> wrong;
};
std::ostream& operator<<(std::ostream& out, const FlipOutcomes& outcomes);

class FlippedImportTest : public ConvertTest {
protected:
    // The real season, shaped, as a league file of the data folder.
    QString WriteShapedSeason(const SeasonShape& shape);
    // Exports `league`, then imports the export's file of extension
    // `extension` `imports` times, each time into an empty folder with
    // `flips` bits flipped, at bytes drawn with `seed` over the whole file;
    // each box is checked against the original league less the league
    // imported.
    FlipOutcomes ImportEachFlip(const QString& league, const QString& extension, int imports,
                                int flips, std::uint32_t seed);
    // The same over each shape of the real season, then the sample season
    // under way (see SeasonUnderWay), with one bit flipped and with three,
    // and a fixed seed: no import may end wrong, and of one bit flipped some
    // must lose games and some none. With `program`, the outcomes are
    // printed under its name.
    void ImportEachShapeFlipped(const QString& extension, int imports,
                                const char* program = nullptr);
};

} // namespace plugintest
