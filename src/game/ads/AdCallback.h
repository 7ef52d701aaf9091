// A callback the long-lived advertising façade holds for a caller that may belong to a scene:
// once the caller's object is gone the callback is skipped instead of running into it.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace game {

class AdCallback {
public:
    AdCallback() = default;
    AdCallback(std::nullptr_t) {}
    // A callback that belongs to no object and may run as long as the game does.
    template <typename Run, typename = std::enable_if_t<std::is_invocable_r_v<void, Run&>>>
    AdCallback(Run run) : run_(std::move(run)) {}
    // A callback that may run only while `owner` exists.
    AdCallback(const platform::Object& owner, std::function<void()> run)
        : run_(std::move(run)), owner_(owner.Handle()), owned_(true) {}

    // Whether there is something to run: a callback whose owner is gone counts as none.
    bool CanRun() const;
    // Runs it if it can; returns whether it ran.
    bool Run() const;
    explicit operator bool() const { return static_cast<bool>(run_); }

private:
    std::function<void()> run_;
    std::weak_ptr<platform::detail::ObjectHandle> owner_;
    bool owned_ = false;
};

// The façade's callback types: none takes an argument.
using OnRewardedCompleted = AdCallback;
using OnRewardedFailed = AdCallback;
using OnBannerLoaded = AdCallback;
using OnBannerFailed = AdCallback;
using OnInterstitialFailed = AdCallback;

}  // namespace game
