// Collide-and-slide for the capsule mover: sweep, stop a skin short of the hit, take the
// part of the motion along the surface, repeat a few times.
#include "CharacterMover.h"

#include <btBulletDynamicsCommon.h>

#include "BulletConvert.h"
#include "CapsuleCollider.h"
#include "CollisionGroups.h"
#include "PhysicsWorld.h"
#include "QueryCallbacks.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Moves a capsule through the world by sweeping its shape and sliding along what it hits. Move
// does the sweeps from the transform's pose, writes the result back to the transform and brings
// the Bullet object along. SimpleMove turns a velocity and the fall speed it has built up into a
// displacement for Move, and relies on the grounded flag left by the previous Move.
constexpr int kSlideIterations = 4;
// Surfaces flatter than this (cosine of the slope) count as ground.
constexpr float kGroundNormalY = 0.7f;

}  // namespace

std::unique_ptr<btCollisionShape> CharacterMover::MakeShape(Vec3 scale) const {
    return CapsuleCollider::MakeCapsule(radius, height, 1, scale, Owner().Path());
}

void CharacterMover::Move(Vec3 displacement) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Read again below, since the flush may have given the mover its Bullet object.
    if (world && !StandaloneObject()) world->Flush();
    btCollisionObject* self = StandaloneObject();
    Transform& t = Owner().transform;
    if (!world || !self) {
        // Without a world or object the move is made with no collision test, and grounded_ keeps
        // its last value.
        t.Translate(displacement);
        return;
    }
    SyncStandalonePose();
    const auto* shape = static_cast<const btConvexShape*>(self->getCollisionShape());
    Vec3 start, position;
    Quat rotation;
    ShapePose(start, rotation);
    position = start;
    grounded_ = false;
    Vec3 remaining = displacement;
    for (int i = 0; i < kSlideIterations; ++i) {
        float length = glm::length(remaining);
        if (length < 1e-6f) break;
        Vec3 target = position + remaining;
        LayerSweepCallback sweep(ToBt(position), ToBt(target), {Layers::kEverything, false, self},
                                 true);
        sweep.m_collisionFilterMask =
            CollisionGroup::kStatic | CollisionGroup::kBody | CollisionGroup::kMover;
        world->Bullet().convexSweepTest(shape, ToBt(position, rotation), ToBt(target, rotation),
                                        sweep);
        if (!sweep.hasHit()) {
            position = target;
            break;
        }
        Vec3 normal = glm::normalize(ToGlm(sweep.m_hitNormalWorld));
        // One floor hit in any pass is enough; a later wall hit does not clear it.
        if (normal.y > kGroundNormalY) grounded_ = true;
        // A length of 1 with a hit at 0.5 and a skin of 0.02 travels 0.48 and leaves 0.52. The
        // clamp stops a mover already inside the skin from being pushed back.
        float travel = std::max(0.0f, sweep.m_closestHitFraction * length - skinWidth);
        position += remaining / length * travel;
        remaining *= 1.0f - travel / length;
        // Drops the motion into the surface, so the next pass runs along it.
        remaining -= normal * glm::dot(remaining, normal);
    }
    // position is the shape's centre, not the object's origin, so only the difference is applied.
    t.SetPosition(t.Position() + (position - start));
    SyncStandalonePose();
}

void CharacterMover::SimpleMove(Vec3 velocity) {
    const float dt = Time::DeltaTime();
    PhysicsWorld* world = PhysicsWorld::Current();
    const float gravity = world ? -world->Gravity().y : 9.81f;
    // On the ground the speed restarts at one frame's worth instead of growing, yet stays downward
    // so that the next sweep can find the floor again.
    fallSpeed_ = grounded_ ? gravity * dt : fallSpeed_ + gravity * dt;
    Move(Vec3(velocity.x, -fallSpeed_, velocity.z) * dt);
}

LONGHAUL_REGISTER_TYPE(CharacterMover) {
    type.Base<Collider>()
        .Field("radius", &CharacterMover::radius)
        .Field("height", &CharacterMover::height)
        .Field("skinWidth", &CharacterMover::skinWidth)
        .Operation("Move", &CharacterMover::Move)
        .Operation("SimpleMove", &CharacterMover::SimpleMove);
}

}  // namespace platform
