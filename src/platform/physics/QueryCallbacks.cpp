// Layer and trigger filtering for ray casts, sweeps and the capsule mover.
#include "QueryCallbacks.h"

#include <algorithm>

#include "Collider.h"
#include "CollisionGroups.h"
#include "RigidBody.h"
#include "StaticScenery.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"

namespace platform {

// The user index says which type the user pointer has, so both must be set together; a wrong tag
// would cast the pointer to the wrong class. The result is null for an object without a pointer or
// with an unknown tag, and Accepts turns null down.
Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object || !object->getUserPointer()) return nullptr;
    if (object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Collider)) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    if (object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Body)) {
        // The child index counts in the order in which RigidBody::Rebuild added shapes to its
        // compound.
        return static_cast<RigidBody*>(object->getUserPointer())->PartAt(childIndex);
    }
    if (object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Merged)) {
        return static_cast<const MergedLookup*>(object->getUserPointer())->At(childIndex);
    }
    return nullptr;
}

// A collider, a body or a merged part with nothing on the mask's layers is skipped before
// Bullet walks its shape; a body whose parts differ in layer is judged per hit too.
bool QueryFilter::MayTouchObject(const btCollisionObject* object) const {
    if (object == excluded) return false;
    // An object without contact response is treated as a trigger volume here, before its owner is
    // looked at.
    if (!hitTriggers && !object->hasContactResponse()) return false;
    const void* owner = object->getUserPointer();
    // An object without an owner passes this early test, but ColliderOf finds no collider for it,
    // so its hits are refused later.
    if (!owner) return true;
    switch (static_cast<PhysicsObjectKind>(object->getUserIndex())) {
        case PhysicsObjectKind::Collider:
            return (Layers::Mask(static_cast<const Collider*>(owner)->Owner().layer) & layerMask) !=
                   0;
        case PhysicsObjectKind::Body:
            // One matching part is enough. Parts with masks 0x2 and 0x8 combine to 0xA, so a query
            // for 0x8 goes on to the shapes, and Accepts then refuses hits on the 0x2 part.
            return (static_cast<const RigidBody*>(owner)->LayerMaskOfParts() & layerMask) != 0;
        case PhysicsObjectKind::Merged:
            return (static_cast<const MergedLookup*>(owner)->layerMask & layerMask) != 0;
    }
    return true;
}

// This is the final say on a single hit, made on the collider itself rather than on the whole
// object.
bool QueryFilter::Accepts(const Collider* collider) const {
    if (!collider) return false;
    if (collider->isTrigger && !hitTriggers) return false;
    return (Layers::Mask(collider->Owner().layer) & layerMask) != 0;
}

namespace {

// Bullet puts the child index of a compound in the same field as the triangle index of a mesh. A
// plain convex shape sends no info, and 0 stands for it.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : 0;
}

}  // namespace

LayerRayCallback::LayerRayCallback(const btVector3& from, const btVector3& to, QueryFilter filter)
    : ClosestRayResultCallback(from, to), filter_(filter) {
    // Bullet's group test works both ways: an object is considered only if its own mask contains
    // kQuery.
    m_collisionFilterGroup = CollisionGroup::kQuery;
}

bool LayerRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    // Bullet's cheap group and mask test runs first, and the owner is looked up only for what
    // passes it.
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    return filter_.MayTouchObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar LayerRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                           bool normalInWorld) {
    Collider* collider =
        ColliderOf(result.m_collisionObject, ChildIndexOf(result.m_localShapeInfo));
    // Returning the current fraction leaves the closest hit as it was.
    if (!filter_.Accepts(collider)) return m_closestHitFraction;
    // Bullet reports no hit farther than the closest fraction so far, so the collider stored last
    // is the nearest. It must be set together with the base class's point and normal, or the
    // result would mix two hits.
    hitCollider = collider;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
}

LayerAllHitsRayCallback::LayerAllHitsRayCallback(const btVector3& from, const btVector3& to,
                                                 QueryFilter filter)
    : filter_(filter), from_(from), to_(to) {
    m_collisionFilterGroup = CollisionGroup::kQuery;
}

bool LayerAllHitsRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    return filter_.MayTouchObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar LayerAllHitsRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                                  bool normalInWorld) {
    Collider* collider =
        ColliderOf(result.m_collisionObject, ChildIndexOf(result.m_localShapeInfo));
    // The fraction stays at 1 so that Bullet keeps reporting everything along the ray.
    if (!filter_.Accepts(collider)) return m_closestHitFraction;
    m_collisionObject = result.m_collisionObject;
    // Despite the field's name the normal may already be in world space, as the flag tells.
    // Otherwise the object's rotation is applied; a direction needs no translation.
    btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
    Hit hit{collider, static_cast<float>(result.m_hitFraction),
            from_.lerp(to_, result.m_hitFraction), normal};
    // Hits can come in any order, so a collider met at 0.6 and then at 0.2 has its entry replaced,
    // while one met at 0.2 and then at 0.6 keeps the first.
    auto same = std::find_if(hits.begin(), hits.end(),
                             [&](const Hit& h) { return h.collider == collider; });
    if (same == hits.end()) {
        hits.push_back(hit);
    } else if (hit.fraction < same->fraction) {
        *same = hit;
    }
    return m_closestHitFraction;
}

LayerSweepCallback::LayerSweepCallback(const btVector3& from, const btVector3& to,
                                       QueryFilter filter, bool skipReceding)
    : ClosestConvexResultCallback(from, to),
      filter_(filter),
      motion_(to - from),
      skipReceding_(skipReceding) {
    m_collisionFilterGroup = CollisionGroup::kQuery;
}

bool LayerSweepCallback::needsCollision(btBroadphaseProxy* proxy) const {
    if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
    return filter_.MayTouchObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar LayerSweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                             bool normalInWorld) {
    // The normal is brought into world space before the test below, because motion_ is a
    // world-space vector.
    btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
    // Moving along (1, 0, 0), a wall with normal (-1, 0, 0) gives -1 and counts, while a floor
    // with normal (0, 1, 0) gives 0 and is skipped. The closest fraction is returned unchanged, so
    // the sweep can still find something farther on.
    if (skipReceding_ && normal.dot(motion_) >= 0) return m_closestHitFraction;
    Collider* collider =
        ColliderOf(result.m_hitCollisionObject, ChildIndexOf(result.m_localShapeInfo));
    if (!filter_.Accepts(collider)) return m_closestHitFraction;
    hitCollider = collider;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
}

}  // namespace platform
