// The cargo lists of the truck models.
#include "TruckFleet.h"

#include <algorithm>
#include <cstdlib>

namespace game::jobgen {

std::vector<CargoOffer> TruckFleet::Offers(int truck, const std::vector<Job>& jobs) {
    const int count = static_cast<int>(TruckModelTable::kRows.size());
    std::vector<CargoOffer> offers;
    for (const Job& job : jobs) {
        if (job.truck == truck) offers.push_back({&job, 0.0});
    }
    for (const int other : {(truck + 1) % count, (truck + 2) % count}) {
        const auto first = std::find_if(jobs.begin(), jobs.end(),
                                        [other](const Job& job) { return job.truck == other; });
        if (first != jobs.end()) offers.push_back({&*first, Penalty(truck, other)});
    }
    return offers;
}

double TruckFleet::Penalty(int truck, int madeFor) {
    if (truck == madeFor) return 0.0;
    // In hundredths, so the file shows 0.3 rather than a float's tail.
    return std::min(20 + 5 * std::abs(truck - madeFor), 35) / 100.0;
}

}  // namespace game::jobgen
