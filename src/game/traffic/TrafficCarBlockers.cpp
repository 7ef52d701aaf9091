// The blocker tags and the counting per vehicle.
#include "TrafficCarBlockers.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/core/Constants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace game {
namespace {

// Decides which colliders block a car and keeps, per blocking vehicle, how many of its colliders
// are inside. BlockerOf turns a collider into a vehicle or null; Enter and Exit must then be
// called in pairs for that vehicle, and Any tells whether something is still in the way.
constexpr std::array<std::string_view, 3> kBlockerTags{"NPC", "Player", Constants::TAG_TRUCK};

bool IsBlockerTag(std::string_view tag) {
    return std::find(kBlockerTags.begin(), kBlockerTags.end(), tag) != kBlockerTags.end();
}

}  // namespace

platform::SceneObject* TrafficCarBlockers::BlockerOf(const platform::Collider& collider,
                                                     const platform::SceneObject& car) {
    // Volumes (lights, other cars' front volumes) are never in the way.
    if (collider.isTrigger) return nullptr;
    platform::RigidBody* body = collider.AttachedRigidBody();
    platform::SceneObject* vehicle = body ? &body->Owner() : &collider.Owner();
    // A part may go untagged where its body carries the tag (a trailer's drawbar, its wheels).
    if (!IsBlockerTag(collider.Owner().tag) && !IsBlockerTag(vehicle->tag)) return nullptr;
    // A car's own tagged parts resolve to the car itself and must not stop it.
    return vehicle == &car ? nullptr : vehicle;
}

void TrafficCarBlockers::DropGone() {
    std::erase_if(entries_, [](const Entry& e) { return !e.vehicle || e.colliders <= 0; });
}

bool TrafficCarBlockers::Enter(platform::SceneObject& vehicle) {
    // Clearing destroyed vehicles first keeps them from making the way look occupied in the
    // returned value.
    DropGone();
    const bool wasFree = entries_.empty();
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.vehicle == &vehicle; });
    if (it == entries_.end()) {
        entries_.push_back({platform::Ref<platform::SceneObject>(&vehicle), 1});
    } else {
        ++it->colliders;
    }
    return wasFree;
}

// A vehicle entered with 3 colliders stays listed until the third exit brings its count to 0; an
// unlisted one changes nothing.
void TrafficCarBlockers::Exit(platform::SceneObject& vehicle) {
    for (Entry& e : entries_) {
        if (e.vehicle == &vehicle) --e.colliders;
    }
    DropGone();
}

bool TrafficCarBlockers::Any() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.vehicle && e.colliders > 0; });
}

}  // namespace game
