// The drawing data shared by all graphics.
#include "Graphic.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Packs the data common to all graphics into a draw item, then has the subclass add its own
// through DescribeContent.
bool Graphic::IsDrawn() const {
    return Enabled() && Owner().ActiveInHierarchy() && !Owner().IsPendingDestroy();
}

UiDrawItem Graphic::Describe(const UiRect& rect, float groupAlpha) const {
    UiDrawItem item;
    item.corners = rect.Corners();
    item.localSize = rect.Size();
    item.source = this;
    // The group fade touches alpha only; multiply is also handed on because content with its own
    // colours, such as text runs, must apply it itself.
    Color multiply = tint;
    multiply.a *= groupAlpha;
    item.color = Multiply(color, multiply);
    DescribeContent(rect, multiply, item);
    return item;
}

LONGHAUL_REGISTER_TYPE(Graphic) {
    type.Base<Component>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace platform
