// The scene-change entry point and the loading scene's fade-in, load, progress and switch.
#include "LoadScene.h"

#include <cmath>
#include <string>

#include "Loader.h"
#include "LocalizationManager.h"
#include "ScreenFader.h"
#include "game/core/Constants.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/settings/Prefs.h"

namespace game {

// Carries a scene change from request to switch. OpenScene stores the wanted name in Prefs and has
// a Loader act on it, at once or after a fade-out. A LoadScene component fades in, loads the
// stored scene in the background, shows the progress and, once past the threshold, fades out and
// lets the scene activate. Its steps share the async handle, and Update idles until Load sets it.
void LoadScene::OpenScene(std::string_view sceneName, bool loadNow) {
    // Undoes a pause, which leaves the time scale at 0.
    platform::Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    platform::Prefs::SetString(KEY_NEXT_SCENE_NAME, sceneName);
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return;
    Loader& loader = runtime->CreateObject("Loader").AddComponent<Loader>();
    if (loadNow) {
        loader.PerformLoad();
        return;
    }
    // The loader may be gone by the time the fade ends, so the callback holds a Ref and tests it.
    ScreenFader::Execute(ScreenFader::Action::fadeOut, [target = platform::Ref<Loader>(&loader)] {
        if (target) target->PerformLoad();
    });
}

std::string LoadScene::GetCurrentScene() {
    platform::Runtime* runtime = platform::Runtime::Current();
    return runtime ? runtime->ActiveSceneName() : std::string();
}

void LoadScene::Start() {
    ScreenFader::Execute(ScreenFader::Action::fadeIn, [self = platform::Ref<LoadScene>(this)] {
        if (self) self->OnFadeInFinised();
    });
}

void LoadScene::OnFadeInFinised() { Load(); }

void LoadScene::Load() {
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return;
    async = runtime->LoadSceneAsync(platform::Prefs::GetString(KEY_NEXT_SCENE_NAME));
    // Holds the loaded scene back until OnFadeOutFinised, so the switch happens behind the
    // finished fade.
    async->allowSceneActivation = false;
}

void LoadScene::Update() {
    if (!async) return;
    if (async->failed) {
        platform::Log::Error("the loading scene stays: '", async->sceneName, "' did not load");
        // Dropping the handle makes the next Update return early, so the error is logged once and
        // not on every frame.
        async.reset();
        return;
    }
    const float progress = async->progress;
    if (platform::Text* label = textPercent.Get()) {
        // Rounds to the nearest whole percent: 0.456 shows as 46.
        const auto percent = static_cast<long>(std::nearbyint(progress * 100.0f));
        label->text = LocalizationManager::GetText("LOADING") + std::to_string(percent) + "%";
    }
    // The flag keeps later frames from starting a second fade-out while the first still runs.
    if (progress > kActivationProgress && !activatingScene) {
        activatingScene = true;
        ScreenFader::Execute(ScreenFader::Action::fadeOut, [self = platform::Ref<LoadScene>(this)] {
            if (self) self->OnFadeOutFinised();
        });
    }
}

void LoadScene::OnFadeOutFinised() {
    activatingScene = false;
    if (async) async->allowSceneActivation = true;
}

LONGHAUL_REGISTER_TYPE(LoadScene) {
    type.Base<platform::Behaviour>()
        .Field("textPercent", &LoadScene::textPercent)
        .Field("activatingScene", &LoadScene::activatingScene)
        .StaticOperation(
            "OpenScene",
            +[](std::string sceneName, bool loadNow) { LoadScene::OpenScene(sceneName, loadNow); })
        .StaticOperation("GetCurrentScene", &LoadScene::GetCurrentScene)
        .Operation("OnFadeInFinised", &LoadScene::OnFadeInFinised)
        .Operation("OnFadeOutFinised", &LoadScene::OnFadeOutFinised);
}

}  // namespace game
