// A test fixture with a surfaceless GL context, a renderer and a runtime: each test builds a
// small scene and renders it off-screen. Tests skip when no GL context can be made.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenshotCheck.h"
#include "platform/backend/gl/EglContext.h"
#include "platform/backend/gl/GlRenderTarget.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace platform::test {

class GlTestFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Renders one frame of the live scenes into a width x height picture.
    Bitmap Frame(int width = 320, int height = 180);
    // A camera at `position` looking at `target`.
    Camera& AddCamera(Vec3 position, Vec3 target, const std::string& name = "Camera");
    Light& AddSun(Vec3 euler, LightShadows shadows = LightShadows::None);
    // A box (or another built-in) of one colour; static ones may be merged.
    MeshRenderer& AddShape(const std::string& mesh, Vec3 position, Vec3 scale, Color color,
                           bool isStatic = false, const std::string& name = "Shape");

    static Material Colored(Color c, std::string_view shader = Shaders::kStandard);

    static inline std::unique_ptr<EglContext> context;
    static inline std::string contextError;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<GlRenderTarget> target;
};

}  // namespace platform::test
