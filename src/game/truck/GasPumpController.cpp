// Pumping: litres and cost counting up on game time, the charge, the sounds and the close.
#include "GasPumpController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "FuelController.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/core/VehicleTankCapacity.h"
#include "game/drive/DriveScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/culture/CultureFormat.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

constexpr char kAnimate[] = "Animate";
constexpr char kClose[] = "CloseGasPump";
constexpr char kCounterAtRest[] = "00.0";

// Nearest whole number, a half to the even neighbour (the default rounding mode).
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// The tank of the truck the drive placed; none outside a drive.
int DrivenTankCapacity() {
    const DriveScene* scene = DriveScene::Current();
    if (!scene) return 0;
    return VehicleTankCapacity(scene->DrivenTruckModel()).value_or(0);
}

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

std::string TwoDecimals(float value) {
    return platform::CultureFormat::Current().Decimal(value, 2);
}

}  // namespace

int GasPumpController::LitresToFill(float tankState, int capacity) {
    const float used = std::clamp(tankState, 0.0f, Constants::FULL_TANK);
    return RoundHalfEven(used * static_cast<float>(capacity) / Constants::FULL_TANK);
}

int GasPumpController::CostOf(float litres) { return RoundHalfEven(litres * Constants::FUEL_COST); }

void GasPumpController::OnEnable() {
    SetText(textLiters, kCounterAtRest);
    SetText(textCost, kCounterAtRest);
    ShowCash();
    maxLiters = LitresToFill(FuelController::currentGasTankState, DrivenTankCapacity());
    currentLiters = 0;
    refuelCost = 0;
    InvokeRepeating(kAnimate, kFirstTickSeconds, kTickSeconds);
    if (gasPump) gasPump->Play();
}

// A pump left mid-count would otherwise resume its old timers beside the new ones.
void GasPumpController::OnDisable() {
    CancelInvoke();
    if (gasPump) gasPump->Stop();
}

void GasPumpController::Animate() {
    if (currentLiters > static_cast<float>(maxLiters)) {
        FinishPumping();
        return;
    }
    currentLiters += kLitresPerTick;
    SetText(textLiters, TwoDecimals(currentLiters));
    refuelCost = CostOf(currentLiters);
    SetText(textCost, TwoDecimals(static_cast<float>(refuelCost)));
}

void GasPumpController::FinishPumping() {
    if (gasPump) gasPump->Stop();
    if (gasPumpFinished) gasPumpFinished->Play();
    // The charge stands even when it takes the cash below zero.
    UserProfile::GetInstance().availableCache -= refuelCost;
    UserProfile::Save();
    ShowCash();
    CancelInvoke(kAnimate);
    Invoke(kClose, kCloseAfterSeconds);
}

void GasPumpController::CloseGasPump() {
    Owner().SetActive(false);
    // Listeners leave the list as they run.
    const std::vector<OnRefuelCompleted> listeners = onRefuelCompleted;
    for (const OnRefuelCompleted& listener : listeners) {
        if (listener.callback) listener.callback();
    }
}

void GasPumpController::ShowCash() const {
    SetText(textAvailableMoney, "$" + std::to_string(UserProfile::GetInstance().availableCache));
}

LONGHAUL_REGISTER_TYPE(GasPumpController) {
    type.Base<platform::Behaviour>()
        .Field("textAvailableMoney", &GasPumpController::textAvailableMoney)
        .Field("textLiters", &GasPumpController::textLiters)
        .Field("textCost", &GasPumpController::textCost)
        .Field("gasPump", &GasPumpController::gasPump)
        .Field("gasPumpFinished", &GasPumpController::gasPumpFinished)
        .Field("maxLiters", &GasPumpController::maxLiters)
        .Field("currentLiters", &GasPumpController::currentLiters)
        .Field("refuelCost", &GasPumpController::refuelCost)
        .Operation("Animate", &GasPumpController::Animate)
        .Operation("CloseGasPump", &GasPumpController::CloseGasPump);
}

}  // namespace game
