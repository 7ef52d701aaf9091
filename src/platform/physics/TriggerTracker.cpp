// Overlap tests of trigger volumes against bodies and movers, and the event fan-out to the
// behaviours of the objects involved.
#include "TriggerTracker.h"

#include <algorithm>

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

// The fixed volumes in a broadphase pair: only those can have something that moves inside.
void AddPairedFixedVolumes(btCollisionWorld& world, std::vector<Collider*>& out) {
    btOverlappingPairCache* cache = world.getPairCache();
    const int count = cache->getNumOverlappingPairs();
    const btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
    for (int i = 0; i < count; ++i) {
        for (const btBroadphaseProxy* proxy : {pairs[i].m_pProxy0, pairs[i].m_pProxy1}) {
            if (proxy->m_collisionFilterGroup != CollisionGroup::kTrigger) continue;
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (Collider* volume = ColliderOf(object, -1)) out.push_back(volume);
        }
    }
}

}  // namespace

void TriggerTracker::AddVolume(Collider& volume) {
    if (volume.AttachedRigidBody()) carried_.emplace_back(&volume);
}

bool TriggerTracker::Holds(const Overlap& overlap) const {
    return std::binary_search(overlaps_.begin(), overlaps_.end(), overlap,
                              [](const Overlap& a, const Overlap& b) { return Before(a, b); });
}

void TriggerTracker::Forget(Collider& collider) {
    std::erase_if(carried_, [&](const Ref<Collider>& v) { return !v || v.Get() == &collider; });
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
    // Fixed volumes come from the broadphase: a city's hundreds of zones cost nothing while
    // nothing moves near them. Carried volumes follow their body and are asked every step.
    candidates_.clear();
    AddPairedFixedVolumes(world, candidates_);
    std::sort(candidates_.begin(), candidates_.end());
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
    std::erase_if(candidates_, [this](const Collider* volume) {
        return std::any_of(carried_.begin(), carried_.end(),
                           [volume](const Ref<Collider>& c) { return c.Get() == volume; });
    });
    const std::size_t fixedCount = candidates_.size();
    for (const auto& ref : carried_) {
        if (Collider* volume = ref.Get()) candidates_.push_back(volume);
    }

    std::vector<Overlap> now;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        Collider* volume = candidates_[i];
        if (!volume->StandaloneObject()) continue;
        RigidBody* carrier = nullptr;
        if (i >= fixedCount) {
            volume->SyncStandalonePose();
            carrier = volume->AttachedRigidBody();
        }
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
