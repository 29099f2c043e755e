#include "BenchComparisons.h"
#include "binding/DataInterface.h"
#include "LeagueFileWriter.h"
#include "SeasonConverter.h"
#include "SeasonReader.h"
#include "TestPaths.h"
#include "windows/table/LeagueDataExpanded.h"

#include <benchmark/benchmark.h>
#include <CodePage.h>
#include <memory>
#include <ProgramFolder.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// Spain 2015/16 (20 teams, 38 matchdays) ranked by points, head-to-head, goal
// difference and goals scored, opened through the program's data interface
// bound to BrezolData.so of BREZOL_PROGRAM_DIR.
class OpenSeason {
public:
    OpenSeason() {
        static int argc = 1;
        static char name[] = "TableBench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        const QString programDir = testsupport::programDir();
        if (programDir.isEmpty()) {
            error_ = "set BREZOL_PROGRAM_DIR to the program folder (build/bin)";
            return;
        }
        platform::setProgramFolder(programDir);
        data_ = std::make_unique<TDataInterface>();
        SetDataInterface(data_.get());
        const std::string folder = platform::toAnsi(folder_.path()) + "/";
        data_->StartDataLibrary(nullptr, "Brezolant", folder, "", "", "", "", folder, folder,
                                folder, 0, "");
        TSeasonReader reader;
        const auto season =
            reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
        TLeagueFileWriter writer(programDir + QStringLiteral("/BrezolData.so"));
        const QString file = folder_.filePath(QStringLiteral("es2015.chp"));
        QString error;
        if (!season || !ConvertSeason(*season, "Spain", {2, 10, 9, 7}, file, writer, error)) {
            error_ = "the season was not converted: " + error.toStdString();
            return;
        }
        league_ = std::make_unique<TLeagueDataExpanded>(platform::toAnsi(file));
    }
    TLeagueDataExpanded* league(benchmark::State& state) {
        if (!league_ || league_->GetLastDay() != 38)
            state.SkipWithError(error_.empty() ? "the league did not open" : error_.c_str());
        return league_.get();
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<TDataInterface> data_;
    std::unique_ptr<TLeagueDataExpanded> league_;
    std::string error_;
};

OpenSeason& season() {
    static OpenSeason open;
    return open;
}

// The 38 tables at once, as a window that shows every matchday asks for them.
void AllMatchdayTables(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    std::vector<TStandings> rows;
    std::vector<TTeamOrder> orders;
    for (auto _ : state) {
        if (league)
            league->ComputeStandingsOfMatchdays(rows, orders, 38, 38, AllGames);
        benchmark::DoNotOptimize(orders.data());
    }
}
BENCHMARK(AllMatchdayTables)->Unit(benchmark::kMillisecond);

// The same tables asked for one by one.
void EachMatchdayTableAlone(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    TStandings rows;
    TTeamOrder order;
    for (auto _ : state) {
        for (int last = 1; league && last <= 38; ++last) {
            league->ComputeStandings(rows, order, 1, last, last, AllGames);
            benchmark::DoNotOptimize(order.data());
        }
    }
}
BENCHMARK(EachMatchdayTableAlone)->Unit(benchmark::kMillisecond);

// For comparison: every calendar entry and score of the season read once.
void OnePassOverResults(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    for (auto _ : state) {
        int goals = 0;
        for (std::int16_t day = 1; league && day <= 38; ++day) {
            for (std::int16_t game = 1; game <= 10; ++game) {
                std::uint8_t home = 0;
                std::uint8_t away = 0;
                int homeGoals = 0;
                int awayGoals = 0;
                league->GetCalendarMatch(day, game, home, away);
                league->GetFixtures(day, game, homeGoals, awayGoals);
                goals += home + away + homeGoals + awayGoals;
            }
        }
        benchmark::DoNotOptimize(goals);
    }
}
BENCHMARK(OnePassOverResults)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("AllMatchdayTables", "OnePassOverResults", 40) &&
    bench::compare("EachMatchdayTableAlone", "OnePassOverResults");

} // namespace
