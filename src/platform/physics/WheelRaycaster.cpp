// Suspension rays that skip the vehicle's own body and every trigger volume.
#include "WheelRaycaster.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "CollisionGroups.h"

namespace platform {
namespace {

class SolidRayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    SolidRayCallback(const btVector3& from, const btVector3& to, const btCollisionObject& self)
        : ClosestRayResultCallback(from, to), self_(self) {
        m_collisionFilterGroup = CollisionGroup::kQuery;
        // The default ray test loses precision against large boxes such as a ground slab.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == &self_ || !object->hasContactResponse()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }

private:
    const btCollisionObject& self_;
};

}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to,
                              btVehicleRaycasterResult& result) {
    SolidRayCallback ray(from, to, self_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    // The vehicle pushes back on what it stands on only when that is a body; a fixed
    // stand-in is used for scenery and movers.
    const btRigidBody* body = btRigidBody::upcast(ray.m_collisionObject);
    if (body) return const_cast<btRigidBody*>(body);
    return &btTypedConstraint::getFixedBody();
}

}  // namespace platform
