// The truck's fuel on the HUD: the tank drains every second by how the truck is driven, the
// gauge, the fuel icon and the efficiency lamp show it, and an empty tank tells the scene.
#pragma once

#include "game/drive/DriveState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Image;
class VehicleController;
}  // namespace platform

namespace game {

// How thirstily the truck is driven: the lamp's colour and the tank share used per tick.
struct ConsumptionClass {
    platform::Color lamp;
    float factor = 0;
};

class FuelController : public platform::Behaviour {
public:
    static constexpr platform::Color kRed{1, 0, 0, 1};
    static constexpr platform::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    static constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr platform::Color kGreen{0, 1, 0, 1};

    // True while the truck carries the running job's cargo; the job's stops set it.
    static constexpr bool& truckLoaded = DriveState::truckLoaded;
    platform::Ref<platform::Image> imageFuelEfficiency;
    platform::Ref<platform::Image> imageFuelIcon;
    platform::Ref<platform::SceneObject> needle;  // turned about its local z
    float range = 360;                            // degrees from full to empty
    float offset = 0;                             // degrees at full
    // Percent of the tank used: 0 is full, 100 empty; not clamped.
    static float currentGasTankState;
    float consumptionFactor = 0;  // tank percent per tick, chosen every physics step
    platform::Ref<platform::VehicleController> carController;

    // gear is 0-based, speed in km/h.
    static ConsumptionClass ClassOf(float throttle, int gear, float speed, bool loaded);
    static platform::Color IconColourOf(float tankState);

    void Start() override;
    void FixedUpdate() override;
    // One consumption tick, once a second of game time.
    void ConsumeGas();
};

}  // namespace game
