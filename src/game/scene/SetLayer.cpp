// The layer assignment and its registration.
#include "SetLayer.h"

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {
namespace {

// Writes a layer number into an object and, when asked, into its whole subtree. On activation the
// layer name is looked up first and the assignment follows only if it exists, so an unknown name
// changes nothing. Children added later keep their own layer until the next activation.
void AssignLayer(platform::SceneObject& object, int layer, bool recursive) {
    object.layer = layer;
    if (!recursive) return;
    for (const auto& child : object.Children()) AssignLayer(*child, layer, true);
}

}  // namespace

void SetLayer::OnEnable() {
    const int layer = platform::Layers::NameToLayer(layerName);
    // Zero is accepted as a layer; only a negative number means the name was not found.
    if (layer < 0) {
        platform::Log::Warning("SetLayer on ", Owner().Path(), ": no layer named \"", layerName,
                               "\"");
        return;
    }
    AssignLayer(Owner(), layer, recursive);
}

LONGHAUL_REGISTER_TYPE(SetLayer) {
    type.Base<platform::Behaviour>()
        .Field("layerName", &SetLayer::layerName)
        .Field("recursive", &SetLayer::recursive);
}

}  // namespace game
