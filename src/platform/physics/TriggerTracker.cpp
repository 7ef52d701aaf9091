// Overlap tests of trigger volumes against bodies and movers, and the event fan-out to the
// behaviours of the objects involved.
#include "TriggerTracker.h"

#include <algorithm>
#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "Collider.h"
#include "CollisionGroups.h"
#include "QueryCallbacks.h"
#include "RigidBody.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    explicit OverlapCollector(const btCollisionObject& self) : self_(self) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                             int indexA, const btCollisionObjectWrapper* b, int,
                             int indexB) override {
        if (point.getDistance() > 0) return 0;
        bool selfIsA = a->getCollisionObject() == &self_;
        const btCollisionObject* other =
            selfIsA ? b->getCollisionObject() : a->getCollisionObject();
        // A shape pair reports several points; each collider is kept once.
        Collider* c = ColliderOf(other, selfIsA ? indexB : indexA);
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject& self_;
};

bool GoingAway(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (o->IsPendingDestroy()) return true;
    }
    return false;
}

void Notify(SceneObject& object, Collider& about, bool enter) {
    if (GoingAway(object)) return;
    // Handlers may add or remove components; walk a snapshot of weak handles.
    std::vector<Ref<Component>> components;
    for (const auto& c : object.Components()) components.emplace_back(c.get());
    for (const auto& ref : components) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (enter) {
            c->OnTriggerEnter(about);
        } else {
            c->OnTriggerExit(about);
        }
    }
}

// The volume's object hears about the other collider; the other collider's object and its
// body's object hear about the volume; no object hears twice.
void Raise(Collider& volume, Collider& other, bool enter) {
    Ref<Collider> volumeRef(&volume), otherRef(&other);
    SceneObject* volumeObject = &volume.Owner();
    SceneObject* otherObject = &other.Owner();
    RigidBody* body = other.AttachedRigidBody();
    Ref<SceneObject> bodyObject(body ? &body->Owner() : nullptr);
    Notify(*volumeObject, other, enter);
    if (!volumeRef || !otherRef) return;
    if (otherObject != volumeObject) Notify(*otherObject, volume, enter);
    SceneObject* third = bodyObject.Get();
    if (volumeRef && third && third != otherObject && third != volumeObject) {
        Notify(*third, volume, enter);
    }
}

bool Before(const auto& a, const auto& b) {
    return a.volumeId != b.volumeId ? a.volumeId < b.volumeId : a.otherId < b.otherId;
}

// The fixed volumes whose bounds meet an object's bounds.
class VolumesNear : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (Collider* volume = ColliderOf(object, -1)) found.push_back(volume);
        return true;
    }
    std::vector<Collider*> found;
};

std::vector<Collider*> FixedVolumesAround(btCollisionWorld& fixedVolumes,
                                          const btCollisionObject& object) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    VolumesNear near;
    fixedVolumes.getBroadphase()->aabbTest(low, high, near);
    return std::move(near.found);
}

bool BoundsMeet(const btCollisionObject& a, const btCollisionObject& b) {
    btVector3 lowA, highA, lowB, highB;
    a.getCollisionShape()->getAabb(a.getWorldTransform(), lowA, highA);
    b.getCollisionShape()->getAabb(b.getWorldTransform(), lowB, highB);
    return TestAabbAgainstAabb2(lowA, highA, lowB, highB);
}

bool BothConvex(const btCollisionObject& a, const btCollisionObject& b) {
    return a.getCollisionShape()->isConvex() && b.getCollisionShape()->isConvex();
}

// Whether two convex objects touch. GJK on the shapes without their margins answers it; the
// contact test would go on to work out the depth of every overlap, a costly search (a capsule
// in a box volume) that a trigger has no use for. None when GJK gives up.
std::optional<bool> ConvexObjectsMeet(const btCollisionObject& a, const btCollisionObject& b) {
    const auto* shapeA = static_cast<const btConvexShape*>(a.getCollisionShape());
    const auto* shapeB = static_cast<const btConvexShape*>(b.getCollisionShape());
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
    if (!btGjkEpaSolver2::Distance(shapeA, a.getWorldTransform(), shapeB, b.getWorldTransform(),
                                   guess, result)) {
        if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
        return std::nullopt;
    }
    return result.distance <= shapeA->getMargin() + shapeB->getMargin();
}

// Whether the box of `outer` holds all of `inner`'s bounds; false for other shapes.
bool Encloses(const btCollisionObject& outer, const btCollisionObject& inner) {
    if (outer.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const auto* box = static_cast<const btBoxShape*>(outer.getCollisionShape());
    btVector3 low, high;
    inner.getCollisionShape()->getAabb(inner.getWorldTransform(), low, high);
    const btTransform toBox = outer.getWorldTransform().inverse();
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 point((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                              (corner & 4) ? high.z() : low.z());
        if (!box->isInside(toBox * point, 0)) return false;
    }
    return true;
}

// The colliders a body's or mover's Bullet object stands for: a body's parts, or the mover.
std::vector<Collider*> CollidersOf(const btCollisionObject& object) {
    std::vector<Collider*> colliders;
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const int parts = static_cast<const btCompoundShape*>(shape)->getNumChildShapes();
        for (int i = 0; i < parts; ++i) {
            if (Collider* c = ColliderOf(&object, i)) colliders.push_back(c);
        }
    } else if (Collider* c = ColliderOf(&object, -1)) {
        colliders.push_back(c);
    }
    return colliders;
}

}  // namespace

void TriggerTracker::AddVolume(Collider& volume) {
    if (volume.AttachedRigidBody()) {
        carried_.emplace_back(&volume);
    } else if (volume.followsTransform) {
        roaming_.push_back({Ref<Collider>(&volume)});
    }
}

void TriggerTracker::AddMover(Collider& mover) { movers_.emplace_back(&mover); }

bool TriggerTracker::Holds(const Overlap& overlap) const {
    return std::binary_search(overlaps_.begin(), overlaps_.end(), overlap,
                              [](const Overlap& a, const Overlap& b) { return Before(a, b); });
}

void TriggerTracker::Forget(Collider& collider) {
    std::erase_if(carried_, [&](const Ref<Collider>& v) { return !v || v.Get() == &collider; });
    std::erase_if(roaming_,
                  [&](const Roaming& r) { return !r.volume || r.volume.Get() == &collider; });
    std::erase_if(movers_, [&](const Ref<Collider>& m) { return !m || m.Get() == &collider; });
    const uint64_t id = collider.Id();
    std::vector<Overlap> ended;
    std::erase_if(overlaps_, [&](const Overlap& o) {
        if (o.volumeId != id && o.otherId != id) return false;
        ended.push_back(o);
        return true;
    });
    for (const Overlap& o : ended) {
        if (o.volume && o.other) Raise(*o.volume, *o.other, false);
    }
}

void TriggerTracker::Collect(btCollisionWorld& world, Collider& volume,
                             const btCollisionObject* other, RigidBody* carrier,
                             std::vector<Overlap>& now) const {
    if (other && BothConvex(*volume.StandaloneObject(), *other)) {
        if (const std::optional<bool> meet =
                ConvexObjectsMeet(*volume.StandaloneObject(), *other)) {
            Collider* found = ColliderOf(other, -1);
            if (*meet && found) Admit(volume, *found, carrier, now);
            return;
        }
    }
    OverlapCollector collector(*volume.StandaloneObject());
    if (other) {
        world.contactPairTest(volume.StandaloneObject(), const_cast<btCollisionObject*>(other),
                              collector);
    } else {
        collector.m_collisionFilterGroup = CollisionGroup::kTrigger;
        // A volume carried by a body notices scenery too, unless told not to.
        const bool scenery = carrier && volume.sensesScenery;
        collector.m_collisionFilterMask = CollisionGroup::kBody | CollisionGroup::kMover |
                                          (scenery ? CollisionGroup::kStatic : 0);
        world.contactTest(volume.StandaloneObject(), collector);
    }
    for (Collider* found : collector.found) Admit(volume, *found, carrier, now);
}

void TriggerTracker::Admit(Collider& volume, Collider& found, const RigidBody* carrier,
                           std::vector<Overlap>& now) {
    if (&found == &volume) return;
    // Of two trigger volumes, only a roaming one meeting a fixed one makes an overlap.
    if (found.isTrigger && (!found.followsTransform || volume.followsTransform)) return;
    if (carrier && found.AttachedRigidBody() == carrier) return;
    now.push_back({volume.Id(), found.Id(), &volume, &found});
}

void TriggerTracker::KeepFixedOverlapsOf(const std::vector<const btCollisionObject*>& resting,
                                         std::vector<Overlap>& now) const {
    for (const Overlap& o : overlaps_) {
        const Collider* volume = o.volume.Get();
        const Collider* other = o.other.Get();
        if (!volume || !other || !other->PartOf() || volume->followsTransform ||
            volume->AttachedRigidBody())
            continue;
        const btCollisionObject* body = other->PartOf()->Body();
        if (std::find(resting.begin(), resting.end(), body) != resting.end()) now.push_back(o);
    }
}

void TriggerTracker::Update(btCollisionWorld& world, btCollisionWorld& fixedVolumes,
                            const std::vector<RigidBody*>& bodies) {
    std::vector<Overlap> now;
    for (const auto& ref : carried_) {
        Collider* volume = ref.Get();
        if (!volume || !volume->StandaloneObject()) continue;
        volume->SyncStandalonePose();
        Collect(world, *volume, nullptr, volume->AttachedRigidBody(), now);
    }
    // Fixed volumes notice only what moves: each body and mover asks for those around it. A
    // body kept asleep stays in the fixed volumes it was in; only roaming ones may come or go.
    std::vector<const btCollisionObject*> moving, resting;
    for (const RigidBody* body : bodies) {
        if (!body->Body()) continue;
        (body->KeptAsleep() ? resting : moving).push_back(body->Body());
    }
    if (!resting.empty()) KeepFixedOverlapsOf(resting, now);
    for (const auto& ref : movers_) {
        if (Collider* mover = ref.Get(); mover && mover->StandaloneObject())
            moving.push_back(mover->StandaloneObject());
    }
    // Roaming volumes take their new place before anything looks for them.
    for (Roaming& roaming : roaming_) {
        if (Collider* volume = roaming.volume.Get(); volume && volume->StandaloneObject())
            roaming.moved = volume->SyncStandalonePose();
    }
    // A body well inside a wide volume (a streaming area, a speed zone) is in it with every
    // part: no contact test needed.
    for (const btCollisionObject* object : moving) {
        for (Collider* volume : FixedVolumesAround(fixedVolumes, *object)) {
            if (Encloses(*volume->StandaloneObject(), *object)) {
                for (Collider* part : CollidersOf(*object)) Admit(*volume, *part, nullptr, now);
            } else {
                Collect(world, *volume, object, nullptr, now);
            }
        }
    }
    // Then each looks for the fixed volumes around it as a body would; the many that lie well
    // inside a wide one need no contact test. One that stands where it was last looked for
    // keeps the fixed volumes it met (one that joins meanwhile is met at its next move): a zone
    // hundreds of metres wide meets thousands.
    for (Roaming& roaming : roaming_) {
        Collider* roamer = roaming.volume.Get();
        const btCollisionObject* object = roamer ? roamer->StandaloneObject() : nullptr;
        if (!object) continue;
        for (const btCollisionObject* sleeper : resting) {
            if (!BoundsMeet(*object, *sleeper)) continue;
            if (Encloses(*object, *sleeper)) {
                for (Collider* part : CollidersOf(*sleeper)) Admit(*roamer, *part, nullptr, now);
            } else {
                Collect(world, *roamer, sleeper, nullptr, now);
            }
        }
        if (!roaming.moved && roaming.tested) {
            for (const Overlap& overlap : overlaps_) {
                if (overlap.otherId == roamer->Id()) now.push_back(overlap);
            }
            continue;
        }
        roaming.tested = true;
        for (Collider* volume : FixedVolumesAround(fixedVolumes, *object)) {
            if (volume == roamer || volume->followsTransform) continue;
            if (Encloses(*object, *volume->StandaloneObject())) {
                now.push_back({volume->Id(), roamer->Id(), volume, roamer});
            } else {
                Collect(world, *volume, object, nullptr, now);
            }
        }
    }
    std::sort(now.begin(), now.end(),
              [](const Overlap& a, const Overlap& b) { return Before(a, b); });
    now.erase(std::unique(now.begin(), now.end(),
                          [](const Overlap& a, const Overlap& b) {
                              return !Before(a, b) && !Before(b, a);
                          }),
              now.end());

    std::vector<Overlap> exits, enters;
    std::set_difference(overlaps_.begin(), overlaps_.end(), now.begin(), now.end(),
                        std::back_inserter(exits),
                        [](const Overlap& a, const Overlap& b) { return Before(a, b); });
    std::set_difference(now.begin(), now.end(), overlaps_.begin(), overlaps_.end(),
                        std::back_inserter(enters),
                        [](const Overlap& a, const Overlap& b) { return Before(a, b); });
    overlaps_ = std::move(now);
    for (const Overlap& o : exits) {
        if (o.volume && o.other) Raise(*o.volume, *o.other, false);
    }
    // A handler may have ended an overlap before its enter was raised; then it is skipped.
    for (const Overlap& o : enters) {
        if (o.volume && o.other && Holds(o)) Raise(*o.volume, *o.other, true);
    }
}

}  // namespace platform
