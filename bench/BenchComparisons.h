#pragma once

#include <string>

namespace bench {

// A figure of a benchmark program set beside its baseline of the same run:
// after the run the program prints the figure's median time over the
// baseline's, with the goal that ratio should meet (0: no goal).
struct Comparison {
    std::string figure;
    std::string baseline;
    double goal = 0;
};

// Registers a comparison; meant for a namespace-scope initialiser.
bool compare(std::string figure, std::string baseline, double goal = 0);

// Runs the registered benchmarks, repeated and randomly interleaved unless
// the command line says otherwise, and prints every comparison at the end.
int runBenchmarks(int argc, char** argv);

} // namespace bench
