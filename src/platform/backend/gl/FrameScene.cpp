// The per-frame walk. Components are matched by exact type: a typeid comparison is far
// cheaper than a dynamic_cast per component when a city holds thousands of objects.
#include "FrameScene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneWalk.h"
#include "platform/render/Terrain.h"
#include "platform/render/TextMesh.h"

namespace platform {

namespace {

const Terrain* GroundBelow(const SceneObject& o) {
    for (const SceneObject* p = o.Parent(); p; p = p->Parent()) {
        if (const Terrain* t = p->GetComponent<Terrain>(); t && t->Enabled()) return t;
    }
    return nullptr;
}

}  // namespace

void FrameScene::Gather(bool batchStatics) {
    const int vegetation = Layers::NameToLayer("Vegetation");
    statics.clear();
    dynamics.clear();
    cameras.clear();
    lights.clear();
    lines.clear();
    flares.clear();
    decals.clear();
    texts.clear();
    SceneWalk::ActiveObjects([&](SceneObject& o) {
        MeshRenderer* renderer = nullptr;
        MeshFilter* filter = nullptr;
        for (const auto& c : o.Components()) {
            if (!c->Enabled()) continue;
            const Component& component = *c;
            const std::type_info& t = typeid(component);
            if (t == typeid(MeshRenderer)) {
                renderer = static_cast<MeshRenderer*>(c.get());
            } else if (t == typeid(MeshFilter)) {
                filter = static_cast<MeshFilter*>(c.get());
            } else if (t == typeid(Camera)) {
                cameras.push_back(static_cast<Camera*>(c.get()));
            } else if (t == typeid(Light)) {
                lights.push_back(static_cast<Light*>(c.get()));
            } else if (t == typeid(LineRenderer)) {
                lines.push_back(static_cast<LineRenderer*>(c.get()));
            } else if (t == typeid(LensFlare)) {
                flares.push_back(static_cast<LensFlare*>(c.get()));
            } else if (t == typeid(DecalProjector)) {
                decals.push_back(static_cast<DecalProjector*>(c.get()));
            } else if (t == typeid(TextMesh)) {
                texts.push_back(static_cast<TextMesh*>(c.get()));
            }
        }
        if (!renderer || !filter) return;
        const Mesh* mesh = filter->SharedMesh().get();
        if (!mesh || mesh->indices.empty()) return;
        RendererEntry e{renderer, mesh, &o, o.transform.LocalToWorld(), {}, o.layer};
        if (o.layer == vegetation && vegetation >= 0) {
            e.terrain = GroundBelow(o);
            if (e.terrain && !e.terrain->drawTreesAndFoliage) return;
        }
        e.worldBounds = mesh->LocalBounds().Transformed(e.model);
        // Trees are culled by distance per camera, so they stay out of the merged groups.
        if (batchStatics && renderer->isStatic && !e.terrain) {
            statics.push_back(e);
        } else {
            dynamics.push_back(e);
        }
    });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace platform
