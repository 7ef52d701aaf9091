// Walking canvases in drawing order.
#include "UiTreeWalk.h"

#include "Canvas.h"
#include "Graphic.h"
#include "RectTransform.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Hands a visitor the enabled graphics under each root canvas. ForEachGraphic seeds Walk with the
// root's rectangle, group effect and sorting order; Walk visits an object's own graphics before
// recursing, narrowing rectangle and group per child.
void UiTreeWalk::ForEachGraphic(const std::function<void(const UiGraphicVisit&)>& visit) {
    for (const Canvas* canvas : Canvas::RootsInDrawOrder()) {
        Walk(canvas->Owner(), RectTransform::RootRect(*canvas),
             CanvasGroup::EffectOn(canvas->Owner()), canvas->sortingOrder, visit);
    }
}

void UiTreeWalk::Walk(const SceneObject& object, const UiRect& rect,
                      const CanvasGroup::Effect& group, int sortingOrder,
                      const std::function<void(const UiGraphicVisit&)>& visit) {
    for (const auto& component : object.Components()) {
        const auto* g = dynamic_cast<const Graphic*>(component.get());
        // The visit only borrows the rectangle and group, which for a child are temporaries of the
        // recursive call, so a visitor must copy what it keeps.
        if (g && g->Enabled()) visit({*g, rect, group, sortingOrder});
    }
    for (const auto& child : object.Children()) {
        // Skipping here drops the child's whole subtree.
        if (!child->ActiveSelf() || child->IsPendingDestroy()) continue;
        // A switched-off nested canvas hides what it holds.
        if (const auto* nested = child->GetComponent<Canvas>(); nested && !nested->Enabled())
            continue;
        const auto* childRect = child->GetComponent<RectTransform>();
        // A child without a RectTransform passes its parent's rectangle on unchanged.
        Walk(*child, childRect ? childRect->PlaceIn(rect) : rect, group.Below(*child), sortingOrder,
             visit);
    }
}

}  // namespace platform
