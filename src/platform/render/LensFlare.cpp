// Reflected fields of the lens flare.
#include "LensFlare.h"

#include "platform/core/Reflection.h"

namespace platform {

LONGHAUL_REGISTER_TYPE(LensFlare) {
    type.Base<Component>()
        .Field("brightness", &LensFlare::brightness)
        .Field("color", &LensFlare::color)
        .Field("texture", &LensFlare::texture)
        .Field("size", &LensFlare::size);
}

}  // namespace platform
