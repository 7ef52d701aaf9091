// Bare raycast vehicles tuned the way our rigid body tunes its Bullet wheels, so that the two
// sides differ only in what our runtime adds around them.
#include "BareBulletWorld.h"

#include "BenchGround.h"

namespace bench {
namespace {

// As our rigid body caps a wheel's spring: four times the vehicle's weight.
constexpr float kSuspensionForceLimitInWeights = 4.0f;

}  // namespace

BareBulletWorld::BareBulletWorld() : groundShape_(BareGroundShape()) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes the bounding boxes of active objects only, instead of all objects in
    // each step.
    world_.setForceUpdateAllAabbs(false);
    ground_.setCollisionShape(groundShape_.get());
    // Shape and pose are set before the ground is added, because Bullet computes its broadphase
    // box on adding.
    ground_.setWorldTransform(BareGroundPose());
    world_.addCollisionObject(&ground_);
}

// The world is declared before these objects and so destroyed after them. It holds plain pointers,
// so each object is taken out first, joints and vehicles ahead of their bodies.
BareBulletWorld::~BareBulletWorld() {
    for (auto& j : joints_) world_.removeConstraint(j.get());
    for (auto& v : vehicles_) world_.removeAction(v.get());
    for (auto& b : bodies_) world_.removeRigidBody(b.get());
    world_.removeCollisionObject(&ground_);
}

btRaycastVehicle& BareBulletWorld::AddVehicle(const BareVehicleKind& kind,
                                              const btVector3& centerOfMass) {
    btVector3 inertia;
    kind.shape->calculateLocalInertia(kind.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(kind.mass, nullptr, kind.shape, inertia);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), centerOfMass);
    info.m_linearDamping = kind.linearDamping;
    auto body = std::make_unique<btRigidBody>(info);
    // Keeps a vehicle at rest from falling asleep and dropping out of the simulation.
    body->setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(body.get());

    btRaycastVehicle::btVehicleTuning tuning;
    // Bullet multiplies suspension forces by the chassis mass, so the per-wheel figures are
    // divided by it: 150000 N/m at 9000 kg becomes about 16.7.
    tuning.m_suspensionStiffness = kind.spring / kind.mass;
    tuning.m_suspensionDamping = tuning.m_suspensionCompression = kind.damper / kind.mass;
    tuning.m_frictionSlip = kind.friction;
    // Bullet takes this in centimetres: 0.3 m becomes 30.
    tuning.m_maxSuspensionTravelCm = kind.suspensionDistance * 100;
    tuning.m_maxSuspensionForce = kSuspensionForceLimitInWeights * kind.mass * 9.81f;
    // The vehicle keeps only a pointer to its raycaster, so the world owns it.
    raycasters_.push_back(std::make_unique<ChassisSkippingRaycaster>(world_, *body));
    auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), raycasters_.back().get());
    // Right, up and forward are x, y and z.
    vehicle->setCoordinateSystem(0, 1, 2);
    for (const btVector3& mount : kind.wheelMounts) {
        btWheelInfo& w =
            vehicle->addWheel(mount, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                              kind.suspensionDistance, kind.wheelRadius, tuning, mount.z() > 0);
        w.m_rollInfluence = kind.rollInfluence;
    }
    world_.addAction(vehicle.get());
    bodies_.push_back(std::move(body));
    vehicles_.push_back(std::move(vehicle));
    return *vehicles_.back();
}

void BareBulletWorld::AddJoint(std::unique_ptr<btTypedConstraint> joint, bool bodiesCollide) {
    // Bullet's flag means the opposite: true disables the contacts.
    world_.addConstraint(joint.get(), !bodiesCollide);
    joints_.push_back(std::move(joint));
}

}  // namespace bench
