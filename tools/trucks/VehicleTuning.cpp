// Vehicle figures from a model. The torque curve keeps the shape of the test truck's, scaled
// to the model's peak, so every model shifts and pulls alike and differs in strength only.
#include "VehicleTuning.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Derives springs, dampers, gearing and drag from a truck's mass, size and top speed, then writes
// them out as component fields. The constructor does these sums once, and Vehicle and
// WheelCollider use the results beside figures read straight from the model. Model and layout are
// held by reference, so both must outlive the tuning.
constexpr float kGravity = 9.81f;
constexpr float kMaxRpm = 2200;
constexpr float kTopGearRatio = 1.0f;
constexpr float kAirDensity = 1.2f;
constexpr float kDragShape = 0.55f;
// A share of critical damping: settles in one bounce without feeling stiff.
constexpr float kDampingShare = 0.6f;
constexpr float kPi = 3.14159265f;

}  // namespace

VehicleTuning::VehicleTuning(const TruckModel& model, const TruckLayout& layout)
    : model_(model), layout_(layout) {
    const float wheels = static_cast<float>(model.axles.size() * 2);
    const float loadPerWheel = model.massKg * kGravity / wheels;
    // Stiff enough to hold the wheel's load at 40 % of the travel, 0.12 m: 5500 kg on four wheels
    // is 13489 N each, which gives about 112400 N/m.
    spring = loadPerWheel / (TruckLayout::kSuspensionTravel * TruckLayout::kRestCompression);
    // Critical damping is 2 * sqrt(spring * mass), the mass being the share that rests on one
    // wheel.
    damper = kDampingShare * 2 * std::sqrt(spring * model.massKg / wheels);

    const float topMps = model.topSpeedKmh / 3.6f;
    const float wheelRpm = topMps / (2 * kPi * model.wheelRadius) * 60;
    // A truck doing 135 km/h on 0.42 m wheels turns them at about 853 rpm, so the ratio is 2200 /
    // 853, or 2.58.
    finalDrive = kMaxRpm / (wheelRpm * kTopGearRatio);

    const float height =
        std::max(layout.cabRoof + model.roofRise, layout.frameTop + model.bodyHeight);
    drag = 0.5f * kAirDensity * kDragShape * model.width * height;
}

Json VehicleTuning::RigidBody() const {
    return {{"type", "RigidBody"},
            {"fields",
             {{"mass", PrefabParts::Round(model_.massKg)},
              {"centerOfMass", PrefabParts::Array({0, layout_.frameTop - 0.25f, 0})}}}};
}

Json VehicleTuning::Vehicle(const Json& wheelIds) const {
    Json wheels = Json::array();
    for (size_t i = 0; i < wheelIds.size(); ++i) {
        // Ids come two to an axle, so i / 2 is the axle's index. A wheel that does not steer is
        // driven and takes the handbrake.
        const bool steer = static_cast<int>(i / 2) < model_.steeredAxles;
        wheels.push_back({{"collider", {{"ref", wheelIds[i]}}},
                          {"steer", steer},
                          {"power", !steer},
                          {"handbrake", !steer}});
    }
    const float peak = model_.peakTorque;
    Json curve = Json::array();
    for (auto [rpm, share] :
         {std::pair{600.0f, 0.7f}, {1200.0f, 1.0f}, {1800.0f, 0.94f}, {2200.0f, 0.76f}}) {
        // A peak of 1300 N m gives 910 at 600 rpm and 988 at 2200, where the curve ends together
        // with kMaxRpm.
        curve.push_back(Json::array({PrefabParts::Round(rpm), PrefabParts::Round(peak * share)}));
    }
    // Brakes in proportion to the load per wheel, as on the 9 t, six-wheeled test truck.
    const float heavy = model_.massKg / 9000.0f;
    // The brake torque is per wheel, so wheelIds must not be empty: 5500 kg on four wheels gives
    // 4500 * 0.611 * 6 / 4 = 4125. The handbrake torque follows the mass alone.
    return {{"type", "VehicleController"},
            {"fields",
             {{"wheels", wheels},
              {"torqueCurve", curve},
              {"maxRPM", PrefabParts::Round(kMaxRpm)},
              {"finalDriveRatio", PrefabParts::Round(finalDrive)},
              {"brakeTorque",
               PrefabParts::Round(4500 * heavy * 6 / static_cast<float>(wheelIds.size()))},
              {"handbrakeTorque", PrefabParts::Round(8000 * heavy)},
              {"maxSteerAngle", PrefabParts::Round(model_.steeredAxles > 1 ? 30.0f : 35.0f)},
              {"dragCoefficient", PrefabParts::Round(drag)}}}};
}

Json VehicleTuning::WheelCollider() const {
    return {{"type", "WheelCollider"},
            {"fields",
             {{"radius", PrefabParts::Round(model_.wheelRadius)},
              {"suspensionDistance", PrefabParts::Round(TruckLayout::kSuspensionTravel)},
              {"spring", PrefabParts::Round(std::round(spring))},
              {"damper", PrefabParts::Round(std::round(damper))},
              {"friction", 1.2}}}};
}

}  // namespace game
