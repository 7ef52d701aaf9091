// The shared fixture of the scene-utility tests.
#include "SceneFixture.h"

#include "platform/core/SceneBuild.h"

namespace game::test {

// Gives each test its own runtime with an empty scene, and offers stepping, loading from text and
// listing children. The device state is copied before the runtime exists and restored after it has
// gone.
SceneFixture::SceneFixture() : savedDevice_(platform::Device::State()) {
    runtime = std::make_unique<platform::Runtime>(
        platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"});
    runtime->NewScene("Utilities");
}

SceneFixture::~SceneFixture() {
    // Destroyed first, so that whatever runs during teardown still sees the test's device state.
    runtime.reset();
    platform::Device::State() = savedDevice_;
}

void SceneFixture::Frame(int count, double seconds) {
    for (int i = 0; i < count; ++i) runtime->Tick(seconds);
}

::testing::AssertionResult SceneFixture::LoadSceneText(const std::string& text) {
    platform::SceneBuild build("Utilities", "utilities.json");
    if (build.Parse(text)) {
        // The large budget lets the build finish in few steps. A failed parse skips the loop, and
        // the check below catches a failure from either stage.
        while (!build.Step(1 << 30)) {
        }
    }
    if (build.Failed()) return ::testing::AssertionFailure() << build.Error();
    runtime->Adopt(build.TakeScene());
    return ::testing::AssertionSuccess();
}

std::string SceneFixture::ChildNames(const platform::SceneObject& object) {
    std::string names;
    for (const auto& child : object.Children()) names += (names.empty() ? "" : " ") + child->name;
    return names;
}

}  // namespace game::test
