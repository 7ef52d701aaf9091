// Lines on the minimap layer.
#include "MinimapLine.h"

#include "platform/core/Layers.h"

namespace game {

platform::LineRenderer& MinimapLine::Attach(platform::SceneObject& carrier,
                                            const platform::Material& material, float width,
                                            std::span<const platform::Vec3> points) {
    // Looked up each time: the names belong to the running content, not to the program.
    if (const int minimap = platform::Layers::NameToLayer("Minimap"); minimap >= 0) {
        carrier.layer = minimap;
    }
    auto& line = carrier.AddComponent<platform::LineRenderer>();
    line.material = material;
    line.startWidth = width;
    line.endWidth = width;
    line.positions.assign(points.begin(), points.end());
    return line;
}

}  // namespace game
