// Laying out a text mesh once into a small mesh of glyph quads and drawing it each frame.
#include "GlWorldText.h"

#include "TextLayout.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

// Glyphs are rasterised at one size and scaled to the text's line height in metres.
constexpr int kPixelSize = 64;

}  // namespace

// Keeps one mesh of glyph quads per text and draws the visible ones each frame. Draw filters the
// texts and gets each mesh from EntryFor, which calls Build only when something that shapes the
// mesh has changed; Purge drops entries of dead or long unused texts. Draw does not bind the
// surface program, so it must already be in use, and Purge has to be given the same frame count as
// Draw.
GlWorldText::GlWorldText(FontAtlas& font) : font_(font) {}

GlWorldText::Entry& GlWorldText::EntryFor(TextMesh& text) {
    Entry& entry = entries_[&text];
    // The key is an address that a later text may reuse, hence the owner check. Colour is not
    // compared: it is a uniform set per draw, so recolouring needs no rebuild.
    const bool current = entry.geometry && entry.owner.Get() == &text && entry.text == text.text &&
                         entry.characterSize == text.characterSize && entry.anchor == text.anchor &&
                         entry.atlasGeneration == font_.Generation();
    if (!current) Build(entry, text);
    return entry;
}

void GlWorldText::Build(Entry& entry, TextMesh& text) {
    ++rebuilds_;
    // Read before the layout, which may itself make the atlas start over; the comparison at the
    // end needs the earlier number.
    const uint32_t generation = font_.Generation();
    entry.owner = &text;
    entry.text = text.text;
    entry.characterSize = text.characterSize;
    entry.anchor = text.anchor;
    if (!entry.geometry) entry.geometry = std::make_unique<GlGeometry>();

    const TextLayout layout(font_, {TextRun{text.text, Color{}}}, kPixelSize, 0);
    const Vec2 size = layout.Size();
    const Vec2 origin = TextLayout::AnchorPoint(size, text.anchor);
    // Metres per atlas pixel: a line height of 80 pixels and a characterSize of 0.5 give 0.00625,
    // so a glyph 40 pixels wide spans 0.25 m.
    const float metres = text.characterSize / font_.LineHeight(kPixelSize);
    std::vector<GlVertex> vertices;
    std::vector<uint32_t> indices;
    entry.bounds = {};  // the origin is on the block's edge or inside it anyway
    for (const PlacedGlyph& g : layout.Place(size, text.anchor)) {
        const Vec2 lo = (g.lo - origin) * metres, hi = (g.hi - origin) * metres;
        const auto base = static_cast<uint32_t>(vertices.size());
        // Bottom-left, top-left, top-right, bottom-right; wound to face -z.
        const Vec3 normal(0, 0, -1);
        // The quad's top edge takes uvMin.y, so v runs against y.
        vertices.push_back({{lo.x, lo.y, 0}, normal, {g.uvMin.x, g.uvMax.y}});
        vertices.push_back({{lo.x, hi.y, 0}, normal, g.uvMin});
        vertices.push_back({{hi.x, hi.y, 0}, normal, {g.uvMax.x, g.uvMin.y}});
        vertices.push_back({{hi.x, lo.y, 0}, normal, g.uvMax});
        for (uint32_t k : {0u, 3u, 2u, 0u, 2u, 1u}) indices.push_back(base + k);
        entry.bounds.Encapsulate(Vec3(lo, 0));
        entry.bounds.Encapsulate(Vec3(hi, 0));
    }
    entry.geometry->Upload(vertices, indices, GL_STATIC_DRAW);
    // The atlas started over while laying out: earlier glyphs point at cleared space.
    entry.atlasGeneration = generation == font_.Generation() ? generation : 0;
}

int GlWorldText::Draw(const std::vector<TextMesh*>& texts, const Camera& camera,
                      const Frustum& frustum, GlProgram& surface, uint64_t frameNumber) {
    if (texts.empty() || !font_.Valid()) return 0;
    int calls = 0;
    bool stateSet = false;
    for (TextMesh* text : texts) {
        if (!camera.DrawsLayer(text->Owner().layer) || text->color.a <= 0 ||
            text->characterSize <= 0)
            continue;
        Entry& entry = EntryFor(*text);
        // Set before the frustum test, so that a text out of view keeps its mesh.
        entry.lastUsedFrame = frameNumber;
        // A text without visible glyphs has an entry but nothing to draw.
        if (entry.geometry->IndexCount() == 0) continue;
        const Mat4 model = text->Owner().transform.LocalToWorld();
        if (!frustum.Intersects(entry.bounds.Transformed(model))) continue;
        // State changes wait for the first visible text; with none, GL is left as it was.
        if (!stateSet) {
            stateSet = true;
            surface.Set("uTexTransform", Vec4(1, 1, 0, 0));
            glBindTexture(GL_TEXTURE_2D, font_.Texture());
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // The transparent parts of a glyph's quad would otherwise write depth and hide what is
            // drawn behind them later.
            glDepthMask(GL_FALSE);
            glEnable(GL_CULL_FACE);
            // Text laid on a sign's face must win against it.
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1.0f, -4.0f);
        }
        surface.Set("uColor", text->color);
        entry.geometry->Draw(model, 0, static_cast<uint32_t>(entry.geometry->IndexCount()));
        ++calls;
    }
    if (stateSet) {
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    return calls;
}

void GlWorldText::Purge(uint64_t frameNumber, uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames 60, a mesh last used in frame 100 survives frame 160 and goes in 161.
        // The subtraction is unsigned: a frameNumber below lastUsedFrame wraps to a huge age and
        // drops the entry.
        const bool stale = !it->second.owner || frameNumber - it->second.lastUsedFrame > keepFrames;
        it = stale ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace platform
