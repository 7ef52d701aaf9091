// Buffer upload and the draw calls.
#include "GlGeometry.h"

#include <cstddef>

#include "platform/render/Mesh.h"

namespace platform {
namespace {

// Keeps one vertex array with its vertex and index buffers and draws triangles from them. The
// constructor records the layout once; Upload refills the buffers and may be called again. The
// model matrix reaches the shader as four column attributes, which Draw sets as constants and
// DrawInstanced reads from a caller's buffer; both set those attributes up anew, so the two can be
// mixed on one object.
constexpr GLuint kModelAttribute = 3;  // four vec4 columns at 3..6

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// The vertex array is bound first because it records the index buffer binding and, at each
// attribute pointer call, the vertex buffer bound then.
GlGeometry::GlGeometry() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                          Offset(offsetof(GlVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                          Offset(offsetof(GlVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                          Offset(offsetof(GlVertex, uv)));
    for (GLuint i = 0; i < 4; ++i) glVertexAttribDivisor(kModelAttribute + i, 1);
    glBindVertexArray(0);
}

GlGeometry::~GlGeometry() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlGeometry::Upload(const std::vector<GlVertex>& vertices, const std::vector<uint32_t>& indices,
                        GLenum usage) {
    // Needed before the index upload: ibo_ is not bound here by name but comes back with its
    // vertex array.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)),
                 vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), usage);
    indexCount_ = static_cast<GLsizei>(indices.size());
    glBindVertexArray(0);
}

void GlGeometry::Upload(const Mesh& mesh) {
    std::vector<GlVertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Missing normals point up and missing uvs are zero, so shorter arrays are not read past
        // their end.
        vertices[i] = {mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0),
                       i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0)};
    }
    Upload(vertices, mesh.indices, GL_STATIC_DRAW);
}

void GlGeometry::Draw(const Mat4& model, uint32_t firstIndex, uint32_t count) const {
    glBindVertexArray(vao_);
    for (GLuint i = 0; i < 4; ++i) {
        // An earlier DrawInstanced leaves these arrays enabled, and an enabled array would win
        // over the constant.
        glDisableVertexAttribArray(kModelAttribute + i);
        glVertexAttrib4fv(kModelAttribute + i, &model[static_cast<int>(i)][0]);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   Offset(firstIndex * sizeof(uint32_t)));
}

void GlGeometry::DrawInstanced(GLuint instanceBuffer, std::size_t offset, GLsizei instances,
                               uint32_t firstIndex, uint32_t count) const {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kModelAttribute + i);
        // Column i sits 16 bytes after the one before; the pointer call also captures
        // `instanceBuffer`, so it is repeated for each draw.
        glVertexAttribPointer(kModelAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              Offset(offset + i * sizeof(Vec4)));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            Offset(firstIndex * sizeof(uint32_t)), instances);
}

}  // namespace platform
