// The test truck on the test track with a hitch behind it, and a small centre-axle trailer
// built in place with its coupling and wheel behaviours, ready to be activated.
#pragma once

#include "TestTrack.h"
#include "game/truck/Trailer.h"
#include "game/truck/TrailerConnectionController.h"

namespace game::test {

using platform::Quat;
using platform::SceneObject;
using platform::Vec3;

class TrailerRig : public platform::test::TestTrack {
protected:
    struct Shape {
        float bodyGap = 1.6f;  // from the eye back to the body's front face
        bool auxWheel = true;
    };

    // The hitch sits on the centre line, just behind the test truck's chassis.
    static constexpr Vec3 kHitch{0, 0.9f, -4.7f};
    static constexpr float kBodyLength = 6;
    static constexpr float kBodyWidth = 2.5f;

    // The truck settled on the straight, with its hitch.
    void PlaceTruckWithHitch();
    // The trailer behind the truck, its eye on the hitch, inactive until Couple().
    SceneObject& MakeTrailer(Shape shape);
    SceneObject& MakeTrailer() { return MakeTrailer(Shape{}); }
    void Couple() { trailer_->SetActive(true); }

    int LiveJoints() const;
    // The trailer's yaw, pitch and roll against the truck, degrees.
    Vec3 Bend() const;

    SceneObject* hitch_ = nullptr;
    SceneObject* trailer_ = nullptr;
    Trailer* wheels_ = nullptr;
    TrailerConnectionController* coupling_ = nullptr;
};

}  // namespace game::test
