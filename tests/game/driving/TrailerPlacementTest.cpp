// A job's trailer: placed behind the truck on its hitch and coupled, handed to the camera rig, and
// refused with one log line when the job names something that is not a trailer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DrivingSceneFixture.h"
#include "game/drive/DriveState.h"
#include "game/driving/TrailerPlacement.h"
#include "game/truck/TrailerConnectionController.h"
#include "platform/core/Log.h"

namespace game {
namespace {

class TrailerPlacementTest : public DrivingSceneFixture {
protected:
    // Warnings holding `fragment` since the log was last cleared.
    static long WarningsWith(const char* fragment) {
        const auto lines = platform::Log::Lines();
        return std::count_if(lines.begin(), lines.end(), [fragment](const platform::LogLine& line) {
            return line.level >= platform::LogLevel::Warning &&
                   line.text.find(fragment) != std::string::npos;
        });
    }
    static long RefusalLines() { return WarningsWith("drives without a trailer"); }
};

TEST_F(TrailerPlacementTest, TheJobsTrailerStandsOnTheHitchCoupledAndServesTheCamera) {
    for (const char* name : {"BoxTrailer", "TankTrailer", "FlatbedTrailer"}) {
        SCOPED_TRACE(name);
        NewDrive();
        EXPECT_FALSE(GameController::trailer) << "the last scene's trailer outlived it";
        SetProfile(VehicleType::brunex, 1000);
        jobTrailer = name;
        withCameraRig = true;
        platform::Log::Clear();
        Build();
        // Built inactive, it first became active with its truck and hitch set.
        EXPECT_EQ(WarningsWith("not coupled"), 0);
        platform::SceneObject* trailer = GameController::trailer.Get();
        ASSERT_NE(trailer, nullptr);
        EXPECT_EQ(DriveState::trailer.Get(), trailer);
        EXPECT_TRUE(trailer->ActiveSelf());
        const auto* coupling = trailer->GetComponent<TrailerConnectionController>();
        ASSERT_NE(coupling, nullptr);
        EXPECT_EQ(coupling->truck.Get(), GameController::GetVehicle());
        EXPECT_TRUE(coupling->characterJoint) << "not coupled on enable";
        const platform::SceneObject* eye = trailer->Find(TrailerPlacement::kEye);
        const platform::SceneObject* hitch =
            GameController::GetVehicle()->Find(TrailerPlacement::kHitch);
        ASSERT_TRUE(eye && hitch);
        EXPECT_LT(glm::distance(eye->transform.Position(), hitch->transform.Position()), 0.02f);
        // Behind the truck, facing its way.
        const platform::Transform& truck = GameController::GetVehicle()->transform;
        EXPECT_LT(glm::dot(trailer->transform.Position() - truck.Position(), truck.Forward()), 0);
        EXPECT_GT(glm::dot(trailer->transform.Forward(), truck.Forward()), 0.999f);
        EXPECT_EQ(cameraRig->trailer.Get(), trailer);
        EXPECT_EQ(RefusalLines(), 0);
    }
}

TEST_F(TrailerPlacementTest, ANameThatIsNoTrailersLeavesTheJobWithoutOne) {
    const struct {
        const char* name;
        long lines;
    } cases[] = {
        {"", 0},
        {"CaravanTrailer", 1},
        {"../Trucks/Pelkan", 1},  // a prefab, but not from the trailers' folder
        {"Box Trailer", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewDrive();
        SetProfile(VehicleType::brunex, 1000);
        jobTrailer = c.name;
        withCameraRig = true;
        platform::Log::Clear();
        Build();
        EXPECT_FALSE(GameController::trailer);
        EXPECT_FALSE(cameraRig->trailer);
        ASSERT_NE(GameController::GetVehicle(), nullptr) << "the job drives all the same";
        EXPECT_EQ(RefusalLines(), c.lines);
    }
}

}  // namespace
}  // namespace game
