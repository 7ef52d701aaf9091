// What a frame draws, gathered from the live scenes: renderers with their meshes and world
// matrices, lights, lines, flares, decals and world text. The lists are kept between frames and
// the scenes walked again only after SceneChanges noted a change; in between, each frame reads
// again what may change without one: moving renderers' matrices, meshes, layers, flags.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace platform {

class Mesh;
class MeshFilter;
class MeshRenderer;
class Camera;
class Light;
class LineRenderer;
class LensFlare;
class DecalProjector;
class TextMesh;
class SceneObject;
class Runtime;
class Terrain;

struct RendererEntry {
    MeshRenderer* renderer = nullptr;
    MeshFilter* filter = nullptr;
    const Mesh* mesh = nullptr;  // kept alive by its filter for the frame
    uint64_t meshId = 0;         // ids are never reused, unlike addresses
    SceneObject* object = nullptr;
    Mat4 model{1.0f};
    Bounds worldBounds;
    int layer = 0;
    bool castShadows = true, receiveShadows = true;
    // Vegetation of this ground: drawn only while switched on and within its tree distance.
    const Terrain* terrain = nullptr;
    // The object's own pose when its matrix was taken: a static renderer is looked at again
    // only when that changes.
    Vec3 localPosition{0};
    Quat localRotation = QuatIdentity();
    Vec3 localScale{1};
};

class FrameScene {
public:
    // `batchStatics` false puts static renderers with the others (each drawn on its own).
    // `keep` false walks the scenes every frame (the renderer before its lists were kept).
    void Gather(bool batchStatics, bool keep = true);
    // Whether the last Gather walked the scenes, and whether it changed the static renderers,
    // their order, meshes, poses or shadow flags (what the merged groups are made from).
    bool Walked() const { return walked_; }
    bool StaticsChanged() const { return staticsChanged_; }

    // Static renderers, for merging, in scene order.
    std::vector<RendererEntry> statics;
    std::vector<RendererEntry> dynamics;  // everything else with a mesh
    std::vector<Camera*> cameras;         // by depth, ties in scene order
    std::vector<Light*> lights;
    std::vector<LineRenderer*> lines;
    std::vector<LensFlare*> flares;
    std::vector<DecalProjector*> decals;
    std::vector<TextMesh*> texts;

private:
    void Walk(bool batchStatics);
    // False when an entry's mesh went away or its static flag flipped: then walk again.
    bool Refresh();

    Runtime* runtime_ = nullptr;
    uint64_t changes_ = 0;
    bool batchStatics_ = true;
    bool walked_ = false;
    bool staticsChanged_ = false;
    // Renderers whose filter had no mesh to draw at the walk: a mesh given later shows.
    std::vector<const MeshFilter*> waiting_;
    std::vector<Camera*> walkedCameras_;  // in scene order, sorted by depth per frame
};

}  // namespace platform
