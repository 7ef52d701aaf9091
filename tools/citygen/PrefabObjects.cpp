// The city's pieces: static meshes, so the renderer batches them, with optional box colliders.
#include "PrefabObjects.h"

namespace game::citygen {

Json PrefabObjects::Make(const Solid& solid) {
    Json object = prefab::PrefabObject::Mesh({.name = solid.name,
                                              .layer = solid.layer,
                                              .mesh = solid.mesh,
                                              .position = solid.centre,
                                              .euler = solid.euler,
                                              .scale = solid.scale,
                                              .material = solid.material,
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
