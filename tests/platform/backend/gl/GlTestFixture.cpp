// Context set-up once per suite; a fresh runtime and renderer per test.
#include "GlTestFixture.h"

#include "../../../sanitizers/PinLoadedLibraries.h"
#include "platform/core/Device.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTargetLibrary.h"

namespace platform::test {

// Keeps one GL context for the whole test program and builds everything else anew for each test.
// The context is static, so suites that derive from the fixture share it, and a failed creation
// leaves its reason in contextError for the skip message. SetUp then makes the runtime, scene and
// renderer; the Add helpers fill that scene, and Frame draws it into an off-screen target and
// reads the pixels back.
void GlTestFixture::SetUpTestSuite() {
    if (!context) context = EglContext::Create(contextError);
    longhaul_test::PinLoadedLibraries();
}

void GlTestFixture::SetUp() {
    // The skip returns here with runtime and renderer still null, so a derived SetUp must test
    // IsSkipped() before it uses them.
    if (!context) GTEST_SKIP() << "no OpenGL 3.3 context without a window: " << contextError;
    context->MakeCurrent();
    runtime = std::make_unique<Runtime>(RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"});
    runtime->NewScene("GlTest");
    RenderTargetLibrary::Clear();
    MaterialLibrary::Clear();
    QualitySettings::SetQualityLevel(3);
    QualitySettings::SetRenderScale(1);
    renderer = std::make_unique<GlRenderer>();
    ASSERT_TRUE(renderer->Valid()) << "the renderer's shaders did not build";
}

void GlTestFixture::TearDown() {
    // GL objects go first, while the static context still exists.
    target.reset();
    renderer.reset();
    runtime.reset();
}

Bitmap GlTestFixture::Frame(int width, int height) {
    Device::State().screenWidth = width;
    Device::State().screenHeight = height;
    if (!target) {
        // The target outlives the frame: repeated calls at one size reuse it, and a new size only
        // resizes it.
        target = std::make_unique<GlRenderTarget>(width, height);
    } else if (target->Width() != width || target->Height() != height) {
        target->Resize(width, height);
    }
    renderer->Render(width, height, target->Framebuffer());
    return target->Read();
}

Camera& GlTestFixture::AddCamera(Vec3 position, Vec3 lookAt, const std::string& name) {
    SceneObject& o = runtime->CreateObject(name);
    o.transform.localPosition = position;
    o.transform.LookAt(lookAt);
    return o.AddComponent<Camera>();
}

Light& GlTestFixture::AddSun(Vec3 euler, LightShadows shadows) {
    SceneObject& o = runtime->CreateObject("Sun");
    o.transform.SetEulerAngles(euler);
    Light& l = o.AddComponent<Light>();
    l.shadows = shadows;
    return l;
}

MeshRenderer& GlTestFixture::AddShape(const std::string& mesh, Vec3 position, Vec3 scale,
                                      Color color, bool isStatic, const std::string& name) {
    SceneObject& o = runtime->CreateObject(name);
    o.transform.localPosition = position;
    o.transform.localScale = scale;
    o.AddComponent<MeshFilter>().mesh = mesh;
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    // Gives the list exactly one entry, so tests can edit materials[0] through the returned
    // reference.
    r.materials = {Colored(color)};
    r.isStatic = isStatic;
    return r;
}

Material GlTestFixture::Colored(Color c, std::string_view shader) {
    Material m;
    m.shader = std::string(shader);
    m.color = c;
    return m;
}

}  // namespace platform::test
