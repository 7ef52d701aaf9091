// The wheel's finger tracking, its return to centre and its reflected fields.
#include "SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Turns finger positions into a wheel angle. Listeners on the picture's event trigger record the
// press, the position and the end of the drag; Update then adds the change of direction to
// wheelAngle, or unwinds it when the wheel is not held. That angle is both drawn as the picture's
// rotation and reported by GetInput as a share of maxAngle. Start has to run with a picture set,
// as it supplies the centre and the listeners.
platform::Ref<SteeringWheel> SteeringWheel::instance;

namespace {

template <typename T>
T& GetOrAdd(platform::SceneObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

}  // namespace

void SteeringWheel::Awake() { instance = this; }

void SteeringWheel::Start() {
    platform::Image* picture = steeringWheel.Get();
    if (!picture) return;
    platform::SceneObject& object = picture->Owner();
    wheelRect = object.GetComponent<platform::RectTransform>();
    canvasGroup = &GetOrAdd<platform::CanvasGroup>(object);
    // Read once; later directions and the dead zone are measured from this point.
    if (wheelRect) wheelCenter = wheelRect->CanvasPivot();
    SetAlpha(defaultAlpha);

    platform::EventTrigger& trigger = GetOrAdd<platform::EventTrigger>(object);
    eventTrigger = &trigger;
    // The picture may outlive this widget, so its listeners hold the widget weakly.
    const platform::Ref<SteeringWheel> self = this;
    trigger.onPointerDown.AddListener([self](const platform::PointerEventData& event) {
        if (self) self->OnWheelDown(event);
    });
    // Only the position is stored, so several drag events within one frame become a single turn in
    // Update.
    trigger.onDrag.AddListener([self](const platform::PointerEventData& event) {
        if (self) self->touchPos = event.position;
    });
    trigger.onEndDrag.AddListener([self](const platform::PointerEventData&) {
        if (self) self->isHold = false;
    });
}

void SteeringWheel::OnWheelDown(const platform::PointerEventData& event) {
    isHold = true;
    touchPos = event.position;
    // Starting from the press direction makes the wheel follow the finger's movement and not jump
    // to where it landed.
    wheelTempAngle = DirectionOf(touchPos);
}

void SteeringWheel::Update() {
    // A wheel held while not Interactable takes neither branch and keeps its angle and opacity.
    if (!isHold) {
        SetAlpha(defaultAlpha);
        if (wheelAngle != 0.0f) {
            // A full step from here would cross the centre and swing back and forth: from 6 with a
            // step of 10 it would land on -4.
            if (std::abs(wheelFreeSpeed) > std::abs(wheelAngle)) {
                // The picture catches up on the next frame.
                wheelAngle = 0.0f;
                return;
            }
            // The step takes the sign of the angle, so both sides move towards zero: -25 becomes
            // -15.
            wheelAngle -= std::copysign(wheelFreeSpeed, wheelAngle);
        }
    } else if (Interactable) {
        SetAlpha(activeAlpha);
        wheelNewAngle = DirectionOf(touchPos);
        // Close to the centre a tiny move swings the direction widely, so it adds no turn. The
        // direction is still stored below, which avoids a jump when the finger leaves the zone.
        if (glm::distance(touchPos, wheelCenter) > centerDeadZoneRadius) {
            // Directions are unsigned, so the side of the centre tells which way is clockwise.
            const float turn = wheelNewAngle - wheelTempAngle;
            // Going from 80 to 100 right of the centre is a downward move and adds 20; the same
            // change on the left takes 20 away.
            wheelAngle += touchPos.x > wheelCenter.x ? turn : -turn;
        }
        // Turn beyond the limit is dropped, not saved up, so turning back answers at once: 500
        // goes straight to 490.
        wheelAngle = std::clamp(wheelAngle, -maxAngle, maxAngle);
        wheelTempAngle = wheelNewAngle;
    }
    if (wheelRect) wheelRect->GetTransform().SetEulerAngles({0.0f, 0.0f, -wheelAngle});
}

float SteeringWheel::GetInput() const {
    if (maxAngle == 0.0f) return 0.0f;
    // An angle of 123 out of 500 is 24.6 hundredths, rounded to 25 and returned as 0.25.
    return std::nearbyint(wheelAngle / maxAngle * 100.0f) / 100.0f;
}

// Rounds down and not towards zero: -0.5 gives -1.
int SteeringWheel::GetAngle() const { return static_cast<int>(std::floor(wheelAngle)); }

float SteeringWheel::DirectionOf(platform::Vec2 position) const {
    const platform::Vec2 offset = position - wheelCenter;
    const float length = glm::length(offset);
    // The centre has no direction, and dividing by its zero length would give NaN.
    if (length == 0.0f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN. Offsets (3, 4) and (-3, 4)
    // both give 0.8, about 37 degrees.
    const float cosine = std::clamp(offset.y / length, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

void SteeringWheel::SetAlpha(float alpha) const {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

LONGHAUL_REGISTER_TYPE(SteeringWheel) {
    type.Base<platform::Behaviour>()
        .Static("instance", &SteeringWheel::instance)
        .Field("steeringWheel", &SteeringWheel::steeringWheel)
        .Field("maxAngle", &SteeringWheel::maxAngle)
        .Field("wheelFreeSpeed", &SteeringWheel::wheelFreeSpeed)
        .Field("centerDeadZoneRadius", &SteeringWheel::centerDeadZoneRadius)
        .Field("defaultAlpha", &SteeringWheel::defaultAlpha)
        .Field("activeAlpha", &SteeringWheel::activeAlpha)
        .Field("Interactable", &SteeringWheel::Interactable)
        .Field("wheelRect", &SteeringWheel::wheelRect)
        .Field("canvasGroup", &SteeringWheel::canvasGroup)
        .Field("wheelAngle", &SteeringWheel::wheelAngle)
        .Field("wheelTempAngle", &SteeringWheel::wheelTempAngle)
        .Field("wheelNewAngle", &SteeringWheel::wheelNewAngle)
        .Field("isHold", &SteeringWheel::isHold)
        .Field("wheelCenter", &SteeringWheel::wheelCenter)
        .Field("touchPos", &SteeringWheel::touchPos)
        .Field("eventTrigger", &SteeringWheel::eventTrigger)
        .Operation("GetInput", &SteeringWheel::GetInput)
        .Operation("GetAngle", &SteeringWheel::GetAngle)
        .Operation("isPressed", &SteeringWheel::isPressed);
}

}  // namespace game
