// Feeds every reported row, runs and aggregates alike, to the times kept for the ratios.
#include "RatioReporter.h"

#include <unistd.h>

namespace bench {

// Colours only on a terminal, as the library's own reporter does, so saved output stays plain.
RatioReporter::RatioReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& row : runs) {
        times_.Add(row);
    }
}

}  // namespace bench
