// The switch to the loading scene.
#include "Loader.h"

#include "LoadScene.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace game {

void Loader::PerformLoad() {
    // At the end of the frame rather than now: the caller is often an object of the scene
    // being replaced, still inside its own hook.
    if (platform::Runtime* runtime = platform::Runtime::Current())
        runtime->LoadScene(LoadScene::SCENE_NAME);
}

LONGHAUL_REGISTER_TYPE(Loader) {
    type.Base<platform::Behaviour>().Operation("PerformLoad", &Loader::PerformLoad);
}

}  // namespace game
