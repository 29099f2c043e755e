#include "BenchComparisons.h"
#include "BenchSeason.h"
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "windows/table/MDIClass.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

// Spain 2015/16 (20 teams, 38 matchdays) ranked by points, head-to-head, goal
// difference and goals scored.
bench::OpenSeason& season() {
    static bench::OpenSeason open(QStringLiteral("es-2015-16.txt"), false, 38);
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

// The English language and fresh settings in a private home.
struct WindowEnvironment {
    WindowEnvironment() {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        for (int n = 1; n <= language.GetLanguageCount(); ++n) {
            language.SelectLanguage(n);
            if (language.GetLibraryFileName().find("brezolen") != std::string::npos)
                break;
        }
    }
    QTemporaryDir home;
    TGestLibrairies libraries;
    TLanguage language{libraries};
    TPrmSoftware settings{"Brezolant\\BenchFormer", "Brezolant\\Bench", QStringList{"brezol"}};
};

// The final table of the season (with its home and away blocks) in a new
// league table window, written as text.
void LeagueTableWindowText(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    static WindowEnvironment environment;
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("table.txt"));
    TWindowServices services{environment.language, environment.settings};
    services.openLeague = [league] { return league; };
    TParam parameters;
    parameters.count = 7;
    parameters.values = {0, 1, 0, 1, 38, 0, 1};
    for (auto _ : state) {
        std::unique_ptr<TFormMDITmpl> window(CreateLeagueTableWindow(services, parameters));
        window->SaveAsText(file);
    }
}
BENCHMARK(LeagueTableWindowText)->Unit(benchmark::kMillisecond);

// For comparison: the standings of the whole season, computed once.
void OneStandingsComputation(benchmark::State& state) {
    bench::ComputeSeasonStandings(state, season(), 38);
}
BENCHMARK(OneStandingsComputation)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("AllMatchdayTables", "OnePassOverResults", 40) &&
    bench::compare("EachMatchdayTableAlone", "OnePassOverResults") &&
    bench::compare("LeagueTableWindowText", "OneStandingsComputation", 3);

} // namespace
