// Names and ids by which a truck's DashBoardCabin finds its lamps, needles and gear text.
#pragma once

namespace game::cabin_lamps {

// Material names, shared by every renderer of that lamp.
inline constexpr const char* kSignalLampLeft = "SignalLampLeft";
inline constexpr const char* kSignalLampRight = "SignalLampRight";
inline constexpr const char* kIndicatorLeft = "IndicatorLeft";
inline constexpr const char* kIndicatorRight = "IndicatorRight";
inline constexpr const char* kReverseLamp = "ReverseLamp";

// Object ids inside the prefab.
inline constexpr const char* kSpeedometerNeedle = "speedometer-needle";
inline constexpr const char* kTachometerNeedle = "tachometer-needle";
inline constexpr const char* kGearText = "gear-text";
inline constexpr const char* kFlashLightLeft = "flash-light-left";
inline constexpr const char* kFlashLightRight = "flash-light-right";
inline constexpr const char* kBrakeLights = "brake-lights";
inline constexpr const char* kReverseLights = "reverse-lights";
inline constexpr const char* kIndicatorClick = "indicator-click";

// The dials' scales: needle angles in degrees clockwise from straight up.
inline constexpr float kSpeedoZeroAngle = -120;
inline constexpr float kSpeedoDegreesPerKmh = 2;
inline constexpr float kTachoZeroAngle = -25;
inline constexpr float kTachoRpmPerDegree = 50;  // the behaviour's fixed rpm / 50

}  // namespace game::cabin_lamps
