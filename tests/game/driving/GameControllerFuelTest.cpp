// The drive's fuel paths with the real controller: the pump fills the truck the drive placed,
// a refuel ends with a full tank and a free truck, and a tank run dry ends the drive once.
#include <gtest/gtest.h>

#include "DrivingSceneFixture.h"
#include "game/core/UserProfile.h"
#include "game/truck/FuelController.h"
#include "game/ui/ScreenFader.h"
#include "platform/physics/RigidBody.h"

namespace game {
namespace {

class GameControllerFuelTest : public DrivingSceneFixture {
protected:
    platform::RigidBody* TruckBody() const {
        return GameController::GetVehicle()->GetComponent<platform::RigidBody>();
    }
    // Frames until the pump panel has closed; false when it never did.
    bool PumpToTheEnd() {
        for (int i = 0; i < 20000 && gasPump->Owner().ActiveSelf(); ++i) Frames(1);
        return !gasPump->Owner().ActiveSelf();
    }
};

TEST_F(GameControllerFuelTest, ThePumpFillsTheTruckPlacedNotTheProfilesChoice) {
    struct Case {
        VehicleType selected;
        int litresAtHalf;
    };
    // A new player's dornick (and none) drive the Orvito, whose tank holds 450 l.
    for (const Case& c : {Case{VehicleType::dornick, 225}, Case{VehicleType::none, 225},
                          Case{VehicleType::pelkan, 75}}) {
        NewDrive();
        SetProfile(c.selected, 1000);
        Build();
        FuelController::currentGasTankState = 50;
        controller->OnButtonRefuelClicked();
        ASSERT_TRUE(gasPump->Owner().ActiveSelf());
        EXPECT_EQ(gasPump->maxLiters, c.litresAtHalf) << EnumName(c.selected);
    }
}

TEST_F(GameControllerFuelTest, TheStationsOfferShowsAndHidesTheRefuelButton) {
    Build();
    for (const bool truckInside : {true, false, true, false}) {
        controller->ShowRefuelDialog(truckInside);
        EXPECT_EQ(Shown("buttonRefuel"), truckInside);
    }
}

TEST_F(GameControllerFuelTest, ARefuelEndsWithAFullTankChargedAndTheTruckFree) {
    SetProfile(VehicleType::brunex, 100);
    Build();
    FuelController::currentGasTankState = 50;
    Object("buttonRefuel").SetActive(true);
    controller->OnButtonRefuelClicked();
    EXPECT_TRUE(TruckBody()->isKinematic) << "held while pumping";
    EXPECT_FALSE(Shown("buttonRefuel"));
    ASSERT_TRUE(PumpToTheEnd());
    EXPECT_EQ(FuelController::currentGasTankState, 0.0f);
    EXPECT_FALSE(TruckBody()->isKinematic);
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 100 - 146) << "below zero";
    EXPECT_TRUE(gasPump->onRefuelCompleted.empty());
}

TEST_F(GameControllerFuelTest, ATankRunDryEndsTheDriveOnce) {
    Build();
    runtime.CreateObject("FuelGauge").AddComponent<FuelController>();
    Frames(1);  // the gauge starts with a full tank
    ASSERT_TRUE(FadeToEnd());
    // The truck stands idling: 0.01 a tick takes it past empty.
    FuelController::currentGasTankState = 99.995f;
    Frames(60);  // one tick of game time at the driving time scale
    ASSERT_TRUE(FadeToEnd());
    EXPECT_TRUE(Shown("canvasOutOfGas"));
    EXPECT_TRUE(controller->outOfGasExecuted);

    Object("canvasOutOfGas").SetActive(false);
    Frames(300);  // the tank keeps reporting empty every second
    EXPECT_EQ(ScreenFader::instance->action, ScreenFader::Action::idle);
    EXPECT_FALSE(Shown("canvasOutOfGas"));
}

}  // namespace
}  // namespace game
