// Anchor arithmetic and the walk up to the root canvas.
#include "RectTransform.h"

#include "Canvas.h"
#include "CanvasScaling.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Resolves an element's rectangle from its ancestors. RectOf climbs until it meets a root canvas
// or runs out of parents, and PlaceIn then positions each RectTransform on the way back down.
// Nothing is cached, so each query repeats the climb and sees current anchors.
UiRect RectTransform::PlaceIn(const UiRect& parent) const {
    Vec2 parentSize = parent.Size();
    Vec2 lowAnchor = parent.Min() + anchorMin * parentSize;
    Vec2 highAnchor = parent.Min() + anchorMax * parentSize;
    // With both anchors at 0.5 the span is zero and sizeDelta is the size; anchors 0 and 1 in an
    // 800 wide parent with sizeDelta -20 give 780.
    Vec2 size = (highAnchor - lowAnchor) + sizeDelta;
    Vec2 origin = lowAnchor + (highAnchor - lowAnchor) * pivot + anchoredPosition;
    const Transform& t = Owner().transform;
    // The local origin is the pivot, so a width of 100 with pivot 0.25 runs from -25 to 75.
    return parent.Child(origin, t.localRotation, Vec2(t.localScale), -pivot * size,
                        (Vec2(1.0f) - pivot) * size);
}

UiRect RectTransform::RootRect(const Canvas& canvas) {
    CanvasScaling own = canvas.Scaling();
    // Canvases with their own scaler still report in the shared units of the default one.
    float toShared = own.ScaleFactor() / CanvasScaling::ForScreen().ScaleFactor();
    // At own scale 2 and default scale 1, an 800 pixel window is 400 own units, which this matrix
    // turns into 800 shared ones.
    glm::mat3 m(1.0f);
    m[0][0] = toShared;
    m[1][1] = toShared;
    return UiRect(m, Vec2(0.0f), own.CanvasSize());
}

UiRect RectTransform::ScreenRect() {
    return UiRect(glm::mat3(1.0f), Vec2(0.0f), CanvasScaling::ForScreen().CanvasSize());
}

UiRect RectTransform::RectOf(const SceneObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRoot())
        return RootRect(*canvas);
    UiRect parent = object.Parent() ? RectOf(*object.Parent()) : ScreenRect();
    const auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect->PlaceIn(parent) : parent;
}

LONGHAUL_REGISTER_TYPE(RectTransform) {
    type.Base<Component>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace platform
