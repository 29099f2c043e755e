// The league catalogue of a data folder of 2,000 league files, built with
// the data-type library of the program folder bound and started, beside that
// library's scan of the same folder alone.
#include "BenchComparisons.h"
#include "BenchLeague.h"
#include "binding/GestLeague.h"
#include "binding/PrmSoftware.h"

#include "FileName.h"
#include "Library.h"
#include "ProgramFolder.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int dataFolder = 1;
// The catalogue adds to the library's scan only its reading of the entries.
constexpr double CatalogueGoal = 1.2;

using DetectFilesFunction = void (*)(void*);
using GetFileNumberFunction = void (*)(std::uint16_t*);

// Settings of a user of the benchmark's own whose data folder is the bench
// folder, and the catalogue over the program folder's data-type library.
struct BoundCatalogue {
    BoundCatalogue() {
        bench::hostWindow();
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        platform::setProgramFolder(QStringLiteral(BREZOL_PROGRAM_DIR));
        settings = std::make_unique<TPrmSoftware>(
            "Brezolant\\CatalogueBenchFormer", "Brezolant\\CatalogueBench", QStringList{"brezol"});
        settings->SetFolder(dataFolder, bench::leagueFolder());
        leagues = std::make_unique<TGestLeague>(*settings, nullptr);
        leagues->Initialize(nullptr);
    }

    QTemporaryDir home;
    std::unique_ptr<TPrmSoftware> settings;
    std::unique_ptr<TGestLeague> leagues;
};

TGestLeague& catalogue() {
    static BoundCatalogue bound;
    return *bound.leagues;
}

void BM_BuildLeagueCatalogue(benchmark::State& state) {
    TGestLeague& leagues = catalogue();
    if (!leagues.IsBound()) {
        state.SkipWithError("no data-type library bound");
        return;
    }
    for (auto _ : state) {
        leagues.BuildLeagueCatalogue(bench::hostWindow());
        if (leagues.GetLeagueCount() != bench::FolderLeagues)
            state.SkipWithError("the catalogue missed league files");
    }
}

// The bound library's own scan of the same folder.
void BM_ScanDataFolder(benchmark::State& state) {
    std::string fileName;
    catalogue().GetCurrentLibraryFileName(fileName);
    const platform::Library library(platform::fromFileName(fileName));
    const auto detectFiles = library.function<DetectFilesFunction>("DetectFiles");
    const auto getFileNumber = library.function<GetFileNumberFunction>("GetFileNumber");
    if (!detectFiles || !getFileNumber) {
        state.SkipWithError("no data-type library bound");
        return;
    }
    for (auto _ : state) {
        detectFiles(bench::hostWindow());
        std::uint16_t count = 0;
        getFileNumber(&count);
        if (count != bench::FolderLeagues)
            state.SkipWithError("the scan missed league files");
    }
}

} // namespace

BENCHMARK(BM_ScanDataFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLeagueCatalogue)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("BM_BuildLeagueCatalogue", "BM_ScanDataFolder", CatalogueGoal);
