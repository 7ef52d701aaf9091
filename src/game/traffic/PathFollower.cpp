// The heading director's marker walk.
#include "PathFollower.h"

#include <optional>
#include <string>
#include <string_view>

#include "MarkerNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace game {
namespace {

// Turns its object at each physics step towards the marker in nextWaypoint. Within
// distanceToArraivel of it, MarkerAfter reads the number from the marker's name, gets the
// following number and looks up the object of that name under path; the turn then goes to the new
// marker in the same step.
constexpr std::string_view kMarkerPrefix = "WP_";

}  // namespace

void PathFollower::Start() { nextWaypoint = startWaypoint; }

void PathFollower::FixedUpdate() {
    platform::SceneObject* marker = nextWaypoint.Get();
    if (!marker) return;
    platform::Transform& t = GetTransform();
    if (glm::distance(t.Position(), marker->transform.Position()) < distanceToArraivel) {
        // When no next marker is found, nextWaypoint becomes null and later steps return at once,
        // so the warning in MarkerAfter is not repeated at each step.
        nextWaypoint = MarkerAfter(*marker);
        marker = nextWaypoint.Get();
    }
    if (marker) t.LookAt(marker->transform.Position());
}

platform::SceneObject* PathFollower::MarkerAfter(const platform::SceneObject& marker) const {
    const platform::SceneObject* markers = path.Get();
    const std::string_view name = marker.name;
    std::optional<int> number;
    // A name without the prefix leaves number empty, which ends in the same warning as a missing
    // path or marker.
    if (name.starts_with(kMarkerPrefix))
        number = ParseMarkerNumber(name.substr(kMarkerPrefix.size()));
    platform::SceneObject* next = nullptr;
    std::string nextName;
    if (markers && number) {
        nextName = std::string(kMarkerPrefix) +
                   std::to_string(NextMarkerNumber(*number, markers->ChildCount()));
        next = markers->Find(nextName);
    }
    if (!next) {
        platform::Log::Warning("path follower ", Owner().Path(), " finds no marker after '",
                               marker.name, "'", nextName.empty() ? "" : " (" + nextName + ")",
                               ": it stops turning");
    }
    return next;
}

LONGHAUL_REGISTER_TYPE(PathFollower) {
    type.Base<platform::Behaviour>()
        .Field("path", &PathFollower::path)
        .Field("startWaypoint", &PathFollower::startWaypoint)
        .Field("distanceToArraivel", &PathFollower::distanceToArraivel)
        .Field("nextWaypoint", &PathFollower::nextWaypoint);
}

}  // namespace game
