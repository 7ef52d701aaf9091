// The whole-run objects and the prefabs they come from.
#include "GameBoot.h"

#include "platform/core/Runtime.h"

namespace game {
namespace {

struct WholeRunObject {
    const char* typeName;
    const char* prefab;
};

// Found by type name: the catalogue belongs to the game core, which builds on this folder.
constexpr WholeRunObject kWholeRunObjects[] = {
    {"LocalizationManager", "Boot/LocalizationManager"},
    {"ScreenFader", "Boot/ScreenFader"},
    {"ListOfTruckInfo", "Boot/TruckCatalogue"},
};

}  // namespace

void GameBoot::EnsureWholeRunObjects(platform::Runtime& runtime) {
    for (const WholeRunObject& object : kWholeRunObjects) {
        // Instantiate logs a prefab that fails; the others still come.
        if (!runtime.FindComponentByTypeName(object.typeName)) runtime.Instantiate(object.prefab);
    }
}

}  // namespace game
