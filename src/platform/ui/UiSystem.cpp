// Pointer dispatch: a press belongs to the handler object it went down on; drags go there
// whatever lies under the pointer later, and a click needs the release over that same object.
#include "UiSystem.h"

#include <functional>
#include <utility>

#include "Graphic.h"
#include "PointerHandler.h"
#include "RectTransform.h"
#include "Slider.h"
#include "Toggle.h"
#include "UiTreeWalk.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Empty for an inactive or dying object, so PressTargetOf passes over it and Deliver reaches
// nothing.
std::vector<PointerHandler*> HandlersOn(const SceneObject& object) {
    std::vector<PointerHandler*> handlers;
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return handlers;
    for (const auto& c : object.Components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && c->Enabled()) handlers.push_back(h);
    }
    return handlers;
}

// Resolves the reference anew for each event, so a target destroyed since the press is skipped.
// The handlers are gathered before the first call, so one enabled by another handler does not get
// this event.
void Deliver(const Ref<SceneObject>& target, const std::function<void(PointerHandler&)>& call) {
    SceneObject* object = target.Get();
    if (!object) return;
    for (PointerHandler* h : HandlersOn(*object)) call(*h);
}

}  // namespace

UiSystem& UiSystem::Of(Runtime& runtime) {
    if (auto* existing = runtime.GetSystem<UiSystem>()) return *existing;
    auto made = std::make_unique<UiSystem>(runtime);
    // The reference is taken before the pointer is moved; the object itself stays where it is when
    // the runtime takes ownership.
    UiSystem& ui = *made;
    runtime.AddSystem(std::move(made));
    return ui;
}

void UiSystem::BeforeUpdate() {
    // Tweens step first, so this frame's events are hit-tested against whatever their callbacks
    // have just moved.
    tweens_.Advance(runtime_.Clock().deltaTime);
    // Handlers may queue more events; those wait for the next frame.
    std::vector<PointerEvent> events = std::exchange(runtime_.InputNow().pointerQueue, {});
    for (const PointerEvent& e : events) Dispatch(e);
}

void UiSystem::AfterLateUpdate() {
    // A refresh may enable or disable graphics, never selectables, but copy to be safe.
    const std::vector<Selectable*> all = Selectable::AllEnabled();
    for (Selectable* s : all) s->Refresh();
}

void UiSystem::Dispatch(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Down: Down(event.pointerId, event.position); break;
        case PointerPhase::Drag: Drag(event.pointerId, event.position); break;
        case PointerPhase::Up: Up(event.pointerId, event.position, true); break;
    }
}

// The walk goes back to front, so each later match replaces the earlier one and the last is the
// topmost. It cannot stop at the first hit.
const Graphic* UiSystem::Raycast(Vec2 position) const {
    const Graphic* hit = nullptr;
    UiTreeWalk::ForEachGraphic([&](const UiGraphicVisit& v) {
        if (v.graphic.raycastTarget && v.group.blocksRaycasts && v.rect.Contains(position))
            hit = &v.graphic;
    });
    return hit;
}

SceneObject* UiSystem::PressTargetOf(const Graphic& graphic) {
    for (SceneObject* o = &graphic.Owner(); o; o = o->Parent()) {
        if (!HandlersOn(*o).empty()) return o;
    }
    return nullptr;
}

// Only the topmost graphic counts: if neither it nor its ancestors have a handler, the result is
// null, even with a widget underneath.
SceneObject* UiSystem::PressTargetAt(Vec2 position) const {
    const Graphic* hit = Raycast(position);
    return hit ? PressTargetOf(*hit) : nullptr;
}

void UiSystem::Down(int pointerId, Vec2 position) {
    // A down without the up of the last press (a lost release) ends that press first.
    if (auto it = presses_.find(pointerId); it != presses_.end())
        Up(pointerId, it->second.lastPosition, false);
    Press& press = presses_[pointerId];
    // A press that hits nothing is still recorded with a null target, so its later drags and
    // release reach nobody, even if they pass over a widget.
    press.target = PressTargetAt(position);
    press.pressPosition = position;
    press.lastPosition = position;
    PointerEventData data{position, Vec2(0.0f), position, pointerId};
    Deliver(press.target, [&](PointerHandler& h) { h.OnPointerDown(data); });
}

void UiSystem::Drag(int pointerId, Vec2 position) {
    auto it = presses_.find(pointerId);
    // A drag without a recorded press is ignored, such as one arriving after its press has ended.
    if (it == presses_.end()) return;
    Press& press = it->second;
    // The delta must be taken before lastPosition moves on: from (10, 10) to (14, 10) it is (4,
    // 0), measured from the previous event and not from the press.
    PointerEventData data{position, position - press.lastPosition, press.pressPosition, pointerId};
    press.lastPosition = position;
    press.dragged = true;
    Ref<SceneObject> target = press.target;  // a handler may end the press
    Deliver(target, [&](PointerHandler& h) { h.OnDrag(data); });
}

void UiSystem::Up(int pointerId, Vec2 position, bool allowClick) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    // Copied and erased before any handler runs, so a handler that dispatches events for the same
    // pointer finds this press already over.
    Press press = it->second;
    presses_.erase(it);
    PointerEventData data{position, position - press.lastPosition, press.pressPosition, pointerId};
    Deliver(press.target, [&](PointerHandler& h) { h.OnPointerUp(data); });
    // Resolved again after OnPointerUp, whose handlers may have destroyed the object. The hit test
    // below also runs after them, so it sees any change they made to what lies under the pointer.
    SceneObject* target = press.target.Get();
    if (allowClick && target && PressTargetAt(position) == target) {
        Deliver(press.target, [&](PointerHandler& h) { h.OnPointerClick(data); });
    }
    // Dragging does not rule out a click: a dragged press released over its own object gets up,
    // click and end drag, in that order.
    if (press.dragged) Deliver(press.target, [&](PointerHandler& h) { h.OnEndDrag(data); });
}

bool UiSystem::Click(SceneObject& widget) {
    const Vec2 at = WidgetCenter(widget);
    Down(kConsolePointerId, at);
    // Read between the two calls because Up erases the entry. It tells who took the press, not
    // whether the click changed anything.
    const bool took = presses_[kConsolePointerId].target.Get() == &widget;
    Up(kConsolePointerId, at, true);
    return took;
}

bool UiSystem::SetToggle(SceneObject& widget, bool on) {
    Toggle* toggle = widget.GetComponent<Toggle>();
    if (!toggle || !toggle->IsInteractable()) return false;
    // A toggle already in the wanted state is not tapped, so no event fires and the result is
    // true. The result is false when its group refuses to let the last one go off.
    if (toggle->isOn != on) toggle->Tap();
    return toggle->isOn == on;
}

bool UiSystem::SetSlider(SceneObject& widget, float value) {
    Slider* slider = widget.GetComponent<Slider>();
    if (!slider || !slider->IsInteractable()) return false;
    // The result reports that the slider was there and interactable; it does not compare the value
    // it ends up with.
    slider->SetValue(value);
    return true;
}

Vec2 UiSystem::WidgetCenter(const SceneObject& widget) {
    return RectTransform::RectOf(widget).Center();
}

std::vector<UiDrawItem> UiSystem::CollectDrawList() const {
    std::vector<UiDrawItem> items;
    UiTreeWalk::ForEachGraphic([&](const UiGraphicVisit& v) {
        // The group's alpha is passed into Describe, so a graphic in a fully faded canvas group is
        // dropped by the test below.
        UiDrawItem item = v.graphic.Describe(v.rect, v.group.alpha);
        // Every run's alpha is a multiple of the base alpha, so this hides nothing visible.
        if (item.color.a <= 0.0f) return;
        item.canvasSortingOrder = v.sortingOrder;
        items.push_back(std::move(item));
    });
    return items;
}

}  // namespace platform
