// The overlay's parts that need no GL: the command line's hand-off and the selection.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/backend/sdl/DevOverlay.h"
#include "platform/core/Runtime.h"

namespace longhaul_test {
namespace {

using Lines = std::deque<std::string>;

// Exercises the overlay as a plain object, with no window or GL behind it. Submit echoes the line
// with a "> " prefix, passes it to onCommand and appends the returned text to the transcript.
// Selection is tested against a real Runtime, because it depends on the lifetime of scene objects.
TEST(DevOverlayCommand, ForwardsTheLineAndShowsTheReply) {
    platform::DevOverlay overlay;
    std::vector<std::string> received;
    overlay.onCommand = [&](const std::string& line) {
        received.push_back(line);
        return std::string("= 0.5");
    };
    overlay.Submit("get audio.volume");
    EXPECT_EQ(received, std::vector<std::string>{"get audio.volume"});
    EXPECT_EQ(overlay.Transcript(), (Lines{"> get audio.volume", "= 0.5"}));
}

TEST(DevOverlayCommand, AFailingHandlerBecomesAReply) {
    platform::DevOverlay overlay;
    // No handler is set yet, so the line is still echoed and gets a fixed reply instead of calling
    // an empty function.
    overlay.Submit("frames 1");
    overlay.onCommand = [](const std::string&) -> std::string {
        throw std::runtime_error("no scene");
    };
    overlay.Submit("frames 2");
    EXPECT_EQ(overlay.Transcript(),
              (Lines{"> frames 1", "(no console attached)", "> frames 2", "error: no scene"}));
}

TEST(DevOverlaySelection, ReadsAsNoneOnceTheObjectIsGone) {
    platform::Runtime runtime;
    runtime.NewScene("First");
    platform::DevOverlay overlay;
    overlay.Select(&runtime.CreateObject("Truck"));
    ASSERT_NE(overlay.Selected(), nullptr);
    // The new scene takes the truck with it, so Selected must notice this rather than return a
    // dangling pointer.
    runtime.NewScene("Second");
    EXPECT_EQ(overlay.Selected(), nullptr);
}

TEST(DevOverlayVisibility, StaysHiddenWithoutItsGlSide) {
    platform::DevOverlay overlay;
    overlay.Toggle();
    EXPECT_FALSE(overlay.Visible());
    EXPECT_FALSE(overlay.WantsKeyboard());
}

}  // namespace
}  // namespace longhaul_test
