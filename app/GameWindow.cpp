// Wires the renderer into the window's hooks: made once the GL context exists, drawing each
// frame and each screenshot, let go before the context ends.
#include "GameWindow.h"

#include "platform/backend/gl/GlRenderer.h"
#include "platform/backend/sdl/SdlMainLoop.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageCodec.h"

namespace longhaul {

std::unique_ptr<platform::Backend> MakeGameWindow(
    platform::Runtime& runtime, const LaunchOptions& options,
    const std::filesystem::path& screenshotFolder,
    std::function<std::string(const std::string&)> onCommand) {
    platform::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    window.phone = options.platform == "phone";
    window.clockStart = options.clockStart;
    window.screenshotFolder = screenshotFolder;
    window.onCommand = std::move(onCommand);

    // Shared by the hooks only, which the loop keeps until after it has closed the window.
    auto renderer = std::make_shared<std::unique_ptr<platform::GlRenderer>>();
    auto drawNow = [renderer] {
        const platform::DeviceState& device = platform::Device::State();
        if (*renderer) (*renderer)->Render(device.screenWidth, device.screenHeight);
    };
    window.onWindowOpen = [&runtime, renderer, drawNow] {
        *renderer = std::make_unique<platform::GlRenderer>();
        if (!(*renderer)->Valid()) {
            platform::Log::Error("the renderer could not start: nothing will be drawn");
            renderer->reset();
            return;
        }
        platform::Graphics::SetBackend(renderer->get());
        runtime.drawHook = drawNow;
    };
    window.onWindowClose = [&runtime, renderer] {
        runtime.drawHook = nullptr;
        platform::Graphics::SetBackend(nullptr);
        renderer->reset();
    };
    // Drawn afresh into the back buffer, so the picture is the current state, not a swapped
    // buffer's leftovers.
    window.writeScreenshot = [renderer, drawNow](const std::filesystem::path& file) {
        if (!*renderer) return false;
        drawNow();
        auto shot = (*renderer)->CaptureScreen();
        return shot && platform::ImageCodec::WritePng(file, *shot);
    };
    return std::make_unique<platform::SdlMainLoop>(runtime, std::move(window));
}

}  // namespace longhaul
