// Coloured, textured quads in pixels (origin bottom-left), queued and drawn in one call:
// user-interface graphics, glyphs, flares and the scaled-view blit. Each kind of quad has a
// program of its own: on a software rasteriser every fragment pays for every branch.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <vector>

#include "GlProgram.h"

namespace platform {

// Texture: colour times the texture (glyphs too: the atlas reads (1, 1, 1, coverage)).
// Glow: a round glow in the colour, no texture.
enum class ScreenMode { Texture, Glow };

class GlScreenQuads {
public:
    GlScreenQuads();
    ~GlScreenQuads();
    GlScreenQuads(const GlScreenQuads&) = delete;
    GlScreenQuads& operator=(const GlScreenQuads&) = delete;

    bool Valid() const;

    // Corners and uvs bottom-left, top-left, top-right, bottom-right.
    void Add(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
             const Color& color);
    bool Empty() const { return vertices_.empty(); }
    // Draws what was queued into a viewport of the given size and clears the queue.
    // `radial` (centre, share, on) cuts a clockwise sweep for radial fills.
    int Flush(GLuint texture, ScreenMode mode, Vec2 viewport, Vec4 radial = Vec4(0));

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    std::unique_ptr<GlProgram> texture_, glow_, radial_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace platform
