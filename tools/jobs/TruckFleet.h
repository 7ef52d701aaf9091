// Which jobs each truck model's cargo list offers.
#pragma once

#include <vector>

#include "JobPlan.h"
#include "game/core/TruckModelTable.h"

namespace game::jobgen {

// One truck copy of a job: the job and the share of the reward withheld with this truck.
struct CargoOffer {
    const Job* job = nullptr;
    double penalty = 0;
};

class TruckFleet {
public:
    // The truck's own jobs first, then the first job of each of the next two models (the heaviest
    // wrapping round to the lightest), so every truck can take work made for another.
    static std::vector<CargoOffer> Offers(int truck, const std::vector<Job>& jobs);

    // Nothing withheld with the right truck; the further apart the two models are in the catalogue,
    // the more: 0.25 next door, 0.3 two apart, 0.35 beyond.
    static double Penalty(int truck, int madeFor);
};

}  // namespace game::jobgen
