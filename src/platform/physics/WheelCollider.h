// A wheel of a rigid body: a suspension ray with spring and damper, tyre friction, and the
// motor torque, brake torque and steering angle that the vehicle code sets every step.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

struct btWheelInfo;

namespace platform {

class RigidBody;

class WheelCollider : public Component {
public:
    float radius = 0.5f;
    float suspensionDistance = 0.3f;  // travel from full extension to full compression
    float spring = 35000;             // N per metre of compression
    float damper = 4500;              // N per m/s of compression speed
    float friction = 1.2f;            // tyre grip as a share of the load
    float rollInfluence = 0.1f;       // 1 applies side forces at the contact, 0 at the centre
    Vec3 center{0, 0, 0};             // wheel mount in the object's local space

    // Inputs, read by the body before each step.
    float motorTorque = 0;  // N m, positive drives forward
    float brakeTorque = 0;  // N m, never negative
    float steerAngle = 0;   // degrees, positive turns right

    bool IsGrounded() const;
    // Turns per minute from the ground speed under the wheel; negative when rolling back.
    float Rpm() const;
    // Wheel centre and orientation (steering and spin included) in world space.
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    // Share of the suspension travel in use: 0 fully extended, 1 fully compressed.
    float Compression() const;

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the rigid body
    void Attach(RigidBody& body, int index);
    void Detach();

private:
    const btWheelInfo* Info() const;

    Ref<RigidBody> body_;
    int index_ = -1;
};

}  // namespace platform
