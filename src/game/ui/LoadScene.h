// Every scene change goes through here: OpenScene fades out and switches to the loading
// scene, whose behaviour (this class) loads the target in the background, shows the
// progress and fades out again before letting the target replace it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace game {

class LoadScene : public platform::Behaviour {
public:
    static constexpr std::string_view SCENE_NAME = "LoadScene";
    static constexpr std::string_view KEY_NEXT_SCENE_NAME = "NEXT_SCENE_NAME";
    // The final fade-out starts once the progress is above this.
    static constexpr float kActivationProgress = 0.87f;

    platform::Ref<platform::Text> textPercent;
    // The background load of the target scene; none until the fade-in has completed.
    std::shared_ptr<platform::SceneLoadOperation> async;
    bool activatingScene = false;

    // Leaves the current scene for `sceneName`: with a fade-out first, or with `loadNow`
    // straight to the loading scene. Always leaves the time scale at the running one.
    static void OpenScene(std::string_view sceneName, bool loadNow);
    static std::string GetCurrentScene();

    void Start() override;
    // Shows the progress of `async` and starts the final fade-out once it is far enough.
    void Update() override;

    void OnFadeInFinised();
    void OnFadeOutFinised();

private:
    void Load();
};

}  // namespace game
