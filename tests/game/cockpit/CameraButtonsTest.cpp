// The camera fan and the option groups: tints, where the buttons slide, folding from wherever
// they stand, a camera choice, and groups folding their siblings.
#include <gtest/gtest.h>

#include "CameraRigFixture.h"
#include "game/cockpit/ButtonCamera.h"
#include "game/cockpit/ButtonFan.h"
#include "game/cockpit/ButtonMultiOptions.h"
#include "game/cockpit/ButtonShowCameras.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Tween.h"

namespace game {
namespace {

using platform::RectTransform;
using platform::Vec2;
using V = VehicleCameraType;

// Drives the sliding button rows through simulated frames and checks what a user would see: tint,
// position and whether a row counts as open. The fixture adds a HUD to the camera rig's scene,
// with one fan of eight camera buttons, and builds option groups on request. A test opens or folds
// a row by its main button or by its show and hide calls, runs frames until the half-second slide
// is over, then reads the rects' positions. Open button i is expected at x = offset + setp * i, so
// the position checks rest on the figures given in the fixture.
constexpr float kSlideSeconds = 0.5f;
constexpr float kFrameSeconds = 1.0f / 60.0f;

bool Near(Vec2 a, Vec2 b, float tolerance = 1e-3f) { return glm::length(a - b) <= tolerance; }

class FanButtons : public CameraRig {
protected:
    void SetUp() override {
        // The base goes first: it opens the scene and creates the rig that the fan and its buttons
        // are linked to below.
        CameraRig::SetUp();
        hud = &runtime.CreateObject("Hud");
        platform::SceneObject& fanObject = runtime.CreateObject("ButtonCameras", hud);
        fan = &fanObject.AddComponent<ButtonShowCameras>();
        fan->vehicleCameraController = rig;
        fan->animationTime = kSlideSeconds;
        fan->offset = 120;
        fan->setp = 90;
        for (int i = 0; i < 8; ++i) {
            platform::SceneObject& b =
                runtime.CreateObject("Camera" + std::to_string(i), &fanObject);
            RectTransform& rect = b.AddComponent<RectTransform>();
            rect.anchoredPosition = ButtonFan::kFolded;
            // A dark grey that is neither tint, so the colour test can pass only if opening the
            // fan wrote the colours.
            b.AddComponent<platform::Image>().color = platform::Color{0.2f, 0.2f, 0.2f, 1};
            ButtonCamera& button = b.AddComponent<ButtonCamera>();
            button.vehicleCameraController = rig;
            button.buttonShowCameras = fan;
            // The place in this list sets how far a button slides: with offset 120 and step 90,
            // entry 0 opens at 120 and entry 3 at 390.
            fan->listOfButtonRects.push_back(&rect);
            cameraButtons.push_back(&button);
        }
        Frame();
    }

    // An option group under its own holder below the HUD, its buttons placed by a camera
    // button's slide step (any item with OnUpdate would do).
    ButtonMultiOptions& MakeGroup(const std::string& name, int buttons) {
        // The group's parent is this holder, not the HUD, so two groups are related only through
        // their holders, which stand beside the fan.
        platform::SceneObject& holder = runtime.CreateObject(name + "Holder", hud);
        platform::SceneObject& groupObject = runtime.CreateObject(name, &holder);
        ButtonMultiOptions& group = groupObject.AddComponent<ButtonMultiOptions>();
        group.animationTime = kSlideSeconds;
        group.offset = 100;
        group.setp = 80;
        for (int i = 0; i < buttons; ++i) {
            platform::SceneObject& b = runtime.CreateObject(name + std::to_string(i), &groupObject);
            RectTransform& rect = b.AddComponent<RectTransform>();
            rect.anchoredPosition = ButtonFan::kFolded;
            // No rig or fan is linked here: these buttons only slide, and the tests never click
            // them.
            b.AddComponent<ButtonCamera>();
            group.listOfButtonRects.push_back(&rect);
        }
        return group;
    }

    Vec2 At(const std::vector<platform::Ref<RectTransform>>& rects, std::size_t i) const {
        return rects[i]->anchoredPosition;
    }
    // The half second is about 30 frames, and the cast drops any fraction; the two added frames
    // take the run past the end of the slide even if the division lands just under 30.
    void Settle() { Frames(static_cast<int>(kSlideSeconds / kFrameSeconds) + 2); }

    platform::SceneObject* hud = nullptr;
    ButtonShowCameras* fan = nullptr;
    std::vector<ButtonCamera*> cameraButtons;
};

// Show comes before the tap because the tint depends on the view in force. third_person is number
// 1, so button 1 must be green and the other seven white; alpha is not compared.
TEST_F(FanButtons, OpeningTintsTheViewInForceGreenAndTheOthersWhite) {
    Show(V::third_person);
    fan->OnButtonShowCamerasClicked();

    EXPECT_TRUE(fan->visible);
    for (std::size_t i = 0; i < fan->listOfButtonRects.size(); ++i) {
        const platform::Color tint =
            fan->listOfButtonRects[i]->Owner().GetComponent<platform::Image>()->color;
        const platform::Color want =
            i == 1 ? platform::Color{0, 1, 0, 1} : platform::Color{1, 1, 1, 1};
        EXPECT_EQ(tint.r, want.r) << i;
        EXPECT_EQ(tint.g, want.g) << i;
        EXPECT_EQ(tint.b, want.b) << i;
    }
}

// The three buttons start at x = 50 with different heights, and x alone may change, to 120 + 90 *
// i. A slide to one fixed height would fail here.
TEST_F(FanButtons, OpenFanStepsOutAlongXKeepingEachButtonsHeight) {
    const float heights[] = {-50, -20, 15};
    for (std::size_t i = 0; i < 3; ++i) {
        fan->listOfButtonRects[i]->anchoredPosition = Vec2(50, heights[i]);
    }
    fan->ShowCameras();
    Settle();

    const float xs[] = {120, 210, 300};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near(At(fan->listOfButtonRects, i), Vec2(xs[i], heights[i]))) << i;
    }
}

TEST_F(FanButtons, SecondQuickTapFoldsFromWhereTheButtonsStand) {
    fan->OnButtonShowCamerasClicked();
    Frames(4);
    const Vec2 midway = At(fan->listOfButtonRects, 3);
    // These two bounds prove that the second tap lands mid-slide: button 3 has left the folded x
    // and is still more than one unit short of its open 390.
    ASSERT_GT(midway.x, ButtonFan::kFolded.x);
    ASSERT_LT(midway.x, 120 + 90 * 3 - 1);

    fan->OnButtonShowCamerasClicked();
    EXPECT_FALSE(fan->visible);
    Frame();

    // One frame is 1/30 of the slide, so the button should have covered the eased share of that
    // from midway towards folded. A fold starting from the open place would put it elsewhere.
    const float eased = platform::Tween::EaseOutExpo(kFrameSeconds / kSlideSeconds);
    const Vec2 want = midway + (ButtonFan::kFolded - midway) * eased;
    EXPECT_TRUE(Near(At(fan->listOfButtonRects, 3), want, 0.05f))
        << At(fan->listOfButtonRects, 3).x << " wanted " << want.x;
    Settle();
    EXPECT_TRUE(Near(At(fan->listOfButtonRects, 3), ButtonFan::kFolded));
}

TEST_F(FanButtons, ChoosingTheViewInForceSetsItUpAgainAndFolds) {
    Show(V::third_person);
    fan->ShowCameras();
    Settle();
    // Chase smoothing that has drifted: a fresh set-up takes it back from the target.
    rig->m_smoothVelocity = platform::Vec3(40, 0, -3);

    cameraButtons[1]->OnButtonCameraClicked(1);

    EXPECT_EQ(rig->cameraType, V::third_person);
    // Read before another frame runs, so this is the value the set-up itself left, not one the
    // chase has smoothed since.
    EXPECT_TRUE(Near(rig->m_smoothVelocity, mounts[1]->transform.Forward() * 2.0f));
    EXPECT_FALSE(fan->visible);
    Settle();
    for (std::size_t i = 0; i < fan->listOfButtonRects.size(); ++i) {
        EXPECT_TRUE(Near(At(fan->listOfButtonRects, i), ButtonFan::kFolded)) << i;
    }
}

// The views are numbered 0 to 7, so 8 is the first number past the end. The whole click is
// dropped: the view stays, and so does the open fan, which a valid choice would fold.
TEST_F(FanButtons, AViewNumberOutsideTheViewsIsIgnored) {
    Show(V::roof);
    fan->ShowCameras();
    cameraButtons[0]->OnButtonCameraClicked(8);
    EXPECT_EQ(rig->cameraType, V::roof);
    EXPECT_TRUE(fan->visible);
}

TEST_F(FanButtons, OpeningAGroupFoldsItsSiblingsButNotTheCameraFan) {
    ButtonMultiOptions& paint = MakeGroup("Paint", 2);
    ButtonMultiOptions& decals = MakeGroup("Decals", 3);
    decals.ShowOptions();
    fan->ShowCameras();
    Settle();
    // Proves that the decals are really open, at 100 + 80 * 2 = 260, since the fold checked below
    // would also hold for buttons that had never moved.
    ASSERT_TRUE(Near(At(decals.listOfButtonRects, 2), Vec2(260, -50)));

    paint.OnButtonShowCamerasClicked();
    Settle();

    EXPECT_TRUE(paint.visible);
    EXPECT_TRUE(Near(At(paint.listOfButtonRects, 1), Vec2(180, -50)));
    EXPECT_FALSE(decals.visible);
    EXPECT_TRUE(Near(At(decals.listOfButtonRects, 2), ButtonFan::kFolded));
    EXPECT_TRUE(fan->visible);
    EXPECT_TRUE(Near(At(fan->listOfButtonRects, 2), Vec2(300, -50)));
}

TEST_F(FanButtons, HidingAFoldedGroupLeavesItsButtonsAlone) {
    ButtonMultiOptions& group = MakeGroup("Paint", 2);
    // Put somewhere by hand: a fold that ran anyway would pull it home.
    group.listOfButtonRects[0]->anchoredPosition = Vec2(400, 10);

    // The group was never opened, and the frames that follow are enough for a whole fold, so a
    // slide started here would show.
    group.HideOptions();
    Settle();

    EXPECT_FALSE(group.visible);
    EXPECT_TRUE(Near(At(group.listOfButtonRects, 0), Vec2(400, 10)));
}

TEST_F(FanButtons, MainButtonTogglesAGroup) {
    ButtonMultiOptions& group = MakeGroup("Paint", 2);
    group.OnButtonShowCamerasClicked();
    Settle();
    EXPECT_TRUE(Near(At(group.listOfButtonRects, 1), Vec2(180, -50)));
    // Unlike the quick second tap on the fan, this one comes after the slide has ended, so the
    // fold runs the full way back from 180.
    group.OnButtonShowCamerasClicked();
    Settle();
    EXPECT_FALSE(group.visible);
    EXPECT_TRUE(Near(At(group.listOfButtonRects, 1), ButtonFan::kFolded));
}

}  // namespace
}  // namespace game
