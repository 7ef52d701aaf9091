// The shared fixture of the widget tests.
#include "WidgetFixture.h"

#include "platform/core/SceneBuild.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace game::test {

// Builds and steps the small live scene that the widget tests run in. The constructor saves the
// device state and sets the screen size before it creates the runtime, the scene, the UI system
// and the canvas; the destructor destroys the runtime first and only then restores the device
// state. Pointer queues an event and runs a frame at once, while Key only changes the input and
// leaves the frame to the test.
WidgetFixture::WidgetFixture() : savedDevice_(platform::Device::State()) {
    platform::Device::State().screenWidth = 1280;
    platform::Device::State().screenHeight = 720;
    runtime = std::make_unique<platform::Runtime>(
        platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"});
    runtime->NewScene("Widgets");
    platform::UiSystem::Of(*runtime);
    canvas = &runtime->CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
}

WidgetFixture::~WidgetFixture() {
    runtime.reset();
    platform::Device::State() = savedDevice_;
}

void WidgetFixture::Frame(int count) {
    for (int i = 0; i < count; ++i) runtime->Tick(1.0 / 60.0);
}

void WidgetFixture::Pointer(platform::PointerPhase phase, platform::Vec2 at) {
    runtime->InputNow().pointerQueue.push_back({phase, at, 0});
    Frame();
}

void WidgetFixture::Key(const std::string& key, bool down) {
    if (down) {
        runtime->InputNow().PressKey(key);
    } else {
        runtime->InputNow().ReleaseKey(key);
    }
}

platform::SceneObject& WidgetFixture::MakeElement(const std::string& name) {
    platform::SceneObject& o = canvas->CreateChild(name);
    auto& rect = o.AddComponent<platform::RectTransform>();
    rect.sizeDelta = {200, 100};
    o.AddComponent<platform::Image>();
    return o;
}

::testing::AssertionResult WidgetFixture::LoadSceneText(const std::string& text) {
    platform::SceneBuild build("Widgets", "widgets.json");
    if (build.Parse(text)) {
        // Step is repeated until it reports the end; a text that does not parse skips the loop.
        while (!build.Step(1 << 30)) {
        }
    }
    if (build.Failed()) return ::testing::AssertionFailure() << build.Error();
    // The canvas member is not updated here, so tests find the new objects by name.
    runtime->Adopt(build.TakeScene());
    return ::testing::AssertionSuccess();
}

}  // namespace game::test
