// The whole-run objects and the prefabs they come from.
#include "GameBoot.h"

#include "platform/core/Runtime.h"

namespace game {
namespace {

struct WholeRunObject {
    const char* typeName;
    const char* prefab;
};

// Found by type name: the catalogue and the advertising belong to modules that build on this one.
constexpr WholeRunObject kWholeRunObjects[] = {
    {"LocalizationManager", "Boot/LocalizationManager"},
    {"ScreenFader", "Boot/ScreenFader"},
    {"ListOfTruckInfo", "Boot/TruckCatalogue"},
    {"AdController", "Boot/AdController"},
};

}  // namespace

void GameBoot::EnsureWholeRunObjects(platform::Runtime& runtime) {
    for (const WholeRunObject& object : kWholeRunObjects) {
        // Instantiate logs a prefab that fails; the others still come.
        if (!runtime.FindComponentByTypeName(object.typeName)) runtime.Instantiate(object.prefab);
    }
}

}  // namespace game
