// Game time against real time: the time scale, timers by operation name, routines.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace platform::test {

// Drives a Runtime by hand in steps of a sixtieth of a second and checks what follows game time
// and what follows real time. Timers find Ticker's methods by their registered names, fixed steps
// are counted in FixedUpdate, and Waiter's routines note the moment they finish. Time's settings
// are reached through static calls, so each test sets the scale or clock it needs before running
// frames. The last tests cover the local clock, which moves with real time and belongs to one
// Runtime.
class Ticker : public Behaviour {
public:
    int ticks = 0;
    int pings = 0;
    void Tick() { ++ticks; }
    void Ping() { ++pings; }
};

LONGHAUL_REGISTER_TYPE(Ticker) {
    type.Base<Behaviour>().Operation("Tick", &Ticker::Tick).Operation("Ping", &Ticker::Ping);
}

namespace {

constexpr double kFrame = 1.0 / 60;

class TimeTest : public ::testing::Test {
protected:
    // Also called by a test in mid-run to start afresh: the new scene comes with a new ticker, and
    // the pointer is moved to it.
    void SetUp() override {
        runtime.NewScene("T");
        ticker = &runtime.CreateObject("ticker").AddComponent<Ticker>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Tick(kFrame);
    }
    Runtime runtime;
    Ticker* ticker = nullptr;
};

TEST_F(TimeTest, RepeatingTimerFollowsTheTimeScale) {
    struct Case {
        float scale;
        int frames;
        int expectedTicks;
    };
    // Every 0.5 game seconds over 6 real seconds.
    for (Case c : {Case{1.0f, 360, 12}, Case{1.2f, 360, 14}, Case{0.0f, 360, 0}}) {
        // A fresh ticker starts with no ticks and without the repeating timer of the previous
        // case.
        SetUp();
        Time::SetTimeScale(c.scale);
        ticker->InvokeRepeating("Tick", 0.5f, 0.5f);
        Frames(c.frames);
        EXPECT_EQ(ticker->ticks, c.expectedTicks) << "time scale " << c.scale;
    }
}

// 30 frames make half a second, the 600 paused ones add nothing, and 29 more reach 59/60, just
// short of the timer. Two further frames pass the full second with one to spare for rounding.
TEST_F(TimeTest, TimerStandsStillWhilePausedAndResumes) {
    Time::SetTimeScale(1.0f);
    ticker->Invoke("Ping", 1.0f);
    Frames(30);
    Time::SetTimeScale(0.0f);
    Frames(600);
    EXPECT_EQ(ticker->pings, 0);
    EXPECT_TRUE(ticker->IsInvoking("Ping"));
    Time::SetTimeScale(1.0f);
    Frames(29);
    EXPECT_EQ(ticker->pings, 0);
    Frames(2);
    EXPECT_EQ(ticker->pings, 1);
    EXPECT_FALSE(ticker->IsInvoking("Ping"));
}

TEST_F(TimeTest, CancelByNameLeavesOtherTimers) {
    Time::SetTimeScale(1.0f);
    ticker->InvokeRepeating("Tick", 0.1f, 0.1f);
    ticker->Invoke("Ping", 0.5f);
    ticker->CancelInvoke("Tick");
    Frames(60);
    EXPECT_EQ(ticker->ticks, 0);
    EXPECT_EQ(ticker->pings, 1);
}

// Over 12 game seconds, steps of 0.02 make 600. The tolerance of one allows for rounding at the
// last step.
TEST_F(TimeTest, FixedStepsAreTwoHundredthsOfGameTime) {
    struct Counter : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Counter& c = runtime.CreateObject("c").AddComponent<Counter>();
    Time::SetTimeScale(1.2f);
    Frames(600);  // 10 real seconds = 12 game seconds
    EXPECT_NEAR(c.steps, 600, 1);
    Time::SetTimeScale(0.0f);
    int before = c.steps;
    Frames(100);
    EXPECT_EQ(c.steps, before);
}

// Both times are taken from the unscaled clock, so waits on game time and on real time can be
// compared directly. A value of -1 means the routine has not finished.
struct Waiter : Behaviour {
    double gameDoneAt = -1;
    double realDoneAt = -1;
    int framesSeen = 0;
    Routine WaitGame() {
        co_await WaitForSeconds(1.0);
        gameDoneAt = Time::UnscaledTime();
    }
    Routine WaitReal() {
        co_await WaitForRealSeconds(1.0);
        realDoneAt = Time::UnscaledTime();
    }
    Routine CountFrames() {
        for (int i = 0; i < 3; ++i) {
            co_await WaitForNextFrame();
            ++framesSeen;
        }
    }
};

TEST_F(TimeTest, RoutinesWaitOnGameOrRealTime) {
    Time::SetTimeScale(0.5f);
    Waiter& w = runtime.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.WaitGame());
    w.StartRoutine(w.WaitReal());
    w.StartRoutine(w.CountFrames());
    Frames(5);
    EXPECT_EQ(w.framesSeen, 3);
    // 75 frames in all are 1.25 real seconds but only 0.625 game seconds, so just the real wait is
    // over. The last 50 bring the total to about 2.08 real and 1.04 game seconds.
    Frames(70);
    EXPECT_NEAR(w.realDoneAt, 1.0, kFrame + 1e-9);
    EXPECT_LT(w.gameDoneAt, 0) << "one game second at half speed takes two real seconds";
    Frames(50);
    EXPECT_NEAR(w.gameDoneAt, 2.0, kFrame + 1e-9);
}

TEST_F(TimeTest, RoutineStopsWithItsObject) {
    Time::SetTimeScale(1.0f);
    Waiter& w = runtime.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.WaitGame());
    Frames(10);
    // Switching the object off ends the routine for good. The 120 frames after it is switched on
    // again would be ample for the one-second wait, yet gameDoneAt stays at -1.
    w.Owner().SetActive(false);
    w.Owner().SetActive(true);
    Frames(120);
    EXPECT_LT(w.gameDoneAt, 0);
}

TEST_F(TimeTest, LocalClockMovesWithTheFramesRealTimeAndItsShifts) {
    using std::chrono::seconds;
    const auto start = Time::LocalClock::from_time_t(1'700'000'000);
    Frames(7);  // a start later in the run counts from then
    Time::SetLocalClock(start);
    EXPECT_EQ(Time::Now(), start);
    // Real time, not game time: a paused game's clock still moves.
    Time::SetTimeScale(0.0f);
    // 5400 frames of a sixtieth make 90 seconds.
    Frames(60 * 90);
    EXPECT_EQ(Time::Now(), start + seconds(90));
    const auto beforeShift = Time::Now();
    Time::ShiftLocalClock(std::chrono::duration<double>(60));
    EXPECT_EQ(Time::Now() - beforeShift, seconds(60));
    Time::ShiftLocalClock(std::chrono::duration<double>(-0.25));
    // Shifts add up: 60 - 0.25 = 59.75 seconds. No frame runs in between, so nothing else moves
    // the clock.
    EXPECT_EQ(Time::Now() - beforeShift, std::chrono::milliseconds(59'750));
    // A new start drops the shifts.
    Time::SetLocalClock(start);
    Frames(30);
    EXPECT_EQ(Time::Now(), start + std::chrono::milliseconds(500));
}

// A test that moved its run's clock leaves the next run on the system's.
TEST(LocalClock, BelongsToItsRun) {
    const auto start = Time::LocalClock::from_time_t(1'700'000'000);  // November 2023
    {
        // The inner block ends the first run, with its moved clock, before the second begins.
        Runtime first;
        Time::SetLocalClock(start);
        Time::ShiftLocalClock(std::chrono::duration<double>(3600));
        EXPECT_EQ(Time::Now(), start + std::chrono::hours(1));
    }
    Runtime second;
    EXPECT_FALSE(second.Clock().localStart.has_value());
    // With no start of its own, the second run reads the system's clock, taken to be over a year
    // past the date set above.
    EXPECT_GT(Time::Now(), start + std::chrono::hours(24 * 365));
}

}  // namespace
}  // namespace platform::test
