// Character joints as Bullet six-axis constraints: position locked, each rotation axis
// limited to its range (a zero range locks it).
#include "CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include "BulletConvert.h"
#include "PhysicsWorld.h"
#include "RigidBody.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Joint axes (twist, swing, the normal of both) as a rotation in the object's local space.
Quat AxesRotation(Vec3 twist, Vec3 swing) {
    Vec3 x = glm::length(twist) > 0 ? glm::normalize(twist) : Vec3(1, 0, 0);
    // Takes out the part of swing that lies along twist, leaving a perpendicular axis.
    Vec3 y = swing - x * glm::dot(swing, x);
    // A swing parallel to twist leaves nothing, so another axis stands in: y, or z when twist
    // itself is close to y. Twist and swing both (0, 1, 0) end with y = (0, 0, 1) and z = (1, 0,
    // 0).
    if (glm::length(y) < 1e-4f) y = std::abs(x.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    y = glm::normalize(y - x * glm::dot(y, x));
    Vec3 z = glm::cross(x, y);
    return glm::quat_cast(glm::mat3(x, y, z));
}

btTransform BodyPose(const btRigidBody& body) { return body.getWorldTransform(); }

}  // namespace

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() { Release(); }

// Only enlists the joint; the constraint waits for Connect, when the bodies can be looked up.
void CharacterJoint::OnEnable() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) return;
    world_ = &PhysicsWorld::Ensure(*runtime);
    world_->Enlist(*this);
}

void CharacterJoint::OnDisable() {
    // Has to come before world_ is cleared, as Release needs it to take the constraint out of
    // Bullet. configured_ stays set, so enabling again reuses the stored anchor and frame.
    Release();
    if (world_) world_->Withdraw(*this);
    world_ = nullptr;
}

// Bullet keeps a plain pointer to the constraint, so it is removed from the world before being
// freed. Does no harm when no constraint exists.
void CharacterJoint::Release() {
    if (constraint_ && world_) world_->Bullet().removeConstraint(constraint_.get());
    constraint_.reset();
    bodyA_ = bodyB_ = nullptr;
}

void CharacterJoint::Connect(PhysicsWorld& world) {
    RigidBody* own = Owner().GetComponent<RigidBody>();
    RigidBody* other = connectedBody.Get();
    btRigidBody* a = own && own->IsActiveAndEnabled() ? own->Body() : nullptr;
    btRigidBody* b = other && other->IsActiveAndEnabled() ? other->Body() : nullptr;
    // A connected body that is set but inactive or not yet built drops the joint; it must not be
    // mistaken for a joint to the world.
    if (!a || (other && !b)) {
        Release();
        return;
    }
    btRigidBody& bBody = b ? *b : btTypedConstraint::getFixedBody();
    // Makes repeated calls cheap. Only addresses are compared, so a body rebuilt at the same
    // address would look unchanged unless DisconnectFrom was called first.
    if (constraint_ && bodyA_ == a && bodyB_ == &bBody) return;
    Release();
    world_ = &world;

    const Transform& t = Owner().transform;
    const Vec3 anchorWorld = t.TransformPoint(anchor);
    const Quat frameWorld = glm::normalize(t.Rotation() * AxesRotation(axis, swingAxis));
    // The rest pose is captured once. Taking it again on a later rebuild would make whatever bend
    // the joint then had its new zero.
    if (!configured_) {
        configured_ = true;
        if (other) {
            const Transform& ot = other->Owner().transform;
            if (autoConfigureConnectedAnchor)
                connectedAnchor = ot.InverseTransformPoint(anchorWorld);
            connectedFrame_ = glm::normalize(glm::inverse(ot.Rotation()) * frameWorld);
        } else {
            // With no connected body, connectedAnchor is a world position.
            if (autoConfigureConnectedAnchor) connectedAnchor = anchorWorld;
            connectedFrame_ = frameWorld;
        }
    }
    Vec3 connectedWorld = connectedAnchor;
    Quat connectedRotation = connectedFrame_;
    if (other) {
        const Transform& ot = other->Owner().transform;
        connectedWorld = ot.TransformPoint(connectedAnchor);
        connectedRotation = glm::normalize(ot.Rotation() * connectedFrame_);
    }
    // Bullet wants each frame relative to its body's pose, which need not equal the object's
    // transform. A body at (0, 5, 0) without rotation and an anchor at (0, 6, 0) give the origin
    // (0, 1, 0).
    btTransform frameA = BodyPose(*a).inverse() * ToBt(anchorWorld, frameWorld);
    btTransform frameB = BodyPose(bBody).inverse() * ToBt(connectedWorld, connectedRotation);

    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(*a, bBody, frameA, frameB);
    // Equal lower and upper limits lock an axis, here all three directions of travel.
    constraint_->setLinearLowerLimit(btVector3(0, 0, 0));
    constraint_->setLinearUpperLimit(btVector3(0, 0, 0));
    constraint_->setAngularLowerLimit(btVector3(
        glm::radians(lowTwistLimit), -glm::radians(swing1Limit), -glm::radians(swing2Limit)));
    constraint_->setAngularUpperLimit(btVector3(
        glm::radians(highTwistLimit), glm::radians(swing1Limit), glm::radians(swing2Limit)));
    // Bullet breaks on the impulse of one step; the weaker of the two limits decides.
    float limit = std::min(breakForce, breakTorque);
    // Force times step length is impulse: with a step of 0.02 s, 1000 N would become 20 N s. An
    // infinite limit leaves Bullet's own threshold in place.
    if (std::isfinite(limit))
        constraint_->setBreakingImpulseThreshold(limit * Time::kFixedDeltaTime);
    // The second argument turns collisions between the pair off, hence the negation.
    world.Bullet().addConstraint(constraint_.get(), !enableCollision);
    bodyA_ = a;
    bodyB_ = &bBody;
}

void CharacterJoint::DisconnectFrom(const btRigidBody* body) {
    if (constraint_ && (bodyA_ == body || bodyB_ == body)) Release();
}

void CharacterJoint::CheckBreak() {
    // Bullet disables a constraint that exceeds its breaking impulse, so a disabled one means the
    // joint broke.
    if (!constraint_ || constraint_->isEnabled()) return;
    Release();
    if (Runtime* runtime = Runtime::Current()) runtime->Destroy(*this);
}

LONGHAUL_REGISTER_TYPE(CharacterJoint) {
    type.Field("connectedBody", &CharacterJoint::connectedBody)
        .Field("anchor", &CharacterJoint::anchor)
        .Field("connectedAnchor", &CharacterJoint::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &CharacterJoint::autoConfigureConnectedAnchor)
        .Field("axis", &CharacterJoint::axis)
        .Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit)
        .Field("breakForce", &CharacterJoint::breakForce)
        .Field("breakTorque", &CharacterJoint::breakTorque)
        .Field("enableCollision", &CharacterJoint::enableCollision);
}

}  // namespace platform
