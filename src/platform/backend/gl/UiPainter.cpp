// Image quads and text layout: words wrap inside the label's box, lines align as the label
// asks, and the box is then mapped onto the label's (possibly turned) corners.
#include "UiPainter.h"

#include <cmath>

#include "GlRenderer.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasScaling.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

struct Char {
    char32_t codePoint;
    Color color;
};

struct Line {
    std::vector<Char> chars;
    float width = 0;
};

// A point of the box (0..1 across, 0..1 up) on the item's corners, in pixels.
Vec2 OnCorners(const std::array<Vec2, 4>& c, Vec2 share, float scale) {
    Vec2 bottom = c[0] + (c[3] - c[0]) * share.x;
    Vec2 top = c[1] + (c[2] - c[1]) * share.x;
    return (bottom + (top - bottom) * share.y) * scale;
}

}  // namespace

UiPainter::UiPainter(GlRenderer& renderer, GlProgram& program, GlScreenQuads& quads)
    : renderer_(renderer), program_(program), quads_(quads), font_(std::make_unique<FontAtlas>()) {}

UiPainter::~UiPainter() = default;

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
    if (!font_->Valid() || item.fontSize <= 0) return 0;
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(item.fontSize) * scale)));
    const Vec2 box = item.localSize * scale;
    // Lay out in box pixels: words wrap at the box width, explicit newlines always break.
    std::vector<Line> lines(1);
    std::vector<Char> word;
    float wordWidth = 0;
    auto flushWord = [&] {
        Line& line = lines.back();
        if (!line.chars.empty() && line.width + wordWidth > box.x && box.x > 0) {
            while (!line.chars.empty() && line.chars.back().codePoint == U' ') {
                line.width -= font_->Get(U' ', pixelSize).advance;
                line.chars.pop_back();
            }
            lines.emplace_back();
        }
        lines.back().chars.insert(lines.back().chars.end(), word.begin(), word.end());
        lines.back().width += wordWidth;
        word.clear();
        wordWidth = 0;
    };
    for (const TextRun& run : item.runs) {
        for (char32_t cp : FontAtlas::DecodeUtf8(run.text)) {
            if (cp == U'\n') {
                flushWord();
                lines.emplace_back();
                continue;
            }
            word.push_back({cp, run.color});
            wordWidth += font_->Get(cp, pixelSize).advance;
            if (cp == U' ') flushWord();
        }
    }
    flushWord();

    const float lineHeight = font_->LineHeight(pixelSize);
    const float ascender = font_->Ascender(pixelSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const int anchor = static_cast<int>(item.alignment);
    const int column = anchor % 3,
              row = anchor / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float top = row == 0 ? box.y : row == 1 ? (box.y + blockHeight) * 0.5f : blockHeight;
    for (const Line& line : lines) {
        float x = column == 0 ? 0 : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        const float baseline = top - ascender;
        for (const Char& ch : line.chars) {
            const Glyph& g = font_->Get(ch.codePoint, pixelSize);
            if (g.size.x > 0 && box.x > 0 && box.y > 0) {
                Vec2 lo(x + g.bearing.x, baseline + g.bearing.y - g.size.y);
                Vec2 hi = lo + g.size;
                auto at = [&](Vec2 p) { return OnCorners(item.corners, p / box, 1.0f) * scale; };
                quads_.Add(
                    {at(lo), at({lo.x, hi.y}), at(hi), at({hi.x, lo.y})},
                    {Vec2(g.uvMin.x, g.uvMax.y), g.uvMin, Vec2(g.uvMax.x, g.uvMin.y), g.uvMax},
                    ch.color);
            }
            x += g.advance;
        }
        top -= lineHeight;
    }
    return quads_.Flush(program_, font_->Texture(), ScreenMode::GlyphAlpha, viewport);
}

}  // namespace platform
