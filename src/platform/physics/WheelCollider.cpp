// Wheel state read back from the body's Bullet wheel set.
#include "WheelCollider.h"

#include <numbers>

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "BulletConvert.h"
#include "RigidBody.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

// Reports a wheel's contact, speed, compression and pose from the Bullet wheel that the rigid body
// assigned to it. Attach stores the body and the wheel's index, and each getter looks the wheel up
// again through Info. Info gives null without a body, without a wheel set or with an index outside
// that set, so every getter needs an answer for an unattached wheel.
const btWheelInfo* WheelCollider::Info() const {
    RigidBody* body = body_.Get();
    if (!body || !body->Wheels() || index_ < 0 || index_ >= body->Wheels()->getNumWheels()) {
        return nullptr;
    }
    return &body->Wheels()->getWheelInfo(index_);
}

bool WheelCollider::IsGrounded() const {
    const btWheelInfo* info = Info();
    return info && info->m_raycastInfo.m_isInContact;
}

float WheelCollider::Rpm() const {
    const btWheelInfo* info = Info();
    if (!info) return 0;
    constexpr float kTurnsPerRadian = 1.0f / (2.0f * std::numbers::pi_v<float>);
    // Radians turned in one step over the step time give radians per second; 2 pi of those come
    // out as 60.
    return info->m_deltaRotation / Time::kFixedDeltaTime * kTurnsPerRadian * 60.0f;
}

float WheelCollider::Compression() const {
    const btWheelInfo* info = Info();
    // Also keeps a zero travel out of the division below. With 0.3 of travel, a suspension length
    // of 0.1 gives 1 - 0.333, about 0.67.
    if (!info || !info->m_raycastInfo.m_isInContact || suspensionDistance <= 0) return 0;
    float extension = info->m_raycastInfo.m_suspensionLength / suspensionDistance;
    return glm::clamp(1.0f - extension, 0.0f, 1.0f);
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    const btWheelInfo* info = Info();
    RigidBody* body = body_.Get();
    if (!info || !body || !body->Body()) {
        // Without a simulated wheel, the pose is the mount lowered by the full travel, unsteered
        // and unspun.
        position =
            Owner().transform.TransformPoint(center) - Owner().transform.Up() * suspensionDistance;
        rotation = Owner().transform.Rotation();
        return;
    }
    const btWheelInfo::RaycastInfo& ray = info->m_raycastInfo;
    position = ToGlm(ray.m_hardPointWS + ray.m_wheelDirectionWS * ray.m_suspensionLength);
    Quat chassis = ToGlm(body->Body()->getWorldTransform().getRotation());
    Quat steer = glm::angleAxis(info->m_steering, Vec3(0, 1, 0));
    Quat spin = glm::angleAxis(info->m_rotation, Vec3(1, 0, 0));
    // Applied right to left: spin about the axle, then steering, then the chassis turn, so the
    // axle itself steers.
    rotation = glm::normalize(chassis * steer * spin);
}

void WheelCollider::OnEnable() {
    if (RigidBody* body = Owner().GetComponentInParent<RigidBody>()) body->MarkDirty();
}

void WheelCollider::OnDisable() {
    // Must come before Detach, which clears body_.
    if (RigidBody* body = body_.Get()) body->MarkDirty();
    Detach();
}

void WheelCollider::Attach(RigidBody& body, int index) {
    body_ = &body;
    index_ = index;
}

void WheelCollider::Detach() {
    body_ = nullptr;
    index_ = -1;
}

LONGHAUL_REGISTER_TYPE(WheelCollider) {
    type.Field("radius", &WheelCollider::radius)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("spring", &WheelCollider::spring)
        .Field("damper", &WheelCollider::damper)
        .Field("friction", &WheelCollider::friction)
        .Field("rollInfluence", &WheelCollider::rollInfluence)
        .Field("center", &WheelCollider::center)
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle);
}

}  // namespace platform
