// A textured or plain coloured rectangle; filled images show only part of it, for gauges.
#pragma once

#include <string>

#include "Graphic.h"

namespace platform {

enum class ImageType { Simple, Filled };
// Linear fills grow from fillOrigin (0: left or bottom, 1: right or top); the radial fill
// sweeps clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::string sprite;  // texture name below content/resources; empty for a plain quad
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;

protected:
    void DescribeContent(const UiRect& rect, Color multiply, UiDrawItem& item) const override;
};

}  // namespace platform
