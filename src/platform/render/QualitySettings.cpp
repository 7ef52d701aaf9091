// The preset table and the quality state in force.
#include "QualitySettings.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Holds the process-wide quality state: the preset table, the chosen level, and the shadow
// distance and render scale in force. Selecting a level copies those two out of its preset, so
// they can then be changed alone, and selecting again discards such changes. The other preset
// values are read through Active.
struct State {
    std::vector<QualityPreset> presets = {
        // Level 1 is a phone's first run and level 3 a desktop's; both hold their frame rate
        // on two cores of a software renderer (bench/render/DriveFrameBench.cpp).
        {"Simple", false, 0, 512, false, 1, 0.5f, false},
        {"Good", false, 0, 512, false, 2, 0.6f, false},
        {"Beautiful", true, 50, 1024, false, 4, 0.7f},
        {"Fantastic", true, 80, 1024, false, 4, 0.8f},
    };
    int level = 3;
    // These starting values hold until a setter runs; preset 3's own 80 and 0.8 apply only once
    // SetQualityLevel is called.
    float shadowDistance = 150;
    float renderScale = 1;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

const std::vector<QualityPreset>& QualitySettings::Presets() { return TheState().presets; }

void QualitySettings::SetPresets(std::vector<QualityPreset> presets) {
    // An empty table would leave Active nothing to return and the level no valid range to be
    // clamped to.
    if (presets.empty()) {
        Log::Error("quality presets: the table needs at least one preset; kept the old one");
        return;
    }
    TheState().presets = std::move(presets);
    // The old level may lie past the new table's end: level 3 with two presets becomes 1, with a
    // warning.
    SetQualityLevel(TheState().level);
}

int QualitySettings::QualityLevel() { return TheState().level; }

void QualitySettings::SetQualityLevel(int level) {
    State& s = TheState();
    int last = static_cast<int>(s.presets.size()) - 1;
    if (level < 0 || level > last) Log::Warning("quality level ", level, " clamped to 0..", last);
    s.level = std::clamp(level, 0, last);
    s.shadowDistance = s.presets[s.level].shadowDistance;
    // Going through the setter also limits a preset's scale to 0.1..1.
    SetRenderScale(s.presets[s.level].renderScale);
}

const QualityPreset& QualitySettings::Active() { return TheState().presets[TheState().level]; }

float QualitySettings::ShadowDistance() { return TheState().shadowDistance; }

void QualitySettings::SetShadowDistance(float distance) {
    TheState().shadowDistance = std::max(distance, 0.0f);
}

float QualitySettings::RenderScale() { return TheState().renderScale; }

void QualitySettings::SetRenderScale(float scale) {
    TheState().renderScale = std::clamp(scale, 0.1f, 1.0f);
}

}  // namespace platform
