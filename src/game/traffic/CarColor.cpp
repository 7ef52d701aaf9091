// Reading the colour number from the name and painting the body.
#include "CarColor.h"

#include <optional>
#include <string_view>

#include "MarkerNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void CarColor::Start() {
    const std::string_view name = Owner().name;
    // The number is the second space-separated word, so "Saloon 2 Red" gives "2". A name without a
    // space leaves the car as it is, with no warning.
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos) return;
    std::string_view second = name.substr(space + 1);
    second = second.substr(0, second.find(' '));
    const std::optional<int> number = ParseMarkerNumber(second);
    platform::MeshRenderer* body = meshRenderer.Get();
    // ParseMarkerNumber refuses signs, so the number is never negative and the cast cannot wrap.
    // It counts from 0: with three materials, 2 takes the last one and 3 only logs the warning.
    if (!number || static_cast<std::size_t>(*number) >= listOfMaterial.size() || !body) {
        platform::Log::Warning("car ", Owner().Path(), " keeps its colour: ",
                               body ? "no material numbered '" + std::string(second) + "'"
                                    : std::string("no body renderer"));
        return;
    }
    // Slot 0 must exist before it is assigned. Further materials on the body keep their places.
    if (body->materials.empty()) body->materials.emplace_back();
    body->materials[0] = listOfMaterial[static_cast<std::size_t>(*number)];
}

LONGHAUL_REGISTER_TYPE(CarColor) {
    type.Base<platform::Behaviour>()
        .Field("listOfMaterial", &CarColor::listOfMaterial)
        .Field("colorIndex", &CarColor::colorIndex)
        .Field("meshRenderer", &CarColor::meshRenderer);
}

}  // namespace game
