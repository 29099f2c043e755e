#include "BenchComparisons.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace bench {
namespace {

std::vector<Comparison>& comparisons() {
    static std::vector<Comparison> registered;
    return registered;
}

// The console report, keeping each benchmark's median (or its only run
// when it is not repeated) in seconds of real time.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string& name = run.run_name.function_name;
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                medians_[name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void PrintComparisons() const {
        std::printf("\n%-32s %-32s %9s %8s\n", "figure", "baseline", "ratio", "goal");
        for (const Comparison& c : comparisons()) {
            const auto figure = medians_.find(c.figure);
            const auto baseline = medians_.find(c.baseline);
            if (figure == medians_.end() || baseline == medians_.end() || baseline->second <= 0) {
                std::printf("%-32s %-32s %9s\n", c.figure.c_str(), c.baseline.c_str(), "not run");
                continue;
            }
            const double ratio = figure->second / baseline->second;
            if (c.goal > 0)
                std::printf("%-32s %-32s %8.2fx %7.1fx %s\n", c.figure.c_str(), c.baseline.c_str(),
                            ratio, c.goal, ratio <= c.goal ? "met" : "MISSED");
            else
                std::printf("%-32s %-32s %8.2fx\n", c.figure.c_str(), c.baseline.c_str(), ratio);
        }
    }

private:
    std::map<std::string, double> medians_;
};

bool given(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    }
    return false;
}

} // namespace

bool compare(std::string figure, std::string baseline, double goal) {
    comparisons().push_back({std::move(figure), std::move(baseline), goal});
    return true;
}

int runBenchmarks(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (!given(argc, argv, "--benchmark_enable_random_interleaving"))
        arguments.push_back(interleaving);
    if (!given(argc, argv, "--benchmark_repetitions"))
        arguments.push_back(repetitions);
    if (!given(argc, argv, "--benchmark_report_aggregates_only"))
        arguments.push_back(aggregates);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintComparisons();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

} // namespace bench
