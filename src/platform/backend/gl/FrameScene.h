// What one frame draws, gathered from the live scenes in one walk: renderers with their
// meshes and world matrices, lights, lines, flares, decals and world text.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace platform {

class Mesh;
class MeshRenderer;
class Camera;
class Light;
class LineRenderer;
class LensFlare;
class DecalProjector;
class TextMesh;
class SceneObject;
class Terrain;

struct RendererEntry {
    MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;  // kept alive by its filter for the frame
    SceneObject* object = nullptr;
    Mat4 model{1.0f};
    Bounds worldBounds;
    int layer = 0;
    // Vegetation of this ground: drawn only within its tree distance of a camera.
    const Terrain* terrain = nullptr;
};

class FrameScene {
public:
    // `batchStatics` false puts static renderers with the others (each drawn on its own).
    void Gather(bool batchStatics);

    // Static renderers, for merging; the batcher moves those it draws apart to dynamics.
    std::vector<RendererEntry> statics;
    std::vector<RendererEntry> dynamics;  // everything else with a mesh
    std::vector<Camera*> cameras;         // by depth, ties in scene order
    std::vector<Light*> lights;
    std::vector<LineRenderer*> lines;
    std::vector<LensFlare*> flares;
    std::vector<DecalProjector*> decals;
    std::vector<TextMesh*> texts;
};

}  // namespace platform
