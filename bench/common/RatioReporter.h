// The console table as usual, keeping each benchmark's time for the ratios printed after it.
#pragma once

#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTimes.h"

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    const BenchTimes& Times() const { return times_; }

private:
    BenchTimes times_;
};

}  // namespace bench
