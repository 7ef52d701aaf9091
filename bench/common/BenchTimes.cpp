// Picks the row a ratio is taken from: the median aggregate, or the run when there is one run.
#include "BenchTimes.h"

#include <algorithm>

namespace bench {

void BenchTimes::Add(const Run& row) {
    if (row.error_occurred) {
        return;
    }
    repetitions_ = std::max(repetitions_, row.repetitions);
    // The row's own unit, as the console prints it, turned back into seconds.
    const double toSeconds = 1.0 / benchmark::GetTimeUnitMultiplier(row.time_unit);
    const Time time{row.GetAdjustedRealTime() * toSeconds, row.GetAdjustedCPUTime() * toSeconds};
    if (row.run_type == Run::RT_Aggregate) {
        if (row.aggregate_name == "median" && row.aggregate_unit == benchmark::kTime) {
            medians_[NameOf(row)] = time;
        }
    } else if (row.repetitions <= 1 && row.iterations > 0) {
        // One repetition of several is no better than any other: those wait for their median.
        singleRuns_[NameOf(row)] = time;
    }
}

std::optional<double> BenchTimes::Seconds(const std::string& name, Clock clock) const {
    for (const auto* times : {&medians_, &singleRuns_}) {
        if (const auto found = times->find(name); found != times->end()) {
            return clock == Clock::Real ? found->second.real : found->second.cpu;
        }
    }
    return std::nullopt;
}

std::optional<double> BenchTimes::Ratio(const std::string& numerator,
                                        const std::string& denominator, Clock clock) const {
    const std::optional<double> top = Seconds(numerator, clock);
    const std::optional<double> bottom = Seconds(denominator, clock);
    if (!top || !bottom || *bottom <= 0) {
        return std::nullopt;
    }
    return *top / *bottom;
}

std::string BenchTimes::Basis() const {
    if (repetitions_ <= 1) {
        return "single runs";
    }
    return "medians of " + std::to_string(repetitions_) + " repetitions";
}

std::string BenchTimes::NameOf(const Run& row) {
    const std::string& args = row.run_name.args;
    return args.empty() ? row.run_name.function_name : row.run_name.function_name + "/" + args;
}

}  // namespace bench
