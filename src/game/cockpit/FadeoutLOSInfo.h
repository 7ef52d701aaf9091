// What the line-of-sight fader keeps for each object it has made see-through.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace platform {
class MeshRenderer;
}

namespace game {

struct FadeoutLOSInfo {
    platform::Ref<platform::MeshRenderer> renderer;
    std::vector<platform::Material> originalMaterials;
    // One see-through copy per original, in the same order.
    std::vector<platform::Material> alphaMaterials;
    // Blocking the view in the current step.
    bool needFadeOut = true;
};

}  // namespace game
