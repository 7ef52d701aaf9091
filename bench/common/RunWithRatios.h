// The main of every benchmark program: runs the benchmarks, then prints their ratios.
#pragma once

#include <functional>

#include "BenchTimes.h"

namespace bench {

// Runs the registered benchmarks with the command line's flags and hands their times to
// `printRatios`. With repetitions, the repetitions of all benchmarks run shuffled (unless the
// command line says otherwise), so a benchmark and its reference share the machine's load.
// Returns the exit code.
int RunWithRatios(int argc, char** argv, const std::function<void(const BenchTimes&)>& printRatios);

}  // namespace bench
