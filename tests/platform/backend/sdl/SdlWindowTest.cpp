// The real window under X (xvfb-run in CI): size, resize, fullscreen, keys, the app pause on
// focus loss or minimise, hot keys and quitting. Skips when no display can be opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "../../../sanitizers/PinLoadedLibraries.h"
#include "platform/backend/sdl/SdlMainLoop.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace longhaul_test {
namespace {

using platform::Device;

// Counts what the runtime tells behaviours.
struct PauseWatcher : platform::Behaviour {
    // Keeps each notification in order, so a test can spot a repeated or missing one and not just
    // the final state.
    std::vector<bool> pauses;
    int updates = 0;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void Update() override { ++updates; }
};

// Runs the real main loop on an X display with a scene that holds one PauseWatcher. Each test
// calls Open with its options and returns at once if that fails, then pushes SDL events and runs
// frames to have them handled.
class SdlWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display; ctest runs this suite under xvfb-run";
        // X11 is forced, but the software rendering setting below does not overwrite a value
        // already in the environment. Both must be in place before SDL opens its video driver.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        Device::State() = {};
        shotFolder_ = std::filesystem::temp_directory_path() / "longhaul-sdl-window-test";
        std::filesystem::remove_all(shotFolder_);
        runtime_ = std::make_unique<platform::Runtime>();
        runtime_->NewScene("WindowTest");
        // The scene owns the watcher, so this pointer must not be used after the runtime is gone.
        watcher_ = &runtime_->CreateObject("Watcher").AddComponent<PauseWatcher>();
    }

    // False (the test is skipped) when no window opens; a few tries ride out a display
    // server that is still starting.
    bool Open(platform::WindowOptions options = {}) {
        options.screenshotFolder = shotFolder_;
        // Stands in for the picture writer: it records the path and reports success without
        // creating a file.
        options.writeScreenshot = [this](const std::filesystem::path& file) {
            shots_.push_back(file);
            return true;
        };
        for (int attempt = 0; attempt < 10; ++attempt) {
            loop_ = std::make_unique<platform::SdlMainLoop>(*runtime_, options);
            if (loop_->Open()) {
                PinLoadedLibraries();
                return true;
            }
            // Drops the failed loop before the wait, so the next attempt starts anew.
            loop_.reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        // GTEST_SKIP returns from the function it stands in without a value, which a bool function
        // does not allow, so a lambda holds it. It leaves only the lambda; callers must still
        // return when they get false.
        [] { GTEST_SKIP() << "no window could be opened on " << std::getenv("DISPLAY"); }();
        return false;
    }

    void TearDown() override {
        // The loop was built on a reference to the runtime and has to go first.
        loop_.reset();
        runtime_.reset();
        std::filesystem::remove_all(shotFolder_);
        Device::State() = {};
    }

    // Needs an open window. Pushed events carry this id so that they count as meant for it.
    Uint32 WindowId() { return SDL_GetWindowID(loop_->Window().Handle()); }

    void PushKey(SDL_Scancode scancode, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = WindowId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = scancode;
        // Only queues a copy of the event; nothing changes until a frame handles it.
        SDL_PushEvent(&e);
    }
    // Both halves are queued before a frame runs, so one frame sees the press and the release
    // together.
    void Tap(SDL_Scancode scancode) {
        PushKey(scancode, true);
        PushKey(scancode, false);
    }
    void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = WindowId();
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }
    bool Frame(const std::function<void()>& perFrame = {}) { return loop_->RunFrame(perFrame); }
    // Frames until `done` holds, for what the X server answers asynchronously.
    bool FramesUntil(const std::function<bool()>& done) {
        // Gives up after 200 rounds of at least 5 ms, so a condition that never holds costs about
        // a second or more instead of hanging the suite.
        for (int i = 0; i < 200 && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    std::unique_ptr<platform::Runtime> runtime_;
    std::unique_ptr<platform::SdlMainLoop> loop_;
    PauseWatcher* watcher_ = nullptr;
    std::filesystem::path shotFolder_;
    std::vector<std::filesystem::path> shots_;
};

TEST_F(SdlWindowFixture, OpensAtTheDefaultSizeAndReportsIt) {
    if (!Open()) return;
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Device::State().screenWidth, 1280);
    EXPECT_EQ(Device::State().screenHeight, 720);
    EXPECT_FALSE(Device::State().headless);
    EXPECT_TRUE(Device::IsDesktop());
    EXPECT_FALSE(loop_->Window().IsFullscreen());
    EXPECT_EQ(watcher_->updates, 1);
}

TEST_F(SdlWindowFixture, OpenAndCloseHooksSeeTheContext) {
    platform::WindowOptions options;
    std::vector<bool> contextCurrent;
    // Records whether a GL context is current at the time of the call, since a hook that creates
    // or frees GL objects needs one.
    options.onWindowOpen = [&] { contextCurrent.push_back(SDL_GL_GetCurrentContext() != nullptr); };
    options.onWindowClose = [&] {
        contextCurrent.push_back(SDL_GL_GetCurrentContext() != nullptr);
    };
    if (!Open(options)) return;
    Frame();
    EXPECT_EQ(contextCurrent, std::vector<bool>{true});
    // Closes the window inside the test, not in TearDown. The close hook writes to the local
    // vector, which would be gone by then, and the context must still be current when the hook
    // runs.
    loop_.reset();
    EXPECT_EQ(contextCurrent, (std::vector<bool>{true, true}));
}

TEST_F(SdlWindowFixture, ChosenSizeAndPhoneMode) {
    platform::WindowOptions options;
    options.width = 800;
    options.height = 480;
    options.phone = true;
    if (!Open(options)) return;
    Frame();
    EXPECT_EQ(Device::State().screenWidth, 800);
    EXPECT_EQ(Device::State().screenHeight, 480);
    EXPECT_TRUE(Device::IsPhone());
}

TEST_F(SdlWindowFixture, ResizeUpdatesTheScreenSize) {
    if (!Open()) return;
    SDL_SetWindowSize(loop_->Window().Handle(), 1024, 600);
    // The X server answers the resize request later, so the test runs frames until the new width
    // arrives.
    EXPECT_TRUE(FramesUntil([] { return Device::State().screenWidth == 1024; }));
    EXPECT_EQ(Device::State().screenHeight, 600);
}

TEST_F(SdlWindowFixture, F11TogglesFullscreen) {
    if (!Open()) return;
    // Each tap must toggle only once, although it sends both a press and a release.
    Tap(SDL_SCANCODE_F11);
    EXPECT_TRUE(FramesUntil([&] { return loop_->Window().IsFullscreen(); }));
    Tap(SDL_SCANCODE_F11);
    EXPECT_TRUE(FramesUntil([&] { return !loop_->Window().IsFullscreen(); }));
}

TEST_F(SdlWindowFixture, KeyEventsBecomeInputKeys) {
    if (!Open()) return;
    PushKey(SDL_SCANCODE_W, true);
    bool pressedSeen = false;
    // A key counts as newly pressed only during the frame that handles it, so this is read from
    // inside the frame. The held state still shows afterwards.
    Frame([&] { pressedSeen = platform::Input::GetKeyDown("W"); });
    EXPECT_TRUE(pressedSeen);
    EXPECT_TRUE(platform::Input::GetKey("W"));
    PushKey(SDL_SCANCODE_W, false);
    Frame();
    EXPECT_FALSE(platform::Input::GetKey("W"));
}

TEST_F(SdlWindowFixture, FocusLossOrMinimisePausesTheApp) {
    if (!Open()) return;
    Frame();
    // Each pair is an event that sends the app away and the one that brings it back. Both pairs
    // must behave alike.
    const std::pair<SDL_WindowEventID, SDL_WindowEventID> cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
    };
    for (const auto& [away, back] : cases) {
        SCOPED_TRACE(static_cast<int>(away));
        // The cases share one watcher, so the notifications of the previous case are dropped
        // first.
        watcher_->pauses.clear();
        // S goes down and its release is never sent, so only the pause itself can let it go.
        PushKey(SDL_SCANCODE_S, true);
        Frame();
        PushWindowEvent(away);
        Frame();
        EXPECT_TRUE(runtime_->ApplicationPaused());
        EXPECT_EQ(watcher_->pauses, std::vector<bool>{true});
        EXPECT_FALSE(platform::Input::GetKey("S")) << "a key held while leaving stays stuck";
        // No game frames while away.
        const long frames = platform::Time::FrameCount();
        Frame();
        Frame();
        EXPECT_EQ(platform::Time::FrameCount(), frames);
        PushWindowEvent(back);
        Frame();
        EXPECT_FALSE(runtime_->ApplicationPaused());
        EXPECT_EQ(watcher_->pauses, (std::vector<bool>{true, false}));
        // The frame that handles the return is already a full game frame.
        EXPECT_EQ(platform::Time::FrameCount(), frames + 1);
        // Bounds the first step after coming back, so that time spent away cannot reach behaviours
        // as one big jump.
        EXPECT_LT(platform::Time::UnscaledDeltaTime(), 0.5f);
    }
}

TEST_F(SdlWindowFixture, F12WritesAScreenshotIntoTheFolder) {
    if (!Open()) return;
    Tap(SDL_SCANCODE_F12);
    Frame();
    // A single frame is enough to handle the hot key, and the tap's release must not ask for a
    // second picture.
    ASSERT_EQ(shots_.size(), 1u);
    EXPECT_EQ(shots_[0].parent_path(), shotFolder_);
    EXPECT_EQ(shots_[0].extension(), ".png");
}

TEST_F(SdlWindowFixture, TheConsoleScreenshotGoesThroughTheWriter) {
    if (!Open()) return;
    std::string error;
    // The caller chooses this path, and it must reach the writer unchanged.
    EXPECT_TRUE(loop_->Screenshot(shotFolder_ / "console.png", error)) << error;
    EXPECT_EQ(shots_, std::vector<std::filesystem::path>{shotFolder_ / "console.png"});
}

TEST_F(SdlWindowFixture, LocalClockIsTheSystemsUnlessAStartIsGiven) {
    if (!Open()) return;
    EXPECT_FALSE(runtime_->Clock().localStart.has_value());
    // Closes the first window before the second opens. Open builds the new loop before the
    // assignment frees the old one, so without this both would exist at once.
    loop_.reset();
    platform::WindowOptions options;
    options.clockStart = std::chrono::system_clock::from_time_t(1'900'000'000);
    if (!Open(options)) return;
    // No frame has run since the window opened, so the clock stands exactly at its start.
    EXPECT_EQ(platform::Time::Now(), *options.clockStart);
}

// A scripted window moves the game on by its fixed step whatever a frame really took; without
// one the game follows the clock.
TEST_F(SdlWindowFixture, AFixedStepIgnoresHowLongFramesTake) {
    constexpr double kStep = 1.0 / 60.0;
    for (const std::optional<double> step :
         {std::optional<double>(kStep), std::optional<double>()}) {
        SCOPED_TRACE(step ? "fixed step" : "real time");
        platform::WindowOptions options;
        options.fixedStepSeconds = step;
        if (!Open(options)) return;
        // Read after opening, so the time spent creating the window is left out.
        const double before = platform::Time::UnscaledTime();
        for (int frame = 0; frame < 3; ++frame)
            loop_->RunFrame([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
        const double advanced = platform::Time::UnscaledTime() - before;
        if (step) {
            // Three steps make 0.05 s of game time, although the sleeps alone take at least 0.15
            // s.
            EXPECT_NEAR(advanced, 3 * kStep, 1e-9);
        } else {
            // The bound is one sleep short of the 0.15 s slept, which leaves room for a frame
            // whose time is not yet counted.
            EXPECT_GE(advanced, 0.1);
        }
        // Each pass needs its own loop, because the step is fixed by the options at construction.
        loop_.reset();
    }
}

TEST_F(SdlWindowFixture, F1ShowsTheOverlayWiredToTheCommandHandler) {
    platform::WindowOptions options;
    std::vector<std::string> lines;
    options.onCommand = [&](const std::string& line) {
        lines.push_back(line);
        return std::string("ok");
    };
    if (!Open(options)) return;
    ASSERT_FALSE(loop_->Overlay().Visible());
    Tap(SDL_SCANCODE_F1);
    // Selects a live object, so the overlay is drawn with a selection and not just empty.
    loop_->Overlay().Select(&watcher_->Owner());
    Frame();
    Frame();
    ASSERT_TRUE(loop_->Overlay().Visible());
    // Being visible is not enough; the overlay must have produced geometry in the frame.
    EXPECT_GT(loop_->Overlay().DrawnVertices(), 0);
    // Reaches the handler from the window options directly, with no frame in between.
    loop_->Overlay().Submit("hello");
    EXPECT_EQ(lines, std::vector<std::string>{"hello"});
    Tap(SDL_SCANCODE_F1);
    Frame();
    EXPECT_FALSE(loop_->Overlay().Visible());
    // The count belongs to the latest frame, so a hidden overlay brings it back to zero.
    EXPECT_EQ(loop_->Overlay().DrawnVertices(), 0);
}

TEST_F(SdlWindowFixture, QuitEndsTheLoop) {
    if (!Open()) return;
    EXPECT_TRUE(Frame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The frame that meets the quit event already returns false, so the caller's loop ends without
    // running another.
    EXPECT_FALSE(Frame());
}

TEST_F(SdlWindowFixture, TheGameCanAskToQuit) {
    if (!Open()) return;
    // The request is made before any frame, so the very first one must refuse. It sits in the
    // global Device state, which TearDown resets for later tests.
    Device::Quit();
    EXPECT_FALSE(Frame());
}

}  // namespace
}  // namespace longhaul_test
