// The truck model's suspension details stepped on their own: the shock's stretch, the clip
// held at the pivot's travel, and the follower's copied axes.
#include <gtest/gtest.h>

#include "game/truck/SimpleAxisController.h"
#include "game/truck/SuspensionAnimationController.h"
#include "game/truck/SuspensionController.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Animation.h"

namespace game {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Steps three small components without a truck: one scales a shock by the distance to its shaft,
// one poses a clip by a pivot's travel, one copies chosen world axes from a target. A test moves
// an object, runs a tick of 0.02 seconds and reads the resulting transform. The derived fixtures
// build their objects in member initialisers, which works because the runtime sits in this base
// class and is constructed before them.
class SuspensionParts : public ::testing::Test {
protected:
    // One physics step.
    void Step() { runtime.Tick(0.02); }

    SceneObject& Object(const char* name, Vec3 at, SceneObject* parent = nullptr) {
        SceneObject& o = runtime.CreateObject(name, parent);
        o.transform.localPosition = at;
        return o;
    }

    platform::Runtime runtime;
};

// A shock hanging from y = 1 with its shaft `initial` below it at rest.
class Shock : public SuspensionParts {
protected:
    static constexpr float kInitial = 0.6f;

    Shock() {
        shock.referenceShaft = &shaft;
        shock.initialDistance = kInitial;
    }

    // The shock sits at y = 1, so a distance of 0.85 puts the shaft at y = 0.15. One step lets the
    // shock measure it again.
    float StretchWithShaftAt(float distance) {
        shaft.transform.localPosition = {0, 1 - distance, 0};
        Step();
        return shock.GetTransform().localScale.z;
    }

    SceneObject& shaft = Object("Shaft", {0, 1 - kInitial, 0});
    SuspensionController& shock = Object("Shock", {0, 1, 0}).AddComponent<SuspensionController>();
};

// With the default size of 0.25 the scale is 1 + offset / 0.25: 0.125 further out gives 1.5, and
// 0.25 closer gives 0. The return from 0 to 1 shows that the scale is not built on its previous
// value.
TEST_F(Shock, StretchesByOneOverItsSizePerMetreFromRest) {
    const struct {
        float offset;
        float scale;
    } cases[] = {{-0.25f, 0}, {0, 1}, {0.25f, 2}, {0.125f, 1.5f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(StretchWithShaftAt(kInitial + c.offset), c.scale, 1e-5f) << c.offset;
        EXPECT_EQ(shock.GetTransform().localScale.x, 1);
        EXPECT_EQ(shock.GetTransform().localScale.y, 1);
    }
}

// Doubling the size to 0.5 halves the rate: 0.25 / 0.5 adds 0.5 instead of 1.
TEST_F(Shock, SizeSetsTheRate) {
    shock.suspensionSize = 0.5f;
    EXPECT_NEAR(StretchWithShaftAt(kInitial + 0.25f), 1.5f, 1e-5f);
}

TEST_F(Shock, FollowsAShaftThatRidesOnAMovingAxle) {
    SceneObject& axle = Object("Axle", {3, 1 - kInitial, 2});
    auto& follower = shaft.AddComponent<SimpleAxisController>();
    follower.target = &axle;
    // Height alone is copied: the axle's x = 3 and z = 2 would otherwise lengthen the distance. A
    // rise of 0.1 shortens 0.6 to 0.5, hence 0.15 / 0.25 = 0.6.
    follower.followY = true;
    for (float rise : {0.0f, 0.1f, 0.2f, -0.1f}) {
        axle.transform.localPosition.y = 1 - kInitial + rise;
        // The follower was added after the shock, so the shock sees it one step late.
        Step();
        Step();
        EXPECT_NEAR(shock.GetTransform().localScale.z, (0.25f - rise) / 0.25f, 1e-4f) << rise;
    }
}

TEST_F(Shock, WithoutShaftOrSizeKeepsItsShape) {
    shock.suspensionSize = 0;
    platform::Log::Clear();
    StretchWithShaftAt(1.0f);
    StretchWithShaftAt(1.2f);
    EXPECT_EQ(shock.GetTransform().localScale, Vec3(1));
    int warnings = 0;
    for (const auto& line : platform::Log::Lines())
        warnings += line.level == platform::LogLevel::Warning;
    // Two steps ran with a zero size, so the warning is given once and not per step.
    EXPECT_EQ(warnings, 1);

    shock.suspensionSize = 0.25f;
    // The size is valid again before the next step, so the missing shaft alone has to hold the
    // scale at 1; measured at its last distance of 1.2 it would be 3.4.
    shock.referenceShaft = nullptr;
    Step();
    EXPECT_EQ(shock.GetTransform().localScale, Vec3(1));
}

// A leaf spring's shackle turned and moved by its clip, and the pivot it follows: full
// extension at local z 0.5, full compression 0.3 further down its frame's z.
class ArmatureClip : public SuspensionParts {
protected:
    static constexpr float kStart = 0.5f;
    static constexpr float kTravel = 0.3f;

    ArmatureClip() {
        platform::AnimationClip clip;
        clip.name = "ArmatureAction";
        // Two seconds, not one, so a share of travel mistaken for seconds would reach 20 degrees
        // at full travel instead of 40.
        clip.length = 2;
        clip.curves.push_back({"Shackle", "rotation", {{0, Vec3(0)}, {2, Vec3(40, 0, 0)}}});
        clip.curves.push_back({"Shackle", "position", {{0, Vec3(0)}, {2, Vec3(0, 0.1f, 0)}}});
        animation.clips.push_back(clip);
        controller.animationSuspension = &animation;
        controller.pivot = &pivot;
        controller.pivotStartPosition = {0, 0, kStart};
        controller.suspensionTravel = kTravel;
    }

    SceneObject& spring = Object("Spring", {});
    SceneObject& shackle = Object("Shackle", {}, &spring);
    // The frame is off the origin, so the pivot's world z is 5.5 while its local z is 0.5; the
    // travel has to be read from the local position.
    SceneObject& pivot = Object("Pivot", {0, 0, kStart}, &Object("PivotFrame", {5, 5, 5}));
    platform::Animation& animation = spring.AddComponent<platform::Animation>();
    SuspensionAnimationController& controller =
        spring.AddComponent<SuspensionAnimationController>();
};

// The time is (0.5 - z) / 0.3 held between 0 and 1. Half way, z = 0.35 gives 0.5, which is second
// 1 of the clip: 20 degrees and 0.05 up. A z of 0 would give 1.67 and stays at 1.
TEST_F(ArmatureClip, PosesTheClipAtTheShareOfTravelTaken) {
    const struct {
        const char* what;
        float pivotZ;
        float time;
    } cases[] = {
        {"above the start", kStart + 0.1f, 0},
        {"at the start", kStart, 0},
        {"half way", kStart - kTravel / 2, 0.5f},
        {"full travel", kStart - kTravel, 1},
        {"beyond the travel", kStart - kTravel - 0.2f, 1},
    };
    for (const auto& c : cases) {
        pivot.transform.localPosition.z = c.pivotZ;
        Step();
        EXPECT_NEAR(controller.animationTime, c.time, 1e-5f) << c.what;
        EXPECT_NEAR(animation.NormalizedTime(), c.time, 1e-5f) << c.what;
        EXPECT_NEAR(shackle.transform.LocalEulerAngles().x, 40 * c.time, 1e-3f) << c.what;
        EXPECT_NEAR(shackle.transform.localPosition.y, 0.1f * c.time, 1e-5f) << c.what;
    }
}

TEST_F(ArmatureClip, WithoutItsClipOrTravelLeavesThePartsAndSaysSoOnce) {
    for (const bool noClip : {true, false}) {
        animation.clips.front().name = noClip ? "Other" : "ArmatureAction";
        controller.suspensionTravel = noClip ? kTravel : 0;
        // Full travel, so a controller that still posed the clip would show 40 degrees rather than
        // the unchanged 0.
        pivot.transform.localPosition.z = kStart - kTravel;
        platform::Log::Clear();
        Step();
        Step();
        EXPECT_EQ(controller.animationTime, 0) << noClip;
        EXPECT_EQ(shackle.transform.LocalEulerAngles(), Vec3(0)) << noClip;
        int warnings = 0;
        for (const auto& line : platform::Log::Lines())
            warnings += line.level == platform::LogLevel::Warning;
        EXPECT_LE(warnings, 1) << noClip;
    }
}

TEST_F(SuspensionParts, FollowerCopiesTheFlaggedWorldAxesOnly) {
    const Vec3 own{1, 2, 3};
    const Vec3 target{7, 8, 9};
    const struct {
        bool x, y, z;
        Vec3 expected;
    } cases[] = {
        {false, false, false, {1, 2, 3}}, {true, false, false, {7, 2, 3}},
        {false, true, false, {1, 8, 3}},  {false, false, true, {1, 2, 9}},
        {true, true, false, {7, 8, 3}},   {false, true, true, {1, 8, 9}},
        {true, false, true, {7, 2, 9}},   {true, true, true, {7, 8, 9}},
    };
    // World axes: the follower's parent is moved and turned, the target is deep in another.
    SceneObject& parent = Object("Parent", {10, 0, 0});
    // With the parent turned and moved, copying a local coordinate would land on the wrong world
    // axis.
    parent.transform.SetLocalEulerAngles({0, 90, 0});
    SceneObject& followed = Object("Target", {}, &Object("Holder", {-3, 4, 0}));
    followed.transform.SetPosition(target);
    SceneObject& follower = Object("Follower", {}, &parent);
    auto& axes = follower.AddComponent<SimpleAxisController>();
    axes.target = &followed;
    for (const auto& c : cases) {
        follower.transform.SetPosition(own);
        axes.followX = c.x;
        axes.followY = c.y;
        axes.followZ = c.z;
        Step();
        const Vec3 at = follower.transform.Position();
        EXPECT_NEAR(glm::distance(at, c.expected), 0, 1e-4f) << c.x << c.y << c.z;
    }
    runtime.Destroy(followed);
    // Carries out the destruction now, so the next step meets a target that is gone. The last row
    // left the three flags on, so following would show as a jump to 7, 8, 9.
    runtime.FlushDestroys();
    follower.transform.SetPosition(own);
    Step();
    EXPECT_NEAR(glm::distance(follower.transform.Position(), own), 0, 1e-4f);
}

}  // namespace
}  // namespace game
