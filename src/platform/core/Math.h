// The math types of the runtime and game: glm vectors and quaternions, RGBA colours.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA with components 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

inline Quat QuatIdentity() { return Quat(1, 0, 0, 0); }
// A point seen from above: its x and z on the ground plane.
inline Vec2 GroundPoint(Vec3 v) { return {v.x, v.z}; }
// Metres per second to the km/h that speedometers show.
constexpr float kMpsToKmh = 3.6f;
// Euler angles in degrees applied in the order z, x, y (a yaw-pitch-roll convention).
Quat QuatFromEulerDegrees(Vec3 degrees);
Vec3 EulerDegreesFromQuat(Quat q);

}  // namespace platform
