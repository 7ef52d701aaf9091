// A wheel ray for bare Bullet vehicles in the benchmarks that skips the vehicle's own chassis.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace bench {

// Bullet's default vehicle ray hits the vehicle's own chassis (its mounts sit inside it), so
// the bare trucks get the smallest fix with Bullet's own callback: skip the chassis.
class ChassisSkippingRaycaster : public btVehicleRaycaster {
public:
    ChassisSkippingRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        struct Callback : btCollisionWorld::ClosestRayResultCallback {
            Callback(const btVector3& a, const btVector3& b, const btCollisionObject& skip)
                : ClosestRayResultCallback(a, b), skip_(skip) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return proxy->m_clientObject != &skip_ &&
                       ClosestRayResultCallback::needsCollision(proxy);
            }
            const btCollisionObject& skip_;
        } ray(from, to, chassis_);
        world_.rayTest(from, to, ray);
        if (!ray.hasHit()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return &btTypedConstraint::getFixedBody();
    }

private:
    btDynamicsWorld& world_;
    const btCollisionObject& chassis_;
};

}  // namespace bench
