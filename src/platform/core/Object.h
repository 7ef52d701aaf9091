// Base of everything a Ref<T> can point at: scene objects and their components.
#pragma once

#include <memory>

namespace platform {

class Object;

namespace detail {
// Shared between an object and the weak references to it; cleared when the object dies.
struct ObjectHandle {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object() : handle_(std::make_shared<detail::ObjectHandle>(detail::ObjectHandle{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { handle_->target = nullptr; }

    const std::shared_ptr<detail::ObjectHandle>& Handle() const { return handle_; }

private:
    std::shared_ptr<detail::ObjectHandle> handle_;
};

}  // namespace platform
