/*
 * Measures access to the full league file against plain reads of the same bytes. The data
 * library's exports open and free the file, with or without reading each game's crowd, next to one
 * read() of the whole file. TLeagueData opens it, reads every field readEverything visits and
 * saves it, next to a QFile copy. The compare calls register each data-library figure against its
 * plain counterpart, the open-and-read one with a factor of 3.
 */
#include "BenchComparisons.h"
#include "BenchDataLibrary.h"
#include "BenchLeague.h"
#include "LeagueData.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::int16_t Teams = bench::BenchTeams;
constexpr std::int16_t Days = bench::BenchDays;
// Two teams a game gives 11 games on each of the 44 matchdays.
constexpr std::int16_t Games = Teams / 2;

// Reads every team name and 40 players a team. For each of the 484 games it reads the fixture,
// crowd and mark, and on each side 40 scorer entries with their minutes, 11 players and 15 cards,
// summing the results so that no read can be dropped.
void readEverything(data::TLeagueData& league, benchmark::State& state) {
    std::int64_t sum = 0;
    for (std::int16_t team = 1; team <= Teams; ++team) {
        sum += static_cast<std::int64_t>(league.GetTeamName(team).size());
        for (std::int16_t player = 1; player <= 40; ++player) {
            std::uint8_t position = 0;
            std::string name;
            league.GetPlayerName(team, player, position, name);
            sum += position;
        }
    }
    for (std::int16_t day = 1; day <= Days; ++day) {
        for (std::int16_t game = 1; game <= Games; ++game) {
            std::int16_t home = 0, away = 0;
            league.GetFixtures(day, game, home, away);
            sum += home + league.GetCrowds(day, game) + league.GetMarkMatch(day, game);
            for (std::int16_t side = 1; side <= 2; ++side) {
                for (std::int16_t i = 1; i <= 40; ++i)
                    sum += league.GetScorerName(day, game, side, i) +
                           league.GetScorerMinute(day, game, side, i);
                for (std::int16_t i = 1; i <= 11; ++i)
                    sum += league.GetFullPlayer(day, game, side, i);
                for (std::int16_t i = 1; i <= 15; ++i)
                    sum += league.GetCardName(day, game, side, i);
            }
        }
    }
    // Checked after the reads, so a league that is not fully played is still read in full before
    // the benchmark is skipped.
    if (league.GetLastDay() != Days)
        state.SkipWithError("the league did not open with every matchday played");
    benchmark::DoNotOptimize(sum);
}

// The open through the data library (SetDataFile), with one read of every
// game record (its crowd) when readGames, the league freed after.
void openLeague(benchmark::State& state, bool readGames) {
    const bench::DataExports* exports = bench::dataExports();
    if (!exports) {
        state.SkipWithError("the data library did not load");
        return;
    }
    for (auto _ : state) {
        std::uint32_t handle = 0;
        std::uint16_t ok = 0;
        exports->setDataFile(bench::fullLeagueFileName(), &handle, &ok);
        std::int64_t crowds = 0;
        // With readGames false the condition fails at once, so BM_OpenLeague times only the open
        // and the free.
        for (std::int16_t day = 1; readGames && day <= Days; ++day) {
            for (std::int16_t game = 1; game <= Games; ++game) {
                std::int32_t crowd = 0;
                exports->getCrowds(handle, day, game, &crowd);
                crowds += crowd;
            }
        }
        // Freed before the check, including when ok reports a failed open.
        exports->freeFile(handle);
        // Crowds are 20000 plus the game's place, so a matchday sums 20001..20011 = 220066, and 44
        // matchdays give 9682904, FullLeagueCrowds.
        if (!ok || (readGames && crowds != bench::FullLeagueCrowds)) {
            state.SkipWithError("the league did not open with every game's crowd");
            break;
        }
    }
}

// What a window of the program does with a league it is given.
void BM_OpenLeagueAndReadEveryGame(benchmark::State& state) {
    openLeague(state, true);
}
BENCHMARK(BM_OpenLeagueAndReadEveryGame)->Unit(benchmark::kMicrosecond);

void BM_OpenLeague(benchmark::State& state) {
    openLeague(state, false);
}
BENCHMARK(BM_OpenLeague)->Unit(benchmark::kMicrosecond);

// The same bytes merely read with plain system calls, for comparison.
void BM_ReadLeagueFile(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(bench::fullLeagueFile());
    for (auto _ : state) {
        const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (file < 0 || ::fstat(file, &status) != 0) {
            state.SkipWithError("read failed");
            break;
        }
        const auto size = static_cast<std::size_t>(status.st_size);
        const std::unique_ptr<char[]> bytes(new char[size]);
        const ssize_t read = ::read(file, bytes.get(), size);
        ::close(file);
        // A short read counts as a failure: the whole file must come in one call.
        if (read != status.st_size) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(bytes.get());
    }
}
BENCHMARK(BM_ReadLeagueFile)->Unit(benchmark::kMicrosecond);

void BM_OpenReadAndSaveLeague(benchmark::State& state) {
    const QString& path = bench::fullLeagueFile();
    for (auto _ : state) {
        // A fresh league on each pass, so opening is timed in every iteration.
        data::TLeagueData league;
        if (!league.OpenFile(path, true)) {
            state.SkipWithError("open failed");
            break;
        }
        readEverything(league, state);
        if (!league.SaveFile())
            state.SkipWithError("save failed");
    }
    // Twice the file size a pass: once read, once saved.
    state.SetBytesProcessed(state.iterations() * QFile(path).size() * 2);
}
BENCHMARK(BM_OpenReadAndSaveLeague)->Unit(benchmark::kMillisecond);

// The same bytes read and written back as a plain file, for comparison.
void BM_PlainFileReadAndWrite(benchmark::State& state) {
    const QString& path = bench::fullLeagueFile();
    // The copy sits beside the league file and is rewritten on every pass.
    const QString copy = path + ".plain";
    for (auto _ : state) {
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        QFile out(copy);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.flush();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size() * 2);
}
BENCHMARK(BM_PlainFileReadAndWrite)->Unit(benchmark::kMillisecond);

// The && evaluates each later compare only when the earlier one returns true.
[[maybe_unused]] const bool compared =
    bench::compare("BM_OpenLeagueAndReadEveryGame", "BM_ReadLeagueFile", 3) &&
    bench::compare("BM_OpenLeague", "BM_ReadLeagueFile") &&
    bench::compare("BM_OpenReadAndSaveLeague", "BM_PlainFileReadAndWrite");

} // namespace
