// The pump's litres and cost counting, the charge (never more than one tank, cash may go
// negative), its timing on game time, its sounds and its close.
#include <gtest/gtest.h>

#include <string>

#include "FuelScene.h"
#include "game/core/UserProfile.h"
#include "game/truck/FuelController.h"
#include "game/truck/GasPumpController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/culture/CultureFormat.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// The pump's panel starts switched off and Open switches it on, which begins the count. No
// FuelController exists here, so nothing drains the tank state a test sets.
class GasPumpTest : public FuelScene {
protected:
    GasPumpTest() {
        platform::CultureFormat::SetCultureOverride("en-US");
        platform::SceneObject& panel = runtime.CreateObject("PanelGasPump");
        // Switched off before the pump is added, so that it cannot begin before its texts and
        // sounds are assigned.
        panel.SetActive(false);
        pump = &panel.AddComponent<GasPumpController>();
        pump->textLiters = &AddText("Liters");
        pump->textCost = &AddText("Cost");
        pump->textAvailableMoney = &AddText("Cash");
        pump->gasPump = &AddSound("Sounds/GasPump.wav");
        pump->gasPump->loop = true;  // as on the panel: the 2 s clip plays until the pump stops it
        pump->gasPumpFinished = &AddSound("Sounds/GasPumpFinished.wav");
        pump->onRefuelCompleted.push_back({nullptr, [this] { ++closes; }});
        UserProfile::GetInstance().availableCache = 1000;
        runtime.Tick(1.0 / 60.0);  // the scene starts
    }
    // The override is static and would otherwise outlast the test, including the one that switches
    // to pt-BR.
    ~GasPumpTest() override { platform::CultureFormat::SetCultureOverride(""); }

    platform::Text& AddText(const char* name) {
        return runtime.CreateObject(name).AddComponent<platform::Text>();
    }
    platform::AudioSource& AddSound(const char* clip) {
        auto& source = runtime.CreateObject(clip).AddComponent<platform::AudioSource>();
        source.clip = clip;
        source.playOnAwake = false;
        return source;
    }
    // The truck and the tank state must be set before the panel is switched on, because the pump
    // works out its litres at that moment, without waiting for a frame.
    void Open(VehicleType truck, float tankState) {
        scene->drivenTruck = truck;
        FuelController::currentGasTankState = tankState;
        pump->Owner().SetActive(true);
    }
    // Ticks by hand until the pump charges; a pump that never stops counting gives up, not hangs.
    void PumpToTheEnd() {
        // The pump has finished once Animate is no longer scheduled. The limit of 10000 ticks is
        // 2500 l, far above the 450.25 l of the largest case.
        for (int ticks = 0; pump->IsInvoking("Animate") && ticks < 10000; ++ticks) pump->Animate();
    }

    GasPumpController* pump = nullptr;
    int closes = 0;
};

// `maxLiters` is the amount needed and `pumped` the final count, one quarter litre more, because
// counting stops only after passing the amount.
struct ChargeCase {
    const char* what;
    VehicleType truck;
    float tankState;
    int maxLiters;
    float pumped;
    int charge;
};

void PrintTo(const ChargeCase& c, std::ostream* os) { *os << c.what; }

// The fixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GasPumpCharge : public GasPumpTest, public ::testing::WithParamInterface<ChargeCase> {};

const ChargeCase kCharges[] = {
    {"a full tank pumps one tick for nothing", VehicleType::brunex, 0, 0, 0.25f, 0},
    {"half of a 450 l tank", VehicleType::brunex, 50, 225, 225.25f, 146},
    {"an empty 450 l tank", VehicleType::orvito, 100, 450, 450.25f, 293},
    {"past empty charges one tank, not 495 l", VehicleType::orvito, 110, 450, 450.25f, 293},
    {"a half litre goes to the even one below", VehicleType::quillan, 25, 52, 52.25f, 34},
    {"a half litre goes to the even one above", VehicleType::pelkan, 1, 2, 2.25f, 1},
};

TEST_P(GasPumpCharge, FillsTheDrivenTankAndChargesItOnce) {
    const ChargeCase& c = GetParam();
    Open(c.truck, c.tankState);
    EXPECT_EQ(pump->maxLiters, c.maxLiters);
    EXPECT_EQ(pump->textLiters->text, "00.0");
    EXPECT_EQ(pump->textCost->text, "00.0");
    EXPECT_EQ(pump->textAvailableMoney->text, "$1000");

    PumpToTheEnd();
    EXPECT_FLOAT_EQ(pump->currentLiters, c.pumped);
    EXPECT_EQ(pump->refuelCost, c.charge);
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 1000 - c.charge);
    EXPECT_EQ(pump->textCost->text, platform::CultureFormat::Current().Decimal(c.charge, 2));
    // The charge is saved: a fresh read of the profile has it.
    UserProfile::ResetForTests();
    // The reset drops the profile in memory, so this amount can only come from the settings store.
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 1000 - c.charge);
}

INSTANTIATE_TEST_SUITE_P(Tanks, GasPumpCharge, ::testing::ValuesIn(kCharges));

TEST_F(GasPumpTest, CountsInQuartersWithTwoDecimalsInTheCulture) {
    Open(VehicleType::brunex, 50);
    pump->Animate();
    EXPECT_EQ(pump->textLiters->text, "0.25");
    EXPECT_EQ(pump->textCost->text, "0.00");
    // Twelve ticks in all make 3 l. The first quarter litre cost 0.16, which is shown as 0.00.
    for (int i = 0; i < 11; ++i) pump->Animate();
    EXPECT_EQ(pump->textLiters->text, "3.00");
    EXPECT_EQ(pump->textCost->text, "2.00");  // 1.95 to the whole amount
    platform::CultureFormat::SetCultureOverride("pt-BR");
    // The culture is looked up on each tick, so the open pump changes to a decimal comma at once.
    pump->Animate();
    EXPECT_EQ(pump->textLiters->text, "3,25");
}

// The charge of 146 is taken in full from 10, and the shown amount puts the minus sign after the
// dollar sign.
TEST_F(GasPumpTest, TooLittleCashEndsBelowZero) {
    UserProfile::GetInstance().availableCache = 10;
    Open(VehicleType::brunex, 50);
    EXPECT_EQ(pump->textAvailableMoney->text, "$10");
    PumpToTheEnd();
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 10 - 146);
    EXPECT_EQ(pump->textAvailableMoney->text, "$-136");
}

TEST_F(GasPumpTest, RunsOnGameTimeWithItsSoundsThenClosesOnce) {
    Open(VehicleType::pelkan, 10);  // 15 l: 61 ticks
    EXPECT_TRUE(pump->gasPump->IsPlaying());
    Run(1.95);
    EXPECT_EQ(pump->currentLiters, 0.0f) << "the first tick comes after 2 s";
    Run(0.07);
    EXPECT_EQ(pump->currentLiters, 0.25f);
    // The clock is now at about 3.02 s. Ticks from 2.00 to 3.00 s at 0.05 s spacing are 21, hence
    // 5.25 l.
    Run(1.0);  // 20 ticks a second
    EXPECT_EQ(pump->currentLiters, 5.25f);
    // Tick 61 falls at 5.00 s and the finishing one at 5.05 s; this run ends at about 5.12 s,
    // before the panel closes.
    Run(2.1);  // to 15.25 l, and the tick after that finishes
    EXPECT_FLOAT_EQ(pump->currentLiters, 15.25f);
    EXPECT_FALSE(pump->gasPump->IsPlaying());
    EXPECT_TRUE(pump->gasPumpFinished->IsPlaying());
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 1000 - 10);
    EXPECT_TRUE(pump->Owner().ActiveSelf());
    EXPECT_EQ(closes, 0);
    Run(3.1);
    EXPECT_FALSE(pump->Owner().ActiveSelf());
    EXPECT_EQ(closes, 1);
    // More time after the close shows that neither the callback nor the charge repeats.
    Run(5);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 1000 - 10) << "charged once";
}

TEST_F(GasPumpTest, AReopenedPumpRunsOneTimerNotTwo) {
    Open(VehicleType::brunex, 50);
    Run(2.5);  // counting
    pump->Owner().SetActive(false);
    EXPECT_FALSE(pump->gasPump->IsPlaying());
    pump->Owner().SetActive(true);
    EXPECT_EQ(pump->currentLiters, 0.0f);
    Run(3.0);  // 2 s wait, then 1 s of ticks
    // The tick at exactly 3 s may or may not fall within the run, so the tolerance allows one
    // quarter litre. A second timer would add about 5 l and fail.
    EXPECT_NEAR(pump->currentLiters, 5.25f, 0.26f);
}

}  // namespace
}  // namespace game
