// The tutorial's light on one control: a shade over the whole screen but a hole around the
// control, a pulsing frame on the hole's edge and a bobbing arrow pointing at it; the
// explanation card moves to the half of the screen the control is not in.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class RectTransform;
class SceneObject;
}  // namespace platform

namespace game {

class TutorialSpotlight : public platform::Behaviour {
public:
    // The four shade pieces around the hole; with no control the bottom one covers everything.
    platform::Ref<platform::RectTransform> shadeTop;
    platform::Ref<platform::RectTransform> shadeBottom;
    platform::Ref<platform::RectTransform> shadeLeft;
    platform::Ref<platform::RectTransform> shadeRight;
    platform::Ref<platform::RectTransform> frame;
    platform::Ref<platform::RectTransform> pointer;
    platform::Ref<platform::RectTransform> card;
    float padding = 10.0f;  // canvas units between the control and the hole's edge
    float margin = 24.0f;   // canvas units between the card and the screen's edge

    // Lights `control`, or none: the whole screen shaded and the card in the middle.
    void Focus(platform::SceneObject* control);
    // Follows the control, which may slide or change size, and animates the frame and arrow.
    void LateUpdate() override;

private:
    struct Hole {
        platform::Vec2 min{0.0f};
        platform::Vec2 max{0.0f};
    };
    // The padded hole around the control, in this object's frame from its bottom-left, kept
    // on the screen; false when the control has no place on it.
    bool HoleAround(const platform::SceneObject& control, Hole& hole) const;
    void Place(const Hole* hole);

    platform::Ref<platform::SceneObject> control_;
};

}  // namespace game
