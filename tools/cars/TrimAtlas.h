// The cells of the car trim texture (Textures/World/CarTrim): glass, lamps, grille, plate,
// plastics and the wheel, which the car generator maps its trim faces into and the texture
// generator draws. u right, v up (v = 0 is the image's bottom edge).
#pragma once

namespace cars {

struct AtlasCell {
    float u0, v0, u1, v1;
};

struct TrimAtlas {
    static constexpr int kSize = 512;
    // Tinted glass, lighter towards the top where the sky reflects.
    static constexpr AtlasCell kGlass{0.0f, 0.5f, 0.5f, 1.0f};
    // The tread strip; u runs round the tyre.
    static constexpr AtlasCell kTread{0.5f, 0.875f, 1.0f, 1.0f};
    // A wheel seen from outside: tyre sidewall round a five-spoke alloy rim, centred.
    static constexpr AtlasCell kWheelFace{0.5f, 0.625f, 0.75f, 0.875f};
    static constexpr AtlasCell kHeadLamp{0.75f, 0.75f, 1.0f, 0.875f};
    static constexpr AtlasCell kTailLamp{0.75f, 0.625f, 1.0f, 0.75f};
    static constexpr AtlasCell kGrille{0.0f, 0.375f, 0.25f, 0.5f};
    static constexpr AtlasCell kPlate{0.25f, 0.375f, 0.5f, 0.5f};
    static constexpr AtlasCell kBlack{0.5f, 0.5f, 0.625f, 0.625f};
    static constexpr AtlasCell kChrome{0.625f, 0.5f, 0.75f, 0.625f};
    static constexpr AtlasCell kIndicator{0.75f, 0.5f, 0.875f, 0.625f};
    // A bus's destination display: amber segments on black.
    static constexpr AtlasCell kDestination{0.0f, 0.25f, 0.5f, 0.375f};
};

}  // namespace cars
