// Builds both copies of every job: the scene's mission list and each truck's cargo list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "JobPlan.h"
#include "TruckFleet.h"

namespace game::jobgen {

class JobMissions {
public:
    // The id of the Jobs prefab's instance in the driving scene; the scene copies name the job's
    // objects through it.
    static constexpr std::string_view kJobsInstance = "jobs";
    // The truck prefab's load, shown from the pick-up to the delivery.
    static constexpr std::string_view kTruckLoad = "cargo";

    static Json SceneCopies(const std::vector<Job>& jobs);
    static Json TruckCopies(const TruckModelRow& truck, const std::vector<CargoOffer>& offers);
};

}  // namespace game::jobgen
