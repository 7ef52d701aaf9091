// The quad queue and its draw.
#include "GlScreenQuads.h"

#include <cstddef>

#include "GlShaderSources.h"

namespace platform {

// Collects pixel-space quads as plain triangles on the CPU and draws the whole queue in one call.
// The constructor builds three programs from one pair of sources that differ only in their
// defines, and records the vertex layout in the VAO. Add appends to vertices_; Flush picks a
// program, uploads, draws and empties the queue, so whatever is queued between two flushes shares
// one texture, mode and sweep.
GlScreenQuads::GlScreenQuads() {
    auto program = [](const char* defines) {
        return std::make_unique<GlProgram>("screen", GlShaderSources::ScreenVertex(),
                                           GlShaderSources::ScreenFragment(defines));
    };
    texture_ = program("");
    glow_ = program("#define GLOW\n");
    radial_ = program("#define RADIAL\n");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Must come before the attribute pointers: each glVertexAttribPointer call stores the buffer
    // bound at that moment in the VAO.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GlScreenQuads::~GlScreenQuads() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

bool GlScreenQuads::Valid() const {
    return texture_->Valid() && glow_->Valid() && radial_->Valid();
}

void GlScreenQuads::Add(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                        const Color& color) {
    // Splits the quad along its bottom-left to top-right diagonal into corners 0, 1, 2 and 0, 2,
    // 3: six vertices a quad, no index buffer.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corners[i], uvs[i], color});
}

int GlScreenQuads::Flush(GLuint texture, ScreenMode mode, Vec2 viewport, Vec4 radial) {
    // The result counts draw calls, so an empty queue gives 0 and touches no GL state.
    if (vertices_.empty()) return 0;
    const bool cut = radial.w > 0;
    GlProgram& program = mode == ScreenMode::Glow ? *glow_ : cut ? *radial_ : *texture_;
    program.Use();
    program.Set("uViewport", viewport);
    if (cut) program.Set("uRadial", radial);
    program.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    return 1;
}

}  // namespace platform
