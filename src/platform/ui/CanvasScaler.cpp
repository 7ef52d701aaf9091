// Registration of the canvas scaler for scene files.
#include "CanvasScaler.h"

#include "platform/core/Reflection.h"

namespace platform {

LONGHAUL_REGISTER_TYPE(CanvasScaler) {
    type.Base<Component>()
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode);
}

}  // namespace platform
