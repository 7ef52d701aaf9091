// A ground mesh with the drawing distances of the vegetation that stands on it: the renderers
// on the Vegetation layer below its object are its trees, drawn only while
// `drawTreesAndFoliage` holds and within `treeDistance` of the camera.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class Terrain : public Component {
public:
    float heightmapPixelError = 5;  // geometry detail; lower is finer
    float basemapDistance = 1000;   // beyond it the ground draws its cheap base texture
    float treeDistance = 2000;
    float treeBillboardDistance = 50;  // beyond it trees may draw as their simplest form
    float treeCrossFadeLength = 5;
    bool drawTreesAndFoliage = true;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
