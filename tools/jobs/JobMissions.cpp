// The two copies of the jobs, in the Mission record's field order.
#include "JobMissions.h"

#include "JobObjects.h"
#include "PrefabNumbers.h"

namespace game::jobgen {
namespace {

Json Ref(std::string_view id) { return {{"ref", id}}; }

Json SceneRef(const std::string& jobId, std::string_view part) {
    return Ref(std::string(JobMissions::kJobsInstance) + "/" + JobObjects::IdPrefix(jobId) + "-" +
               std::string(part));
}

// A MissionEvent; an empty list is left out.
Json Event(Json activate, Json deactivate = Json::array()) {
    Json event = Json::object();
    if (!activate.empty()) event["listOfObjectsToActivate"] = std::move(activate);
    if (!deactivate.empty()) event["listOfObjectsToDeactivate"] = std::move(deactivate);
    return event;
}

}  // namespace

Json JobMissions::SceneCopies(const std::vector<Job>& jobs) {
    Json list = Json::array();
    for (const Job& job : jobs) {
        list.push_back({
            {"missionId", job.id},
            {"reward", job.reward},
            // The share withheld is read from the truck's copy; this one keeps the record whole.
            {"wrongTruckPenalty", 0.25},
            {"compatibleTruckType", job.truck},
            {"spawnPoint", SceneRef(job.id, "spawn")},
            {"onMissionStart", Event(Json::array({SceneRef(job.id, "pickup")}))},
            {"onFirstCheckPoint", Event(Json::array({SceneRef(job.id, "delivery")}),
                                        Json::array({SceneRef(job.id, "pickup")}))},
            {"onLastCheckPoint", Event(Json::array(), Json::array({SceneRef(job.id, "delivery")}))},
        });
        // Left out without one, so the files of the jobs that haul none stay as they were.
        if (!job.trailer.empty()) list.back()["trailer"] = job.trailer;
    }
    return list;
}

Json JobMissions::TruckCopies(const TruckModelRow& truck, const std::vector<CargoOffer>& offers) {
    Json list = Json::array();
    for (const CargoOffer& offer : offers) {
        Json copy = {{"missionId", offer.job->id},
                     {"reward", offer.job->reward},
                     {"wrongTruckPenalty",
                      prefab::PrefabNumbers::Centimetres().Of(static_cast<float>(offer.penalty))},
                     {"compatibleTruckType", offer.job->truck}};
        if (truck.ShowsLoad()) {
            copy["onFirstCheckPoint"] = Event(Json::array({Ref(kTruckLoad)}));
            copy["onLastCheckPoint"] = Event(Json::array(), Json::array({Ref(kTruckLoad)}));
        }
        list.push_back(std::move(copy));
    }
    return list;
}

}  // namespace game::jobgen
