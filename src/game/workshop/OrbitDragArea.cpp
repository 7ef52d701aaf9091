// Pointer bookkeeping of the orbit area: one pointer drags, two pinch.
#include "OrbitDragArea.h"

#include <iterator>

#include "platform/core/Reflection.h"

namespace game {

namespace {

// Pointer events add up into a drag and a pinch total, which the reader empties by taking them.
// The last position of each held pointer is kept by id, and the number held decides what a move
// means. This helper needs two entries in the map.
float Spread(const std::unordered_map<int, platform::Vec2>& pointers) {
    auto first = pointers.begin();
    auto second = std::next(first);
    return glm::length(first->second - second->second);
}

}  // namespace

void OrbitDragArea::OnDisable() {
    // A pointer left here would make the next single press count as a second finger.
    pointers_.clear();
    drag_ = platform::Vec2(0.0f);
    pinch_ = 0.0f;
}

void OrbitDragArea::OnPointerDown(const platform::PointerEventData& event) {
    pointers_[event.pointerId] = event.position;
}

void OrbitDragArea::OnDrag(const platform::PointerEventData& event) {
    auto it = pointers_.find(event.pointerId);
    if (it == pointers_.end()) return;
    if (pointers_.size() == 2) {
        // Taken before the position is overwritten: a spread going from 200 to 230 adds 30 * 0.1 =
        // 3.
        const float before = Spread(pointers_);
        it->second = event.position;
        pinch_ += (Spread(pointers_) - before) * kAxisPerCanvasUnit;
        return;
    }
    it->second = event.position;
    // A third finger is a palm on the screen rather than a gesture.
    if (pointers_.size() == 1) drag_ += event.delta * kAxisPerCanvasUnit;
}

void OrbitDragArea::OnPointerUp(const platform::PointerEventData& event) {
    pointers_.erase(event.pointerId);
}

platform::Vec2 OrbitDragArea::TakeDrag() { return std::exchange(drag_, platform::Vec2(0.0f)); }

float OrbitDragArea::TakePinch() { return std::exchange(pinch_, 0.0f); }

LONGHAUL_REGISTER_TYPE(OrbitDragArea) {
    type.Base<platform::Behaviour>()
        .Operation("TakeDrag", &OrbitDragArea::TakeDrag)
        .Operation("TakePinch", &OrbitDragArea::TakePinch);
}

}  // namespace game
