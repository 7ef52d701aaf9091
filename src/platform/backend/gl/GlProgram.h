// A linked GLSL program and its uniforms by name.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Math.h"

namespace platform {

class GlProgram {
public:
    // Compile or link faults are logged with `label` and leave the program unusable.
    GlProgram(std::string_view label, const std::string& vertex, const std::string& fragment);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }
    GLint Location(const char* name);

    void Set(const char* name, int v) { glUniform1i(Location(name), v); }
    void Set(const char* name, float v) { glUniform1f(Location(name), v); }
    void Set(const char* name, Vec2 v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, Vec3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, Vec4 v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const Color& c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const Mat4& m);

private:
    GLuint id_ = 0;
    // Keyed by the name's address: callers pass string literals, so lookups need no hashing of
    // text.
    std::unordered_map<const char*, GLint> locations_;
};

}  // namespace platform
