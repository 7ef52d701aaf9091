// Opening the linked scene.
#include "SceneLink.h"

#include "LoadScene.h"
#include "platform/core/Reflection.h"

namespace game {

// Hands a button press to the fading form of LoadScene::OpenScene, with the target read from the
// registered sceneName field.
void SceneLink::OnButtonClicked() { LoadScene::OpenScene(sceneName, false); }

LONGHAUL_REGISTER_TYPE(SceneLink) {
    type.Base<platform::Behaviour>()
        .Field("sceneName", &SceneLink::sceneName)
        .Operation("OnButtonClicked", &SceneLink::OnButtonClicked);
}

}  // namespace game
