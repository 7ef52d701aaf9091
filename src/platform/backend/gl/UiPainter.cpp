// Image quads, and text laid out in the label's box and then mapped onto the label's
// (possibly turned) corners.
#include "UiPainter.h"

#include <cmath>

#include "GlRenderer.h"
#include "TextLayout.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasScaling.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

// A point of the box (0..1 across, 0..1 up) on the item's corners, in pixels.
Vec2 OnCorners(const std::array<Vec2, 4>& c, Vec2 share, float scale) {
    Vec2 bottom = c[0] + (c[3] - c[0]) * share.x;
    Vec2 top = c[1] + (c[2] - c[1]) * share.x;
    return (bottom + (top - bottom) * share.y) * scale;
}

}  // namespace

UiPainter::UiPainter(GlRenderer& renderer, GlProgram& program, GlScreenQuads& quads,
                     FontAtlas& font)
    : renderer_(renderer), program_(program), quads_(quads), font_(font) {}

int UiPainter::Draw(int width, int height) {
    Runtime* rt = Runtime::Current();
    if (!rt) return 0;
    std::vector<UiDrawItem> items = UiSystem::Of(*rt).CollectDrawList();
    if (items.empty()) return 0;
    const Vec2 viewport(static_cast<float>(width), static_cast<float>(height));
    const float scale = CanvasScaling(viewport).ScaleFactor();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
    int calls = 0;
    for (const UiDrawItem& item : items) {
        if (item.color.a <= 0) continue;
        calls += item.kind == UiDrawKind::Image ? DrawImage(item, scale, viewport)
                                                : DrawText(item, scale, viewport);
    }
    glDisable(GL_BLEND);
    return calls;
}

int UiPainter::DrawImage(const UiDrawItem& item, float scale, Vec2 viewport) {
    std::array<Vec2, 4> px;
    for (int i = 0; i < 4; ++i) px[i] = item.corners[i] * scale;
    const Vec2 a = item.uvMin, b = item.uvMax;
    quads_.Add(px, {Vec2(a.x, a.y), Vec2(a.x, b.y), Vec2(b.x, b.y), Vec2(b.x, a.y)}, item.color);
    Vec4 radial(0);
    if (item.radialFill < 1.0f)
        radial = Vec4((px[0] + px[2]) * 0.5f, std::max(item.radialFill, 0.0f), 1.0f);
    return quads_.Flush(program_, renderer_.TextureFor(item.texture), ScreenMode::Texture, viewport,
                        radial);
}

int UiPainter::DrawText(const UiDrawItem& item, float scale, Vec2 viewport) {
    if (!font_.Valid() || item.fontSize <= 0) return 0;
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(item.fontSize) * scale)));
    const Vec2 box = item.localSize * scale;
    if (box.x <= 0 || box.y <= 0) return 0;
    const TextLayout layout(font_, item.runs, pixelSize, box.x);
    auto at = [&](Vec2 p) { return OnCorners(item.corners, p / box, 1.0f) * scale; };
    for (const PlacedGlyph& g : layout.Place(box, item.alignment)) {
        quads_.Add({at(g.lo), at({g.lo.x, g.hi.y}), at(g.hi), at({g.hi.x, g.lo.y})},
                   {Vec2(g.uvMin.x, g.uvMax.y), g.uvMin, Vec2(g.uvMax.x, g.uvMin.y), g.uvMax},
                   g.color);
    }
    return quads_.Flush(program_, font_.Texture(), ScreenMode::GlyphAlpha, viewport);
}

}  // namespace platform
