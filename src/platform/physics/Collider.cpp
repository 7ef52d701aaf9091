// Collider registration with the world and the standalone Bullet objects of scenery,
// trigger volumes and movers.
#include "Collider.h"

#include <atomic>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "BulletConvert.h"
#include "CollisionGroups.h"
#include "OwnedMeshShape.h"
#include "PhysicsWorld.h"
#include "RigidBody.h"
#include "StaticScenery.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

std::atomic<uint64_t> gNextColliderId{1};

}  // namespace

Collider::Collider() : id_(gNextColliderId++) {}

Collider::~Collider() { DropStandalone(); }

RigidBody* Collider::AttachedRigidBody() const {
    for (const SceneObject* o = OwnerPtr(); o; o = o->Parent()) {
        RigidBody* body = o->GetComponent<RigidBody>();
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

std::unique_ptr<btCollisionShape> Collider::MakeSceneryShape(Vec3 scale) const {
    return MakeShape(scale);
}

void Collider::OnEnable() {
    if (Runtime* runtime = Runtime::Current()) {
        world_ = &PhysicsWorld::Ensure(*runtime);
        world_->Enlist(*this);
    }
}

void Collider::OnDisable() {
    if (world_) world_->Withdraw(*this);
    world_ = nullptr;
}

void Collider::ShapePose(Vec3& position, Quat& rotation) const {
    const Transform& t = Owner().transform;
    position = t.TransformPoint(center);
    rotation = t.Rotation();
}

void Collider::MakeStandalone(PhysicsWorld& world) {
    DropStandalone();
    const Vec3 scale = Owner().transform.LossyScale();
    shape_ = isTrigger || IsMover() ? MakeShape(scale) : MakeSceneryShape(scale);
    if (!shape_) return;
    world_ = &world;
    ShapePose(syncedPosition_, syncedRotation_);
    const btTransform pose = ToBt(syncedPosition_, syncedRotation_);
    if (!isTrigger && !IsMover() && PhysicsWorld::mergeStaticScenery &&
        StaticScenery::Fits(*shape_, pose)) {
        mergedInto_ = &world.Scenery();
        mergedInto_->Add(*this, std::move(shape_), pose);
        return;
    }
    OwnedMeshShape::BuildTreeIfMissing(*shape_);
    standalone_ = std::make_unique<btCollisionObject>();
    standalone_->setCollisionShape(shape_.get());
    standalone_->setUserPointer(this);
    standalone_->setUserIndex(static_cast<int>(PhysicsObjectKind::Collider));
    standalone_->setWorldTransform(pose);

    using namespace CollisionGroup;
    int group = kStatic;
    int mask = kBody | kMover | kQuery | kTrigger;
    if (IsMover()) {
        group = kMover;
        mask = kStatic | kBody | kQuery | kTrigger;
        standalone_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        standalone_->setActivationState(ISLAND_SLEEPING);
    } else if (isTrigger) {
        // A volume notices only what moves; one without a body stands in the world of fixed
        // volumes, where the trigger tracker looks for it around each moving thing.
        group = kTrigger;
        mask = kQuery | kBody | kMover;
        standalone_->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                       btCollisionObject::CF_STATIC_OBJECT);
    } else {
        standalone_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    // Scenery and fixed volumes never move by themselves: asleep, the world stops refreshing
    // their bounds every step (a move refreshes them, SyncStandalonePose), and they still meet
    // awake bodies, rays and the trigger tracker's tests. A volume carried by a body stays
    // awake: between two sleeping objects Bullet's box and sphere contact algorithms, which the
    // children of merged scenery use, report nothing.
    const bool fixedVolume = isTrigger && !AttachedRigidBody();
    if (isTrigger && (!fixedVolume || followsTransform)) {
        standalone_->setActivationState(DISABLE_DEACTIVATION);
    } else if (!IsMover()) {
        standalone_->setActivationState(ISLAND_SLEEPING);
    }
    home_ = fixedVolume ? &world.FixedVolumes() : &world.Bullet();
    home_->addCollisionObject(standalone_.get(), group, mask);
}

void Collider::DropStandalone() {
    if (mergedInto_) mergedInto_->Remove(*this);
    mergedInto_ = nullptr;
    if (standalone_ && home_) home_->removeCollisionObject(standalone_.get());
    home_ = nullptr;
    standalone_.reset();
    shape_.reset();
}

bool Collider::SyncStandalonePose() {
    if (!standalone_) return false;
    Vec3 position;
    Quat rotation;
    ShapePose(position, rotation);
    if (position == syncedPosition_ && rotation == syncedRotation_) return false;
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    standalone_->setWorldTransform(ToBt(position, rotation));
    home_->updateSingleAabb(standalone_.get());
    return true;
}

LONGHAUL_REGISTER_TYPE(Collider) {
    type.Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("followsTransform", &Collider::followsTransform)
        .Field("sensesScenery", &Collider::sensesScenery);
}

}  // namespace platform
