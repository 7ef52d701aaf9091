// Overlap tests of trigger volumes against bodies and movers, and the event fan-out to the
// behaviours of the objects involved.
#include "TriggerTracker.h"

#include <algorithm>
#include <unordered_set>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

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
        if (Collider* c = ColliderOf(other, selfIsA ? indexB : indexA)) found.push_back(c);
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

// Everything in a broadphase pair: the pairs are those of bounds that overlap (and a few
// that lately stopped), so this is a superset of what touches anything.
std::unordered_set<const btCollisionObject*> PairedObjects(btCollisionWorld& world) {
    std::unordered_set<const btCollisionObject*> paired;
    btOverlappingPairCache* cache = world.getPairCache();
    const int count = cache->getNumOverlappingPairs();
    const btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
    for (int i = 0; i < count; ++i) {
        paired.insert(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
        paired.insert(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    }
    return paired;
}

}  // namespace

void TriggerTracker::AddVolume(Collider& volume) { volumes_.emplace_back(&volume); }

bool TriggerTracker::Holds(const Overlap& overlap) const {
    return std::binary_search(overlaps_.begin(), overlaps_.end(), overlap,
                              [](const Overlap& a, const Overlap& b) { return Before(a, b); });
}

void TriggerTracker::Forget(Collider& collider) {
    std::erase_if(volumes_, [&](const Ref<Collider>& v) { return !v || v.Get() == &collider; });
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

void TriggerTracker::Update(btCollisionWorld& world) {
    const std::unordered_set<const btCollisionObject*> paired = PairedObjects(world);
    std::vector<Overlap> now;
    for (const auto& ref : volumes_) {
        Collider* volume = ref.Get();
        if (!volume || !volume->StandaloneObject()) continue;
        const bool moved = volume->SyncStandalonePose();
        RigidBody* carrier = volume->AttachedRigidBody();
        // A fixed volume with no broadphase pair has nothing that moves near it; one just moved
        // has no pairs yet, so it is asked at once.
        if (!carrier && !moved && !paired.contains(volume->StandaloneObject())) continue;
        OverlapCollector collector(*volume->StandaloneObject());
        collector.m_collisionFilterGroup = CollisionGroup::kTrigger;
        // Fixed volumes only notice what moves; a volume carried by a body also notices scenery.
        collector.m_collisionFilterMask = CollisionGroup::kBody | CollisionGroup::kMover |
                                          (carrier ? CollisionGroup::kStatic : 0);
        world.contactTest(volume->StandaloneObject(), collector);
        for (Collider* other : collector.found) {
            if (other == volume || other->isTrigger) continue;
            if (carrier && other->AttachedRigidBody() == carrier) continue;
            now.push_back({volume->Id(), other->Id(), volume, other});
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
