// A Bullet world with nothing of ours but the ground's shape: the reference the physics
// benchmarks time our vehicles against.
#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "ChassisSkippingRaycaster.h"

namespace bench {

// A raycast vehicle's body and wheels, with the wheels in the units of our WheelCollider.
struct BareVehicleKind {
    btCollisionShape* shape = nullptr;  // around the centre of mass; not owned
    float mass = 0;
    float linearDamping = 0;  // Bullet's share of velocity lost per second
    float spring = 0;         // N per metre
    float damper = 0;         // N per m/s
    float friction = 1.2f;
    float suspensionDistance = 0.3f;
    float wheelRadius = 0.5f;
    float rollInfluence = 0.1f;
    std::vector<btVector3> wheelMounts;  // from the centre of mass; +z is the front
};

class BareBulletWorld {
public:
    BareBulletWorld();
    ~BareBulletWorld();
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    // An upright vehicle facing +z with its centre of mass at `centerOfMass`, updated by the
    // world as an action.
    btRaycastVehicle& AddVehicle(const BareVehicleKind& kind, const btVector3& centerOfMass);
    // With `bodiesCollide` false Bullet skips the contacts between the joined bodies.
    void AddJoint(std::unique_ptr<btTypedConstraint> joint, bool bodiesCollide);
    void Step(float dt) { world_.stepSimulation(dt, 0, dt); }

    btDiscreteDynamicsWorld& World() { return world_; }
    const std::vector<std::unique_ptr<btRaycastVehicle>>& Vehicles() const { return vehicles_; }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::unique_ptr<btCollisionShape> groundShape_;
    btCollisionObject ground_;
    std::vector<std::unique_ptr<ChassisSkippingRaycaster>> raycasters_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
    std::vector<std::unique_ptr<btTypedConstraint>> joints_;
};

}  // namespace bench
