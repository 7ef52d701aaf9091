// The physics system of a runtime: owns the Bullet world, keeps bodies and scene objects in
// step, answers ray and sphere casts, and raises trigger events after each step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionWorld;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;

namespace platform {

class CharacterJoint;
class Collider;
class RigidBody;
class StaticScenery;
class TriggerTracker;

struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
    Ref<Collider> collider;
};

class PhysicsWorld : public RuntimeSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world of the runtime, added to it on first use.
    static PhysicsWorld& Ensure(Runtime& runtime);
    // The world of the current runtime, made on first use; null without a runtime.
    static PhysicsWorld* Current();

    // Whether ray and sphere casts report trigger volumes; one setting for every query.
    static bool queriesHitTriggers;
    // Whether fixed scenery is merged per cell (StaticScenery); off, each collider is an
    // object of its own, the reference the benchmark compares with. Read as colliders enter.
    static bool mergeStaticScenery;

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);

    // Closest collider on the layers of `layerMask` along the ray; false when none.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                 RaycastHit& hit);
    // Every collider on the layers of `layerMask` along the ray within `maxDistance`, each
    // once at its nearest hit, nearest first; `hits` is replaced. Returns how many.
    std::size_t RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                           std::vector<RaycastHit>& hits);
    // Closest collider touched by a sphere swept along the ray; colliders the sphere
    // already overlaps at the start are not reported, nor `ignored` (the caster's own).
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                    uint32_t layerMask, RaycastHit& hit, const Collider* ignored = nullptr);

    void FixedStep(float dt) override;

    // ---- used by the physics components
    btDiscreteDynamicsWorld& Bullet() { return *world_; }
    // Where the trigger volumes without a body stand: out of the stepped world, whose every
    // step walks all its objects, so a city of fixed zones costs nothing while nothing moves
    // near them. Queries that hit triggers look here too.
    btCollisionWorld& FixedVolumes() { return *fixedVolumes_; }
    StaticScenery& Scenery() { return *scenery_; }
    void Enlist(Collider& collider);
    void Withdraw(Collider& collider);
    void Enlist(RigidBody& body);
    void Withdraw(RigidBody& body);
    void Enlist(CharacterJoint& joint);
    void Withdraw(CharacterJoint& joint);
    // Joints let go of a Bullet body before it is removed.
    void ForgetBody(const btRigidBody* body);
    // Builds whatever was enabled or changed since the last step.
    void Flush();

private:
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btBroadphaseInterface> fixedVolumesBroadphase_;
    std::unique_ptr<btCollisionWorld> fixedVolumes_;
    std::unique_ptr<TriggerTracker> triggers_;
    std::unique_ptr<StaticScenery> scenery_;

    std::vector<Ref<Collider>> pendingColliders_;
    std::vector<RigidBody*> bodies_;       // enabled bodies, in the order they came
    std::vector<CharacterJoint*> joints_;  // enabled joints, in the order they came
};

}  // namespace platform
