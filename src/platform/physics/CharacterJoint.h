// A ball-and-socket joint between this object's body and a connected body, with limits on
// twist about `axis` and on two swings about `swingAxis` and the axis normal to both.
#pragma once

#include <limits>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class btGeneric6DofSpring2Constraint;
class btRigidBody;

namespace platform {

class PhysicsWorld;
class RigidBody;

class CharacterJoint : public Component {
public:
    CharacterJoint();
    ~CharacterJoint() override;

    Ref<RigidBody> connectedBody;   // none joins the body to the world
    Vec3 anchor{0, 0, 0};           // in this object's local space
    Vec3 connectedAnchor{0, 0, 0};  // in the connected object's local space
    // Places the connected anchor where the anchor is when the joint is first made.
    bool autoConfigureConnectedAnchor = true;
    Vec3 axis{1, 0, 0};         // twist axis, local
    Vec3 swingAxis{0, 1, 0};    // first swing axis, local
    float lowTwistLimit = -20;  // degrees
    float highTwistLimit = 70;
    float swing1Limit = 40;                                      // either way about swingAxis
    float swing2Limit = 40;                                      // either way about the third axis
    float breakForce = std::numeric_limits<float>::infinity();   // newtons
    float breakTorque = std::numeric_limits<float>::infinity();  // newton metres
    bool enableCollision = false;  // whether the two joined bodies collide

    bool IsConnected() const { return constraint_ != nullptr; }

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the physics world
    // Makes the Bullet joint once both bodies exist, and again after either was rebuilt.
    void Connect(PhysicsWorld& world);
    // A joint pulled beyond its break force is removed with its component.
    void CheckBreak();
    // Lets go of a Bullet body that is about to be rebuilt or removed.
    void DisconnectFrom(const btRigidBody* body);

private:
    void Release();

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    const btRigidBody* bodyA_ = nullptr;  // compared only, to notice rebuilt bodies
    const btRigidBody* bodyB_ = nullptr;
    bool configured_ = false;
    Quat connectedFrame_{1, 0, 0, 0};  // joint axes in the connected object's local space
};

}  // namespace platform
