// The seven truck models as the jobs see them, and which jobs each one's cargo list offers.
#pragma once

#include <string>
#include <vector>

#include "JobPlan.h"

namespace game::jobgen {

// What sits behind the cab, which decides the cargo a job for the truck carries.
enum class TruckBody { Box, Tanker, Flatbed };

struct TruckEntry {
    std::string name;  // the prefab and model name, "Pelkan"
    TruckBody body = TruckBody::Box;
    // The prefab has the "cargo" object; the tanker carries no visible load.
    bool ShowsLoad() const { return body != TruckBody::Tanker; }
};

// One truck copy of a job: the job and the share of the reward withheld with this truck.
struct CargoOffer {
    const Job* job = nullptr;
    double penalty = 0;
};

class TruckFleet {
public:
    // In VehicleType order.
    static const std::vector<TruckEntry>& Models();

    // The truck's own jobs first, then the first job of each of the next two models (the heaviest
    // wrapping round to the lightest), so every truck can take work made for another.
    static std::vector<CargoOffer> Offers(int truck, const std::vector<Job>& jobs);

    // Nothing withheld with the right truck; the further apart the two models are in the catalogue,
    // the more: 0.25 next door, 0.3 two apart, 0.35 beyond.
    static double Penalty(int truck, int madeFor);
};

}  // namespace game::jobgen
