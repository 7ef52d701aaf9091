// Stepping tweens; callbacks may start or stop tweens while they run.
#include "TweenRunner.h"

#include <exception>

#include "UiBinding.h"
#include "platform/core/SceneObject.h"

namespace platform {

void TweenRunner::Move(SceneObject& owner, Vec2 from, Vec2 to, float seconds, Step onStep,
                       std::function<void()> onComplete) {
    // Stop only marks entries, so a callback may call Move or Stop while Advance is still walking
    // the list.
    Stop(owner);
    // Each entry has its own allocation, so the reference Advance holds stays valid when a
    // callback makes the vector grow.
    entries_.push_back(
        std::make_unique<Entry>(Entry{Ref<SceneObject>(&owner), Tween(from, to, seconds),
                                      std::move(onStep), std::move(onComplete)}));
}

void TweenRunner::Stop(const SceneObject& owner) {
    for (auto& e : entries_) {
        if (e->owner.Get() == &owner) e->stopped = true;
    }
}

bool TweenRunner::IsRunning(const SceneObject& owner) const {
    for (const auto& e : entries_) {
        if (!e->stopped && e->owner.Get() == &owner) return true;
    }
    return false;
}

void TweenRunner::Advance(float dt) {
    // Tweens started by a callback begin with the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        SceneObject* owner = e.owner.Get();
        // A missing owner marks the entry stopped, and the test of that flag on the next line then
        // keeps the null pointer from being used.
        if (!owner || owner->IsPendingDestroy()) e.stopped = true;
        if (e.stopped || !owner->ActiveInHierarchy()) continue;
        Vec2 value = e.tween.Advance(dt);
        const bool finished = e.tween.Finished();
        // Marked before the callbacks run, so IsRunning is already false inside onComplete, and a
        // Move made there adds a fresh entry that outlives the erase below.
        if (finished) e.stopped = true;
        try {
            if (e.onStep) e.onStep(value);
            if (finished && e.onComplete) e.onComplete();
        } catch (const std::exception& ex) {
            UiBinding::LogListenerFault(ex.what());
        }
    }
    std::erase_if(entries_, [](const auto& e) { return e->stopped; });
}

}  // namespace platform
