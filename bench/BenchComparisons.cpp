/*
 * Collects figure-versus-goal comparisons that benchmark programs register at startup. It runs
 * Google Benchmark with repeated, randomly interleaved runs by default, then prints a table
 * judging each comparison. MedianReporter passes every report through to the console while keeping
 * one time in seconds per benchmark name. PrintComparisons reads those times after
 * RunSpecifiedBenchmarks returns, so comparisons must be registered before runBenchmarks is called
 * and must name benchmarks exactly as they are reported.
 */
#include "BenchComparisons.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

// A function-local static, so registrations made from other files' namespace-scope initialisers
// find the vector already constructed, whatever the initialisation order.
std::vector<Comparison>& comparisons() {
    static std::vector<Comparison> registered;
    return registered;
}

// Output longer than the buffer is cut to 31 characters by snprintf.
std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string times(double ratio) {
    return formatted("%.2fx", ratio);
}

// Seconds written in the unit that suits them.
std::string duration(double seconds) {
    // Example: 0.0025 s is at least 1e-3, so it prints as "2.500 ms".
    if (seconds >= 1)
        return formatted("%.3f s", seconds);
    if (seconds >= 1e-3)
        return formatted("%.3f ms", seconds * 1e3);
    if (seconds >= 1e-6)
        return formatted("%.3f us", seconds * 1e6);
    return formatted("%.2f ns", seconds * 1e9);
}

void printMet(const Comparison& c, const std::string& figure, const std::string& goal, bool met) {
    std::printf("%-36s %-32s %10s %10s %s\n", c.figure.c_str(), c.baseline.c_str(), figure.c_str(),
                goal.c_str(), met ? "met" : "MISSED");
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
            // When aggregates are reported, the median row is kept. A benchmark run only once has
            // just its iteration row, and that row is kept instead.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // A benchmark of arguments is named with them.
            const std::string name =
                run.run_name.function_name +
                (run.run_name.args.empty() ? std::string() : '/' + run.run_name.args);
            // GetAdjustedRealTime is in the run's time unit, so dividing by the unit's multiplier
            // gives seconds: 12.5 in milliseconds becomes 0.0125.
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                medians_[name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void PrintComparisons() const {
        std::printf("\n%-36s %-32s %10s %10s\n", "figure", "baseline", "figure", "goal");
        for (const Comparison& c : comparisons()) {
            const auto figure = medians_.find(c.figure);
            const auto baseline = medians_.find(c.baseline);
            const bool hasBaseline = !c.baseline.empty();
            // A missing figure, a missing baseline or a zero baseline time prints "not run". This
            // also keeps the ratio below from dividing by zero.
            if (figure == medians_.end() ||
                (hasBaseline && (baseline == medians_.end() || baseline->second <= 0))) {
                std::printf("%-36s %-32s %10s\n", c.figure.c_str(), c.baseline.c_str(), "not run");
                continue;
            }
            if (!hasBaseline) {
                printMet(c, duration(figure->second), duration(c.goal), figure->second <= c.goal);
            } else if (c.allowanceSeconds > 0) {
                // Example: an allowance of 0.05 s, a factor of 2 and a baseline of 0.1 s give a
                // goal of 0.25 s; a second line spells out that sum.
                const double goal = c.allowanceSeconds + c.goal * baseline->second;
                printMet(c, duration(figure->second), duration(goal), figure->second <= goal);
                std::printf("%-36s %s + %gx %s\n", "", duration(c.allowanceSeconds).c_str(), c.goal,
                            duration(baseline->second).c_str());
            } else {
                // Example: 0.3 s over a 0.1 s baseline prints 3.00x. A goal of 0 prints the ratio
                // without a verdict.
                const double ratio = figure->second / baseline->second;
                if (c.goal > 0)
                    printMet(c, times(ratio), times(c.goal), ratio <= c.goal);
                else
                    std::printf("%-36s %-32s %10s\n", c.figure.c_str(), c.baseline.c_str(),
                                times(ratio).c_str());
            }
        }
    }

private:
    std::map<std::string, double> medians_;
};

// Matches by prefix, so "--benchmark_repetitions=3" counts as giving the flag.
bool given(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    }
    return false;
}

} // namespace

// Each registration returns true so the call can initialise a namespace-scope constant.
bool compare(std::string figure, std::string baseline, double goal) {
    comparisons().push_back({std::move(figure), std::move(baseline), goal});
    return true;
}

bool compareWithAllowance(std::string figure, std::string baseline, double factor,
                          double allowanceSeconds) {
    comparisons().push_back({std::move(figure), std::move(baseline), factor, allowanceSeconds});
    return true;
}

bool limit(std::string figure, double seconds) {
    comparisons().push_back({std::move(figure), {}, seconds});
    return true;
}

int runBenchmarks(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    // Writable static arrays, because Initialize takes char** and the strings must outlive the
    // call.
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
    // The null entry keeps argv's terminating convention; count excludes it.
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    // Initialize removes the flags it understands and lowers count. Anything left is an unknown
    // argument and ends the program with failure.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintComparisons();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

} // namespace bench
