// Spawning path vehicles at a node, the cap on them, and the node's reflection.
#include "WayPoint.h"

#include <algorithm>
#include <random>

#include "NPCPath.h"
#include "NPCPathController.h"
#include "NPCPathFollow.h"
#include "TrafficTags.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

namespace game {

// Hides a node's marker at start and makes a vehicle there when the spawning volume enters. Spawn
// checks the controller, the cap and the templates before it creates anything, then gives the new
// vehicle its path and starting index and turns it towards the next node. The count of vehicles is
// static, so all nodes draw on one cap; this code only raises it.
int WayPoint::GetMaxNPCNumber() { return std::max(3, platform::QualitySettings::QualityLevel()); }

void WayPoint::Start() {
    // The marker shows the node while the city is laid out; it stays, undrawn.
    for (platform::MeshRenderer* marker :
         Owner().GetComponentsInChildren<platform::MeshRenderer>(true)) {
        marker->SetEnabled(false);
    }
}

void WayPoint::OnTriggerEnter(platform::Collider& other) {
    if (other.Owner().tag == TrafficTags::kNpcCreator) Spawn();
}

void WayPoint::Spawn() {
    NPCPathController* controller = npcPathController.Get();
    if (!controller) {
        platform::Log::Warning("NPCPathController is null");
        return;
    }
    // Checked before the instantiation, so a full road costs no object creation. Reaching the cap
    // is normal and logs nothing.
    if (NPCPathController::currentNpcNumber >= GetMaxNPCNumber()) return;
    const std::vector<std::string>& templates = controller->listOfNPCs;
    if (templates.empty()) {
        platform::Log::Warning("NPCPathController ", controller->Owner().Path(),
                               " has no vehicle templates: no vehicle at ", Owner().Path());
        return;
    }
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return;
    // Both ends of the range are included, hence the minus one: the draw stays below
    // kTemplateDraws.
    std::uniform_int_distribution<int> draws(0, NPCPathController::kTemplateDraws - 1);
    const std::string& prefab =
        templates[NPCPathController::TemplateIndex(draws(runtime->Random()), templates.size())];
    platform::SceneObject* vehicle =
        runtime->Instantiate(prefab, GetTransform().Position(), platform::QuatIdentity());
    if (!vehicle) return;
    auto* follow = vehicle->GetComponent<NPCPathFollow>();
    if (!follow) {
        // Nothing would ever remove it and lower the count.
        platform::Log::Warning("vehicle template '", prefab, "' has no NPCPathFollow on its root");
        runtime->Destroy(*vehicle);
        return;
    }
    // Counted only once the vehicle is known to have its follower, so the early returns above
    // leave the count unchanged.
    ++NPCPathController::currentNpcNumber;
    follow->wayPointIndex = index;
    platform::SceneObject* path = Owner().Parent();
    // The path component is looked for on the node's direct parent; without one the follower gets
    // a null path.
    follow->npcPath = path ? path->GetComponent<NPCPath>() : nullptr;
    // The vehicle was created with no rotation, so it is turned here. A node with no successor
    // leaves it facing that default way.
    if (WayPoint* next = nextWayPoint.Get()) {
        vehicle->transform.LookAt(next->GetTransform().Position());
    }
}

LONGHAUL_REGISTER_TYPE(WayPoint) {
    type.Base<platform::Behaviour>()
        .Field("nextWayPoint", &WayPoint::nextWayPoint)
        .Field("index", &WayPoint::index)
        .Field("isPausePoint", &WayPoint::isPausePoint)
        .Field("pauseTime", &WayPoint::pauseTime)
        .Field("speedAmount", &WayPoint::speedAmount)
        .Field("npcPathController", &WayPoint::npcPathController)
        .Field("alreadyStopHere", &WayPoint::alreadyStopHere)
        .StaticOperation("GetMaxNPCNumber", &WayPoint::GetMaxNPCNumber);
}

}  // namespace game
