// The tutorial's steps, its fade-in and its completion mark in the settings store.
#include "TruckStoreTutorial.h"

#include <algorithm>
#include <string>

#include "LocalizationManager.h"
#include "TutorialSpotlight.h"
#include "game/core/Constants.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace game {

// Until the game's command line says otherwise: tests build the screens without a player.
bool TruckStoreTutorial::heldOff = true;

namespace {

// The driving scene's GPS is the scene object of that name when the scene has one.
constexpr std::size_t kGpsStep = 2;

// A control with a CanvasGroup is hidden by alpha alone and its object stays active; one without
// is switched off as a whole.
void Reveal(platform::SceneObject& control, bool shown) {
    if (auto* group = control.GetComponent<platform::CanvasGroup>())
        group->alpha = shown ? 1.0f : 0.0f;
    else control.SetActive(shown);
}

// The mark is stored under the enumerator's name, so a changed name loses the completions players
// already have.
std::string StoredKey(TutorialType type) { return std::string(EnumName(type)); }

}  // namespace

bool TruckStoreTutorial::IsDone(TutorialType type) {
    return platform::Prefs::GetInt(StoredKey(type)) == Constants::TUTORIAL_COMPLETED;
}

void TruckStoreTutorial::Awake() {
    // The listeners hold a Ref and test it on each press instead of keeping a bare this, so a
    // press that comes after the tutorial is gone does nothing.
    const platform::Ref<TruckStoreTutorial> self(this);
    if (buttonNext)
        buttonNext->onClick.AddListener([self] {
            if (self) self->OnButtonNextClicked();
        });
    if (buttonSkip)
        buttonSkip->onClick.AddListener([self] {
            if (self) self->OnButtonSkipClicked();
        });
}

void TruckStoreTutorial::OnEnable() {
    // Leaving here keeps the screen's controls as they are, since nothing has been hidden yet.
    // Only the canvas is switched off, and the list must have steps for the index work below.
    if (heldOff || IsDone(tutorialType) || arrayOfTutorialElements.empty()) {
        if (arrayOfTutorialElements.empty())
            platform::Log::Error("tutorial ", EnumName(tutorialType), " has no steps");
        if (localCanvas) localCanvas->SetEnabled(false);
        return;
    }
    // Index 2 is the third step, so the list needs at least three. Without a GPS object in the
    // scene the step keeps the control it was given.
    if (tutorialType == TutorialType::game_scene && arrayOfTutorialElements.size() > kGpsStep) {
        platform::Runtime* runtime = platform::Runtime::Current();
        if (platform::SceneObject* gps = runtime ? runtime->FindByName("GPS") : nullptr)
            arrayOfTutorialElements[kGpsStep].revealedObject = gps;
    }
    // Hides the controls of all steps, so that each press of the next button can bring in its own;
    // CompleteTutorial shows them all again.
    EnableUI(false);
    const int last = static_cast<int>(arrayOfTutorialElements.size()) - 1;
    // The index is a registered field and also survives from an earlier activation, so it may be
    // out of range. With five steps it is held to 0 to 4; an empty list would make the upper bound
    // -1, below the lower one, which std::clamp does not allow.
    indexOfTutorial = std::clamp(indexOfTutorial, 0, last);
    ShowCurrentStep();
    // The alpha drops to zero before the canvas is switched on, so the overlay cannot flash at
    // full strength ahead of its fade.
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    if (localCanvas) localCanvas->SetEnabled(true);
    StartRoutine(ShowTutorial());
}

platform::Routine TruckStoreTutorial::ShowTutorial() {
    // The canvas is already enabled during this wait, only transparent, so HoldsTheKeys is true
    // before the player sees anything.
    co_await platform::WaitForSeconds(2.0);
    // About fifty steps of 0.02 bring the alpha from 0 to 1, with at least 0.01 seconds asked
    // between them, so the fade takes half a second or more. The group is tested again after each
    // wait, as it may have gone meanwhile.
    while (canvasGroup && canvasGroup->alpha < 1.0f) {
        canvasGroup->alpha = std::min(1.0f, canvasGroup->alpha + 0.02f);
        co_await platform::WaitForSeconds(0.01);
    }
}

void TruckStoreTutorial::OnButtonNextClicked() {
    ++indexOfTutorial;
    // The press on the last step moves the index past the end, which means finished: with five
    // steps, index 4 becomes 5. It must return here, because ShowCurrentStep reads the list at
    // that index unchecked.
    if (indexOfTutorial >= static_cast<int>(arrayOfTutorialElements.size())) {
        CompleteTutorial();
        return;
    }
    ShowCurrentStep();
    if (platform::SceneObject* control = currentTutorialElement.revealedObject.Get())
        Reveal(*control, true);
}

// Skipping counts as finishing: the same mark is stored, so the tutorial does not come back on the
// next visit.
void TruckStoreTutorial::OnButtonSkipClicked() { CompleteTutorial(); }

// Fills the overlay from the step at indexOfTutorial, which the caller must have brought into
// range. Texts, buttons and the spotlight are each optional, so an overlay lacking some of them
// still works.
void TruckStoreTutorial::ShowCurrentStep() {
    const int count = static_cast<int>(arrayOfTutorialElements.size());
    currentTutorialElement = arrayOfTutorialElements[static_cast<std::size_t>(indexOfTutorial)];
    if (textTutorial)
        textTutorial->text = LocalizationManager::GetText(currentTutorialElement.text);
    // The last step, the first one too in a tutorial of one step, can only be finished.
    const bool last = indexOfTutorial == count - 1;
    if (textButtonNext) textButtonNext->text = LocalizationManager::GetText(last ? "DONE" : "NEXT");
    // Set on each step, not just the last, so that the button returns if the tutorial is shown
    // again from an earlier step.
    if (buttonSkip) buttonSkip->Owner().SetActive(!last);
    // The count shown starts at one: index 1 of five steps reads "2 / 5".
    if (textStepCount)
        textStepCount->text = std::to_string(indexOfTutorial + 1) + " / " + std::to_string(count);
    if (TutorialSpotlight* light = spotlight.Get())
        light->Focus(currentTutorialElement.revealedObject.Get());
}

void TruckStoreTutorial::EnableUI(bool enable) {
    for (const TutorialElement& step : arrayOfTutorialElements) {
        if (platform::SceneObject* control = step.revealedObject.Get()) Reveal(*control, enable);
    }
}

void TruckStoreTutorial::CompleteTutorial() {
    // A skipped tutorial has controls whose steps were not reached, so all are revealed before the
    // overlay closes.
    EnableUI(true);
    platform::Prefs::SetInt(StoredKey(tutorialType), Constants::TUTORIAL_COMPLETED);
    // Noted before the object is deactivated, because from then on IsActiveAndEnabled is false and
    // only this frame number lets HoldsTheKeys answer true for the rest of the frame.
    closedOnFrame_ = platform::Time::FrameCount();
    Owner().SetActive(false);
}

bool TruckStoreTutorial::HoldsTheKeys() const {
    // Tested first, since a tutorial closed in this frame is no longer active and would fail the
    // test below.
    if (closedOnFrame_ == platform::Time::FrameCount()) return true;
    return IsActiveAndEnabled() && localCanvas && localCanvas->Enabled();
}

LONGHAUL_REGISTER_RECORD(TutorialElement) {
    type.Field("text", &TutorialElement::text)
        .Field("revealedObject", &TutorialElement::revealedObject);
}

LONGHAUL_REGISTER_TYPE(TruckStoreTutorial) {
    type.Base<platform::Behaviour>()
        .Field("tutorialType", &TruckStoreTutorial::tutorialType)
        .Field("localCanvas", &TruckStoreTutorial::localCanvas)
        .Field("canvasGroup", &TruckStoreTutorial::canvasGroup)
        .Field("arrayOfTutorialElements", &TruckStoreTutorial::arrayOfTutorialElements)
        .Field("textTutorial", &TruckStoreTutorial::textTutorial)
        .Field("buttonSkip", &TruckStoreTutorial::buttonSkip)
        .Field("textButtonNext", &TruckStoreTutorial::textButtonNext)
        .Field("indexOfTutorial", &TruckStoreTutorial::indexOfTutorial)
        .Field("currentTutorialElement", &TruckStoreTutorial::currentTutorialElement)
        .Field("buttonNext", &TruckStoreTutorial::buttonNext)
        .Field("spotlight", &TruckStoreTutorial::spotlight)
        .Field("textStepCount", &TruckStoreTutorial::textStepCount)
        .Static("heldOff", &TruckStoreTutorial::heldOff)
        .Operation("OnButtonNextClicked", &TruckStoreTutorial::OnButtonNextClicked)
        .Operation("OnButtonSkipClicked", &TruckStoreTutorial::OnButtonSkipClicked)
        .Operation("HoldsTheKeys", &TruckStoreTutorial::HoldsTheKeys);
}

}  // namespace game
