// Slider values from pointer positions along the track, and the fill and handle anchors.
#include "Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Converts between pointer positions, a 0..1 fraction and a value in the range. A press or drag
// runs through MoveTo, which measures the pointer along the track, and SetNormalizedValue to
// SetValue, which stores and notifies. UpdateVisuals goes the other way, from value to fill and
// handle anchors. Both directions share Axis, an index into Vec2 (0 for x, 1 for y), and Reversed,
// so they must agree on them.
int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
    // minValue may be the larger bound, but std::clamp needs its limits in order.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::nearbyint(v) : v;
}

void Slider::SetValue(float newValue, bool notify) {
    // NaN compares unequal even to itself, so once stored it would make every later call count as
    // a change.
    if (std::isnan(newValue)) {
        Log::Warning("slider ", Owner().Path(), ": ignored a value that is not a number");
        return;
    }
    float v = Clamp(newValue);
    const bool changed = v != value;
    value = v;
    // Runs before the event, so listeners find the anchors already matching the new value.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero below. An inverted range works: from 10 to 0, value 4
    // gives -6 / -10 = 0.6.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    // Reset on each press, or an offset from an earlier grab would shift a press on the bare
    // track.
    grabOffset_ = Vec2(0.0f);
    // Catching the handle keeps it under the finger instead of jumping its centre there.
    if (RectTransform* handle = handleRect.Get()) {
        UiRect r = handle->Rect();
        // Pressing at 53 on a handle centred at 50 stores 3, which MoveTo subtracts again.
        if (r.Contains(event.position)) grabOffset_ = event.position - r.Center();
    }
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) MoveTo(event.position);
}

void Slider::MoveTo(Vec2 canvasPosition) {
    // The track is what the handle (or else the fill) moves in; without either, the slider.
    const SceneObject* track = &Owner();
    if (RectTransform* handle = handleRect.Get(); handle && handle->Owner().Parent()) {
        track = handle->Owner().Parent();
    } else if (RectTransform* fill = fillRect.Get(); fill && fill->Owner().Parent()) {
        track = fill->Owner().Parent();
    }
    UiRect r = RectTransform::RectOf(*track);
    std::optional<Vec2> local = r.ToLocal(canvasPosition - grabOffset_);
    const int axis = Axis();
    const float length = r.Size()[axis];
    if (!local || length <= 0.0f) return;
    // On a 200 long track starting at -100, local -50 gives 0.25, which a reversed slider turns
    // into 0.75.
    float t = std::clamp(((*local)[axis] - r.Min()[axis]) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    const float at = Reversed() ? 1.0f - n : n;
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 lo(0.0f);
        Vec2 hi(1.0f);
        // At a value fraction of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (Reversed()) {
            lo[axis] = at;
        } else {
            hi[axis] = at;
        }
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 lo(0.0f);
        Vec2 hi(1.0f);
        // Equal anchors leave no span along the axis, so the handle's length there comes from its
        // sizeDelta.
        lo[axis] = at;
        hi[axis] = at;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::Refresh() {
    Selectable::Refresh();
    // A value written straight to the field bypasses SetValue, so the range is applied here,
    // without an event.
    if (!std::isnan(value)) value = Clamp(value);
    UpdateVisuals();
}

LONGHAUL_REGISTER_TYPE(Slider) {
    type.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace platform
