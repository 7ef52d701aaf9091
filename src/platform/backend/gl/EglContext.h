// An OpenGL 3.3 core context with no window, on Mesa's surfaceless EGL platform: for
// tests, benchmarks and pictures taken without a display.
#pragma once

#include <memory>
#include <string>

namespace platform {

class EglContext {
public:
    // Null with `error` set when no context can be made (no EGL, no GL 3.3).
    static std::unique_ptr<EglContext> Create(std::string& error);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    void MakeCurrent();

private:
    EglContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
