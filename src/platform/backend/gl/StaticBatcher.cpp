// Grouping, change detection and merging of static geometry.
#include "StaticBatcher.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace platform {
namespace {

constexpr float kCellSize = 96.0f;

struct Pending {
    const Material* material = nullptr;
    int layer = 0;
    bool castShadows = true, receiveShadows = true;
    std::vector<const RendererEntry*> entries;
    std::vector<std::size_t> subMeshes;
};

std::unique_ptr<StaticBatch> Build(const Pending& p) {
    auto batch = std::make_unique<StaticBatch>();
    batch->material = *p.material;
    batch->layer = p.layer;
    batch->castShadows = p.castShadows;
    batch->receiveShadows = p.receiveShadows;
    std::vector<GlVertex> vertices;
    std::vector<uint32_t> indices;
    bool first = true;
    for (std::size_t i = 0; i < p.entries.size(); ++i) {
        const RendererEntry& e = *p.entries[i];
        const Mesh& mesh = *e.mesh;
        const SubMesh range = mesh.SubMeshAt(p.subMeshes[i]);
        const auto base = static_cast<uint32_t>(vertices.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(e.model)));
        const bool mirrored = glm::determinant(glm::mat3(e.model)) < 0;
        for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
            Vec3 n = v < mesh.normals.size() ? normalMatrix * mesh.normals[v] : Vec3(0, 1, 0);
            float len = glm::length(n);
            vertices.push_back({Vec3(e.model * Vec4(mesh.positions[v], 1.0f)),
                                len > 0 ? n / len : n,
                                v < mesh.uvs.size() ? mesh.uvs[v] : Vec2(0)});
        }
        const std::size_t end = std::min<std::size_t>(
            range.firstIndex + std::size_t{range.indexCount}, mesh.indices.size());
        for (std::size_t k = range.firstIndex; k + 3 <= end; k += 3) {
            indices.push_back(base + mesh.indices[k]);
            indices.push_back(base + mesh.indices[mirrored ? k + 2 : k + 1]);
            indices.push_back(base + mesh.indices[mirrored ? k + 1 : k + 2]);
        }
        if (first) {
            batch->bounds = e.worldBounds;
            first = false;
        } else {
            batch->bounds.Encapsulate(e.worldBounds);
        }
    }
    batch->geometry = std::make_unique<GlGeometry>();
    batch->geometry->Upload(vertices, indices, GL_STATIC_DRAW);
    return batch;
}

}  // namespace

bool StaticBatcher::SameAsLastFrame(const std::vector<RendererEntry>& statics) const {
    if (statics.size() != lastFrame_.size()) return false;
    // Compared in place, without copies or hashing: this runs every frame over the whole city.
    for (std::size_t i = 0; i < statics.size(); ++i) {
        const RendererEntry& e = statics[i];
        const Seen& s = lastFrame_[i];
        if (s.renderer != e.renderer || s.meshId != e.mesh->Id() || s.model != e.model ||
            s.castShadows != e.renderer->castShadows ||
            s.receiveShadows != e.renderer->receiveShadows ||
            s.materials != e.renderer->materials) {
            return false;
        }
    }
    return true;
}

void StaticBatcher::Update(const std::vector<RendererEntry>& statics) {
    rebuilt_ = 0;
    if (SameAsLastFrame(statics)) return;

    std::map<Key, Pending> groups;
    std::map<Key, std::vector<Member>> members;
    for (const RendererEntry& e : statics) {
        Vec3 c = e.worldBounds.Center();
        int cx = static_cast<int>(std::floor(c.x / kCellSize));
        int cz = static_cast<int>(std::floor(c.z / kCellSize));
        for (std::size_t s = 0; s < e.mesh->SubMeshCount(); ++s) {
            const Material* m = e.renderer->MaterialFor(s);
            if (!m) continue;
            Key key{cx,       cz, e.layer, e.renderer->castShadows, e.renderer->receiveShadows,
                    m->Hash()};
            Pending& p = groups[key];
            p.material = m;
            p.layer = e.layer;
            p.castShadows = e.renderer->castShadows;
            p.receiveShadows = e.renderer->receiveShadows;
            p.entries.push_back(&e);
            p.subMeshes.push_back(s);
            members[key].push_back({e.renderer, e.mesh->Id(), s, e.model});
        }
    }
    for (auto it = built_.begin(); it != built_.end();) {
        it = groups.count(it->first) ? std::next(it) : built_.erase(it);
    }
    for (auto& [key, pending] : groups) {
        auto old = previous_.find(key);
        if (old != previous_.end() && old->second == members[key] && built_.count(key)) continue;
        built_[key] = Build(pending);
        ++rebuilt_;
    }
    previous_ = std::move(members);
    lastFrame_.clear();
    for (const RendererEntry& e : statics) {
        lastFrame_.push_back({e.renderer, e.mesh->Id(), e.model, e.renderer->materials,
                              e.renderer->castShadows, e.renderer->receiveShadows});
    }
    batches_.clear();
    for (const auto& [key, batch] : built_) batches_.push_back(batch.get());
}

}  // namespace platform
