// The block placed on the truck's first collider in and removed on its last one out.
#include "CityCreatorController.h"

#include "game/quality/QualityController.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/render/Terrain.h"
#include "platform/settings/Prefs.h"

namespace game {

void CityCreatorController::performCreation() {
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return;
    const platform::Transform& at = GetTransform();
    currentCity = runtime->Instantiate(templateName, at.Position(), at.Rotation());
    if (!currentCity) {
        platform::Log::Warning("city block '", Owner().name, "': no block from '", templateName,
                               "'");
        return;
    }
    // The settings panel's vegetation switch reached the terrains there were when it ran; a
    // block placed later follows what it stored.
    const bool trees = platform::Prefs::GetInt(QualityController::VEGETATION_STATUS) ==
                       QualityController::VEGETATION_ON;
    for (platform::Terrain* terrain :
         currentCity->GetComponentsInChildren<platform::Terrain>(true)) {
        terrain->drawTreesAndFoliage = trees;
    }
}

void CityCreatorController::OnTriggerEnter(platform::Collider& other) {
    if (!visit_.Enter(other) || creatingCity || currentCity) return;
    creatingCity = true;
    performCreation();
}

void CityCreatorController::OnTriggerExit(platform::Collider& other) {
    if (visit_.Exit(other)) RemoveBlock();
}

void CityCreatorController::RemoveBlock() {
    // Cleared even when the template failed to load, so the next visit tries again.
    creatingCity = false;
    if (!currentCity) return;
    // The block's meshes belong to its renderers alone and go with them, and the renderer drops
    // their GPU copies once they are no longer drawn. The parsed template stays cached for the
    // next visit: clearing the prefab cache would pull it from under a scene being built in the
    // background.
    if (platform::Runtime* runtime = platform::Runtime::Current()) runtime->Destroy(*currentCity);
    currentCity = nullptr;
}

LONGHAUL_REGISTER_TYPE(CityCreatorController) {
    type.Base<platform::Behaviour>()
        .Field("templateName", &CityCreatorController::templateName)
        .Field("currentCity", &CityCreatorController::currentCity)
        .Field("creatingCity", &CityCreatorController::creatingCity)
        .Operation("performCreation", &CityCreatorController::performCreation);
}

}  // namespace game
