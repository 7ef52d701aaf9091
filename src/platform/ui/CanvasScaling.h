// Maps window pixels to canvas units and back for any window size, the way a canvas scaled
// from a reference resolution sees the screen. Both backends and the UI system use it.
#pragma once

#include "platform/core/Math.h"

namespace platform {

// MatchWidthOrHeight blends the two by `match`; Expand keeps the whole reference rectangle on
// the screen, so a layout made for it fits any shape and the spare room goes to the long side.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaling {
public:
    static constexpr Vec2 kReferenceResolution{1280.0f, 720.0f};
    static constexpr float kDefaultMatch = 0.5f;

    // `match` 0 follows the window's width, 1 its height, between blends the two in log space.
    explicit CanvasScaling(Vec2 windowSize, Vec2 referenceResolution = kReferenceResolution,
                           float match = kDefaultMatch,
                           ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);
    // The default scaling at the screen size the backend reports (Device::State()).
    static CanvasScaling ForScreen();

    // Window pixels per canvas unit.
    float ScaleFactor() const { return scale_; }
    // The canvas rectangle in canvas units: the window divided by the scale factor.
    Vec2 CanvasSize() const { return window_ / scale_; }
    Vec2 WindowSize() const { return window_; }

    // Window pixels have their origin top-left with y down; canvas units bottom-left, y up.
    Vec2 WindowToCanvas(Vec2 pixel) const;
    Vec2 CanvasToWindow(Vec2 canvas) const;

private:
    Vec2 window_;
    float scale_ = 1.0f;
};

}  // namespace platform
