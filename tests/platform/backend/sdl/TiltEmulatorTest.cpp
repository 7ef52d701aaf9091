// Emulated tilt: keys lean at a fixed rate, the stick leans at once, gravity stays 1 g.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/sdl/TiltEmulator.h"

namespace longhaul_test {
namespace {

using platform::TiltEmulator;

// Drives the emulator frame by frame at 60 frames a second and reads back a gravity vector. The
// table starts from a fresh emulator per case and checks the sideways part, the unit length and
// that z stays at or below zero. The second test keeps one emulator and follows its lean back to
// level after release.
struct Lean {
    const char* label;
    float keys;
    float stick;
    float seconds;
    float expectedX;
};

TEST(TiltEmulator, LeansTowardTheInput) {
    const Lean cases[] = {
        {"at rest", 0, 0, 1.0f, 0.0f},
        {"right key, a tenth of a second", 1, 0, 0.1f, 0.4f},
        {"right key held long", 1, 0, 2.0f, 1.0f},
        {"left key held long", -1, 0, 2.0f, -1.0f},
        {"stick half left, at once", 0, -0.5f, 1.0f / 60, -0.5f},
        {"stick beats the keys", 1, -0.25f, 1.0f, -0.25f},
    };
    for (const Lean& c : cases) {
        SCOPED_TRACE(c.label);
        TiltEmulator tilt;
        platform::Vec3 a{0, 0, -1};
        const int frames = static_cast<int>(std::lround(c.seconds * 60));
        for (int i = 0; i < frames; ++i) a = tilt.Update(c.keys, c.stick, 1.0f / 60);
        EXPECT_NEAR(a.x, c.expectedX, 1e-4);
        EXPECT_NEAR(glm::length(a), 1.0f, 1e-5);
        EXPECT_LE(a.z, 0.0f);
    }
}

TEST(TiltEmulator, ReleasedKeysLevelOutAgain) {
    TiltEmulator tilt;
    for (int i = 0; i < 60; ++i) tilt.Update(1, 0, 1.0f / 60);
    // The keys lean at 4 per second (0.4 after 0.1 s), so 0.125 s takes 0.5 off the full lean of
    // 1. The whole second after that must stop at exactly 0 and not swing past it.
    tilt.Update(0, 0, 0.125f);
    EXPECT_NEAR(tilt.Sideways(), 0.5f, 1e-5);
    tilt.Update(0, 0, 1.0f);
    EXPECT_EQ(tilt.Sideways(), 0.0f);
}

}  // namespace
}  // namespace longhaul_test
