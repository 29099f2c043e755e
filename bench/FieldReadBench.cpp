// One field of a game record read through the data library's exports, as
// the program's windows read them: the figure is the time of one read.
#include "BenchComparisons.h"
#include "BenchDataLibrary.h"
#include "BenchLeague.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int16_t Games = bench::BenchTeams / 2;
constexpr std::int16_t Entries = 40;
// The scorer of every game's first goal of each side in the full league.
constexpr std::uint16_t FirstScorer = 9;

// Each read is of the next goal entry, game after game, matchday after
// matchday, of an open league.
void BM_ReadScorerName(benchmark::State& state) {
    const bench::DataExports* exports = bench::dataExports();
    if (!exports) {
        state.SkipWithError("the data library did not load");
        return;
    }
    std::uint32_t handle = 0;
    std::uint16_t ok = 0;
    exports->setDataFile(bench::fullLeagueFileName(), &handle, &ok);
    std::uint16_t first = 0;
    exports->getScorerName(handle, 1, 1, 1, 1, &first);
    if (!ok || first != FirstScorer) {
        exports->freeFile(handle);
        state.SkipWithError("the league did not open with its scorers");
        return;
    }
    std::int16_t day = 1;
    std::int16_t game = 1;
    std::int16_t index = 1;
    for (auto _ : state) {
        std::uint16_t player = 0;
        exports->getScorerName(handle, day, game, 1, index, &player);
        benchmark::DoNotOptimize(player);
        if (++index > Entries) {
            index = 1;
            if (++game > Games) {
                game = 1;
                day = day == bench::BenchDays ? 1 : static_cast<std::int16_t>(day + 1);
            }
        }
    }
    exports->freeFile(handle);
}
BENCHMARK(BM_ReadScorerName);

[[maybe_unused]] const bool limited = bench::limit("BM_ReadScorerName", 5e-9);

} // namespace
