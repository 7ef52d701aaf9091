// The city's pieces: static meshes, so the renderer batches them, with optional box colliders.
#include "PrefabObjects.h"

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
        // The cylinder mesh is two units tall.
        if (solid.mesh == "Cylinder") box["fields"] = {{"size", {1, 2, 1}}};
        object["components"].push_back(box);
    }
    return object;
}

}  // namespace game::citygen
