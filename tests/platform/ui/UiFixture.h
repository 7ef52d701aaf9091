// A live runtime with the UI system, a 1280x720 screen and builders for small widget trees.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace platform::test {

class UiFixture : public ::testing::Test {
protected:
    UiFixture();
    ~UiFixture() override;

    void SetScreen(int width, int height);
    void Frame();
    // Queues the events and runs a frame, as a backend feeding the input queue would.
    void Tap(Vec2 at);
    void Queue(PointerPhase phase, Vec2 at, int pointerId = 0);

    SceneObject& MakeCanvas(const std::string& name, int sortingOrder = 0);
    // A child with a RectTransform anchored at the parent's centre.
    SceneObject& MakeRect(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size);
    // A rectangle with an Image, the usual raycast target.
    Image& MakeImage(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size);
    // An image with a Button that counts its clicks into `clicks`.
    Button& MakeButton(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                       int& clicks);

    std::unique_ptr<Runtime> runtime;
    UiSystem* ui = nullptr;

private:
    int savedWidth_;
    int savedHeight_;
};

}  // namespace platform::test
