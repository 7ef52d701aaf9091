// The marker walk of the simple mover.
#include "NPCController.h"

#include <string>
#include <string_view>

#include "MarkerNumbers.h"
#include "NPCPathController.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace game {
namespace {

// "A-B-N" split into its three parts; false for any other shape.
bool SplitMarkerName(std::string_view name, std::string_view parts[3]) {
    const std::size_t first = name.find('-');
    const std::size_t second = first == std::string_view::npos ? first : name.find('-', first + 1);
    // Exactly two dashes are accepted: "A-B-3" splits, while "A-3" and "A-B-C-3" do not. The parts
    // are views into the name, so they are good only while that string lives unchanged.
    if (second == std::string_view::npos || name.find('-', second + 1) != std::string_view::npos)
        return false;
    parts[0] = name.substr(0, first);
    parts[1] = name.substr(first + 1, second - first - 1);
    parts[2] = name.substr(second + 1);
    return true;
}

}  // namespace

// Each frame moves along the facing set by the previous one, then picks the marker, then turns to
// it. An empty target ends the update at once, so the wheels stop too.
void NPCController::Update() {
    platform::SceneObject* heading = target.Get();
    if (!heading) return;
    platform::Transform& t = GetTransform();
    t.Translate(t.Forward() * speed * platform::Time::DeltaTime());
    // A fixed turn per frame, as the scenes were tuned with.
    for (const platform::Ref<platform::SceneObject>& wheel : listOfWheels) {
        // Delta time plays no part here: at speed 5 each wheel turns 50 degrees per frame.
        if (wheel) wheel->transform.Rotate(platform::Vec3(1, 0, 0) * speed * 10.0f);
    }
    if (glm::distance(t.Position(), heading->transform.Position()) < minimalDistance) {
        // A null result is stored as well, which is what halts the mover from the next frame on.
        // The check below then skips the turn.
        target = NextTarget();
        heading = target.Get();
    }
    if (heading) t.LookAt(heading->transform.Position());
}

// Reads the target without a check, so call it only while there is one, as Update does.
platform::SceneObject* NPCController::NextTarget() const {
    const platform::SceneObject* path = npcPath.Get();
    std::string_view parts[3];
    std::optional<int> number;
    if (SplitMarkerName(target->name, parts)) number = ParseMarkerNumber(parts[2]);
    platform::SceneObject* next = nullptr;
    std::string nextName;
    if (path && number) {
        // The child count stands for the number of markers, so the path's children must be the
        // markers 1 to count and nothing else. With four children, "A-B-4" leads back to "A-B-1";
        // a fifth child of another kind would make it look for "A-B-5" and stop.
        nextName = std::string(parts[0]) + "-" + std::string(parts[1]) + "-" +
                   std::to_string(NextMarkerNumber(*number, path->ChildCount()));
        next = path->Find(nextName);
    }
    if (!next) {
        platform::Log::Warning("mover ", Owner().Path(), " finds no marker after '", target->name,
                               "' (", nextName.empty() ? "no A-B-N name or path" : nextName,
                               "): it stops");
    }
    return next;
}

// The collider is not looked at, so leaving any trigger volume removes the mover.
void NPCController::OnTriggerExit(platform::Collider& /*other*/) {
    NPCPathController::VehicleRemoved();
    if (platform::Runtime* runtime = platform::Runtime::Current()) runtime->Destroy(Owner());
}

LONGHAUL_REGISTER_TYPE(NPCController) {
    type.Base<platform::Behaviour>()
        .Field("target", &NPCController::target)
        .Field("npcPath", &NPCController::npcPath)
        .Field("torque", &NPCController::torque)
        .Field("speed", &NPCController::speed)
        .Field("minimalDistance", &NPCController::minimalDistance)
        .Field("listOfWheels", &NPCController::listOfWheels);
}

}  // namespace game
