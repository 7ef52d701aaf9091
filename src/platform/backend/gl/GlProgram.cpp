// Shader compilation with logged faults, and uniform lookup.
#include "GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Compiles and links a vertex and a fragment shader and looks up uniforms by name. Faults go to
// the log and leave id_ at zero, which Valid reports. The Set overloads act on the program in use,
// so Use must come first; Location caches each answer, -1 included, and GL ignores a set at -1.
GLuint Compile(GLenum stage, const std::string& source, std::string_view label) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One byte more than reported keeps the text terminated even when the length is zero.
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Log::Error("shader ", label, (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"),
                   ": ", log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view label, const std::string& vertex,
                     const std::string& fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, label);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, label);
    if (!vs || !fs) {
        // Zero is ignored by glDeleteShader, so whichever one compiled is freed.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // The linked program no longer needs them; attached shaders are freed along with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        Log::Error("shader ", label, " (link): ", log);
        glDeleteProgram(id_);
        id_ = 0;
    }
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint location = id_ ? glGetUniformLocation(id_, name) : -1;
    locations_.emplace(name, location);
    return location;
}

void GlProgram::Set(const char* name, const Mat4& m) {
    // glm stores columns first, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace platform
