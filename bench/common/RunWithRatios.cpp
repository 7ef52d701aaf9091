// Google Benchmark runs all repetitions of one benchmark before the next; under a changing load
// that puts a benchmark and its reference in different conditions, so repetitions are shuffled.
#include "RunWithRatios.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

namespace bench {
namespace {

constexpr std::string_view kRepetitionsFlag = "--benchmark_repetitions=";
constexpr std::string_view kInterleavingFlag = "--benchmark_enable_random_interleaving";

// The command line with random interleaving added when it asks for repetitions and does not
// choose the order itself. Without repetitions the registration order is kept: each program
// registers a benchmark next to its reference.
std::vector<char*> WithInterleaving(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    long repetitions = 1;
    for (const char* arg : args) {
        const std::string_view flag(arg);
        if (flag.starts_with(kInterleavingFlag)) {
            return args;
        }
        if (flag.starts_with(kRepetitionsFlag)) {
            repetitions = std::strtol(arg + kRepetitionsFlag.size(), nullptr, 10);
        }
    }
    static std::string interleaving = std::string(kInterleavingFlag) + "=true";
    if (repetitions > 1) {
        args.push_back(interleaving.data());
    }
    return args;
}

}  // namespace

int RunWithRatios(int argc, char** argv,
                  const std::function<void(const BenchTimes&)>& printRatios) {
    std::vector<char*> args = WithInterleaving(argc, argv);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios from %s, each pair measured in this run:\n",
                reporter.Times().Basis().c_str());
    printRatios(reporter.Times());
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
