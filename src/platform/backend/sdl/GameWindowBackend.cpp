// Wires the renderer into the window's hooks: made once the GL context exists, drawing each
// frame and each screenshot, let go before the context ends.
#include "GameWindowBackend.h"

#include "SdlMainLoop.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageCodec.h"

namespace platform {

std::unique_ptr<Backend> MakeWindowBackend(Runtime& runtime, WindowOptions window) {
    // Shared by the hooks only, which the loop keeps until after it has closed the window.
    auto renderer = std::make_shared<std::unique_ptr<GlRenderer>>();
    auto drawNow = [renderer] {
        const DeviceState& device = Device::State();
        if (*renderer) (*renderer)->Render(device.screenWidth, device.screenHeight);
    };
    window.onWindowOpen = [&runtime, renderer, drawNow, everyFrame = !window.drawScreenshotsOnly] {
        *renderer = std::make_unique<GlRenderer>();
        if (!(*renderer)->Valid()) {
            Log::Error("the renderer could not start: nothing will be drawn");
            renderer->reset();
            return;
        }
        Graphics::SetBackend(renderer->get());
        if (everyFrame) runtime.drawHook = drawNow;
    };
    window.onWindowClose = [&runtime, renderer] {
        runtime.drawHook = nullptr;
        Graphics::SetBackend(nullptr);
        renderer->reset();
    };
    // Drawn afresh into the back buffer, so the picture is the current state, not a swapped
    // buffer's leftovers.
    window.writeScreenshot = [renderer, drawNow](const std::filesystem::path& file) {
        if (!*renderer) return false;
        drawNow();
        auto shot = (*renderer)->CaptureScreen();
        return shot && ImageCodec::WritePng(file, *shot);
    };
    return std::make_unique<SdlMainLoop>(runtime, std::move(window));
}

}  // namespace platform
