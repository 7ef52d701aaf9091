// The cabin controls' fields; the HUD controls are left out, it finds them by name.
#include "CabinControls.h"

#include "CabinLampNames.h"

namespace game {

// Assembles the DashBoardCabin component that links the cabin controls to parts built elsewhere.
// Lights, needles and the gear text are given as references to object ids, lamp glass as plain
// material names, and the dial scales as numbers. The lamp ids and names come from the same
// constants ChassisBuilder uses, so both sides stay in step when one is renamed.
Json CabinControls::Component() {
    namespace names = cabin_lamps;
    // Refers to an object by id alone; the gear text and the click sound also name the component
    // wanted on it.
    auto ref = [](const char* id) { return Json{{"ref", id}}; };
    return {{"type", "DashBoardCabin"},
            {"fields",
             {{"brakeLight", ref(names::kBrakeLights)},
              {"reverseLight", ref(names::kReverseLights)},
              {"materialReverseLight", names::kReverseLamp},
              {"flashLightLeft", ref(names::kFlashLightLeft)},
              {"materialDirectionalLightLeft", names::kSignalLampLeft},
              {"flashLightRight", ref(names::kFlashLightRight)},
              {"materialDirectionalLightRight", names::kSignalLampRight},
              {"externalDirectionalLightLeft", names::kIndicatorLeft},
              {"externalDirectionalLightRight", names::kIndicatorRight},
              {"tachoMeterNeedle", ref(names::kTachometerNeedle)},
              {"tachoMeterNeedleAngle", names::kTachoZeroAngle},
              {"maxTachometerNeedleAngle", names::kTachoZeroAngle},
              {"speedoMeterNeedle", ref(names::kSpeedometerNeedle)},
              {"speedoMeterNeedleAngle", names::kSpeedoZeroAngle},
              {"maxSpeedometerAngle", names::kSpeedoZeroAngle},
              {"speedoMeterFactor", names::kSpeedoDegreesPerKmh},
              {"textGearPosition", {{"ref", names::kGearText}, {"component", "TextMesh"}}},
              {"alerIsOn", false},
              {"audioIndicatorClick",
               {{"ref", names::kIndicatorClick}, {"component", "AudioSource"}}}}}};
}

}  // namespace game
