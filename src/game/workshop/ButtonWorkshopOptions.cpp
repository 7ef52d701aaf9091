// Decal choices onto the selected truck and the option group's slide steps.
#include "ButtonWorkshopOptions.h"

#include "ButtonsParent.h"
#include "WorkshopController.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

void ButtonWorkshopOptions::Start() {
    ownRect = Owner().GetComponent<platform::RectTransform>();
    background = Owner().GetComponent<platform::Image>();
    // An option without a parent has no row to clear; Choose tests buttonsParent for that.
    if (platform::SceneObject* parent = Owner().Parent()) {
        buttonsParent = parent->GetComponent<ButtonsParent>();
    }
}

void ButtonWorkshopOptions::OnButtonWorkshopDecalDoorClicked(int /*index*/) {
    // The order matters: the first place takes the first image of listTexture, so left must come
    // before right.
    Choose({DecalPosition::left, DecalPosition::right});
}

void ButtonWorkshopOptions::OnButtonWorkshopDecalHoodClicked(int /*index*/) {
    Choose({DecalPosition::hood});
}

void ButtonWorkshopOptions::OnButtonWorkshopDecalBumperClicked(int /*index*/) {
    Choose({DecalPosition::bumper});
}

// Only moves the button; the path and the timing of the slide are up to the caller.
void ButtonWorkshopOptions::OnUpdate(platform::Vec2 position) {
    if (ownRect) ownRect->anchoredPosition = position;
}

void ButtonWorkshopOptions::Choose(std::initializer_list<DecalPosition> places) {
    // The row is cleared before this option is highlighted, or its own highlight would be wiped
    // too. It also happens ahead of the paint check, so with no selected truck the row ends
    // without a highlight.
    if (buttonsParent) buttonsParent->ClearSelection();
    // The paint is asked for on each choice, so the decal goes to the truck selected at that
    // moment.
    const TruckPaint* paint =
        workshopController ? workshopController->SelectedTruckPaint() : nullptr;
    if (!paint) return;
    // This return also guards the loop below, where size() - 1 of an empty list would wrap to a
    // huge index.
    if (listTexture.empty()) {
        for (DecalPosition place : places) paint->HideDecal(place);
        return;
    }
    if (background) background->color = platform::Color{0, 1, 0, 1};
    std::size_t image = 0;
    for (DecalPosition place : places) {
        // A door option with one image puts it on both doors.
        paint->ShowDecal(place, listTexture[std::min(image++, listTexture.size() - 1)]);
    }
}

LONGHAUL_REGISTER_TYPE(ButtonWorkshopOptions) {
    using B = ButtonWorkshopOptions;
    type.Base<platform::Behaviour>()
        .Field("workshopController", &B::workshopController)
        .Field("listTexture", &B::listTexture)
        .Field("ownRect", &B::ownRect)
        .Field("buttonsParent", &B::buttonsParent)
        .Field("background", &B::background)
        .Operation("OnButtonWorkshopDecalDoorClicked", &B::OnButtonWorkshopDecalDoorClicked)
        .Operation("OnButtonWorkshopDecalHoodClicked", &B::OnButtonWorkshopDecalHoodClicked)
        .Operation("OnButtonWorkshopDecalBumperClicked", &B::OnButtonWorkshopDecalBumperClicked)
        .Operation("OnUpdate", &B::OnUpdate);
}

}  // namespace game
