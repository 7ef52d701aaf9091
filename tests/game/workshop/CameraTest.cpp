// The workshop camera: a drag on the garage floor turns the pivot and raises or lowers the
// camera within its bounds, two fingers and the wheel zoom through the slider, and the keys
// do the same unless the job list is open.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "platform/core/Input.h"

namespace game::test {
namespace {

using platform::PointerPhase;
using platform::Vec2;

class CameraTest : public WorkshopFixture {
protected:
    void SetUp() override { Open(VehicleType::pelkan); }
    float Height() const { return camera->GetTransform().localPosition.y; }
    float Yaw() const { return pivot->transform.LocalEulerAngles().y; }
    // A one-finger drag across the floor in `steps` frames.
    void Drag(Vec2 from, Vec2 by, int steps = 10) {
        Pointer(PointerPhase::Down, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Pointer(PointerPhase::Drag, from + by * (static_cast<float>(i) / steps));
            Frames(1);
        }
        Pointer(PointerPhase::Up, from + by);
        Frames(1);
    }
    static constexpr Vec2 kFloor{200, 150};
};

TEST_F(CameraTest, DraggingPastTheBoundsKeepsTheHeightAtTheBound) {
    struct Case {
        const char* way;
        float dy;
        float bound;
    };
    for (const Case c : {Case{"up: lower", 500, 0.5f}, Case{"down: higher", -500, 4.0f}}) {
        SCOPED_TRACE(c.way);
        // Each drag alone moves the camera by 1.67 m.
        for (int i = 0; i < 3; ++i) Drag({200, c.dy > 0 ? 100.0f : 650.0f}, {0, c.dy});
        EXPECT_FLOAT_EQ(Height(), c.bound);
        // The camera's other coordinates stay.
        EXPECT_FLOAT_EQ(camera->GetTransform().localPosition.z, -9.0f);
    }
}

TEST_F(CameraTest, ASmallDragMovesWithinTheBoundsAndTurnsThePivot) {
    const float before = Height();
    Drag(kFloor, {300, -60});
    // 60 canvas units down: 6 axis units, times the speed and the frame time.
    EXPECT_NEAR(Height(), before + 6.0f * 2.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(Yaw(), 30.0f * 30.0f / 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(pivot->transform.LocalEulerAngles().x, 0.0f);
}

TEST_F(CameraTest, MovingTheMouseWithoutAPressOrOverAWidgetLeavesTheCamera) {
    const float height = Height();
    runtime.InputNow().axes["Mouse X"] = 20;
    runtime.InputNow().axes["Mouse Y"] = 20;
    Frames(1);
    // A drag along the zoom slider moves the slider, not the camera.
    Drag(platform::UiSystem::WidgetCenter(zoom->Owner()), {80, 40});
    EXPECT_FLOAT_EQ(Height(), height);
    EXPECT_FLOAT_EQ(Yaw(), 0.0f);
}

TEST_F(CameraTest, TwoFingersSpreadingZoomInThroughTheSlider) {
    Pointer(PointerPhase::Down, {200, 150}, 0);
    Pointer(PointerPhase::Down, {300, 150}, 1);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Pointer(PointerPhase::Drag, {300.0f + 10.0f * i, 150}, 1);
        Frames(1);
    }
    // 100 canvas units apart more: 10 degrees less.
    EXPECT_NEAR(zoom->value, 40.0f, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Yaw(), 0.0f);
}

TEST_F(CameraTest, TheWheelZoomsAndTheSliderBoundsTheZoom) {
    runtime.InputNow().axes["Mouse ScrollWheel"] = 0.1f;
    Frames(1);
    EXPECT_NEAR(camera->fieldOfView, 46.0f, 1e-3f);
    runtime.InputNow().axes["Mouse ScrollWheel"] = 50.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 20.0f);
}

TEST_F(CameraTest, KeysTurnAndRaiseUnlessTheJobListIsOpen) {
    runtime.InputNow().PressKey("Right");
    runtime.InputNow().PressKey("Up");
    Frames(6);
    const float yaw = Yaw();
    const float height = Height();
    EXPECT_GT(yaw, 0.0f);
    EXPECT_GT(height, 2.0f);

    workshop->OnButtonDriveClicked();
    Frames(6);
    EXPECT_NEAR(Yaw(), yaw, 1e-3f);
    EXPECT_FLOAT_EQ(Height(), height);
}

}  // namespace
}  // namespace game::test
