// Sox recipes for the pump and the blinker; fixed parameters and sox's repeatable noise seed
// make every run write the same bytes.
#include "SoundCatalogue.h"

namespace sounds {
namespace {

// Global options first: no dither (-D) and the fixed seed (-R); then a silent input shaped
// into mono 22050 Hz 16 bit by the effects after the output name.
SoxRun Synth(const std::string& out, std::vector<std::string> effects) {
    SoxRun run{"-D", "-R", "-n", "-r", "22050", "-c", "1", "-b", "16", out};
    run.insert(run.end(), effects.begin(), effects.end());
    return run;
}

SoundRecipe GasPump() {
    // Tones of whole cycles in two seconds (50 Hz motor, 6 Hz strokes); the noise is made to
    // loop by cross-fading the 0.2 s before the loop point with the 0.2 s after it.
    return {"GasPump.wav",
            {Synth("PartPumpRaw.wav",
                   {"synth",    "2.2",  "pinknoise",                  // fuel rushing in the hose
                    "highpass", "600",  "lowpass",   "3200",          //
                    "tremolo",  "6",    "35",        "vol",  "0.45",  // the pump's strokes
                    "synth",    "2.2",  "sawtooth",  "mix",  "50",    // motor
                    "synth",    "2.2",  "sine",      "mix",  "100",   // its hum
                    "lowpass",  "2400", "gain",      "-n",   "-6"}),
             {"-D", "PartPumpRaw.wav", "PartPumpBody.wav", "trim", "4410s", "44100s", "fade", "q",
              "0", "44100s", "4410s"},
             {"-D", "PartPumpRaw.wav", "PartPumpHead.wav", "trim", "0s", "4410s", "fade", "q",
              "4410s", "pad", "39690s", "0"},
             {"-D", "-m", "-v", "1", "PartPumpBody.wav", "-v", "1", "PartPumpHead.wav", "-b", "16",
              "GasPump.wav"}},
            {"PartPumpRaw.wav", "PartPumpBody.wav", "PartPumpHead.wav"}};
}

SoundRecipe GasPumpFinished() {
    return {
        "GasPumpFinished.wav",
        {Synth("PartClickOff.wav",
               {"synth", "0.07", "whitenoise", "synth", "0.07", "sine", "mix", "190", "lowpass",
                "3500", "fade", "l", "0", "0.07", "0.065", "gain", "-n", "-1"}),
         Synth("PartChimeHigh.wav",
               {"synth", "0.9", "sine", "1318.5", "synth", "0.9", "sine", "mix", "2637", "fade",
                "l", "0.004", "0.9", "0.88", "pad", "0.22", "0"}),
         Synth("PartChimeLow.wav",
               {"synth", "1.0", "sine", "1046.5", "synth", "1.0", "sine", "mix", "2093", "fade",
                "l", "0.004", "1.0", "0.98", "pad", "0.42", "0"}),
         {"-D", "-R", "-m", "-v", "1.0", "PartClickOff.wav", "-v", "0.6", "PartChimeHigh.wav", "-v",
          "0.6", "PartChimeLow.wav", "-b", "16", "GasPumpFinished.wav", "gain", "-n", "-3"}},
        {"PartClickOff.wav", "PartChimeHigh.wav", "PartChimeLow.wav"}};
}

SoundRecipe IndicatorClick() {
    // One relay tick: a bright transient over a short body, gone in 30 ms.
    return {"IndicatorClick.wav",
            {Synth("IndicatorClick.wav",
                   {"synth", "0.03", "whitenoise", "synth", "0.03", "square",   "mix", "1900",
                    "synth", "0.03", "sine",       "mix",   "420",  "highpass", "500", "fade",
                    "l",     "0",    "0.03",       "0.028", "gain", "-n",       "-2"})},
            {}};
}

}  // namespace

const std::vector<SoundRecipe>& Catalogue() {
    static const std::vector<SoundRecipe> recipes{GasPump(), GasPumpFinished(), IndicatorClick()};
    return recipes;
}

}  // namespace sounds
