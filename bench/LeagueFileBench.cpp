#include "BenchComparisons.h"
#include "BenchLeague.h"
#include "LeagueData.h"

#include <benchmark/benchmark.h>
#include <QFile>

namespace {

constexpr std::int16_t Teams = bench::BenchTeams;
constexpr std::int16_t Days = bench::BenchDays;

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
        for (std::int16_t game = 1; game <= Teams / 2; ++game) {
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
    if (league.GetLastDay() != Days)
        state.SkipWithError("the league did not open with every matchday played");
    benchmark::DoNotOptimize(sum);
}

// Opening alone: what the program does when a league is chosen.
void BM_OpenLeague(benchmark::State& state) {
    const QString& path = bench::fullLeagueFile();
    for (auto _ : state) {
        data::TLeagueData league;
        if (!league.OpenFile(path, true) || league.GetLastDay() != Days) {
            state.SkipWithError("open failed");
            break;
        }
    }
}
BENCHMARK(BM_OpenLeague)->Unit(benchmark::kMillisecond);

// The same bytes merely read, for comparison.
void BM_ReadLeagueFile(benchmark::State& state) {
    const QString& path = bench::fullLeagueFile();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(file.readAll().data());
    }
}
BENCHMARK(BM_ReadLeagueFile)->Unit(benchmark::kMillisecond);

void BM_OpenReadAndSaveLeague(benchmark::State& state) {
    const QString& path = bench::fullLeagueFile();
    for (auto _ : state) {
        data::TLeagueData league;
        if (!league.OpenFile(path, true)) {
            state.SkipWithError("open failed");
            break;
        }
        readEverything(league, state);
        if (!league.SaveFile())
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size() * 2);
}
BENCHMARK(BM_OpenReadAndSaveLeague)->Unit(benchmark::kMillisecond);

// The same bytes read and written back as a plain file, for comparison.
void BM_PlainFileReadAndWrite(benchmark::State& state) {
    const QString& path = bench::fullLeagueFile();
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

[[maybe_unused]] const bool compared =
    bench::compare("BM_OpenLeague", "BM_ReadLeagueFile", 3) &&
    bench::compare("BM_OpenReadAndSaveLeague", "BM_PlainFileReadAndWrite");

} // namespace
