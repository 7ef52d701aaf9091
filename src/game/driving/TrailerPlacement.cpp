// The trailer is built inactive, aligned on the hitch, told its truck, then switched on: the
// coupling is made as it becomes active.
#include "TrailerPlacement.h"

#include <string>

#include "game/truck/TrailerConnectionController.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace game {
namespace {

void Refuse(std::string_view jobId, std::string_view name, std::string_view why) {
    platform::Log::Warning("driving scene: job '", jobId, "' names the trailer '", name, "', ", why,
                           "; the job drives without a trailer");
}

// Below an inactive holder the prefab's behaviours neither wake nor enable, so the coupling waits
// until the trailer stands on the hitch and knows its truck.
platform::SceneObject* BuildInactive(platform::Runtime& runtime, const std::string& path) {
    platform::SceneObject& holder = runtime.CreateObject("Trailer Holder");
    holder.SetActive(false);
    platform::SceneObject* trailer = runtime.Instantiate(path, &holder);
    if (trailer) {
        trailer->SetActive(false);
        trailer->SetParent(nullptr, true);
    }
    runtime.Destroy(holder);
    return trailer;
}

}  // namespace

platform::SceneObject* TrailerPlacement::Place(std::string_view jobId, std::string_view name,
                                               platform::SceneObject& truck) {
    if (name.empty()) return nullptr;
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return nullptr;
    const std::string path = std::string(kFolder) + std::string(name);
    // The resources refuse a path that climbs out of the folder ("..").
    if (!platform::Resources::Prefab(path)) {
        Refuse(jobId, name, "which is no trailer's name");
        return nullptr;
    }
    platform::SceneObject* hitch = truck.Find(kHitch);
    if (!hitch) {
        Refuse(jobId, name, "but the truck '" + truck.name + "' has no hitch");
        return nullptr;
    }
    platform::SceneObject* trailer = BuildInactive(*runtime, path);
    if (!trailer) {
        Refuse(jobId, name, "whose prefab does not build");
        return nullptr;
    }
    auto* coupling = trailer->GetComponent<TrailerConnectionController>();
    platform::SceneObject* eye = trailer->Find(kEye);
    if (!coupling || !eye) {
        Refuse(jobId, name, "which has no coupling or no drawbar eye");
        runtime->Destroy(*trailer);
        return nullptr;
    }
    trailer->name = std::string(name);
    trailer->transform.SetPositionAndRotation(truck.transform.Position(),
                                              truck.transform.Rotation());
    trailer->transform.Translate(hitch->transform.Position() - eye->transform.Position());
    coupling->truck = &truck;
    coupling->connectionPoint = hitch;
    trailer->SetActive(true);
    return trailer;
}

}  // namespace game
