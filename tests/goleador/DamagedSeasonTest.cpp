// Seasons of several shapes the plug-in exported, read back each with bits
// of its files flipped: the games and results the box that ends the import
// names as left out are those the original league holds and the imported
// one lacks, or the box names where the file went unread, with no count,
// and the league lacks nothing elsewhere; it holds nothing the original
// lacks and nothing a league cannot hold.
#include "FlippedImports.h"

namespace plugintest {
namespace {

// A file carries each game's teams and score alone.
BREZOL_FLIPPED_IMPORT_TESTS(".dat", "Goleador v5.0", CarriedValues{})

} // namespace
} // namespace plugintest
