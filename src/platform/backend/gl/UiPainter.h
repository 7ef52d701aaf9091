// Draws the user interface's draw list over the frame: tinted images (plain, filled, radial)
// and text labels laid out with the font atlas, scaled from canvas units to the window.
#pragma once

#include <memory>

#include "FontAtlas.h"
#include "GlScreenQuads.h"

namespace platform {

class GlRenderer;
struct UiDrawItem;

class UiPainter {
public:
    UiPainter(GlRenderer& renderer, GlProgram& program, GlScreenQuads& quads);
    ~UiPainter();

    // Returns the draw calls made.
    int Draw(int width, int height);

private:
    int DrawImage(const UiDrawItem& item, float scale, Vec2 viewport);
    int DrawText(const UiDrawItem& item, float scale, Vec2 viewport);

    GlRenderer& renderer_;
    GlProgram& program_;
    GlScreenQuads& quads_;
    std::unique_ptr<FontAtlas> font_;
};

}  // namespace platform
