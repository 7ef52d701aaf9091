// Canvas registry and draw order.
#include "Canvas.h"

#include <algorithm>

#include "CanvasScaler.h"
#include "platform/core/Device.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Canvases whose enable hook ran, in the order they were enabled; the tie-break for equal
// sorting orders, so drawing does not depend on pointer values.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

bool Canvas::IsRoot() const {
    for (SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        if (o->GetComponent<Canvas>()) return false;
    }
    return true;
}

CanvasScaling Canvas::Scaling() const {
    const DeviceState& d = Device::State();
    Vec2 window(static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight));
    if (const auto* scaler = Owner().GetComponent<CanvasScaler>()) return scaler->ForWindow(window);
    return CanvasScaling(window);
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Registry()) {
        if (c->Owner().ActiveInHierarchy() && !c->Owner().IsPendingDestroy() && c->IsRoot()) {
            roots.push_back(c);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void Canvas::OnEnable() { Registry().push_back(this); }

void Canvas::OnDisable() { std::erase(Registry(), this); }

LONGHAUL_REGISTER_TYPE(Canvas) {
    type.Base<Component>().Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace platform
