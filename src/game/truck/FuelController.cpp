// Fuel consumption classes, the once-a-second tank tick and the gauge, icon and lamp.
#include "FuelController.h"

#include "game/core/Constants.h"
#include "game/drive/DriveScene.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

// Splits fuel use into choosing a rate and spending it. Each physics step classifies the driving
// into a factor and a lamp colour; once a second ConsumeGas adds the current factor to the used
// share, then updates the needle and icon and reports an empty tank. The used share is static, so
// it outlives the component and Start has to reset it.
float FuelController::currentGasTankState = 0.0f;

namespace {

// The speed band above which driving turns thirsty, and the gears too low for it.
struct Bands {
    int lastLowGear;
    float yellowFrom;
    float redAbove;
};

// Gears count from 0, so a loaded truck has its first four gears in the low class and an empty one
// its first three.
constexpr Bands kLoaded{3, 90.0f, 100.0f};
constexpr Bands kEmpty{2, 110.0f, 120.0f};

}  // namespace

ConsumptionClass FuelController::ClassOf(float throttle, int gear, float speed, bool loaded) {
    if (throttle <= 0) return {kGreen, Constants::FUEL_CONSUMPTION_IDLE};
    const Bands& bands = loaded ? kLoaded : kEmpty;
    // Low gear is tested before the red band, so an empty truck in gear 2 at 130 km/h is yellow,
    // not red. In gear 5 at 95 km/h a loaded truck is yellow and an empty one green.
    if (gear <= bands.lastLowGear || (speed >= bands.yellowFrom && speed < bands.redAbove)) {
        return {kYellow, Constants::FUEL_CONSUMPTION_FACTOR_YELLOW};
    }
    if (speed > bands.redAbove) return {kRed, Constants::FUEL_CONSUMPTION_FACTOR_RED};
    return {kGreen, Constants::FUEL_CONSUMPTION_FACTOR_GREEN};
}

platform::Color FuelController::IconColourOf(float tankState) {
    // The value is fuel used, not fuel left: 80 gives red and 60 yellow, while exactly 75 is still
    // yellow and exactly 50 grey.
    if (tankState > 75) return kRed;
    if (tankState > 50) return kYellow;
    return kGrey;
}

void FuelController::Start() {
    // This name refers to the flag in DriveState, so clearing it here clears it for every reader.
    truckLoaded = false;
    currentGasTankState = 0;
    InvokeRepeating("ConsumeGas", 1.0f, 1.0f);
}

void FuelController::FixedUpdate() {
    if (!carController) {
        carController = DriveState::truck;
        if (!carController) {
            if (platform::Runtime* rt = platform::Runtime::Current())
                carController = rt->FindObjectOfType<platform::VehicleController>();
        }
        // The step that looks for the truck ends here even if it found one; classification starts
        // with the next step.
        return;
    }
    const ConsumptionClass now = ClassOf(carController->throttleInput, carController->currentGear,
                                         carController->speed, truckLoaded);
    // Replaced, not summed, so a tick charges the whole second at the rate of the latest physics
    // step.
    consumptionFactor = now.factor;
    if (imageFuelEfficiency) imageFuelEfficiency->color = now.lamp;
}

void FuelController::ConsumeGas() {
    currentGasTankState += consumptionFactor;
    if (needle) {
        // The angle grows with the used share and is negated to turn the other way: with range 360
        // and offset 0, half of FULL_TANK used gives -180 degrees.
        needle->transform.SetLocalEulerAngles(
            {0, 0, -(range / Constants::FULL_TANK * currentGasTankState + offset)});
    }
    if (imageFuelIcon) imageFuelIcon->color = IconColourOf(currentGasTankState);
    // The total is not capped, so the scene is told again at each tick while it stays above
    // FULL_TANK.
    if (currentGasTankState > Constants::FULL_TANK) {
        if (DriveScene* scene = DriveScene::Current()) scene->OnOutOfGas();
    }
}

LONGHAUL_REGISTER_TYPE(FuelController) {
    type.Base<platform::Behaviour>()
        .Static("truckLoaded", &FuelController::truckLoaded)
        .Field("imageFuelEfficiency", &FuelController::imageFuelEfficiency)
        .Field("imageFuelIcon", &FuelController::imageFuelIcon)
        .Field("needle", &FuelController::needle)
        .Field("range", &FuelController::range)
        .Field("offset", &FuelController::offset)
        .Static("currentGasTankState", &FuelController::currentGasTankState)
        .Field("consumptionFactor", &FuelController::consumptionFactor)
        .Field("carController", &FuelController::carController)
        .Operation("ConsumeGas", &FuelController::ConsumeGas);
}

}  // namespace game
