// What game code asks of whichever renderer is running: a camera drawn into pixels (the
// photo camera) and the last frame on screen. Without a renderer (headless) a camera
// "photo" is a picture of its background colour, so the same game paths run.
#pragma once

#include <optional>

#include "Bitmap.h"

namespace platform {

class Camera;

class GraphicsBackend {
public:
    virtual ~GraphicsBackend() = default;
    virtual std::optional<Bitmap> RenderCamera(Camera& camera, int width, int height) = 0;
    virtual std::optional<Bitmap> CaptureScreen() = 0;
};

class Graphics {
public:
    // The renderer in use, owned elsewhere; null when none (headless).
    static void SetBackend(GraphicsBackend* backend);
    static GraphicsBackend* Backend();
    // Renders `camera` once, whether or not it is enabled, into a width x height picture.
    static Bitmap RenderCamera(Camera& camera, int width, int height);
    // The last frame shown; none without a window.
    static std::optional<Bitmap> CaptureScreen();
};

}  // namespace platform
