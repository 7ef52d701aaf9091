// A live runtime on the game's content (its layer names) with an empty scene, stepped in frames
// of a chosen length; it puts the device facts back as it found them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace game::test {

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture();
    ~SceneFixture() override;

    // Frames of `seconds` of real time each.
    void Frame(int count = 1, double seconds = 1.0 / 60.0);
    // Replaces the scene by one read from scene-file text; the build's fault on failure.
    ::testing::AssertionResult LoadSceneText(const std::string& text);
    // The names of the children of `object`, in sibling order, joined by spaces.
    static std::string ChildNames(const platform::SceneObject& object);

    std::unique_ptr<platform::Runtime> runtime;

private:
    platform::DeviceState savedDevice_;
};

}  // namespace game::test
