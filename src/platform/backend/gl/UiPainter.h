// Draws the user interface's draw list over the frame: tinted images (plain, filled, radial)
// and text labels laid out with the font atlas, scaled from canvas units to the window.
#pragma once

#include "FontAtlas.h"
#include "GlScreenQuads.h"

namespace platform {

class GlRenderer;
struct UiDrawItem;

class UiPainter {
public:
    // The font atlas is the renderer's, shared with the text in the world.
    UiPainter(GlRenderer& renderer, GlProgram& program, GlScreenQuads& quads, FontAtlas& font);

    // Returns the draw calls made.
    int Draw(int width, int height);

private:
    int DrawImage(const UiDrawItem& item, float scale, Vec2 viewport);
    int DrawText(const UiDrawItem& item, float scale, Vec2 viewport);

    GlRenderer& renderer_;
    GlProgram& program_;
    GlScreenQuads& quads_;
    FontAtlas& font_;
};

}  // namespace platform
