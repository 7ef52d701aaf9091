// Light direction and reflected fields.
#include "Light.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace platform {

// Reads a light's direction from its object's transform at each call, so it follows the object's
// rotation, and registers the light's fields for access by name.
Vec3 Light::Direction() const { return GetTransform().Forward(); }

LONGHAUL_REGISTER_TYPE(Light) {
    type.Base<Component>()
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength);
}

}  // namespace platform
