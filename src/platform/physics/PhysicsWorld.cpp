// The Bullet world of a runtime and the order of a physics step: build what changed, take
// scene poses, step once, write poses back, raise trigger events.
#include "PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "BulletConvert.h"
#include "CharacterJoint.h"
#include "Collider.h"
#include "QueryCallbacks.h"
#include "RigidBody.h"
#include "StaticScenery.h"
#include "TriggerTracker.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {

bool PhysicsWorld::queriesHitTriggers = true;
bool PhysicsWorld::mergeStaticScenery = true;

// The members are built in the order the header declares them, so the dispatcher, broadphase,
// solver and configuration exist before the world that points at them, and they are destroyed
// after it. The second collision world shares the dispatcher and configuration but has a
// broadphase of its own. Reordering the declarations would break this.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      fixedVolumesBroadphase_(std::make_unique<btDbvtBroadphase>()),
      fixedVolumes_(std::make_unique<btCollisionWorld>(
          dispatcher_.get(), fixedVolumesBroadphase_.get(), configuration_.get())),
      triggers_(std::make_unique<TriggerTracker>()),
      scenery_(std::make_unique<StaticScenery>(*world_)) {
    world_->setGravity(btVector3(0, -9.81f, 0));
    // Scenery never moves by itself; its bounds are refreshed only when it is moved.
    world_->setForceUpdateAllAabbs(false);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Ensure(Runtime& runtime) {
    if (PhysicsWorld* existing = runtime.GetSystem<PhysicsWorld>()) return *existing;
    auto made = std::make_unique<PhysicsWorld>();
    // The reference is taken before the pointer is moved away. It stays valid because the move
    // hands over ownership and leaves the object where it is.
    PhysicsWorld& world = *made;
    runtime.AddSystem(std::move(made));
    return world;
}

PhysicsWorld* PhysicsWorld::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &Ensure(*runtime) : nullptr;
}

Vec3 PhysicsWorld::Gravity() const { return ToGlm(world_->getGravity()); }

void PhysicsWorld::SetGravity(Vec3 gravity) { world_->setGravity(ToBt(gravity)); }

// This only queues the collider; Flush decides later whether it joins a body or stands alone.
void PhysicsWorld::Enlist(Collider& collider) { pendingColliders_.emplace_back(&collider); }

void PhysicsWorld::Withdraw(Collider& collider) {
    triggers_->Forget(collider);
    std::erase_if(pendingColliders_, [&](const Ref<Collider>& c) { return c.Get() == &collider; });
    // The body is marked while the collider still counts as its part, because the next call clears
    // that link. The marked body then rebuilds without the collider at the next Flush.
    for (RigidBody* body : bodies_) {
        if (collider.IsPartOf(body)) body->MarkDirty();
    }
    collider.SetPartOf(nullptr);
    collider.DropStandalone();
}

void PhysicsWorld::Enlist(RigidBody& body) {
    // Enlisting twice leaves one entry, so a body is not refreshed or stepped twice in one pass.
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::Withdraw(RigidBody& body) { std::erase(bodies_, &body); }

void PhysicsWorld::Enlist(CharacterJoint& joint) {
    if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end())
        joints_.push_back(&joint);
}

void PhysicsWorld::Withdraw(CharacterJoint& joint) { std::erase(joints_, &joint); }

void PhysicsWorld::ForgetBody(const btRigidBody* body) {
    for (CharacterJoint* joint : joints_) joint->DisconnectFrom(body);
}

void PhysicsWorld::Flush() {
    // The list is swapped out before the loop, so a collider enlisted while this runs lands in a
    // fresh list for the next Flush instead of disturbing the iteration.
    std::vector<Ref<Collider>> pending = std::exchange(pendingColliders_, {});
    for (const auto& ref : pending) {
        Collider* c = ref.Get();
        // The collider may have been destroyed or disabled since it was queued.
        if (!c || !c->IsActiveAndEnabled()) continue;
        RigidBody* body = c->AttachedRigidBody();
        // A solid collider under a body is left to that body's Refresh below, which makes it part
        // of the compound. Triggers and movers get their own object even under a body.
        if (body && !c->isTrigger && !c->IsMover()) {
            body->MarkDirty();
            continue;
        }
        c->MakeStandalone(*this);
        if (!c->StandaloneObject()) continue;
        if (c->isTrigger) triggers_->AddVolume(*c);
        if (c->IsMover()) triggers_->AddMover(*c);
    }
    // The order matters: the loop above has marked the bodies that gained colliders, Refresh then
    // rebuilds them, and joints connect last so that they meet the new Bullet bodies and not ones
    // just dropped.
    scenery_->Rebuild();
    for (RigidBody* body : bodies_) body->Refresh(*this);
    for (CharacterJoint* joint : joints_) joint->Connect(*this);
}

void PhysicsWorld::FixedStep(float dt) {
    Flush();
    for (RigidBody* body : bodies_) body->BeforeStep(*this);
    // With zero substeps allowed, Bullet advances once by exactly dt instead of saving up time and
    // interpolating between steps.
    world_->stepSimulation(dt, 0, dt);
    for (RigidBody* body : bodies_) body->AfterStep();
    for (CharacterJoint* joint : joints_) joint->CheckBreak();
    // Triggers are updated last, when the bodies have written their new poses to the scene.
    triggers_->Update(*world_, *fixedVolumes_, bodies_);
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit) {
    float length = glm::length(direction);
    // Written as negations so that NaN is turned down along with zero and negative values. A zero
    // direction would otherwise be divided by its own length below.
    if (!(length > 0) || !(maxDistance > 0)) return false;
    // Colliders enabled or changed since the last step are built first, so the query can find
    // them.
    Flush();
    // Dividing by the length makes maxDistance count in world units: direction (0, 0, 2) with a
    // distance of 10 ends 10 units away, not 20. A hit at fraction 0.25 is then at distance 2.5.
    Vec3 to = origin + direction / length * maxDistance;
    LayerRayCallback ray(ToBt(origin), ToBt(to), {layerMask, queriesHitTriggers, nullptr});
    world_->rayTest(ToBt(origin), ToBt(to), ray);
    // The same callback goes through both worlds and keeps its closest fraction, so a fixed volume
    // replaces the first result only when it is nearer.
    if (queriesHitTriggers) fixedVolumes_->rayTest(ToBt(origin), ToBt(to), ray);
    if (!ray.hasHit()) return false;
    hit.point = ToGlm(ray.m_hitPointWorld);
    hit.normal = ToGlm(ray.m_hitNormalWorld.normalized());
    hit.distance = ray.m_closestHitFraction * maxDistance;
    hit.collider = ray.hitCollider;
    return true;
}

std::size_t PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                     uint32_t layerMask, std::vector<RaycastHit>& hits) {
    // Cleared before the early return, so a query with bad input leaves no old hits behind.
    hits.clear();
    float length = glm::length(direction);
    if (!(length > 0) || !(maxDistance > 0)) return 0;
    Flush();
    Vec3 to = origin + direction / length * maxDistance;
    LayerAllHitsRayCallback ray(ToBt(origin), ToBt(to), {layerMask, queriesHitTriggers, nullptr});
    world_->rayTest(ToBt(origin), ToBt(to), ray);
    if (queriesHitTriggers) fixedVolumes_->rayTest(ToBt(origin), ToBt(to), ray);
    // Hits arrive in the order Bullet visits objects, first from one world and then from the
    // other, so they need sorting by fraction.
    std::sort(ray.hits.begin(), ray.hits.end(),
              [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    for (const auto& found : ray.hits) {
        hits.push_back({ToGlm(found.point), ToGlm(found.normal.normalized()),
                        found.fraction * maxDistance, found.collider});
    }
    return hits.size();
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                              uint32_t layerMask, RaycastHit& hit, const Collider* ignored) {
    float length = glm::length(direction);
    if (!(length > 0) || !(maxDistance > 0) || !(radius > 0)) return false;
    Flush();
    Vec3 to = origin + direction / length * maxDistance;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform until(btQuaternion::getIdentity(), ToBt(to));
    // The filter compares Bullet objects, so the collider is translated to its standalone one.
    // This comes after Flush, which may have just built it.
    const btCollisionObject* excluded = ignored ? ignored->StandaloneObject() : nullptr;
    LayerSweepCallback sweep(from.getOrigin(), until.getOrigin(),
                             {layerMask, queriesHitTriggers, excluded}, false);
    world_->convexSweepTest(&sphere, from, until, sweep);
    if (queriesHitTriggers) fixedVolumes_->convexSweepTest(&sphere, from, until, sweep);
    if (!sweep.hasHit()) return false;
    hit.point = ToGlm(sweep.m_hitPointWorld);
    hit.normal = ToGlm(sweep.m_hitNormalWorld.normalized());
    // This is how far the sphere's centre travels, not the distance to the touched point. A sphere
    // of radius 1 cast 20 units at a wall 10 away stops at fraction 0.45, which gives 9.
    hit.distance = sweep.m_closestHitFraction * maxDistance;
    hit.collider = sweep.hitCollider;
    return true;
}

// The console reaches the shared query setting through the reflected type.
LONGHAUL_REGISTER_TYPE(PhysicsWorld) {
    type.Static("queriesHitTriggers", &PhysicsWorld::queriesHitTriggers)
        .Static("mergeStaticScenery", &PhysicsWorld::mergeStaticScenery);
}

}  // namespace platform
