// A value between minValue and maxValue set by pressing or dragging along its track; it
// stretches its fill rectangle and moves its handle to show the value.
#pragma once

#include "RectTransform.h"
#include "Selectable.h"
#include "UiEvent.h"
#include "platform/core/Ref.h"

namespace platform {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    UiFloatEvent onValueChanged;

    // Clamped to the range and, with wholeNumbers, rounded half to even; onValueChanged
    // runs only when the value changes. A value that is not a number is ignored.
    void SetValue(float newValue, bool notify = true);
    // Where the value sits in the range, 0..1.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void Refresh() override;

private:
    float Clamp(float v) const;
    void MoveTo(Vec2 canvasPosition);
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;

    Vec2 grabOffset_{0.0f};  // pointer to handle centre when the press caught the handle
};

}  // namespace platform
