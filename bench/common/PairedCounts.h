// Benchmarks timed against a reference at several counts: registered pair by pair and printed
// as one table of both times and their ratio.
#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTimes.h"

namespace bench {

struct PairedCounts {
    std::string counted;  // heads the count column: "vehicles"
    std::string ours;     // registered names; the count is the argument
    std::string reference;
    std::string referenceLabel;      // heads the reference's column: "bare Bullet"
    std::string goal;                // beside the ratio's heading: "goal <= 1.5"
    std::string iteration = "step";  // what one iteration does, for the time columns
    std::vector<int> counts;
    // Fixed iterations keep a scripted run the same length whatever the machine's speed; 0 lets
    // the library choose.
    benchmark::IterationCount iterations = 0;
};

struct PairRow {
    int count = 0;
    double oursSeconds = 0;
    double referenceSeconds = 0;
    double ratio = 0;
};

using BenchmarkFunction = void (*)(benchmark::State&);

// Each count's pair back to back, so that without repetitions both sides of a ratio see the
// same load; times in microseconds.
void RegisterPairs(const PairedCounts& pairs, BenchmarkFunction ours, BenchmarkFunction reference);

// The counts whose two sides both ran, in the order of `pairs.counts`.
std::vector<PairRow> PairRows(const BenchTimes& times, const PairedCounts& pairs);

// Real time per iteration of both sides and their ratio, one line per count.
void PrintPairs(const BenchTimes& times, const PairedCounts& pairs);

}  // namespace bench
