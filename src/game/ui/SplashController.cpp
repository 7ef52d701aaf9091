// Splash start-up and the timed move to the store.
#include "SplashController.h"

#include "GameBoot.h"
#include "LoadScene.h"
#include "game/core/Constants.h"
#include "platform/core/Device.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace game {

void SplashController::Awake() {
    // The run starts here: at the game's running pace, and with the fader there before
    // the request two seconds in.
    platform::Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    if (platform::Runtime* runtime = platform::Runtime::Current())
        GameBoot::EnsureWholeRunObjects(*runtime);
}

void SplashController::Start() {
    platform::Device::SetKeepAwake(true);
    Invoke("GotoMainMenu", kSplashSeconds);
}

void SplashController::GotoMainMenu() { LoadScene::OpenScene(Constants::SCENE_TRUCK_STORE, false); }

LONGHAUL_REGISTER_TYPE(SplashController) {
    type.Base<platform::Behaviour>().Operation("GotoMainMenu", &SplashController::GotoMainMenu);
}

}  // namespace game
