// The faded-object record as the console and the inspector read it.
#include "FadeoutLOSInfo.h"

#include "platform/core/Reflection.h"
#include "platform/render/MeshRenderer.h"

namespace game {

LONGHAUL_REGISTER_RECORD(FadeoutLOSInfo) {
    using F = FadeoutLOSInfo;
    type.Field("renderer", &F::renderer)
        .Field("originalMaterials", &F::originalMaterials)
        .Field("alphaMaterials", &F::alphaMaterials)
        .Field("needFadeOut", &F::needFadeOut);
}

}  // namespace game
