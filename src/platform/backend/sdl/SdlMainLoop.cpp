// Frame sequencing, hot keys (F1 overlay, F11 fullscreen, F12 screenshot) and the device
// facts the window owns.
#include "SdlMainLoop.h"

#include <epoxy/gl.h>

#include <thread>

#include "ScreenshotName.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// Without vsync frames are held to this period so a menu does not spin a core.
constexpr std::chrono::duration<double> kUnsyncedFramePeriod{1.0 / 60.0};
// While paused the loop only waits for the window to come back.
constexpr int kPausedWaitMilliseconds = 50;

}  // namespace

// The flag is set only after SDL_Init succeeds, so a loop that was never opened does not shut SDL
// down.
SdlMainLoop::SdlSession::~SdlSession() {
    if (started) SDL_Quit();
}

// The parameter has been moved from by the time input_ is built, so the phone flag is read from
// options_. That requires options_ to be declared before input_.
SdlMainLoop::SdlMainLoop(Runtime& runtime, WindowOptions options)
    : runtime_(runtime), options_(std::move(options)), input_(options_.phone) {}

SdlMainLoop::~SdlMainLoop() {
    // Runs in the destructor body, while window_ and its GL context still exist, so the hook can
    // free GL objects. It is skipped if Open failed, as onWindowOpen never ran then.
    if (opened_ && options_.onWindowClose) options_.onWindowClose();
    if (screenSaverOff_) SDL_EnableScreenSaver();
}

bool SdlMainLoop::Open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("window: SDL cannot start: ", SDL_GetError());
        return false;
    }
    session_.started = true;
    // Gamepads are optional: a failure is logged and the window still opens.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info("window: no gamepad support here: ", SDL_GetError());
    }
    if (!window_.Open(options_)) return false;
    overlay_.Init(window_.Handle(), window_.Context());
    overlay_.onCommand = options_.onCommand;
    DeviceState& device = Device::State();
    device.headless = false;
    device.kind = options_.phone ? DeviceKind::Phone : DeviceKind::Desktop;
    // Fills in the drawable size before onWindowOpen runs, so the hook already finds the real
    // screen size.
    SyncDevice();
    opened_ = true;
    if (options_.clockStart) runtime_.Clock().StartLocalClock(*options_.clockStart);
    if (options_.onWindowOpen) options_.onWindowOpen();
    // Taken last, so the time spent starting up does not count into the first frame's delta.
    lastFrame_ = std::chrono::steady_clock::now();
    return true;
}

// Runs one frame and returns false once the program should end. Events come first, then the device
// facts, so a resize is seen by the same frame; input is finished before perFrame and Tick read
// it.
bool SdlMainLoop::RunFrame(const std::function<void()>& perFrame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (quit_ || Device::State().quitRequested) return false;
    SyncDevice();

    const auto frameStart = std::chrono::steady_clock::now();
    const double realDelta = std::chrono::duration<double>(frameStart - lastFrame_).count();
    // With a fixed step the game advances by the same amount each frame however long it really
    // took; the overlay still gets the measured time.
    const double gameDelta = options_.fixedStepSeconds.value_or(realDelta);
    lastFrame_ = frameStart;
    input_.FinishFrame(runtime_.InputNow(), static_cast<float>(gameDelta));
    if (perFrame) perFrame();
    // perFrame has already run, so it keeps being called during a pause, while Tick and drawing
    // stop.
    if (window_.Paused()) {
        SDL_Delay(kPausedWaitMilliseconds);
        return true;
    }
    const bool shown = !options_.drawScreenshotsOnly;
    if (shown) ClearFrame();
    runtime_.Tick(gameDelta);
    // Taken before the overlay draws, so the picture shows the game only.
    if (screenshotPending_) TakeScreenshot();
    if (shown) {
        overlay_.Draw(runtime_, static_cast<float>(realDelta));
        window_.Swap();
    }
    // A fixed step owes nothing to the clock: such a run goes as fast as it can.
    if (!window_.HasVsync() && !options_.fixedStepSeconds) PaceFrame(frameStart);
    return true;
}

bool SdlMainLoop::Screenshot(const std::filesystem::path& file, std::string& error) {
    // The comma expression stores the message and then returns false.
    if (!options_.writeScreenshot) return error = "no screenshot writer attached", false;
    if (!options_.writeScreenshot(file)) return error = "could not write " + file.string(), false;
    return true;
}

void SdlMainLoop::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (window_.HandleWindowEvent(event.window)) SetPaused(window_.Paused());
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) HandleHotKey(event.key.keysym.scancode);
            break;
        default: break;
    }
    // The overlay gets the event first, so its answers about wanting keyboard and mouse are asked
    // after it has seen this event. Hot keys are passed on to both as well.
    overlay_.ProcessEvent(event);
    input_.HandleEvent(event, runtime_.InputNow(), overlay_.WantsKeyboard(), overlay_.WantsMouse());
}

void SdlMainLoop::HandleHotKey(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_F1: overlay_.Toggle(); break;
        case SDL_SCANCODE_F11: window_.ToggleFullscreen(); break;
        case SDL_SCANCODE_F12: screenshotPending_ = true; break;
        default: break;
    }
}

void SdlMainLoop::SetPaused(bool paused) {
    // Key releases may never arrive while the window is away, so everything held from events is
    // let go before the runtime is told of the pause.
    if (paused) input_.ReleaseAll(runtime_.InputNow());
    runtime_.ApplicationPause(paused);
    // Frames stop while paused, so the sound output is told now rather than next frame.
    if (AudioDevice* audio = runtime_.GetSystem<AudioDevice>()) audio->ApplySettings();
    // The time away is not a frame.
    if (!paused) lastFrame_ = std::chrono::steady_clock::now();
}

void SdlMainLoop::SyncDevice() {
    DeviceState& device = Device::State();
    window_.DrawableSize(device.screenWidth, device.screenHeight);
    // SDL is called only when the wish changes, although this runs every frame. The destructor
    // uses the same flag to turn the screen saver back on.
    if (device.keepAwake != screenSaverOff_) {
        screenSaverOff_ = device.keepAwake;
        if (screenSaverOff_) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

// Gives the frame a background even if the renderer did not start and nothing else draws.
void SdlMainLoop::ClearFrame() {
    const DeviceState& device = Device::State();
    glViewport(0, 0, device.screenWidth, device.screenHeight);
    glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SdlMainLoop::TakeScreenshot() {
    // Cleared before the attempt, so a failed screenshot is reported once and not retried every
    // frame.
    screenshotPending_ = false;
    std::error_code ec;
    // The error code keeps a failure from throwing; a folder that cannot be made shows up as a
    // failed write below.
    std::filesystem::create_directories(options_.screenshotFolder, ec);
    const std::filesystem::path file =
        ScreenshotName::Next(options_.screenshotFolder, std::chrono::system_clock::now());
    if (!options_.writeScreenshot) {
        Log::Warning("screenshot: no writer attached");
    } else if (options_.writeScreenshot(file)) {
        Log::Info("screenshot: ", file.string());
    } else {
        Log::Warning("screenshot: could not write ", file.string());
    }
}

void SdlMainLoop::PaceFrame(std::chrono::steady_clock::time_point frameStart) {
    // Measured from the frame's start, so a frame that took 10 ms sleeps for about 6.7 ms, and one
    // already over the period does not wait.
    std::this_thread::sleep_until(
        frameStart +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(kUnsyncedFramePeriod));
}

}  // namespace platform
