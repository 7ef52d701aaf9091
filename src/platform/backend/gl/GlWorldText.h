// The text meshes of the world: each keeps its glyph quads on the GPU, in its object's space,
// until its text, size or anchor changes or the font atlas starts over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FontAtlas.h"
#include "GlGeometry.h"
#include "GlProgram.h"
#include "platform/core/Ref.h"
#include "platform/render/Bounds.h"
#include "platform/render/Frustum.h"
#include "platform/render/TextMesh.h"

namespace platform {

class Camera;

class GlWorldText {
public:
    explicit GlWorldText(FontAtlas& font);

    // Draws the texts the camera shows with the surface program, whose frame uniforms are
    // bound: unlit, blended, depth-tested without writing depth. Returns the draw calls.
    int Draw(const std::vector<TextMesh*>& texts, const Camera& camera, const Frustum& frustum,
             GlProgram& surface, uint64_t frameNumber);
    // Forgets texts that are gone or were not drawn for a while.
    void Purge(uint64_t frameNumber, uint64_t keepFrames);
    // Glyph quads made since the start, for checking that unchanged text is not rebuilt.
    int Rebuilds() const { return rebuilds_; }

private:
    struct Entry {
        Ref<TextMesh> owner;  // a new text at a dead one's address does not match
        std::string text;
        float characterSize = 0;
        TextAnchor anchor = TextAnchor::MiddleCenter;
        uint32_t atlasGeneration = 0;
        std::unique_ptr<GlGeometry> geometry;
        Bounds bounds;
        uint64_t lastUsedFrame = 0;
    };
    // The text's entry, rebuilt when anything that shapes its quads changed.
    Entry& EntryFor(TextMesh& text);
    void Build(Entry& entry, TextMesh& text);

    FontAtlas& font_;
    std::unordered_map<const TextMesh*, Entry> entries_;
    int rebuilds_ = 0;
};

}  // namespace platform
