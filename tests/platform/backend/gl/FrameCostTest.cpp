// What the renderer leaves out of a frame because it could not show: a shadow map no caster in
// view would fill, and anything past a linear fog's end.
#include "GlTestFixture.h"
#include "platform/core/Layers.h"
#include "platform/render/RenderSettings.h"

namespace platform::test {
namespace {

struct ShadowCase {
    const char* name;
    bool casterOnACameraLayer;
    bool castShadows;
    int shadowMaps;
};

class ShadowPass : public GlTestFixture, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(ShadowPass, IsDrawnOnlyForACameraThatSeesACaster) {
    const ShadowCase& c = GetParam();
    AddSun({50, 30, 0}, LightShadows::Hard);
    Camera& cam = AddCamera({0, 10, -10}, {0, 0, 0});
    cam.cullingMask = Layers::Mask(0);
    MeshRenderer& caster = AddShape("Cube", {0, 1, 0}, {2, 2, 2}, {1, 1, 1, 1});
    caster.Owner().layer = c.casterOnACameraLayer ? 0 : 3;
    caster.castShadows = c.castShadows;
    Frame();
    EXPECT_EQ(renderer->Stats().shadowMaps, c.shadowMaps);
}

const ShadowCase kShadowCases[] = {
    {"CasterInView", true, true, 1},
    {"CasterOnAnotherLayer", false, true, 0},
    {"RendererCastsNoShadow", true, false, 0},
};

INSTANTIATE_TEST_SUITE_P(GlRenderer, ShadowPass, ::testing::ValuesIn(kShadowCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct FogCase {
    const char* name;
    FogMode mode;
    float distance;  // of the box, with the fog ending at 20 m
    bool drawn;
};

class FogEnd : public GlTestFixture, public ::testing::WithParamInterface<FogCase> {};

TEST_P(FogEnd, CullsWhatLiesBeyondALinearFog) {
    const FogCase& c = GetParam();
    AddCamera({0, 0, 0}, {0, 0, 1});
    RenderSettings& s = RenderSettings::Current();
    s.fog = true;
    s.fogMode = c.mode;
    s.fogDensity = 0.05f;
    s.fogStartDistance = 0;
    s.fogEndDistance = 20;
    AddShape("Cube", {0, 0, c.distance}, {1, 1, 1}, {1, 0, 0, 1});
    Frame();
    EXPECT_EQ(renderer->Stats().triangles > 0, c.drawn);
}

const FogCase kFogCases[] = {
    {"LinearInside", FogMode::Linear, 15, true},
    {"LinearPastTheEnd", FogMode::Linear, 30, false},
    {"ExponentialHasNoEnd", FogMode::Exponential, 30, true},
};

INSTANTIATE_TEST_SUITE_P(GlRenderer, FogEnd, ::testing::ValuesIn(kFogCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace platform::test
