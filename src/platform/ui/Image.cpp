// Image drawing data, with the cropping of linear fills.
#include "Image.h"

#include <algorithm>

#include "platform/core/Reflection.h"

namespace platform {

// Turns the fill settings into drawing data: a simple image keeps the whole quad, a radial fill
// passes on its fraction, and a linear fill shrinks corners and texture range together, so the
// picture is cropped rather than squeezed.
void Image::DescribeContent(const UiRect& rect, Color, UiDrawItem& item) const {
    item.kind = UiDrawKind::Image;
    item.texture = sprite;
    if (type != ImageType::Filled) return;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Radial360) {
        item.radialFill = amount;
        return;
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vec2 lo = rect.Min();
    Vec2 hi = rect.Max();
    const float length = hi[axis] - lo[axis];
    if (fillOrigin == 0) {
        // Amount 0.25 on a 200 wide rectangle keeps the first 50 units, with uvMax at 0.25.
        hi[axis] = lo[axis] + length * amount;
        item.uvMax[axis] = amount;
    } else {
        // The far edge stays put here: amount 0.25 gives uvMin 0.75.
        lo[axis] = hi[axis] - length * amount;
        item.uvMin[axis] = 1.0f - amount;
    }
    item.corners = rect.CornersOf(lo, hi);
}

LONGHAUL_REGISTER_TYPE(Image) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount);
}

}  // namespace platform
