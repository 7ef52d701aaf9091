// A console reporter that also keeps each benchmark's time so a run can print ratios.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace game {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Real seconds per iteration of the benchmark registered under `name`, if it ran.
    std::optional<double> Seconds(const std::string& name) const;

private:
    std::map<std::string, double> seconds_;
};

}  // namespace game
