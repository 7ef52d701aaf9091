// The bot with a trailer behind the truck: round a square corner the trailer's axles cut inside
// the truck's path, so the bot swings wide and slows, and the coupling holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "AutoDriveTrack.h"
#include "game/autodrive/AutoDriver.h"
#include "game/autodrive/TrailerWatch.h"
#include "game/drive/DriveState.h"
#include "game/driving/TrailerPlacement.h"
#include "game/truck/Trailer.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/WheelCollider.h"

namespace game::test {
namespace {

using platform::Vec3;

// A left turn at (0, 120): its inside is the quarter with x < 0 and z < 120.
const std::vector<Vec3> kLShape{{0, 0, 0}, {0, 0, 120}, {-80, 0, 120}};

// How far inside both legs of the turn a point lies; 0 on or outside them.
float InsideTheTurn(Vec3 p) { return p.x < 0 && p.z < 120 ? std::min(-p.x, 120 - p.z) : 0.0f; }

struct TrailerRun {
    bool arrived = false;
    float worstCut = 0;  // m, the furthest the trailer's axles ran inside the turn
    float worstGap = 0;  // m, the eye from the hitch
};

Vec3 AxleMiddle(const Trailer& trailer) {
    Vec3 sum{0.0f};
    for (const auto& wheel : trailer.listOfWheelColliders) sum += wheel->GetTransform().Position();
    return sum / static_cast<float>(trailer.listOfWheelColliders.size());
}

// `tune` changes the bot's trailer handling before the drive.
TrailerRun DriveTheCorner(const std::function<void(AutoDriver&)>& tune) {
    TrailerRun run;
    AutoDriveTrack track({0, 0.6f, 0}, "Trucks/Brunex");
    DriveState::truck = track.truck;
    DriveState::trailer = TrailerPlacement::Place("TEST", "TankTrailer", track.truck->Owner());
    EXPECT_TRUE(DriveState::trailer);
    if (!DriveState::trailer) return run;
    for (int i = 0; i < 60; ++i) track.Frame();
    tune(*track.driver);
    const Trailer* trailer = DriveState::trailer->GetComponent<Trailer>();
    track.Drive(kLShape, 6, 120, [&] {
        const Vec3 axles = AxleMiddle(*trailer);
        run.worstCut = std::max(run.worstCut, InsideTheTurn(axles));
        run.worstGap = std::max(run.worstGap, TrailerWatch::Gap());
    });
    run.arrived = track.driver->HasArrived();
    DriveState::truck = nullptr;
    DriveState::trailer = nullptr;
    return run;
}

// As the bot drives without a trailer.
void IgnoreTheTrailer(AutoDriver& driver) {
    driver.trailerCornering = 1;
    driver.trailerSwingShare = 0;
    driver.trailerLookahead = 1;
}

void AsShipped(AutoDriver&) {}

TEST(AutoDriverTrailer, SwingsWideSoTheTrailerCutsLessInsideTheCorner) {
    const TrailerRun plain = DriveTheCorner(IgnoreTheTrailer);
    const TrailerRun aware = DriveTheCorner(AsShipped);
    RecordProperty("plainCut", std::to_string(plain.worstCut));
    RecordProperty("awareCut", std::to_string(aware.worstCut));
    ASSERT_TRUE(aware.arrived) << "the bot with a trailer did not stop in the circle";
    // 4.3 m as the bot drives alone, 2.0 m with the trailer in mind.
    EXPECT_LT(aware.worstCut, plain.worstCut - 1.5f);
    EXPECT_LT(aware.worstGap, 0.1f);
}

// The slower corner and the shorter aim alone leave the trailer cutting further inside: the
// swing out of the corner does its own share.
TEST(AutoDriverTrailer, TheSwingOutOfTheCornerTakesTheTrailerFurtherFromItsInside) {
    const TrailerRun unswung =
        DriveTheCorner([](AutoDriver& driver) { driver.trailerSwingShare = 0; });
    const TrailerRun aware = DriveTheCorner(AsShipped);
    RecordProperty("unswungCut", std::to_string(unswung.worstCut));
    RecordProperty("awareCut", std::to_string(aware.worstCut));
    ASSERT_TRUE(aware.arrived);
    // 2.6 m without the swing, 2.2 m with it.
    EXPECT_LT(aware.worstCut, unswung.worstCut - 0.25f);
}

}  // namespace
}  // namespace game::test
