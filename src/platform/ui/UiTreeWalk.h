// The drawing-order walk over every root canvas: canvases by sortingOrder, then each tree
// depth first in sibling order, so later graphics are drawn over earlier ones. Drawing and
// hit-testing both follow it, which keeps what is seen and what is touched the same.
#pragma once

#include <functional>

#include "CanvasGroup.h"
#include "UiRect.h"

namespace platform {

class Graphic;
class SceneObject;

struct UiGraphicVisit {
    const Graphic& graphic;
    const UiRect& rect;
    const CanvasGroup::Effect& group;
    int sortingOrder;
};

class UiTreeWalk {
public:
    // Every drawn graphic, back to front.
    static void ForEachGraphic(const std::function<void(const UiGraphicVisit&)>& visit);

private:
    static void Walk(const SceneObject& object, const UiRect& rect,
                     const CanvasGroup::Effect& above, int sortingOrder,
                     const std::function<void(const UiGraphicVisit&)>& visit);
};

}  // namespace platform
