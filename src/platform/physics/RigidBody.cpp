// Building a body from the colliders and wheels below it, and the per-step exchange of pose
// between Bullet and the scene.
#include "RigidBody.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "BulletConvert.h"
#include "Collider.h"
#include "CollisionGroups.h"
#include "PhysicsWorld.h"
#include "WheelCollider.h"
#include "WheelRaycaster.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Bodies use this as their collision mask. It has to include kQuery, or ray casts and sweeps would
// pass through them.
constexpr int kEveryGroup = CollisionGroup::kStatic | CollisionGroup::kBody |
                            CollisionGroup::kMover | CollisionGroup::kTrigger |
                            CollisionGroup::kQuery;
// Each wheel may carry this many times the whole weight before its spring gives up; Bullet's
// own cap (6000 N) would let a loaded truck sit on its axles.
constexpr float kSuspensionForceLimitInWeights = 4.0f;

// Drag per second as Bullet's damping: the share of velocity lost each second.
float DampingFor(float drag) { return drag > 0 ? 1.0f - std::exp(-drag) : 0.0f; }

template <typename T>
bool BelongsTo(const T& component, const RigidBody& body) {
    // The walk starts at the component's own object and stops at the nearest enabled body, so a
    // component belongs to at most one. A disabled body is passed over, which lets its colliders
    // and wheels go to a body further up.
    if (!component.IsActiveAndEnabled()) return false;
    for (const SceneObject* o = component.OwnerPtr(); o; o = o->Parent()) {
        RigidBody* nearest = o->GetComponent<RigidBody>();
        if (nearest && nearest->IsActiveAndEnabled()) return nearest == &body;
    }
    return false;
}

}  // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() { RemoveFromWorld(); }

// A snapshot of the settings the Bullet body is built from. Refresh compares it with the one last
// applied, so a plain write to one of these fields leads to a rebuild without a setter.
RigidBody::Applied RigidBody::Wanted() const {
    return {mass, isKinematic, useGravity, drag, angularDrag, centerOfMass};
}

Vec3 RigidBody::Velocity() const {
    return body_ ? ToGlm(body_->getLinearVelocity()) : pendingVelocity_;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // The value is kept even without a Bullet body, and Rebuild applies it once there is one.
    // Setting a velocity also cancels an earlier request to sleep.
    pendingVelocity_ = velocity;
    sleepWhenBuilt_ = false;
    if (!body_) return;
    body_->setLinearVelocity(ToBt(velocity));
    // A sleeping body is not moved by the step, so it has to be woken for the new velocity to take
    // effect.
    body_->activate();
}

Vec3 RigidBody::AngularVelocity() const {
    return body_ ? ToGlm(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    pendingAngularVelocity_ = velocity;
    sleepWhenBuilt_ = false;
    if (!body_) return;
    body_->setAngularVelocity(ToBt(velocity));
    body_->activate();
}

void RigidBody::AddForce(Vec3 force) {
    // Unlike a velocity, a force given before the body is built is dropped, not stored.
    if (!body_ || isKinematic) return;
    body_->applyCentralForce(ToBt(force));
    body_->activate();
}

Vec3 RigidBody::WorldCenterOfMass() const {
    const Transform& t = Owner().transform;
    // The offset is rotated but not scaled, which matches how BodyPoseFor places the Bullet body.
    return t.Position() + t.Rotation() * centerOfMass;
}

void RigidBody::Sleep() {
    pendingVelocity_ = pendingAngularVelocity_ = Vec3(0, 0, 0);
    // The wish is remembered so that Rebuild can repeat it on a new body. For a kinematic body
    // nothing more happens than these stored values.
    sleepWhenBuilt_ = true;
    if (!body_ || applied_.isKinematic) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Forced, because Bullet's ordinary setter refuses to leave DISABLE_DEACTIVATION, the state
    // that vehicles are in.
    body_->forceActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
    sleepWhenBuilt_ = false;
    if (!body_) return;
    // A vehicle goes back to its never-sleep state, other bodies to the normal active one. The
    // activate call after it restarts the timer by which Bullet decides that a body has come to
    // rest.
    body_->forceActivationState(vehicle_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body_->activate(true);
}

bool RigidBody::IsSleeping() const { return body_ ? !body_->isActive() : sleepWhenBuilt_; }

// True only if sleep was asked for and nothing has woken the body since. IsSleeping is also true
// for a body that Bullet put to rest by itself.
bool RigidBody::KeptAsleep() const { return sleepWhenBuilt_ && body_ && !body_->isActive(); }

void RigidBody::OnEnable() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) return;
    world_ = &PhysicsWorld::Ensure(*runtime);
    // Enabling only marks and enlists the body. The Bullet object is made at the next Flush, when
    // the colliders below it can be gathered in one go.
    dirty_ = true;
    world_->Enlist(*this);
}

void RigidBody::OnDisable() {
    // Copied first, because RemoveFromWorld empties parts_ and the loop below still needs the
    // colliders.
    std::vector<Ref<Collider>> parts = parts_;
    RemoveFromWorld();
    if (world_) {
        world_->Withdraw(*this);
        // Colliders left behind become scenery (or go with a body further up).
        for (const auto& part : parts) {
            if (Collider* c = part.Get(); c && c->IsActiveAndEnabled()) world_->Enlist(*c);
        }
    }
    world_ = nullptr;
}

Collider* RigidBody::PartAt(int childIndex) const {
    // An index outside the list falls back to the first part: with two parts, index 5 gives part
    // 0. The result can still be null when there are no parts or the collider is gone.
    if (childIndex < 0 || childIndex >= static_cast<int>(parts_.size())) {
        return parts_.empty() ? nullptr : parts_.front().Get();
    }
    return parts_[static_cast<std::size_t>(childIndex)].Get();
}

void RigidBody::BodyPoseFor(Vec3 objectPosition, Quat objectRotation, Vec3& bodyPosition) const {
    // Bullet turns a body about its origin, so that origin is put at the centre of mass. An
    // unrotated object at (0, 2, 0) with its centre at (0, -0.5, 0) gets a body at (0, 1.5, 0).
    // The applied centre is used, not the public field, so the conversion matches the body as
    // built.
    bodyPosition = objectPosition + objectRotation * applied_.centerOfMass;
}

void RigidBody::RemoveFromWorld() {
    // The vehicle holds pointers to the raycaster and the body, so it goes first.
    vehicle_.reset();
    raycaster_.reset();
    for (const auto& wheel : wheels_) {
        if (WheelCollider* w = wheel.Get()) w->Detach();
    }
    wheels_.clear();
    if (body_) {
        // A body put to sleep and still asleep sleeps on once rebuilt.
        sleepWhenBuilt_ = sleepWhenBuilt_ && !body_->isActive();
        // Joints must let go while the body still exists and is still in the world.
        if (world_) world_->ForgetBody(body_.get());
        // Velocities are saved so that a rebuilt body carries on moving as before. Without this,
        // adding a collider to a moving body would stop it.
        pendingVelocity_ = ToGlm(body_->getLinearVelocity());
        pendingAngularVelocity_ = ToGlm(body_->getAngularVelocity());
        if (world_) world_->Bullet().removeRigidBody(body_.get());
    }
    // The body points at the compound and the shapes without owning them, so it is destroyed
    // before they are released below.
    body_.reset();
    for (const auto& part : parts_) {
        // The link is cleared only if it still names this body, so a collider that has since
        // joined another one keeps its new owner.
        if (Collider* c = part.Get(); c && c->IsPartOf(this)) c->SetPartOf(nullptr);
    }
    parts_.clear();
    shapes_.clear();
    compound_.reset();
}

uint32_t RigidBody::LayerMaskOfParts() const {
    uint32_t mask = 0;
    for (const Ref<Collider>& part : parts_) {
        if (const Collider* c = part.Get()) mask |= Layers::Mask(c->Owner().layer);
    }
    return mask;
}

void RigidBody::Rebuild(PhysicsWorld& world) {
    RemoveFromWorld();
    world_ = &world;
    dirty_ = false;
    // Taken before the pose is computed, because BodyPoseFor reads the centre of mass from
    // applied_.
    applied_ = Wanted();

    const Transform& t = Owner().transform;
    Vec3 objectPosition = t.Position();
    Quat objectRotation = t.Rotation();
    Vec3 bodyPosition;
    BodyPoseFor(objectPosition, objectRotation, bodyPosition);
    const btTransform bodyPose = ToBt(bodyPosition, objectRotation);
    // Turns world poses into poses relative to the centre of mass, the frame in which compound
    // children and wheel mounts are given.
    const btTransform toBody = bodyPose.inverse();

    compound_ = std::make_unique<btCompoundShape>();
    for (Collider* c : Owner().GetComponentsInChildren<Collider>()) {
        if (c->isTrigger || c->IsMover() || !BelongsTo(*c, *this)) continue;
        std::unique_ptr<btCollisionShape> shape = c->MakeShape(c->Owner().transform.LossyScale());
        // A collider that yields no shape is skipped before any list grows. parts_, shapes_ and
        // the compound's children must stay in step, because PartAt uses Bullet's child index
        // directly on parts_.
        if (!shape) continue;
        // The collider gives up its own Bullet object, or it would be in the world twice and
        // collide with the body it belongs to.
        c->DropStandalone();
        c->SetPartOf(this);
        Vec3 p;
        Quat r;
        c->ShapePose(p, r);
        compound_->addChildShape(toBody * ToBt(p, r), shape.get());
        shapes_.push_back(std::move(shape));
        parts_.emplace_back(c);
    }

    btCollisionShape* shape = compound_.get();
    btVector3 inertia(0, 0, 0);
    // Bullet reads a mass of zero as immovable, which is wanted for kinematic bodies only. A
    // dynamic body with mass 0 or less gets 0.001 instead.
    const float bodyMass = applied_.isKinematic ? 0.0f : std::max(applied_.mass, 1e-3f);
    if (parts_.empty()) {
        // A body without colliders still needs a shape, and an empty one has no inertia to offer.
        // The inertia of a box with 1-unit sides is used so that the body can turn: a mass of 6
        // gives 1 about each axis.
        shapes_.push_back(std::make_unique<btEmptyShape>());
        shape = shapes_.back().get();
        if (bodyMass > 0)
            btBoxShape(btVector3(0.5f, 0.5f, 0.5f)).calculateLocalInertia(bodyMass, inertia);
    } else if (bodyMass > 0) {
        compound_->calculateLocalInertia(bodyMass, inertia);
    }

    // No motion state is passed, so poses are exchanged directly through the world transform in
    // TakeScenePose and AfterStep.
    btRigidBody::btRigidBodyConstructionInfo info(bodyMass, nullptr, shape, inertia);
    info.m_startWorldTransform = bodyPose;
    // A drag of 1 gives a damping of about 0.632, which leaves about 37 percent of the velocity
    // after one second.
    info.m_linearDamping = DampingFor(applied_.drag);
    info.m_angularDamping = DampingFor(applied_.angularDrag);
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(static_cast<int>(PhysicsObjectKind::Body));
    if (applied_.isKinematic) {
        body_->setCollisionFlags(body_->getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        // The scene may move a kinematic body at any time, so Bullet must not put it to rest.
        body_->setActivationState(DISABLE_DEACTIVATION);
    }
    // The flag must be set before the body is added, because adding a dynamic body without it
    // copies the world's gravity into the body. It also keeps later changes of the world's gravity
    // away from this body.
    if (!applied_.useGravity) body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    world.Bullet().addRigidBody(body_.get(), CollisionGroup::kBody, kEveryGroup);
    if (!applied_.useGravity) body_->setGravity(btVector3(0, 0, 0));
    if (!applied_.isKinematic) {
        body_->setLinearVelocity(ToBt(pendingVelocity_));
        body_->setAngularVelocity(ToBt(pendingAngularVelocity_));
    }

    std::vector<WheelCollider*> wheels;
    for (WheelCollider* w : Owner().GetComponentsInChildren<WheelCollider>()) {
        if (BelongsTo(*w, *this)) wheels.push_back(w);
    }
    // Wheels come after the body has its pose and is in the world, since their mounts are computed
    // from that pose.
    if (!wheels.empty()) AddWheels(world, wheels);

    // Recording the pose the body was built from keeps the next BeforeStep from taking it for a
    // move made by the scene.
    writtenPosition_ = t.localPosition;
    writtenRotation_ = t.localRotation;
    // Done last, because setting up wheels changes the activation state and the stored velocities
    // have just been applied. Sleep clears both.
    if (sleepWhenBuilt_) Sleep();
}

void RigidBody::AddWheels(PhysicsWorld& world, const std::vector<WheelCollider*>& wheels) {
    // Vehicles never sleep: a parked truck must still answer its throttle.
    body_->setActivationState(DISABLE_DEACTIVATION);
    raycaster_ = std::make_unique<WheelRaycaster>(world.Bullet(), *body_);
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, body_.get(), raycaster_.get());
    // The numbers are axis indices for right, up and forward, here x, y and z.
    vehicle_->setCoordinateSystem(0, 1, 2);
    const btTransform toBody = body_->getWorldTransform().inverse();
    for (WheelCollider* w : wheels) {
        Vec3 mount = w->Owner().transform.TransformPoint(w->center);
        // The mount is in the body's frame. The suspension points down and the axle runs along
        // negative x, in line with the axes chosen above.
        vehicle_->addWheel(toBody * ToBt(mount), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                           w->suspensionDistance, w->radius, tuning, false);
        // The index is taken before the wheel is appended, so it equals the wheel's number in
        // Bullet. BeforeStep relies on wheels_ and the vehicle having the same order.
        w->Attach(*this, static_cast<int>(wheels_.size()));
        wheels_.emplace_back(w);
    }
}

void RigidBody::TakeScenePose() {
    const Transform& t = Owner().transform;
    Vec3 bodyPosition;
    Quat rotation = t.Rotation();
    BodyPoseFor(t.Position(), rotation, bodyPosition);
    btTransform pose = ToBt(bodyPosition, rotation);
    body_->setWorldTransform(pose);
    // A dynamic body is moved in one jump, so its previous pose is overwritten as well. For a
    // kinematic body the old pose is left alone, because Bullet derives the body's velocity from
    // the difference, and that is how it pushes what it touches.
    if (!applied_.isKinematic) {
        body_->setInterpolationWorldTransform(pose);
        body_->activate();
    }
    writtenPosition_ = t.localPosition;
    writtenRotation_ = t.localRotation;
}

void RigidBody::Refresh(PhysicsWorld& world) {
    // Most steps find nothing changed and leave the body as it is. A rebuild remakes all its
    // shapes and wheels, so frequent changes to these settings are costly.
    if (dirty_ || !(Wanted() == applied_)) Rebuild(world);
}

void RigidBody::BeforeStep(PhysicsWorld& world) {
    if (!body_) return;
    const Transform& t = Owner().transform;
    // A kinematic body takes the scene's pose at each step. A dynamic one takes it only when its
    // local pose differs from the one last recorded, which means that something other than
    // AfterStep moved it.
    if (applied_.isKinematic || t.localPosition != writtenPosition_ ||
        t.localRotation != writtenRotation_) {
        TakeScenePose();
    }
    // Asleep, the wheels stay as they were: no rays, no forces. Woken by anything, a vehicle
    // stays awake until it is told to sleep again (see AddWheels).
    if (!vehicle_ || !body_->isActive()) return;
    // A vehicle woken by a contact comes back in the ordinary active state, in which Bullet could
    // put it to rest again.
    if (body_->getActivationState() != DISABLE_DEACTIVATION)
        body_->forceActivationState(DISABLE_DEACTIVATION);
    const float dt = Time::kFixedDeltaTime;
    // The mass is recovered from its inverse: 0.001 gives 1000. With that load, a spring of 35000
    // becomes a Bullet stiffness of 35. A body with no inverse mass uses its configured mass
    // instead.
    const float load = body_->getInvMass() > 0 ? 1.0f / body_->getInvMass() : applied_.mass;
    // Gravity points down, so y is negated to get a positive weight: a load of 1000 at -9.81
    // weighs 9810.
    const float weight = load * -world.Gravity().y;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        WheelCollider* w = wheels_[i].Get();
        if (!w) continue;
        btWheelInfo& info = vehicle_->getWheelInfo(static_cast<int>(i));
        // Bullet scales its spring and damper by the chassis mass; ours are in newtons.
        info.m_suspensionStiffness = w->spring / load;
        info.m_wheelsDampingCompression = w->damper / load;
        info.m_wheelsDampingRelaxation = w->damper / load;
        info.m_suspensionRestLength1 = w->suspensionDistance;
        // Bullet wants this one in centimetres, so 0.3 becomes 30.
        info.m_maxSuspensionTravelCm = w->suspensionDistance * 100;
        // Bullet's default remains the lower bound. A load of 1000 may use up to 39240 per wheel,
        // while for 100 the product is 3924 and 6000 applies.
        info.m_maxSuspensionForce = std::max(6000.0f, weight * kSuspensionForceLimitInWeights);
        info.m_wheelsRadius = w->radius;
        info.m_frictionSlip = w->friction;
        info.m_rollInfluence = w->rollInfluence;
        // The component holds degrees and Bullet takes radians.
        info.m_steering = glm::radians(w->steerAngle);
        // Bullet ignores the brake while a drive force is set, so braking wins.
        if (w->brakeTorque > 0) {
            info.m_engineForce = 0;
            // Bullet's brake is the largest impulse in a step, not a force, hence the factor dt. A
            // torque of 1500 on a radius of 0.5 is a force of 3000, or 60 over a step of 0.02.
            info.m_brake = w->brakeTorque / w->radius * dt;
        } else {
            // The drive stays a force, because Bullet multiplies it by the step length itself.
            info.m_engineForce = w->motorTorque / w->radius;
            info.m_brake = 0;
        }
    }
    // Run here rather than as a Bullet action (which comes after integration), so that
    // gravity and the springs meet in the same step and a parked body reads zero velocity.
    vehicle_->updateVehicle(dt);
}

void RigidBody::AfterStep() {
    // A kinematic body got its pose from the scene, and a sleeping one has not moved, so neither
    // has anything to write back.
    if (!body_ || applied_.isKinematic || !body_->isActive()) return;
    if (vehicle_) {
        // Wheel poses follow the body to where the step has taken it.
        for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
            btWheelInfo& info = vehicle_->getWheelInfo(i);
            const bool inContact = info.m_raycastInfo.m_isInContact;  // cleared by Bullet here
            // False asks for the body's actual pose instead of an interpolated one.
            vehicle_->updateWheelTransformsWS(info, false);
            info.m_raycastInfo.m_isInContact = inContact;
        }
    }
    const btTransform& pose = body_->getWorldTransform();
    // Normalised so that small rounding errors in the rotation do not build up in the scene
    // transform.
    Quat rotation = glm::normalize(ToGlm(pose.getRotation()));
    // The reverse of BodyPoseFor: an unrotated body at (0, 1.5, 0) with its centre at (0, -0.5, 0)
    // puts the object back at (0, 2, 0).
    Vec3 position = ToGlm(pose.getOrigin()) - rotation * applied_.centerOfMass;
    Transform& t = Owner().transform;
    t.SetPositionAndRotation(position, rotation);
    // The local pose is read back from the transform after the write, so the comparison in
    // BeforeStep is exact and does not take this write for a move by the scene.
    writtenPosition_ = t.localPosition;
    writtenRotation_ = t.localRotation;
}

LONGHAUL_REGISTER_TYPE(RigidBody) {
    type.Field("mass", &RigidBody::mass)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("centerOfMass", &RigidBody::centerOfMass);
}

}  // namespace platform
