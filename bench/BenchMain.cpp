/*
 * Passes the command line to runBenchmarks, whose result becomes the exit status.
 */
#include "BenchComparisons.h"

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
