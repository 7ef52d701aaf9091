// The shared test fixture of the UI tests.
#include "UiFixture.h"

#include "platform/core/Device.h"

namespace platform::test {

// Prepares a fresh runtime and scene for each test at a fixed 1280x720 screen, and offers builders
// that put widgets together from plain objects. The screen size lives in device state outside the
// runtime, so the old values are saved first and put back at the end.
UiFixture::UiFixture()
    : savedWidth_(Device::State().screenWidth), savedHeight_(Device::State().screenHeight) {
    SetScreen(1280, 720);
    runtime = std::make_unique<Runtime>();
    runtime->NewScene("UiTest");
    ui = &UiSystem::Of(*runtime);
}

// The runtime goes first, so nothing in it is alive when the old size returns.
UiFixture::~UiFixture() {
    runtime.reset();
    SetScreen(savedWidth_, savedHeight_);
}

void UiFixture::SetScreen(int width, int height) {
    Device::State().screenWidth = width;
    Device::State().screenHeight = height;
}

// A fixed step, so timings in tests can be counted in frames of 1/60 second.
void UiFixture::Frame() { runtime->Tick(1.0 / 60.0); }

void UiFixture::Queue(PointerPhase phase, Vec2 at, int pointerId) {
    runtime->InputNow().pointerQueue.push_back({phase, at, pointerId});
}

void UiFixture::Tap(Vec2 at) {
    Queue(PointerPhase::Down, at);
    Queue(PointerPhase::Up, at);
    Frame();
}

SceneObject& UiFixture::MakeCanvas(const std::string& name, int sortingOrder) {
    SceneObject& o = runtime->CreateObject(name);
    o.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
}

SceneObject& UiFixture::MakeRect(SceneObject& parent, const std::string& name, Vec2 position,
                                 Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

Image& UiFixture::MakeImage(SceneObject& parent, const std::string& name, Vec2 position,
                            Vec2 size) {
    return MakeRect(parent, name, position, size).AddComponent<Image>();
}

Button& UiFixture::MakeButton(SceneObject& parent, const std::string& name, Vec2 position,
                              Vec2 size, int& clicks) {
    Image& image = MakeImage(parent, name, position, size);
    auto& button = image.Owner().AddComponent<Button>();
    // Holds a reference to the caller's counter, which must outlive any click on the button.
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
}

}  // namespace platform::test
