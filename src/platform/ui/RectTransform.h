// Anchored-rectangle placement of a user-interface element inside its parent's rectangle.
// The anchors pick a sub-rectangle of the parent (0..1 each way); sizeDelta grows it, the
// pivot is the point of the element that sits at anchoredPosition from the anchors' pivot
// point. The object's Transform adds only its rotation and scale, around the pivot; its
// position is not used, placement is anchoredPosition's job.
#pragma once

#include "UiRect.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas;
class SceneObject;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // This element placed in a parent rectangle.
    UiRect PlaceIn(const UiRect& parent) const;
    // Where this element is now, following the hierarchy up to its root canvas.
    UiRect Rect() const { return RectOf(Owner()); }
    Vec2 CanvasCenter() const { return Rect().Center(); }
    // The pivot point in canvas units.
    Vec2 CanvasPivot() const { return Rect().ToCanvas(Vec2(0.0f)); }

    // The rectangle of any object: a root canvas fills the screen, an object without a
    // RectTransform takes its parent's rectangle, and one outside any canvas sits on the screen.
    static UiRect RectOf(const SceneObject& object);
    // The full-screen rectangle of a root canvas, in shared canvas units.
    static UiRect RootRect(const Canvas& canvas);
    // The full-screen rectangle at the default scaling.
    static UiRect ScreenRect();

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
