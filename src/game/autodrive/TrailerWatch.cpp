// The coupling gap and the lean measured on the trailer's own points.
#include "TrailerWatch.h"

#include <algorithm>
#include <cmath>

#include "game/drive/DriveState.h"
#include "game/driving/TrailerPlacement.h"
#include "game/truck/Trailer.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/WheelCollider.h"

namespace game {

// Measures the trailer coupled to the player's truck and remembers the worst readings. FixedUpdate
// takes gap, lean and wheel lift on each physics step and raises the maxima, which are static and
// so shared by every instance. They only grow until Reset, so a script that wants the figures of
// one drive resets them before it starts.
float TrailerWatch::worstGap = 0.0f;
float TrailerWatch::worstLean = 0.0f;
float TrailerWatch::worstLift = 0.0f;
int TrailerWatch::watchedSteps = 0;

void TrailerWatch::Reset() {
    worstGap = 0.0f;
    worstLean = 0.0f;
    worstLift = 0.0f;
    watchedSteps = 0;
}

// A distance cannot be negative, so -1 plainly means there was nothing to measure, while 0 is a
// perfect coupling.
float TrailerWatch::Gap() {
    const platform::SceneObject* trailer = DriveState::trailer.Get();
    const platform::SceneObject* truck = DriveState::TruckObject();
    const platform::SceneObject* eye = trailer ? trailer->Find(TrailerPlacement::kEye) : nullptr;
    const platform::SceneObject* hitch = truck ? truck->Find(TrailerPlacement::kHitch) : nullptr;
    if (!eye || !hitch) return -1.0f;
    return glm::distance(eye->transform.Position(), hitch->transform.Position());
}

float TrailerWatch::Lean() {
    const platform::SceneObject* trailer = DriveState::trailer.Get();
    if (!trailer) return -1.0f;
    // The height of a unit up vector is the cosine of its lean, so 0.5 reads as 60 degrees.
    // Rounding can carry it slightly past 1, where acos would return NaN, hence the clamp.
    const float cosine = std::clamp(trailer->transform.Up().y, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float TrailerWatch::WheelLift() {
    const platform::SceneObject* object = DriveState::trailer.Get();
    const Trailer* trailer = object ? object->GetComponent<Trailer>() : nullptr;
    if (!trailer) return -1.0f;
    float lift = 0.0f;
    for (const platform::Ref<platform::WheelCollider>& wheel : trailer->listOfWheelColliders) {
        // A wheel in the air tells nothing of what the trailer has climbed, so it is left out.
        if (!wheel || !wheel->IsGrounded()) continue;
        platform::Vec3 centre;
        platform::Quat turn;
        wheel->GetWorldPose(centre, turn);
        // The lowest point is the centre less the radius: a centre at 0.63 m with a radius of 0.5
        // m gives 0.13 m, a wheel on a kerb. Starting from 0 keeps a wheel sunk below the street
        // from giving a negative lift.
        lift = std::max(lift, centre.y - wheel->radius);
    }
    return lift;
}

void TrailerWatch::FixedUpdate() {
    const float gap = Gap();
    // Steps without a complete coupling are not counted, so watchedSteps tells a worst value of 0
    // that was measured from one that never was.
    if (gap < 0.0f) return;
    worstGap = std::max(worstGap, gap);
    worstLean = std::max(worstLean, Lean());
    worstLift = std::max(worstLift, WheelLift());
    ++watchedSteps;
}

LONGHAUL_REGISTER_TYPE(TrailerWatch) {
    type.Base<platform::Behaviour>()
        .Static("worstGap", &TrailerWatch::worstGap)
        .Static("worstLean", &TrailerWatch::worstLean)
        .Static("worstLift", &TrailerWatch::worstLift)
        .Static("watchedSteps", &TrailerWatch::watchedSteps)
        .StaticOperation("Reset", &TrailerWatch::Reset)
        .StaticOperation("Gap", &TrailerWatch::Gap)
        .StaticOperation("Lean", &TrailerWatch::Lean)
        .StaticOperation("WheelLift", &TrailerWatch::WheelLift);
}

}  // namespace game
