// A live runtime with the UI system and a canvas on a 1280x720 screen, for the widget tests;
// it puts the device facts back as it found them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace game::test {

class WidgetFixture : public ::testing::Test {
protected:
    WidgetFixture();
    ~WidgetFixture() override;

    // Frames of 1/60 s of real time.
    void Frame(int count = 1);
    void Pointer(platform::PointerPhase phase, platform::Vec2 at);
    // A key held from this frame on, or let go.
    void Key(const std::string& key, bool down);
    // A rectangle centred on the screen with an image that takes pointer hits.
    platform::SceneObject& MakeElement(const std::string& name);
    // Replaces the scene by one read from scene-file text; the build's fault on failure.
    ::testing::AssertionResult LoadSceneText(const std::string& text);

    std::unique_ptr<platform::Runtime> runtime;
    platform::SceneObject* canvas = nullptr;

private:
    platform::DeviceState savedDevice_;
};

}  // namespace game::test
