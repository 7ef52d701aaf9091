// Vertex and index buffers on the GPU, drawn whole, by range, or once per instance matrix.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Mesh;

struct GlVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

class GlGeometry {
public:
    GlGeometry();
    ~GlGeometry();
    GlGeometry(const GlGeometry&) = delete;
    GlGeometry& operator=(const GlGeometry&) = delete;

    void Upload(const std::vector<GlVertex>& vertices, const std::vector<uint32_t>& indices,
                GLenum usage);
    void Upload(const Mesh& mesh);
    GLsizei IndexCount() const { return indexCount_; }

    // One draw with the model matrix given as a constant attribute.
    void Draw(const Mat4& model, uint32_t firstIndex, uint32_t count) const;
    // One draw per matrix stored at `offset` bytes in `instanceBuffer`.
    void DrawInstanced(GLuint instanceBuffer, std::size_t offset, GLsizei instances,
                       uint32_t firstIndex, uint32_t count) const;

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace platform
