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
    Vec3 position;  // of the box, with the fog ending at 20 m ahead of the camera
    Vec3 scale;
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
    AddShape("Cube", c.position, c.scale, {1, 0, 0, 1});
    Frame();
    EXPECT_EQ(renderer->Stats().triangles > 0, c.drawn);
}

const FogCase kFogCases[] = {
    {"LinearInside", FogMode::Linear, {0, 0, 15}, {1, 1, 1}, true},
    {"LinearPastTheEnd", FogMode::Linear, {0, 0, 30}, {1, 1, 1}, false},
    {"ExponentialHasNoEnd", FogMode::Exponential, {0, 0, 30}, {1, 1, 1}, true},
    // A wide ground off to the side: its box reaches into the frustum's corner short of the
    // far plane, yet its nearest point is 21 m away.
    {"LinearWideGroundPastTheEnd", FogMode::Linear, {30, 0, 30}, {30, 1, 30}, false},
    {"LinearWideGroundReachingIn", FogMode::Linear, {25, 0, 25}, {30, 1, 30}, true},
};

INSTANTIATE_TEST_SUITE_P(GlRenderer, FogEnd, ::testing::ValuesIn(kFogCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace platform::test
