// The same bot drive moves the truck the same way to the last bit: 80 s of the demo (the first job,
// start to delivery) in the real driving scene with its traffic from a fixed profile, sampled each
// second and hashed, against the hash committed here, twice in this process and once in the game
// binary through a script; the traffic's cars move the same way in both drives in this process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DriveSample.h"
#include "game/autodrive/AutoDriveDemo.h"
#include "game/autodrive/TrafficCensus.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/drive/DriveState.h"
#include "game/ui/GameBoot.h"
#include "game/ui/GameRuntime.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Json.h"
#include "platform/core/Layers.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/vehicle/VehicleController.h"

namespace longhaul_test {
namespace {

// Changes whenever the drive does: a physics or bot tuning, the city, the job. When the change is
// meant, take the new value from the failure message.
constexpr std::uint64_t kGoldenHash = 0xae452771c1f1bbc9ull;

constexpr int kSamples = 80;
constexpr int kFramesPerSample = 60;  // a second of headless frames
constexpr const char* kJob = "JOB_PELKAN_1";
constexpr const char* kTruck = "/Pelkan";

std::string Hex(std::uint64_t hash) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(hash));
    return text;
}

struct Drive {
    std::vector<DriveSample> samples;
    std::vector<platform::Vec3> cars;  // every traffic car's position, each second
};

void AddCarPositions(const platform::Runtime& runtime, std::vector<platform::Vec3>& positions) {
    const int npc = platform::Layers::NameToLayer("NPC");
    runtime.ForEachLiveObject([&](platform::SceneObject& object) {
        if (object.ActiveInHierarchy() && game::IsTrafficCar(object, npc)) {
            positions.push_back(object.transform.Position());
        }
    });
}

// The game's own start-up, as the binary does it for `--headless --demo`.
Drive DriveHere() {
    platform::MemorySettingsStore store;
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    game::GameRuntime::Prepare(runtime, store);
    platform::HeadlessBackend backend(runtime);
    if (!backend.Open()) return {};
    game::AutoDriveDemo::Create(runtime);
    game::UserProfile::ResetForTests();
    game::UserProfile& profile = game::UserProfile::GetInstance();
    profile.lastMissionId = kJob;
    profile.lastSelectedVehicle = game::VehicleType::pelkan;
    game::UserProfile::Save();
    // The limit of the last zone entered outlives a drive; each drive here starts as the
    // binary's first does.
    game::DriveState::speedLimit = game::DriveState::kFirstSpeedLimit;
    game::GameBoot::EnsureWholeRunObjects(runtime);
    if (!runtime.LoadSceneNow(game::Constants::SCENE_GAME_PLAY)) return {};

    Drive drive;
    for (int second = 0; second < kSamples; ++second) {
        for (int frame = 0; frame < kFramesPerSample; ++frame) backend.RunFrame();
        const platform::SceneObject* truck = runtime.FindByPath(kTruck);
        const auto* vehicle = truck ? truck->GetComponent<platform::VehicleController>() : nullptr;
        if (!vehicle) return drive;
        drive.samples.push_back({truck->transform.Position(), truck->transform.EulerAngles(),
                                 vehicle->speed, game::UserProfile::GetInstance().availableCache});
        AddCarPositions(runtime, drive.cars);
    }
    game::UserProfile::ResetForTests();
    return drive;
}

// The same drive as a console script, read back from what `get` prints.
std::string DriveScript() {
    std::ostringstream script;
    script << "call UserProfile.GetInstance()\n"
           << "set UserProfile.userProfile.lastMissionId \"" << kJob << "\"\n"
           << "set UserProfile.userProfile.lastSelectedVehicle "
           << static_cast<int>(game::VehicleType::pelkan) << "\n"
           << "call UserProfile.Save()\n"
           << "scene " << game::Constants::SCENE_GAME_PLAY << "\n";
    for (int second = 0; second < kSamples; ++second) {
        script << "frames " << kFramesPerSample << "\n"
               << "get " << kTruck << ".position\n"
               << "get " << kTruck << ".eulerAngles\n"
               << "get " << kTruck << "#VehicleController.speed\n"
               << "get UserProfile.userProfile.availableCache\n";
    }
    return script.str();
}

platform::Vec3 ReadVec3(const platform::Json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
}

// The values of the script's `get` lines in order, four to a sample.
std::vector<DriveSample> ReadSamples(std::istream& printed) {
    std::vector<platform::Json> values;
    std::string line;
    while (std::getline(printed, line)) {
        if (line.rfind(kTruck, 0) != 0 && line.rfind("UserProfile.userProfile.", 0) != 0) continue;
        const auto equals = line.find(" = ");
        if (equals == std::string::npos) continue;
        values.push_back(platform::Json::parse(line.substr(equals + 3), nullptr, false));
    }
    std::vector<DriveSample> samples;
    for (std::size_t i = 0; i + 3 < values.size(); i += 4) {
        if (!values[i].is_array() || !values[i + 1].is_array() || !values[i + 2].is_number() ||
            !values[i + 3].is_number_integer()) {
            break;
        }
        samples.push_back({ReadVec3(values[i]), ReadVec3(values[i + 1]), values[i + 2].get<float>(),
                           values[i + 3].get<std::int32_t>()});
    }
    return samples;
}

// The first second at which two drives part, for the failure message.
int FirstDifference(const std::vector<DriveSample>& a, const std::vector<DriveSample>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (HashDrive({a[i]}) != HashDrive({b[i]})) return static_cast<int>(i) + 1;
    }
    return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size())) + 1;
}

TEST(DriveDeterminism, TwoDrivesInOneProcessMatchTheCommittedHash) {
    const Drive firstDrive = DriveHere();
    const Drive secondDrive = DriveHere();
    const std::vector<DriveSample>& first = firstDrive.samples;
    const std::vector<DriveSample>& second = secondDrive.samples;
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kSamples));
    // A parked truck would pin nothing; the job's road comes back near where it starts.
    float driven = 0;
    for (std::size_t i = 1; i < first.size(); ++i) {
        driven += glm::distance(first[i - 1].position, first[i].position);
    }
    EXPECT_GT(driven, 300.0f);
    EXPECT_EQ(HashDrive(first), HashDrive(second))
        << "the drives part at second " << FirstDifference(first, second);
    EXPECT_EQ(HashDrive(first), kGoldenHash) << "this drive's hash is " << Hex(HashDrive(first));
    EXPECT_GT(firstDrive.cars.size(), 0u) << "no traffic in the drive";
    EXPECT_EQ(firstDrive.cars.size(), secondDrive.cars.size());
    EXPECT_EQ(HashPoints(firstDrive.cars), HashPoints(secondDrive.cars))
        << "the traffic moved otherwise in the second drive";
}

TEST(DriveDeterminism, TheGameBinaryDrivesTheSame) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "longhaul-drive-determinism";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path script = folder / "drive.script";
    std::ofstream(script) << DriveScript();

    const std::string command = "LANG=C.UTF-8 '" + std::string(LONGHAUL_GAME_BINARY) +
                                "' --headless --demo --data-dir '" + (folder / "data").string() +
                                "' --script '" + script.string() + "'";
    FILE* game = popen(command.c_str(), "r");
    ASSERT_NE(game, nullptr) << command;
    std::string printed;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, game)) printed.append(buffer, n);
    const int status = pclose(game);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << printed;

    std::istringstream lines(printed);
    const std::vector<DriveSample> samples = ReadSamples(lines);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kSamples)) << printed;
    EXPECT_EQ(HashDrive(samples), kGoldenHash)
        << "the game binary's hash is " << Hex(HashDrive(samples));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace longhaul_test
