// Lines on the minimap layer.
#include "MinimapLine.h"

#include "platform/core/Layers.h"

namespace game {

platform::LineRenderer& MinimapLine::Attach(platform::SceneObject& carrier,
                                            const platform::Material& material, float width,
                                            std::span<const platform::Vec3> points) {
    static const int minimapLayer = platform::Layers::NameToLayer("Minimap");
    carrier.layer = minimapLayer;
    auto& line = carrier.AddComponent<platform::LineRenderer>();
    line.material = material;
    line.startWidth = width;
    line.endWidth = width;
    line.positions.assign(points.begin(), points.end());
    return line;
}

}  // namespace game
