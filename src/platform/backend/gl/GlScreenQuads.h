// Coloured, textured quads in pixels (origin bottom-left), queued and drawn in one call:
// user-interface graphics, glyphs, flares and the scaled-view blit.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "GlProgram.h"

namespace platform {

enum class ScreenMode { Texture = 0, GlyphAlpha = 1, Glow = 2 };

class GlScreenQuads {
public:
    GlScreenQuads();
    ~GlScreenQuads();
    GlScreenQuads(const GlScreenQuads&) = delete;
    GlScreenQuads& operator=(const GlScreenQuads&) = delete;

    // Corners and uvs bottom-left, top-left, top-right, bottom-right.
    void Add(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
             const Color& color);
    bool Empty() const { return vertices_.empty(); }
    // Draws what was queued into a viewport of the given size and clears the queue.
    // `radial` (centre, share, on) cuts a clockwise sweep for radial fills.
    int Flush(GlProgram& program, GLuint texture, ScreenMode mode, Vec2 viewport,
              Vec4 radial = Vec4(0));

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace platform
