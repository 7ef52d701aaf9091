// The level poll and the shader swap.
#include "MaterialByQuality.h"

#include <string_view>

#include "game/core/Constants.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

namespace game {

using platform::ShaderKind;
using platform::Shaders;

void MaterialByQuality::Start() {
    if (isGlobal) InvokeRepeating("CheckQualityLevel", kPollSeconds, kPollSeconds);
}

void MaterialByQuality::CheckQualityLevel() {
    const int level = platform::QualitySettings::QualityLevel();
    if (level == qualityLevel) return;
    qualityLevel = level;
    const std::string_view shader =
        level == Constants::QUALITY_LEVEL_SIMPLE ? Shaders::kLegacyDiffuse : Shaders::kStandard;
    platform::Runtime* rt = platform::Runtime::Current();
    if (!rt) return;
    // Hidden renderers too, so that what shows up later (night lamps, a loaded block) matches.
    rt->ForEachLiveObject([shader](platform::SceneObject& object) {
        for (platform::MeshRenderer* r : object.GetComponents<platform::MeshRenderer>()) {
            for (platform::Material& m : r->materials) {
                // Unlit pictures (the live mirror), glass and skies keep their own shader.
                const ShaderKind kind = m.Kind();
                if (kind == ShaderKind::Standard || kind == ShaderKind::LegacyDiffuse) {
                    m.shader = std::string(shader);
                }
            }
        }
    });
}

LONGHAUL_REGISTER_TYPE(MaterialByQuality) {
    using M = MaterialByQuality;
    type.Base<platform::Behaviour>()
        .Field("isGlobal", &M::isGlobal)
        .Field("qualityLevel", &M::qualityLevel)
        .Operation("CheckQualityLevel", &M::CheckQualityLevel);
}

}  // namespace game
