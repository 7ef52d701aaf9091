// Image quads, and text laid out in the label's box and then mapped onto the label's
// (possibly turned) corners.
#include "UiPainter.h"

#include <cmath>

#include "GlRenderer.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasScaling.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

// A point of the box (0..1 across, 0..1 up) on the item's corners, in pixels.
Vec2 OnCorners(const std::array<Vec2, 4>& c, Vec2 share, float scale) {
    // Corners run bottom-left, top-left, top-right, bottom-right. The point is found along the
    // bottom and top edges first and then between the two, so a turned label needs no angle.
    Vec2 bottom = c[0] + (c[3] - c[0]) * share.x;
    Vec2 top = c[1] + (c[2] - c[1]) * share.x;
    return (bottom + (top - bottom) * share.y) * scale;
}

int PixelSize(const UiDrawItem& item, float scale) {
    // At least one pixel: a font size of 10 at a scale of 0.04 would otherwise round to 0.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(item.fontSize) * scale)));
}

bool IsDrawnText(const UiDrawItem& item) {
    // The size test also keeps AddText from dividing by an empty box, since a label refused here
    // gets no glyphs.
    return item.kind != UiDrawKind::Image && item.color.a > 0 && item.fontSize > 0 &&
           item.localSize.x > 0 && item.localSize.y > 0;
}

}  // namespace

UiPainter::UiPainter(GlRenderer& renderer, GlScreenQuads& quads, FontAtlas& font)
    : renderer_(renderer), quads_(quads), font_(font) {}

int UiPainter::Draw(int width, int height) {
    Runtime* rt = Runtime::Current();
    if (!rt) return 0;
    std::vector<UiDrawItem> items = UiSystem::Of(*rt).CollectDrawList();
    if (items.empty()) return 0;
    const Vec2 viewport(static_cast<float>(width), static_cast<float>(height));
    const float scale = CanvasScaling(viewport).ScaleFactor();
    const std::vector<std::vector<PlacedGlyph>> texts = LayOutTexts(items, scale);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up: a half-transparent quad
    // over an opaque pixel leaves 0.5 + 1 * 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
    Batch batch;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& item = items[i];
        if (item.color.a <= 0) continue;
        if (item.kind == UiDrawKind::Image) {
            AddImage(batch, item, scale, viewport);
        } else {
            AddText(batch, item, texts[i], scale, viewport);
        }
    }
    // Use flushes only when the texture changes, so the last run of quads is still queued here.
    batch.calls += quads_.Flush(batch.texture, ScreenMode::Texture, viewport);
    glDisable(GL_BLEND);
    return batch.calls;
}

std::vector<std::vector<PlacedGlyph>> UiPainter::LayOutTexts(const std::vector<UiDrawItem>& items,
                                                             float scale) {
    std::vector<std::vector<PlacedGlyph>> texts(items.size());
    // Without a font the lists stay empty, and AddText then skips each label.
    if (!font_.Valid()) return texts;
    // A second go when the atlas started over: then it holds every glyph of this frame.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint32_t generation = font_.Generation();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const UiDrawItem& item = items[i];
            if (!IsDrawnText(item)) continue;
            const Vec2 box = item.localSize * scale;
            texts[i] = TextLayout(font_, item.runs, PixelSize(item, scale), box.x)
                           .Place(box, item.alignment);
        }
        if (font_.Generation() == generation) break;
    }
    return texts;
}

void UiPainter::Use(Batch& batch, GLuint texture, Vec2 viewport) {
    if (texture == batch.texture) return;
    // The texture is given at the flush and not with each quad, so what is queued must go out
    // before the batch takes the new one.
    batch.calls += quads_.Flush(batch.texture, ScreenMode::Texture, viewport);
    batch.texture = texture;
}

void UiPainter::AddImage(Batch& batch, const UiDrawItem& item, float scale, Vec2 viewport) {
    std::array<Vec2, 4> px;
    for (int i = 0; i < 4; ++i) px[i] = item.corners[i] * scale;
    // An untextured image samples the atlas's white spot, so its tint shows unchanged and it can
    // share a draw call with text.
    const bool onAtlas = item.texture.empty() && font_.Valid();
    const Vec2 a = onAtlas ? FontAtlas::WhiteUv() : item.uvMin;
    const Vec2 b = onAtlas ? FontAtlas::WhiteUv() : item.uvMax;
    // In the order of the corners, with uvMin at the bottom-left; the glyphs in AddText flip v
    // instead, as atlas rows run top-down.
    const std::array<Vec2, 4> uvs{Vec2(a.x, a.y), Vec2(a.x, b.y), Vec2(b.x, b.y), Vec2(b.x, a.y)};
    const GLuint texture = onAtlas ? font_.Texture() : renderer_.TextureFor(item.texture);
    if (item.radialFill < 1.0f) {
        // The sweep is the draw's own uniform.
        Use(batch, 0, viewport);
        quads_.Add(px, uvs, item.color);
        // The midpoint of two opposite corners is the quad's centre, also when it is turned.
        const Vec4 radial((px[0] + px[2]) * 0.5f, std::max(item.radialFill, 0.0f), 1.0f);
        batch.calls += quads_.Flush(texture, ScreenMode::Texture, viewport, radial);
        return;
    }
    Use(batch, texture, viewport);
    quads_.Add(px, uvs, item.color);
}

void UiPainter::AddText(Batch& batch, const UiDrawItem& item,
                        const std::vector<PlacedGlyph>& glyphs, float scale, Vec2 viewport) {
    if (glyphs.empty()) return;
    Use(batch, font_.Texture(), viewport);
    const Vec2 box = item.localSize * scale;
    // Glyphs are in scaled pixels and the corners in canvas units, so a position becomes a share
    // of the box first: (50, 10) in a 200 by 40 box is (0.25, 0.25).
    auto at = [&](Vec2 p) { return OnCorners(item.corners, p / box, 1.0f) * scale; };
    for (const PlacedGlyph& g : glyphs) {
        quads_.Add({at(g.lo), at({g.lo.x, g.hi.y}), at(g.hi), at({g.hi.x, g.lo.y})},
                   {Vec2(g.uvMin.x, g.uvMax.y), g.uvMin, Vec2(g.uvMax.x, g.uvMin.y), g.uvMax},
                   g.color);
    }
}

}  // namespace platform
