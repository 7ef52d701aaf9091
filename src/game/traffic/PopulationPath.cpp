// The authoring aid's reflection.
#include "PopulationPath.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_TYPE(PopulationPath) {
    type.Base<platform::Behaviour>()
        .Field("path", &PopulationPath::path)
        .Field("color", &PopulationPath::color);
}

}  // namespace game
