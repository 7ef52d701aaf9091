// A screen's first-visit tutorial: an overlay that fades in and walks through the screen's
// controls one step at a time, and once finished or skipped never shows again on this device.
#pragma once

#include <string>
#include <vector>

#include "game/core/TutorialType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Canvas;
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace platform

namespace game {

class TutorialSpotlight;

// One step: the localisation key of its explanation and the control it reveals, if any.
struct TutorialElement {
    std::string text;
    platform::Ref<platform::SceneObject> revealedObject;
};

class TruckStoreTutorial : public platform::Behaviour {
public:
    TutorialType tutorialType = TutorialType::truck_store;
    platform::Ref<platform::Canvas> localCanvas;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    std::vector<TutorialElement> arrayOfTutorialElements;
    platform::Ref<platform::Text> textTutorial;
    platform::Ref<platform::Button> buttonSkip;
    platform::Ref<platform::Text> textButtonNext;
    int indexOfTutorial = 0;
    TutorialElement currentTutorialElement;
    // Its presses call OnButtonNextClicked, as the skip button's call OnButtonSkipClicked: the
    // overlay is a prefab, which cannot name the scene's tutorial in its own bindings.
    platform::Ref<platform::Button> buttonNext;
    // The overlay's look: the light on the step's control and the "2 / 5" count; either may
    // be none.
    platform::Ref<TutorialSpotlight> spotlight;
    platform::Ref<platform::Text> textStepCount;

    // Automation runs, the demo and the tests see the screens as a returning player does; the
    // tutorials are neither shown nor marked done while this holds. The game's command line
    // clears it for a player.
    static bool heldOff;

    void Awake() override;
    // Each activation: shows the overlay unless this tutorial is done or held off.
    void OnEnable() override;
    void OnButtonNextClicked();
    void OnButtonSkipClicked();

    // The overlay is on the screen or closed during this frame, so the key that closed it
    // must not also act on the screen below.
    bool HoldsTheKeys() const;
    static bool IsDone(TutorialType type);
    bool WantsFrameHooks() const override { return false; }

private:
    void EnableUI(bool enable);
    void CompleteTutorial();
    void ShowCurrentStep();
    platform::Routine ShowTutorial();

    long closedOnFrame_ = -1;
};

}  // namespace game
