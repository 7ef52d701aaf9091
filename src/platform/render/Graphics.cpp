// The renderer hand-off and the headless stand-in.
#include "Graphics.h"

#include <algorithm>
#include <cmath>

#include "Camera.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Passes picture requests to the one registered backend, a pointer shared through Current.
// RenderCamera falls back to a plain background picture when there is no backend or it returns
// nothing, whereas CaptureScreen returns none.
GraphicsBackend*& Current() {
    static GraphicsBackend* backend = nullptr;
    return backend;
}

// Clamping first keeps the result within a byte; 0.5 scales to 127.5 and rounds to 128.
uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void Graphics::SetBackend(GraphicsBackend* backend) { Current() = backend; }

GraphicsBackend* Graphics::Backend() { return Current(); }

Bitmap Graphics::RenderCamera(Camera& camera, int width, int height) {
    // Sides are limited before either path, so a request for 0 gives 1 pixel.
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    if (GraphicsBackend* b = Current()) {
        if (auto image = b->RenderCamera(camera, width, height)) return std::move(*image);
        Log::Warning("camera picture could not be rendered; using its background colour");
    }
    const Color& c = camera.backgroundColor;
    return Bitmap(width, height, {Channel(c.r), Channel(c.g), Channel(c.b), 255});
}

std::optional<Bitmap> Graphics::CaptureScreen() {
    GraphicsBackend* b = Current();
    return b ? b->CaptureScreen() : std::nullopt;
}

}  // namespace platform
