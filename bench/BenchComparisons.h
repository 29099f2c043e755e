#pragma once

#include <string>

namespace bench {

// A figure of a benchmark program and its goal, printed after the run. With
// a baseline of the same run the program prints the figure's median time
// over the baseline's, and the goal is that ratio (0: no goal) or, with an
// allowance, a time: allowance + goal x the baseline's median. Without a
// baseline the goal is the figure's own median time, in seconds.
struct Comparison {
    std::string figure;
    std::string baseline;
    double goal = 0;
    double allowanceSeconds = 0;
};

// Registers a comparison; meant for a namespace-scope initialiser.
bool compare(std::string figure, std::string baseline, double goal = 0);
// A figure whose goal is allowanceSeconds + factor x the baseline's time.
bool compareWithAllowance(std::string figure, std::string baseline, double factor,
                          double allowanceSeconds);
// A figure whose goal is a time of its own.
bool limit(std::string figure, double seconds);

// Runs the registered benchmarks, repeated and randomly interleaved unless
// the command line says otherwise, and prints every comparison at the end.
int runBenchmarks(int argc, char** argv);

} // namespace bench
