// The job files, all made from one choice of jobs.
#include "JobGenerator.h"

#include "JobMissions.h"
#include "JobObjects.h"
#include "JobPlan.h"
#include "JobTexts.h"
#include "PrefabText.h"
#include "TruckFleet.h"

namespace game::jobgen {

// Chooses the jobs once and derives every output from that one list, so the scene's missions, the
// trucks' cargo lists and the texts agree on the jobs. The roads are read first because the choice
// depends on them. If either step fails, the result goes back early with its error and no files.
JobFiles JobGenerator::Generate(const std::string& placesText, const std::string& cityText) {
    JobFiles out;
    const std::optional<RoadRoutes> roads = RoadRoutes::FromCity(cityText, out.error);
    if (!roads) return out;
    const std::vector<Job> jobs = JobPlan::Choose(placesText, *roads, out.error);
    if (jobs.empty()) return out;
    out.files.emplace_back("World/Jobs.json", prefab::PrefabText::Format(JobObjects::Prefab(jobs)));
    out.files.emplace_back("Jobs/SceneMissions.json",
                           prefab::PrefabText::List(JobMissions::SceneCopies(jobs)));
    const auto& trucks = TruckModelTable::kRows;
    for (std::size_t t = 0; t < trucks.size(); ++t) {
        // The index t counts rows of the same table that Job::truck indexes, so both name the same
        // truck.
        const auto offers = TruckFleet::Offers(static_cast<int>(t), jobs);
        const Json copies = JobMissions::TruckCopies(trucks[t], offers);
        out.files.emplace_back("Jobs/Cargo" + std::string(trucks[t].name) + ".json",
                               prefab::PrefabText::List(copies));
    }
    out.languages = JobTexts::Write(jobs);
    return out;
}

}  // namespace game::jobgen
