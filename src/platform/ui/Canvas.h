// Root of a user-interface tree. Root canvases draw and take pointer events in order of
// sortingOrder, higher on top; a canvas nested in another is part of its parent's order.
#pragma once

#include <vector>

#include "CanvasScaling.h"
#include "platform/core/Component.h"

namespace platform {

class Canvas : public Component {
public:
    int sortingOrder = 0;

    // Not under another canvas.
    bool IsRoot() const;
    // The scaling of this canvas at the current screen size: its CanvasScaler's settings,
    // or the default reference scaling when it has none.
    CanvasScaling Scaling() const;

    // Enabled root canvases on active objects, bottom first (stable for equal orders).
    static std::vector<Canvas*> RootsInDrawOrder();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
