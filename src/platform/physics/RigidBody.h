// A simulated body: the compound of the colliders on its object and children, its wheels,
// mass, centre of mass and kinematic switch, kept in step with the object's transform.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class btCollisionShape;
class btCompoundShape;
class btRaycastVehicle;
class btRigidBody;

namespace platform {

class Collider;
class PhysicsWorld;
class WheelCollider;
class WheelRaycaster;

class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1;
    bool isKinematic = false;  // moved by its transform, pushes others, is not pushed
    bool useGravity = true;
    float drag = 0;  // per second, slows the linear velocity
    float angularDrag = 0.05f;
    Vec3 centerOfMass{0, 0, 0};  // in the object's local space

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    // A force in newtons through the centre of mass during the next step.
    void AddForce(Vec3 force);
    Vec3 WorldCenterOfMass() const;
    // A sleeping body stands still and costs no simulation (a vehicle's wheels cast no rays)
    // until it is woken: by WakeUp, a velocity or force, being moved by its transform, or a
    // body running into it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    // Asleep since Sleep and not woken since: nothing about it changes, so its trigger
    // overlaps with fixed volumes stand as they were.
    bool KeptAsleep() const;

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the physics world and the physics components
    // The Bullet body once built (at the next step after enabling or a change).
    btRigidBody* Body() const { return body_.get(); }
    btRaycastVehicle* Wheels() const { return vehicle_.get(); }
    Collider* PartAt(int childIndex) const;
    // The layers its parts stand on now, for queries that skip a body off their layers.
    uint32_t LayerMaskOfParts() const;
    void MarkDirty() { dirty_ = true; }
    // Rebuilds after a change of colliders, wheels or settings.
    void Refresh(PhysicsWorld& world);
    // Takes the scene pose (kinematic, or moved by the game) and hands the wheel inputs
    // to Bullet.
    void BeforeStep(PhysicsWorld& world);
    // Writes the simulated pose back to the scene object.
    void AfterStep();
    // The Bullet pose of the body for a given object pose (the centre of mass moves it).
    void BodyPoseFor(Vec3 objectPosition, Quat objectRotation, Vec3& bodyPosition) const;

private:
    struct Applied {
        float mass = -1;
        bool isKinematic = false;
        bool useGravity = true;
        float drag = 0;
        float angularDrag = 0;
        Vec3 centerOfMass{0, 0, 0};
        friend bool operator==(const Applied&, const Applied&) = default;
    };
    Applied Wanted() const;
    void Rebuild(PhysicsWorld& world);
    void RemoveFromWorld();
    void AddWheels(PhysicsWorld& world, const std::vector<WheelCollider*>& wheels);
    void TakeScenePose();

    PhysicsWorld* world_ = nullptr;
    bool dirty_ = true;
    Applied applied_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<Ref<Collider>> parts_;  // index for index with the compound's children
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<WheelRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    std::vector<Ref<WheelCollider>> wheels_;
    bool sleepWhenBuilt_ = false;
    Vec3 pendingVelocity_{0, 0, 0};
    Vec3 pendingAngularVelocity_{0, 0, 0};
    // The local pose last written to the transform; a different one means the game moved it.
    Vec3 writtenPosition_{0, 0, 0};
    Quat writtenRotation_{1, 0, 0, 0};
};

}  // namespace platform
