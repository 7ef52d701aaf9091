// Bullet query callbacks that filter by layer mask and trigger setting, and the lookup from
// a Bullet object (and compound child) back to the collider it stands for.
#pragma once

#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace platform {

class Collider;

// The collider behind a Bullet object; `childIndex` picks the part of a body's compound or
// the child or triangle of merged scenery.
Collider* ColliderOf(const btCollisionObject* object, int childIndex);

// What a query may report: colliders on the mask's layers, trigger volumes only when asked,
// never the excluded object (the caster itself).
struct QueryFilter {
    uint32_t layerMask = 0xFFFFFFFFu;
    bool hitTriggers = true;
    const btCollisionObject* excluded = nullptr;

    bool MayTouchObject(const btCollisionObject* object) const;
    bool Accepts(const Collider* collider) const;
};

class LayerRayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRayCallback(const btVector3& from, const btVector3& to, QueryFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override;

    Collider* hitCollider = nullptr;

private:
    QueryFilter filter_;
};

// Every accepted collider along the ray, once each at its nearest hit: a closed mesh is
// crossed twice and a body's compound reports per part.
class LayerAllHitsRayCallback : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        Collider* collider;
        float fraction;
        btVector3 point;
        btVector3 normal;
    };

    LayerAllHitsRayCallback(const btVector3& from, const btVector3& to, QueryFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override;

    std::vector<Hit> hits;

private:
    QueryFilter filter_;
    btVector3 from_;
    btVector3 to_;
};

class LayerSweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    // Hits whose normal does not face against `motion` are skipped, so a shape sliding
    // along a surface is not stopped by it.
    LayerSweepCallback(const btVector3& from, const btVector3& to, QueryFilter filter,
                       bool skipReceding);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override;

    Collider* hitCollider = nullptr;

private:
    QueryFilter filter_;
    btVector3 motion_;
    bool skipReceding_;
};

}  // namespace platform
