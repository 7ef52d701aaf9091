// Position, rotation and scale of a scene object relative to its parent, and the world pose
// derived from the chain of parents.
#pragma once

#include "Math.h"

namespace platform {

// Holds a local pose as plain fields and derives world values from it on each call. The local
// fields are the only stored pose, so writing one directly takes effect at the next read, for this
// object and its descendants alike. Angles are given in degrees and turned into quaternions before
// being stored.
class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& Owner() const { return owner_; }
    Transform* Parent() const;

    Vec3 localPosition{0, 0, 0};
    Quat localRotation = QuatIdentity();
    Vec3 localScale{1, 1, 1};

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetPositionAndRotation(Vec3 world, Quat rotation);
    Vec3 EulerAngles() const { return EulerDegreesFromQuat(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEulerDegrees(degrees)); }
    Vec3 LocalEulerAngles() const { return EulerDegreesFromQuat(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation = QuatFromEulerDegrees(degrees); }

    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Applies rotation only, so the length is kept and position and scale play no part, unlike
    // TransformPoint.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const;

    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    // Multiplying on the right turns about the object's own axes. Normalizing keeps rounding
    // errors from building up over many small turns.
    void Rotate(Vec3 localEulerDegrees) {
        localRotation = glm::normalize(localRotation * QuatFromEulerDegrees(localEulerDegrees));
    }

private:
    // The owner holds this transform by value, so the reference lives as long as it is needed.
    SceneObject& owner_;
};

}  // namespace platform
