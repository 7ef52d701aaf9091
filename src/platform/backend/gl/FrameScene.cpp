// The walk of the scenes and the per-frame refresh of its lists. Components are matched by
// exact type: a typeid comparison is far cheaper than a dynamic_cast per component when a city
// holds thousands of objects.
#include "FrameScene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Layers.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneChanges.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Terrain.h"
#include "platform/render/TextMesh.h"

namespace platform {
namespace {

// Builds the lists a frame is drawn from and keeps them between frames. Gather walks the scenes
// again when the runtime, the change count or the batching choice differs, or when keeping is off;
// otherwise Refresh rereads meshes, layers, flags and poses in place and asks for a walk by
// returning false when the lists no longer fit. Entries hold raw pointers to live components, so
// Refresh relies on the change count being unmoved. Cameras are sorted by depth again on both
// paths.
bool Drawable(const Mesh* mesh) { return mesh && !mesh->indices.empty(); }

// Exact comparison against the local pose TakePose stored, so the smallest edit counts as a
// change.
bool SamePose(const RendererEntry& e, const Transform& t) {
    return e.localPosition == t.localPosition && e.localRotation == t.localRotation &&
           e.localScale == t.localScale;
}

// Order counts too: the same renderers in another sequence compare as changed. Mesh ids stand for
// the meshes, since an address could be reused.
bool SameStatics(const std::vector<RendererEntry>& a, const std::vector<RendererEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.renderer == y.renderer && x.meshId == y.meshId && x.model == y.model &&
               x.layer == y.layer && x.castShadows == y.castShadows &&
               x.receiveShadows == y.receiveShadows;
    });
}

// Expects e.object and e.mesh to be set. Matrix, local pose and world bounds are stored together,
// so a matching pose vouches for the other two.
void TakePose(RendererEntry& e, const Mat4& model) {
    const Transform& t = e.object->transform;
    e.model = model;
    e.localPosition = t.localPosition;
    e.localRotation = t.localRotation;
    e.localScale = t.localScale;
    e.worldBounds = e.mesh->LocalBounds().Transformed(model);
}

}  // namespace

void FrameScene::Gather(bool batchStatics, bool keep) {
    const Runtime* runtime = Runtime::Current();
    const bool changed = !keep || runtime != runtime_ || SceneChanges::Count() != changes_ ||
                         batchStatics != batchStatics_;
    // Refresh is skipped when a change is known: the kept pointers may then lead to destroyed
    // components.
    walked_ = changed || !Refresh();
    if (walked_) {
        // The old statics are moved aside so that the new walk can be compared with them.
        std::vector<RendererEntry> before = std::move(statics);
        Walk(batchStatics);
        // A change elsewhere (a panel shown) leaves the merged groups as they are. A refresh
        // given up half way may have taken new poses already: then they count as changed.
        staticsChanged_ = !changed || !SameStatics(before, statics);
    }
    // Sorted from the walk's order each time, not from the last sorted list, so cameras of equal
    // depth keep scene order even after depths changed.
    cameras = walkedCameras_;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

bool FrameScene::Refresh() {
    staticsChanged_ = false;
    // A filter that got its mesh since the walk has no entry to update, so the scenes must be
    // walked.
    for (const MeshFilter* f : waiting_) {
        if (Drawable(f->CurrentMesh())) return false;
    }
    for (auto* list : {&statics, &dynamics}) {
        const bool merged = list == &statics;
        for (RendererEntry& e : *list) {
            const Mesh* mesh = e.filter->CurrentMesh();
            // An entry in the wrong list also forces a walk: one in statics that is no longer
            // static, or a static one in dynamics. Static vegetation belongs in dynamics, hence
            // the terrain exception; with batching off the flag is not looked at.
            if (!Drawable(mesh) ||
                (e.renderer->isStatic != merged && batchStatics_ && (merged || !e.terrain))) {
                return false;
            }
            const bool meshChanged = mesh->Id() != e.meshId;
            e.mesh = mesh;
            e.meshId = mesh->Id();
            const MeshRenderer& r = *e.renderer;
            // Compared before the copies below overwrite the old values, which the merged groups
            // were built from.
            if (merged && (e.layer != e.object->layer || e.castShadows != r.castShadows ||
                           e.receiveShadows != r.receiveShadows)) {
                staticsChanged_ = true;
            }
            e.layer = e.object->layer;
            e.castShadows = r.castShadows;
            e.receiveShadows = r.receiveShadows;
            // A static renderer's matrix is taken again only when its own pose was changed.
            if (!e.renderer->isStatic || meshChanged || !SamePose(e, e.object->transform)) {
                TakePose(e, e.object->transform.LocalToWorld());
                if (merged) staticsChanged_ = true;
            }
        }
    }
    return true;
}

void FrameScene::Walk(bool batchStatics) {
    runtime_ = Runtime::Current();
    // Noted before the walk, so a change counted during it leads to another walk next time.
    changes_ = SceneChanges::Count();
    batchStatics_ = batchStatics;
    const int vegetation = Layers::NameToLayer("Vegetation");
    statics.clear();
    dynamics.clear();
    walkedCameras_.clear();
    lights.clear();
    lines.clear();
    flares.clear();
    decals.clear();
    texts.clear();
    waiting_.clear();
    if (!runtime_) return;
    // Parents' matrices are passed down instead of each object multiplying its whole chain.
    auto visit = [&](auto& self, SceneObject& o, const Mat4& parentModel,
                     const Terrain* ground) -> void {
        // Returning here leaves out the whole subtree, children included.
        if (!o.ActiveSelf() || o.IsPendingDestroy()) return;
        const Mat4 model = parentModel * o.transform.LocalMatrix();
        MeshRenderer* renderer = nullptr;
        MeshFilter* filter = nullptr;
        const Terrain* groundHere = nullptr;
        for (const auto& c : o.Components()) {
            if (!c->Enabled()) continue;
            const Component& component = *c;
            const std::type_info& t = typeid(component);
            if (t == typeid(MeshRenderer)) {
                renderer = static_cast<MeshRenderer*>(c.get());
            } else if (t == typeid(MeshFilter)) {
                filter = static_cast<MeshFilter*>(c.get());
            } else if (t == typeid(Camera)) {
                walkedCameras_.push_back(static_cast<Camera*>(c.get()));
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
            } else if (t == typeid(Terrain) && !groundHere) {
                groundHere = static_cast<const Terrain*>(c.get());
            }
        }
        // Both parts must be enabled and on the same object; with several of a kind the last one
        // found is used.
        if (renderer && filter) {
            RendererEntry e;
            e.renderer = renderer;
            e.filter = filter;
            e.mesh = filter->CurrentMesh();
            e.meshId = e.mesh ? e.mesh->Id() : 0;
            e.object = &o;
            e.layer = o.layer;
            e.castShadows = renderer->castShadows;
            e.receiveShadows = renderer->receiveShadows;
            // `ground` comes from the ancestors: a terrain on this very object does not claim it.
            if (vegetation >= 0 && o.layer == vegetation) e.terrain = ground;
            if (!Drawable(e.mesh)) {
                waiting_.push_back(filter);
            } else {
                TakePose(e, model);
                // Trees are culled by distance per camera, so they stay out of the merged groups.
                (batchStatics && renderer->isStatic && !e.terrain ? statics : dynamics)
                    .push_back(e);
            }
        }
        // The nearest enabled ground above an object is the one its trees belong to.
        const Terrain* below = groundHere ? groundHere : ground;
        for (const auto& child : o.Children()) self(self, *child, model, below);
    };
    // Active scene first: this order decides ties among cameras and the sequence of the statics.
    for (Scene* scene : {&runtime_->ActiveScene(), &runtime_->PersistentScene()}) {
        for (const auto& root : scene->Roots()) visit(visit, *root, Mat4(1.0f), nullptr);
    }
}

}  // namespace platform
