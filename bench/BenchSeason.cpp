/*
 * Converts a season fixture into a league file in a temporary folder and opens it through the
 * program's data interface, so that benchmarks work on a real league. The constructor does all the
 * setup and records any failure in error_. league() then either returns the open league or skips
 * the benchmark with that reason. ComputeSeasonStandings is the timed loop built on it.
 */
#include "BenchSeason.h"

#include "FullSeasonConverter.h"
#include "FullSeasonReader.h"
#include "LeagueFileWriter.h"
#include "SeasonConverter.h"
#include "SeasonReader.h"
#include "TestPaths.h"

#include "TestApplication.h"
#include <FileName.h>
#include <ProgramFolder.h>

namespace bench {

OpenSeason::OpenSeason(const QString& fixture, bool fullEvents, int lastMatchday)
    : lastMatchday_(lastMatchday) {
    // Graphical, for the benchmarks that make windows.
    testsupport::ensureGuiApplication();
    const QString programDir = testsupport::programDir();
    // Without a program folder nothing is started: league_ stays null and league() skips with this
    // message.
    if (programDir.isEmpty()) {
        error_ = "set BREZOL_PROGRAM_DIR to the program folder (build/bin)";
        return;
    }
    platform::setProgramFolder(programDir);
    data_ = std::make_unique<TDataInterface>();
    SetDataInterface(data_.get());
    // The folder path, with a trailing slash, serves as several of the library's folders, all
    // inside the temporary directory.
    const std::string folder = platform::toFileName(folder_.path()) + "/";
    data_->StartDataLibrary(nullptr, "Brezolant", folder, "", "", "", "", folder, folder, folder, 0,
                            "");
    const QString path = testsupport::fixturePath(QStringLiteral("seasons/") + fixture);
    TLeagueFileWriter writer(programDir + QStringLiteral("/BrezolData.so"));
    const QString file = folder_.filePath(QStringLiteral("season.chp"));
    const std::vector<int> rules{2, 10, 9, 7};
    QString error;
    bool converted = false;
    if (fullEvents) {
        TFullSeasonReader reader;
        const auto season = reader.Read(path);
        // Because of the &&, a failed read leaves converted false and error empty, so the message
        // ends with nothing after its colon.
        converted = season && ConvertFullSeason(*season, "Spain", rules, file, writer, error);
    } else {
        TSeasonReader reader;
        const auto season = reader.Read(path);
        converted = season && ConvertSeason(*season, "Spain", rules, file, writer, error);
    }
    if (!converted) {
        error_ = "the season was not converted: " + error.toStdString();
        return;
    }
    league_ = std::make_unique<TLeagueDataExpanded>(platform::toFileName(file));
}

TLeagueDataExpanded* OpenSeason::league(benchmark::State& state) {
    // A league that opened with another last matchday is refused too; if the conversion worked,
    // error_ is empty and the generic message is used.
    if (!league_ || league_->GetLastDay() != lastMatchday_) {
        state.SkipWithError(error_.empty() ? "the league did not open" : error_.c_str());
        return nullptr;
    }
    return league_.get();
}

void ComputeSeasonStandings(benchmark::State& state, OpenSeason& season, int last) {
    TLeagueDataExpanded* league = season.league(state);
    TStandings rows;
    TTeamOrder order;
    for (auto _ : state) {
        if (league)
            league->ComputeStandings(rows, order, 1, last, last, AllGames);
        // Keeps the computed order observable, so the standings call is not optimised away.
        benchmark::DoNotOptimize(order.data());
    }
}

} // namespace bench
