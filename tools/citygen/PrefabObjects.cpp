// The city's pieces: static meshes, so the renderer batches them, with optional box colliders.
#include "PrefabObjects.h"

#include <cmath>

#include "CityMeshes.h"

namespace game::citygen {

namespace {

Json Material(const Solid& solid) {
    if (solid.texture.empty()) return solid.material;
    return {{"base", solid.material}, {"mainTexture", solid.texture}};
}

}  // namespace

Json PrefabObjects::Make(const Solid& solid) {
    Json object = prefab::PrefabObject::Mesh({.name = solid.name,
                                              .layer = solid.layer,
                                              .mesh = solid.mesh,
                                              .position = solid.centre,
                                              .euler = solid.euler,
                                              .scale = solid.scale,
                                              .material = Material(solid),
                                              .isStatic = true,
                                              .castShadows = solid.castShadows},
                                             kCityNumbers);
    if (solid.collider) {
        Json box = {{"type", "BoxCollider"}};
        // The cylinder meshes are two units tall.
        if (solid.mesh == "Cylinder" || solid.mesh == CityMeshes::kPole) {
            box["fields"] = {{"size", {1, 2, 1}}};
        } else if (solid.colliderBelow > 0.0f) {
            // In the unit cube's frame, scaled up by the walls' height: five places keep the
            // box's foot on the ground to the millimetre.
            const auto fine = [](float v) {
                return std::round(static_cast<double>(v) * 1e5) / 1e5;
            };
            const float reach = solid.colliderBelow / solid.scale.y;
            box["fields"] = {{"center", {0, fine(-0.5f * reach), 0}},
                             {"size", {1, fine(1.0f + reach), 1}}};
        }
        object["components"].push_back(box);
    }
    return object;
}

}  // namespace game::citygen
