// One decal option of the workshop's decal panel (a door pair, hood or bumper image, or no
// decal there), which its option group slides in and out.
#pragma once

#include <string>
#include <vector>

#include "game/core/DecalPosition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

class ButtonsParent;
class WorkshopController;

class ButtonWorkshopOptions : public platform::Behaviour {
public:
    platform::Ref<WorkshopController> workshopController;
    // Texture resource paths: a door option's left then right image, or the hood's or
    // bumper's one image; empty for the no-decal option.
    std::vector<std::string> listTexture;
    // Found when the button starts.
    platform::Ref<platform::RectTransform> ownRect;
    platform::Ref<ButtonsParent> buttonsParent;
    platform::Ref<platform::Image> background;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    // `index` names the option within its row for the scene's bindings only.
    void OnButtonWorkshopDecalDoorClicked(int index);
    void OnButtonWorkshopDecalHoodClicked(int index);
    void OnButtonWorkshopDecalBumperClicked(int index);
    // A step of the group's slide: the button's anchored position.
    void OnUpdate(platform::Vec2 position);

private:
    // Highlights this option and puts its images on the places given, or, without images,
    // hides the decals there.
    void Choose(std::initializer_list<DecalPosition> places);
};

}  // namespace game
