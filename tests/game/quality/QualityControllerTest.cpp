// The quality controller: what a first run stores per device, what a returning player keeps,
// the level toggles and their terrain detail, the two switches and the panel's pause.
#include <gtest/gtest.h>

#include <optional>

#include "QualityScene.h"
#include "game/core/Constants.h"
#include "platform/audio/AudioSettings.h"
#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/vehicle/VehicleInputSettings.h"

namespace game::test {
namespace {

using platform::DeviceKind;
using platform::QualitySettings;
using Q = QualityController;

// What one kind of device should end up with when the test has stored nothing before the
// controller starts.
struct FirstRunCase {
    DeviceKind device;
    int level;
    int storedShadow;  // as the start's own switch run leaves it
    float farClip;
    float basemapDistance;
    float treeBillboardDistance;
};

// Phones and tablets share one set of defaults, level 1 without shadows, while a desktop gets
// level 3 with them. Stored values, toggles, suns, camera and terrains are all checked, because
// the start has to bring them into agreement and not just write the store.
TEST(QualityControllerTest, FirstRunStoresTheDevicesDefaults) {
    // Read from a freshly made terrain, so the phone and tablet rows check that the billboard
    // distance is left alone, whatever its default is.
    const float untouchedBillboard = platform::Terrain{}.treeBillboardDistance;
    for (const FirstRunCase& c : {
             FirstRunCase{DeviceKind::Phone, 1, Q::SHADOW_OFF, 600, 500, untouchedBillboard},
             FirstRunCase{DeviceKind::Tablet, 1, Q::SHADOW_OFF, 600, 500, untouchedBillboard},
             FirstRunCase{DeviceKind::Desktop, 3, Q::SHADOW_ON, 2000, 2000, 700},
         }) {
        SCOPED_TRACE(static_cast<int>(c.device));
        QualityScene scene;
        platform::Device::State().kind = c.device;
        // Set to something other than the expected Mobile, so that the check at the end of the
        // loop shows the start really wrote it, on a desktop as well.
        platform::VehicleInputSettings::controllerType = platform::VehicleControllerType::Keyboard;
        scene.AddController();
        scene.Frame();
        EXPECT_EQ(scene.store.GetInt(Q::QUALITY_INITIATED), 1);
        EXPECT_EQ(scene.store.GetInt(Q::CURRENT_QUALITY_LEVEL), c.level);
        EXPECT_EQ(QualitySettings::QualityLevel(), c.level);
        EXPECT_EQ(scene.store.GetInt(Q::SHADOW_STATUS), c.storedShadow);
        EXPECT_EQ(scene.store.GetInt(Q::VEGETATION_STATUS), Q::VEGETATION_ON);
        // The two suns are alternatives: one casts shadows and the other does not, and exactly one
        // of them is active.
        EXPECT_EQ(scene.sun->Owner().ActiveSelf(), c.storedShadow == Q::SHADOW_ON);
        EXPECT_EQ(scene.sunNoShadow->Owner().ActiveSelf(), c.storedShadow != Q::SHADOW_ON);
        EXPECT_EQ(scene.toggleShadow->isOn, c.storedShadow == Q::SHADOW_ON);
        EXPECT_TRUE(scene.toggleVegetation->isOn);
        EXPECT_TRUE(scene.levelToggles[c.level]->isOn);
        EXPECT_EQ(scene.mainCamera->farClipPlane, c.farClip);
        for (platform::Terrain* t : scene.terrains) {
            EXPECT_EQ(t->basemapDistance, c.basemapDistance);
            EXPECT_EQ(t->treeBillboardDistance, c.treeBillboardDistance);
            EXPECT_TRUE(t->drawTreesAndFoliage);
        }
        EXPECT_EQ(platform::VehicleInputSettings::controllerType,
                  platform::VehicleControllerType::Mobile);
    }
    // The controller type is static and outlives the scenes, so it is reset for the tests that
    // follow.
    platform::VehicleInputSettings::Reset();
}

// With QUALITY_INITIATED stored, the device's defaults are not applied. The stored level 0 differs
// from the defaults of both devices, 1 and 3, and vegetation is stored off where a first run would
// switch it on, so an overwrite would show.
TEST(QualityControllerTest, AReturningPlayersChoicesAreNotOverwritten) {
    for (DeviceKind device : {DeviceKind::Phone, DeviceKind::Desktop}) {
        SCOPED_TRACE(static_cast<int>(device));
        QualityScene scene;
        platform::Device::State().kind = device;
        scene.store.SetInt(Q::QUALITY_INITIATED, 1);
        scene.store.SetInt(Q::CURRENT_QUALITY_LEVEL, 0);
        scene.store.SetInt(Q::VEGETATION_STATUS, Q::VEGETATION_OFF);
        scene.AddController();
        scene.Frame();
        EXPECT_EQ(QualitySettings::QualityLevel(), 0);
        EXPECT_EQ(scene.store.GetInt(Q::CURRENT_QUALITY_LEVEL), 0);
        // No shadow choice was stored, and the start fills it in as off, even on a desktop, where
        // a first run would store on.
        EXPECT_EQ(scene.store.GetInt(Q::SHADOW_STATUS), Q::SHADOW_OFF);
        EXPECT_EQ(scene.store.GetInt(Q::VEGETATION_STATUS), Q::VEGETATION_OFF);
        EXPECT_FALSE(scene.terrains[1]->drawTreesAndFoliage);
        EXPECT_FALSE(scene.toggleVegetation->isOn);
        EXPECT_EQ(scene.PixelError(), 90);
        EXPECT_TRUE(scene.levelToggles[0]->isOn);
        EXPECT_FALSE(scene.levelToggles[3]->isOn);
    }
}

// Listeners that hook up before the first frame can count on one announcement on a desktop but get
// none on a phone, so a follower must also read the level itself when it starts.
TEST(QualityControllerTest, TheStartAnnouncesTheLevelOnceOnADesktopAndNeverOnAPhone) {
    for (auto [device, expected] : {std::pair{DeviceKind::Desktop, 1}, {DeviceKind::Phone, 0}}) {
        QualityScene scene;
        platform::Device::State().kind = device;
        int raised = 0;
        // Subscribed between adding the controller and the first frame, so that an announcement
        // made during the start is counted. Three frames are run to catch a repeat.
        scene.AddController().onQualityChange.Subscribe([&raised] { ++raised; });
        scene.Frame(3);
        EXPECT_EQ(raised, expected) << static_cast<int>(device);
    }
}

// One tap has to reach the quality settings, the store, both terrains and the listeners. The pixel
// error falls by 30 a level, from 90 at level 0 to 0 at level 3, so a higher level means finer
// ground.
TEST(QualityControllerTest, EachLevelToggleSelectsStoresAndSetsTheTerrainDetail) {
    struct Case {
        int level;
        float pixelError;
    };
    for (const Case& c : {Case{0, 90}, Case{1, 60}, Case{2, 30}, Case{3, 0}}) {
        SCOPED_TRACE(c.level);
        QualityScene scene;
        // Level 0 is reached from 1 and the others from the level below, for instance 3 from 2.
        scene.store.SetInt(Q::QUALITY_INITIATED, 1);
        // Start from a level next to the tapped one, so that the tap is a change.
        const int from = c.level == 0 ? 1 : c.level - 1;
        scene.store.SetInt(Q::CURRENT_QUALITY_LEVEL, from);
        QualityController& controller = scene.AddController();
        scene.Frame();
        int raised = 0;
        // Subscribed after the start, so that an announcement made there is not mixed into the
        // count for the tap.
        controller.onQualityChange.Subscribe([&raised] { ++raised; });
        ASSERT_TRUE(scene.TapLevel(c.level));
        EXPECT_EQ(QualitySettings::QualityLevel(), c.level);
        EXPECT_EQ(scene.store.GetInt(Q::CURRENT_QUALITY_LEVEL), c.level);
        EXPECT_EQ(scene.terrains[0]->heightmapPixelError, c.pixelError);
        EXPECT_EQ(scene.terrains[1]->heightmapPixelError, c.pixelError);
        EXPECT_FALSE(scene.levelToggles[from]->isOn);
        // A tap changes two toggles, the chosen one to on and the former one to off. Were both to
        // announce, the count would be 2.
        EXPECT_EQ(raised, 1) << "the toggle switched off by the group announces nothing";
    }
}

// A toggle's handler has to look at the toggle's state, since being called does not mean it was
// chosen. If it did not, the toggle being switched off could put its own level back over the new
// one.
TEST(QualityControllerTest, AToggleThatIsOffChangesNothing) {
    QualityScene scene;
    scene.store.SetInt(Q::QUALITY_INITIATED, 1);
    scene.store.SetInt(Q::CURRENT_QUALITY_LEVEL, 2);
    QualityController& controller = scene.AddController();
    scene.Frame();
    int raised = 0;
    controller.onQualityChange.Subscribe([&raised] { ++raised; });
    ASSERT_FALSE(scene.levelToggles[1]->isOn);
    // Called directly while its toggle is off. Level 2 and its pixel error of 30 must survive.
    controller.OnToggleGoodClicked();
    EXPECT_EQ(QualitySettings::QualityLevel(), 2);
    EXPECT_EQ(scene.store.GetInt(Q::CURRENT_QUALITY_LEVEL), 2);
    EXPECT_EQ(scene.PixelError(), 30);
    EXPECT_EQ(raised, 0);
}

// A stored level is brought into the range 0 to 3 before use: 9 becomes 3 and -4 becomes 0. The
// level also picks a toggle, so a value out of range must not get that far.
TEST(QualityControllerTest, AStoredLevelOutsideTheFourIsReadAsTheNearestOne) {
    for (auto [stored, level] : {std::pair{9, 3}, {-4, 0}}) {
        QualityScene scene;
        scene.store.SetInt(Q::QUALITY_INITIATED, 1);
        scene.store.SetInt(Q::CURRENT_QUALITY_LEVEL, stored);
        scene.AddController();
        scene.Frame();
        EXPECT_EQ(QualitySettings::QualityLevel(), level) << stored;
        // The same rule as for the taps, written as a formula: 90 - 30 * 3 = 0 for the stored 9,
        // and 90 for the stored -4.
        EXPECT_EQ(scene.PixelError(), 90.0f - 30.0f * static_cast<float>(level)) << stored;
        EXPECT_TRUE(scene.levelToggles[level]->isOn) << stored;
    }
}

// Shadows are on for a stored 1 and off for the other values tried and for a missing one. The
// start also writes back what it understood, so a stored 2 or -1 ends up as SHADOW_OFF.
TEST(QualityControllerTest, OnlyAStoredOneSwitchesTheShadowsOn) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false},
                          Case{std::nullopt, false}}) {
        // The -99 merely labels the case with no stored value in a failure message; it is not put
        // in the store.
        SCOPED_TRACE(c.stored.value_or(-99));
        QualityScene scene;
        scene.store.SetInt(Q::QUALITY_INITIATED, 1);
        if (c.stored) scene.store.SetInt(Q::SHADOW_STATUS, *c.stored);
        scene.AddController();
        scene.Frame();
        EXPECT_EQ(scene.toggleShadow->isOn, c.on);
        EXPECT_EQ(scene.sun->Owner().ActiveSelf(), c.on);
        EXPECT_EQ(scene.sunNoShadow->Owner().ActiveSelf(), !c.on);
        EXPECT_EQ(scene.store.GetInt(Q::SHADOW_STATUS), c.on ? Q::SHADOW_ON : Q::SHADOW_OFF);
    }
}

TEST(QualityControllerTest, TheSwitchesShowTheirSunAndVegetationAndRememberIt) {
    QualityScene scene;
    scene.store.SetInt(Q::QUALITY_INITIATED, 1);
    scene.store.SetInt(Q::SHADOW_STATUS, Q::SHADOW_ON);
    scene.AddController();
    scene.Frame();
    scene.panel->SetActive(true);
    // The stored SHADOW_ON had this toggle on from the start, so the tap switches it off and swaps
    // the suns.
    ASSERT_TRUE(scene.toggleShadow->Tap());
    EXPECT_FALSE(scene.sun->Owner().ActiveSelf());
    EXPECT_TRUE(scene.sunNoShadow->Owner().ActiveSelf());
    EXPECT_EQ(scene.store.GetInt(Q::SHADOW_STATUS), Q::SHADOW_OFF);
    // A terrain that came after the start, as a streamed city block's does, is switched too.
    auto& later = scene.runtime->CreateObject("Block").AddComponent<platform::Terrain>();
    // The tap must look up the terrains when it happens. A list gathered at the start would miss
    // the one just created.
    ASSERT_TRUE(scene.toggleVegetation->Tap());
    EXPECT_FALSE(scene.terrains[0]->drawTreesAndFoliage);
    EXPECT_FALSE(scene.terrains[1]->drawTreesAndFoliage);
    EXPECT_FALSE(later.drawTreesAndFoliage);
    EXPECT_EQ(scene.store.GetInt(Q::VEGETATION_STATUS), Q::VEGETATION_OFF);
    // A second tap goes the other way, which shows that vegetation can be brought back as well as
    // hidden.
    ASSERT_TRUE(scene.toggleVegetation->Tap());
    EXPECT_TRUE(scene.terrains[0]->drawTreesAndFoliage);
    EXPECT_EQ(scene.store.GetInt(Q::VEGETATION_STATUS), Q::VEGETATION_ON);
}

// No shadow choice is stored, so the start settles on off, which would normally put out the
// shadow-casting sun and light the other. With no other sun to take over, the first stays active,
// while the status is still stored as off.
TEST(QualityControllerTest, WithOneSunMissingTheOtherIsLeftAsItWas) {
    QualityScene scene;
    scene.store.SetInt(Q::QUALITY_INITIATED, 1);
    QualityController& controller = scene.AddController();
    // Cleared before the first frame, so that the start already finds the sun missing.
    controller.directionalLightNoShadow = nullptr;
    scene.Frame();
    EXPECT_TRUE(scene.sun->Owner().ActiveSelf());
    EXPECT_EQ(scene.store.GetInt(Q::SHADOW_STATUS), Q::SHADOW_OFF);
}

// Opening the panel sets both the time scale and the volume to 0, and closing it must restore
// both, or the game would stay frozen or silent.
TEST(QualityControllerTest, ThePanelPausesAndMutesTheGameUntilItIsClosed) {
    QualityScene scene;
    platform::Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    scene.AddController();
    scene.Frame();
    ASSERT_TRUE(scene.buttonSettings->Press());
    EXPECT_TRUE(scene.panel->ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_EQ(platform::AudioSettings::volume, 0.0f);
    // Game time adds nothing at scale 0, so after 30 frames the value can be compared exactly.
    const double pausedAt = platform::Time::GameTime();
    scene.Frame(30);
    EXPECT_EQ(platform::Time::GameTime(), pausedAt);
    ASSERT_TRUE(scene.buttonClose->Press());
    EXPECT_FALSE(scene.panel->ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), Constants::DEFAUL_TIME_SCALE);
    EXPECT_EQ(platform::AudioSettings::volume, 1.0f);
}

// When arrayOfTerrains is filled, it limits the terrain settings to the terrains in it. The listed
// terrain gets the 0 that belongs to level 3, and the other keeps the value a new terrain has.
TEST(QualityControllerTest, AListOfTerrainsLeavesTheOthersAlone) {
    QualityScene scene;
    QualityController& controller = scene.AddController();
    // Set before the first frame, because the start already applies the level to the terrains.
    controller.arrayOfTerrains = {scene.terrains[1]};
    scene.Frame();
    EXPECT_EQ(scene.terrains[1]->heightmapPixelError, 0);
    EXPECT_EQ(scene.terrains[0]->heightmapPixelError, platform::Terrain{}.heightmapPixelError);
}

}  // namespace
}  // namespace game::test
