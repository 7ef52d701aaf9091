// One time per benchmark out of the rows Google Benchmark reports, so a program can print ratios.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

enum class Clock { Real, Cpu };

class BenchTimes {
public:
    using Run = benchmark::BenchmarkReporter::Run;

    // Takes a run row or an aggregate row; errors and other aggregates are ignored.
    void Add(const Run& row);

    // Seconds per iteration of the benchmark registered as `name` ("Name" or "Name/arguments",
    // without the min_time, iterations or repeats suffixes): the median of its repetitions when
    // repetitions were asked for, else its one run.
    std::optional<double> Seconds(const std::string& name, Clock clock) const;

    // The numerator's time over the denominator's, when both ran.
    std::optional<double> Ratio(const std::string& numerator, const std::string& denominator,
                                Clock clock) const;

    // What the times come from, for the heading of a ratio table.
    std::string Basis() const;

    // The name a row is kept under.
    static std::string NameOf(const Run& row);

private:
    struct Time {
        double real = 0;
        double cpu = 0;
    };

    std::map<std::string, Time> medians_;
    std::map<std::string, Time> singleRuns_;
    std::int64_t repetitions_ = 1;
};

}  // namespace bench
