// One graphic as the renderer draws it: everything needed, with no further lookups.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "TextAnchor.h"
#include "TextMarkup.h"
#include "platform/core/Math.h"

namespace platform {

class Graphic;

enum class UiDrawKind { Image, Text };

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    // Bottom-left, top-left, top-right, bottom-right in shared canvas units, after the
    // element's rotation and scale.
    std::array<Vec2, 4> corners{};
    // The rectangle's own size before rotation and scale: text is laid out in a box of this
    // size and then mapped onto the corners.
    Vec2 localSize{0.0f};
    // Graphic colour times its selectable tint times canvas-group alpha.
    Color color;
    int canvasSortingOrder = 0;
    const Graphic* source = nullptr;  // valid for the frame it was collected in

    // Images: texture name (empty: a plain coloured quad), the part of it shown (filled
    // images crop both the corners and this range), and the share of a clockwise sweep
    // from the top to draw for radial fills (1 for everything else).
    std::string texture;
    Vec2 uvMin{0.0f, 0.0f};
    Vec2 uvMax{1.0f, 1.0f};
    float radialFill = 1.0f;

    // Text: runs with their final colours.
    std::vector<TextRun> runs;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace platform
