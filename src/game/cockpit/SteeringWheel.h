// The on-screen steering wheel: a picture the player turns with a finger, springing back to
// centre when let go.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class CanvasGroup;
class EventTrigger;
class Image;
class RectTransform;
struct PointerEventData;
}  // namespace platform

namespace game {

class SteeringWheel : public platform::Behaviour {
public:
    // The wheel created last.
    static platform::Ref<SteeringWheel> instance;

    // Its object carries the canvas group and the pointer-event trigger.
    platform::Ref<platform::Image> steeringWheel;
    float maxAngle = 500.0f;       // degrees either way
    float wheelFreeSpeed = 10.0f;  // degrees per frame back to centre
    float centerDeadZoneRadius = 5.0f;
    float defaultAlpha = 0.5f;
    float activeAlpha = 1.0f;
    bool Interactable = true;
    platform::Ref<platform::RectTransform> wheelRect;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    float wheelAngle = 0.0f;  // positive is clockwise on screen: steering right
    float wheelTempAngle = 0.0f;
    float wheelNewAngle = 0.0f;
    bool isHold = false;
    platform::Vec2 wheelCenter{0.0f};
    platform::Vec2 touchPos{0.0f};
    platform::Ref<platform::EventTrigger> eventTrigger;

    void Awake() override;
    void Start() override;
    void Update() override;

    // -1 to 1 in hundredths.
    float GetInput() const;
    int GetAngle() const;
    bool isPressed() const { return isHold; }

    // The finger's direction: 0 straight above the centre, 90 level with it, 180 below.
    float DirectionOf(platform::Vec2 position) const;

private:
    void OnWheelDown(const platform::PointerEventData& event);
    void SetAlpha(float alpha) const;
};

}  // namespace game
