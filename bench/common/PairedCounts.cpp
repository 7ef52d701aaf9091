// The ratio table shared by the programs that time ours against a reference per count.
#include "PairedCounts.h"

#include <cstdio>
#include <optional>

namespace bench {
namespace {

// Registers benchmarks in pairs before the run and afterwards looks their times up again by name.
// The two halves meet only in that name, so NameAt must build the same key as BenchTimes::NameOf:
// "OurTrucks" registered with argument 20 is found as "OurTrucks/20". PrintPairs takes its lines
// from PairRows and does no lookups of its own.
std::string NameAt(const std::string& benchmark, int count) {
    return benchmark + "/" + std::to_string(count);
}

void Register(const std::string& name, BenchmarkFunction function, int count,
              benchmark::IterationCount iterations) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name.c_str(), function);
    // The library appends the argument to the name itself, so `name` is passed without the count.
    b->Arg(count)->Unit(benchmark::kMicrosecond);
    if (iterations > 0) b->Iterations(iterations);
}

}  // namespace

void RegisterPairs(const PairedCounts& pairs, BenchmarkFunction ours, BenchmarkFunction reference) {
    for (const int count : pairs.counts) {
        Register(pairs.ours, ours, count, pairs.iterations);
        Register(pairs.reference, reference, count, pairs.iterations);
    }
}

std::vector<PairRow> PairRows(const BenchTimes& times, const PairedCounts& pairs) {
    std::vector<PairRow> rows;
    for (const int count : pairs.counts) {
        const std::string ours = NameAt(pairs.ours, count);
        const std::string reference = NameAt(pairs.reference, count);
        const std::optional<double> ratio = times.Ratio(ours, reference, Clock::Real);
        // Also skips a count whose reference time is zero, for which Ratio gives no value. Past
        // this line both times exist, so the Seconds results can be dereferenced.
        if (!ratio) continue;
        rows.push_back({count, *times.Seconds(ours, Clock::Real),
                        *times.Seconds(reference, Clock::Real), *ratio});
    }
    return rows;
}

void PrintPairs(const BenchTimes& times, const PairedCounts& pairs) {
    const std::string oursHeading = "ours (us/" + pairs.iteration + ")";
    const std::string referenceHeading = pairs.referenceLabel + " (us/" + pairs.iteration + ")";
    // Each column is as wide as its heading, with numbers aligned to the right beneath it. The
    // casts are needed because printf's * takes an int.
    const int countWidth = static_cast<int>(pairs.counted.size());
    const int oursWidth = static_cast<int>(oursHeading.size());
    const int referenceWidth = static_cast<int>(referenceHeading.size());
    std::printf("%s  %s  %s  ratio (%s)\n", pairs.counted.c_str(), oursHeading.c_str(),
                referenceHeading.c_str(), pairs.goal.c_str());
    for (const PairRow& row : PairRows(times, pairs)) {
        // Seconds become microseconds: 6e-5 prints as 60.0. The widths are minimums, so a longer
        // number is printed whole and pushes its line out of alignment.
        std::printf("%*d  %*.1f  %*.1f  %5.2f\n", countWidth, row.count, oursWidth,
                    row.oursSeconds * 1e6, referenceWidth, row.referenceSeconds * 1e6, row.ratio);
    }
}

}  // namespace bench
