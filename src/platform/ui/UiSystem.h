// The user interface's part of each frame: pointer events from the input queue dispatched
// through hit-testing, tweens stepped on game time, widget looks refreshed, and the draw
// list the renderer reads. The console's "click", "toggle" and "slider" go through here too,
// so they do exactly what a player's finger would.
#pragma once

#include <unordered_map>
#include <vector>

#include "PointerEventData.h"
#include "TweenRunner.h"
#include "UiDrawItem.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"

namespace platform {

class Graphic;
class PointerHandler;
class SceneObject;

class UiSystem : public RuntimeSystem {
public:
    // Pointer id of the console's taps, apart from any finger or mouse.
    static constexpr int kConsolePointerId = -1;

    explicit UiSystem(Runtime& runtime) : runtime_(runtime) {}
    // The runtime's UI system, added on first use.
    static UiSystem& Of(Runtime& runtime);

    // Steps tweens, then dispatches and empties the runtime's pointer queue.
    void BeforeUpdate() override;
    // Refreshes the looks of widgets whose state or fields changed during the frame.
    void AfterLateUpdate() override;

    void Dispatch(const PointerEvent& event);
    // The topmost graphic that takes pointer hits at a canvas position, or null.
    const Graphic* Raycast(Vec2 position) const;
    // The object a press on `graphic` goes to: the nearest one up from it with an enabled
    // pointer handler, or null.
    static SceneObject* PressTargetOf(const Graphic& graphic);

    // A tap (down and up) at the centre of the widget, through hit-testing: whatever covers
    // the widget gets the tap instead. True when the widget itself took the press.
    bool Click(SceneObject& widget);
    // Sets a toggle or slider as a player would: events fire, and a widget that is not
    // interactable (or not a toggle or slider) is left alone, returning false.
    bool SetToggle(SceneObject& widget, bool on);
    bool SetSlider(SceneObject& widget, float value);
    // The centre of the widget's rectangle in canvas units.
    static Vec2 WidgetCenter(const SceneObject& widget);

    // Every visible graphic, back to front.
    std::vector<UiDrawItem> CollectDrawList() const;

    TweenRunner& Tweens() { return tweens_; }

private:
    struct Press {
        Ref<SceneObject> target;
        Vec2 pressPosition{0.0f};
        Vec2 lastPosition{0.0f};
        bool dragged = false;
    };

    void Down(int pointerId, Vec2 position);
    void Drag(int pointerId, Vec2 position);
    void Up(int pointerId, Vec2 position, bool allowClick);
    SceneObject* PressTargetAt(Vec2 position) const;

    Runtime& runtime_;
    TweenRunner tweens_;
    std::unordered_map<int, Press> presses_;
};

}  // namespace platform
