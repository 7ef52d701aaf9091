// Records per-iteration times while printing the usual console table.
#include "RatioReporter.h"

namespace game {

// Prints each batch of runs through the base console reporter, then stores real seconds per
// iteration for the successful ones, so that a later lookup by name gives the time or nothing.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
            // Repetitions share this key, so the last one reported wins.
            seconds_[run.run_name.function_name] =
                run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }
}

std::optional<double> RatioReporter::Seconds(const std::string& name) const {
    const auto found = seconds_.find(name);
    if (found == seconds_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace game
