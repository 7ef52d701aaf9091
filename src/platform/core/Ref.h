// Weak reference from one object or component to another; reads as none once the target is
// destroyed, so a stale reference after a scene change tests as missing instead of dangling.
#pragma once

#include <memory>
#include <type_traits>

#include "Object.h"

namespace platform {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle_ = static_cast<const Object*>(target)->Handle();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        auto h = handle_.lock();
        if (!h || !h->target) return nullptr;
        return static_cast<T*>(h->target);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::weak_ptr<detail::ObjectHandle> handle_;
};

}  // namespace platform
