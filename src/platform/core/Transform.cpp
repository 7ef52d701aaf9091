// World pose computed through the parent chain on demand, so there is no cache to go stale.
#include "Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "SceneObject.h"

namespace platform {

// Converts between local and world poses by recursing through the owners' parents; a transform
// without a parent uses its local values as world values. Setters do the reverse, storing the
// local value that yields the requested world one under the present parent.
Transform* Transform::Parent() const {
    SceneObject* p = owner_.Parent();
    return p ? &p->transform : nullptr;
}

Vec3 Transform::Position() const {
    Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

Quat Transform::Rotation() const {
    Transform* p = Parent();
    return p ? glm::normalize(p->Rotation() * localRotation) : localRotation;
}

Vec3 Transform::LossyScale() const {
    Transform* p = Parent();
    // Multiplies axis by axis and ignores rotation, so under a rotated child with an unevenly
    // scaled parent it only approximates the true scale.
    return p ? p->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = Parent();
    // With an unrotated parent at x 10 and scale 2, world x 14 is stored as local 2.
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
    Transform* p = Parent();
    localRotation = p ? glm::normalize(glm::inverse(p->Rotation()) * world) : glm::normalize(world);
}

void Transform::SetPositionAndRotation(Vec3 world, Quat rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

Mat4 Transform::LocalMatrix() const {
    // Points are scaled first, then rotated, then moved: x 1 with scale 2 and position 1 ends at
    // 3.
    Mat4 m = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

Mat4 Transform::LocalToWorld() const {
    Transform* p = Parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

Vec3 Transform::InverseTransformDirection(Vec3 world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    Vec3 dir = worldTarget - Position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    Vec3 up = worldUp;
    // A view direction almost parallel to `up` leaves the sideways axis undefined. With the
    // default up, a target straight overhead gives a dot product of 1, so +z is used instead.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = Vec3(0, 0, 1);
    // quatLookAtLH looks along +z, the forward axis of this runtime.
    SetRotation(glm::quatLookAtLH(dir, up));
}

}  // namespace platform
