// Base of every collision shape on a scene object: solid part of a rigid body, static
// scenery, or a trigger volume that reports what enters and leaves it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class btCollisionObject;
class btCollisionWorld;
class btCollisionShape;

namespace platform {

class PhysicsWorld;
class RigidBody;
class StaticScenery;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center{0, 0, 0};  // offset of the shape in the object's local space
    // For a trigger volume without a body that the game moves by its transform (a zone that
    // travels with the player): its pose is taken every step, and it also enters and leaves the
    // fixed trigger volumes it meets. Read as the collider joins the world.
    bool followsTransform = false;
    // For a trigger volume carried by a body: whether it reports the fixed scenery it passes
    // as well as bodies and movers (a car's look-out ahead wants vehicles only, and spares the
    // test against the road it covers).
    bool sensesScenery = true;

    // The body this collider moves with: the nearest active rigid body on this object or
    // one of its parents; null for static scenery.
    RigidBody* AttachedRigidBody() const;
    // A stable creation order, used to keep event order the same from run to run.
    uint64_t Id() const { return id_; }

    // The shape in this collider's own frame at the given world scale; null when its
    // dimensions are unusable (the fault is logged).
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
    // The shape used when the collider is fixed scenery; the same by default. A triangle mesh
    // may come without its search tree, which only a standalone object needs.
    virtual std::unique_ptr<btCollisionShape> MakeSceneryShape(Vec3 scale) const;
    // Movers sweep themselves and take part in triggers without a body.
    virtual bool IsMover() const { return false; }

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the physics world
    // World pose of the shape: the object's rotation, its position moved by `center`.
    void ShapePose(Vec3& position, Quat& rotation) const;
    // Makes this collider its own Bullet object (trigger, mover, or scenery too wide to merge
    // or while merging is off) or a part of the world's merged scenery.
    void MakeStandalone(PhysicsWorld& world);
    void DropStandalone();
    btCollisionObject* StandaloneObject() const { return standalone_.get(); }
    // Moves a standalone object to the scene pose when the object has moved; false when it
    // stood where it was.
    bool SyncStandalonePose();
    void SetPartOf(RigidBody* body) { partOf_ = body; }
    bool IsPartOf(const RigidBody* body) const { return partOf_ == body; }
    const RigidBody* PartOf() const { return partOf_; }

private:
    uint64_t id_;
    PhysicsWorld* world_ = nullptr;     // where this collider is registered while enabled
    btCollisionWorld* home_ = nullptr;  // the Bullet world holding the standalone object
    const RigidBody* partOf_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> standalone_;
    StaticScenery* mergedInto_ = nullptr;
    Vec3 syncedPosition_{0, 0, 0};
    Quat syncedRotation_{1, 0, 0, 0};
};

}  // namespace platform
