// Euler conversions with the z, x, y order used by scene files and the console.
#include "Math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace platform {

Quat QuatFromEulerDegrees(Vec3 degrees) {
    Vec3 r = glm::radians(degrees);
    Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Vec3 EulerDegreesFromQuat(Quat q) {
    glm::mat4 m = glm::mat4_cast(glm::normalize(q));
    float x = 0, y = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    Vec3 d = glm::degrees(Vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (d[i] < 0) d[i] += 360.0f;
    }
    return d;
}

}  // namespace platform
