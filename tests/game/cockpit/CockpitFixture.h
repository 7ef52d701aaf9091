// A live runtime with the UI system, a 1280x720 screen and a HUD canvas; it puts the shared
// control and gauge values back as it found them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiSystem.h"

namespace game::test {

class CockpitFixture : public ::testing::Test {
protected:
    CockpitFixture();
    ~CockpitFixture() override;

    // One frame of 1/60 s of real time.
    void Frame(int count = 1);
    // One frame holding exactly one physics step, at time scale 1.
    void PhysicsStep();
    void Pointer(platform::PointerPhase phase, platform::Vec2 at);
    // A rectangle on the canvas, `position` from the screen's centre.
    platform::SceneObject& MakeRect(const std::string& name, platform::Vec2 position,
                                    platform::Vec2 size);

    std::unique_ptr<platform::Runtime> runtime;
    platform::SceneObject* canvas = nullptr;

private:
    platform::DeviceState savedDevice_;
    float savedSpeedLimit_;
};

}  // namespace game::test
