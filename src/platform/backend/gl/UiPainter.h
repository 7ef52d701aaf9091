// Draws the user interface's draw list over the frame: tinted images (plain, filled, radial)
// and text labels laid out with the font atlas, scaled from canvas units to the window.
#pragma once

#include <vector>

#include "FontAtlas.h"
#include "GlScreenQuads.h"
#include "TextLayout.h"

namespace platform {

class GlRenderer;
struct UiDrawItem;

class UiPainter {
public:
    // The font atlas is the renderer's, shared with the text in the world.
    UiPainter(GlRenderer& renderer, GlScreenQuads& quads, FontAtlas& font);

    // Returns the draw calls made.
    int Draw(int width, int height);

private:
    // Consecutive items on one texture go out in one draw call: plain quads and text all sample
    // the font atlas, so a panel and its labels are one call.
    struct Batch {
        GLuint texture = 0;
        int calls = 0;
    };
    // Every label's glyphs, laid out before anything is queued: a glyph that fills the atlas
    // starts it over, which would void the corners of glyphs already queued.
    std::vector<std::vector<PlacedGlyph>> LayOutTexts(const std::vector<UiDrawItem>& items,
                                                      float scale);
    void Use(Batch& batch, GLuint texture, Vec2 viewport);
    void AddImage(Batch& batch, const UiDrawItem& item, float scale, Vec2 viewport);
    void AddText(Batch& batch, const UiDrawItem& item, const std::vector<PlacedGlyph>& glyphs,
                 float scale, Vec2 viewport);

    GlRenderer& renderer_;
    GlScreenQuads& quads_;
    FontAtlas& font_;
};

}  // namespace platform
