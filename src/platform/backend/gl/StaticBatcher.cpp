// Grouping, change detection and merging of static geometry, and the members drawn apart.
#include "StaticBatcher.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "platform/render/BoxUv.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace platform {
namespace {

// Each frame Update decides which static renderers are drawn from a merged buffer and which go to
// the caller one by one. TrackLooks compares materials against lastFrame_, whose slots line up
// with the statics by index. Regroup runs when the list changed or a look has settled: it sorts
// sub-meshes into keyed groups and has Build merge those whose members differ from previous_.
// SkipApartMembers then cuts the renderers drawn on their own out of the draw ranges, so a passing
// change of look costs no upload.
constexpr float kCellSize = 96.0f;

// One group's input for Build: entries[i] and subMeshes[i] belong together. The material points
// into Regroup's list of looks and the entries into the statics, so this must not outlive that
// call.
struct Pending {
    const Material* material = nullptr;
    int layer = 0;
    bool castShadows = true, receiveShadows = true;
    std::vector<const RendererEntry*> entries;
    std::vector<std::size_t> subMeshes;
};

bool AnyTransparent(const std::vector<Material>& look) {
    return std::any_of(look.begin(), look.end(),
                       [](const Material& m) { return m.IsTransparent(); });
}

std::unique_ptr<StaticBatch> Build(const Pending& p) {
    auto batch = std::make_unique<StaticBatch>();
    batch->material = *p.material;
    batch->layer = p.layer;
    batch->castShadows = p.castShadows;
    batch->receiveShadows = p.receiveShadows;
    std::vector<GlVertex> vertices;
    std::vector<uint32_t> indices;
    std::size_t vertexCount = 0, indexCount = 0;
    for (std::size_t i = 0; i < p.entries.size(); ++i) {
        // The whole vertex array is copied for each sub-mesh entry, so two sub-meshes of one mesh
        // in the same group store it twice.
        vertexCount += p.entries[i]->mesh->positions.size();
        indexCount += p.entries[i]->mesh->SubMeshAt(p.subMeshes[i]).indexCount;
    }
    vertices.reserve(vertexCount);
    indices.reserve(indexCount);
    batch->members.reserve(p.entries.size());
    bool first = true;
    for (std::size_t i = 0; i < p.entries.size(); ++i) {
        const RendererEntry& e = *p.entries[i];
        const Mesh& mesh = *e.mesh;
        const SubMesh range = mesh.SubMeshAt(p.subMeshes[i]);
        const auto base = static_cast<uint32_t>(vertices.size());
        const auto firstIndex = static_cast<uint32_t>(indices.size());
        // The inverse transpose keeps normals perpendicular to their surface when the model scales
        // its axes unevenly.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(e.model)));
        const bool mirrored = glm::determinant(glm::mat3(e.model)) < 0;
        // Baked in metres: the batch's material then scales and offsets them as usual.
        const bool box = p.material->uvMode == UvMode::Box;
        const Vec3 scale = ScaleOf(e.model);
        for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
            const Vec3 local = v < mesh.normals.size() ? mesh.normals[v] : Vec3(0, 1, 0);
            Vec3 n = normalMatrix * local;
            float len = glm::length(n);
            Vec2 uv = box ? BoxUvMetres(mesh.positions[v], local, mesh.LocalBounds(), scale)
                          : (v < mesh.uvs.size() ? mesh.uvs[v] : Vec2(0));
            vertices.push_back(
                {Vec3(e.model * Vec4(mesh.positions[v], 1.0f)), len > 0 ? n / len : n, uv});
        }
        // A range that reaches past the index array yields fewer triangles instead of a read
        // beyond its end.
        const std::size_t end = std::min<std::size_t>(
            range.firstIndex + std::size_t{range.indexCount}, mesh.indices.size());
        for (std::size_t k = range.firstIndex; k + 3 <= end; k += 3) {
            indices.push_back(base + mesh.indices[k]);
            // A mirroring model turns triangles inside out, so the last two corners swap: 0, 1, 2
            // is stored as 0, 2, 1 and the winding stays as the mesh had it.
            indices.push_back(base + mesh.indices[mirrored ? k + 2 : k + 1]);
            indices.push_back(base + mesh.indices[mirrored ? k + 1 : k + 2]);
        }
        batch->members.push_back(
            {e.renderer, {firstIndex, static_cast<uint32_t>(indices.size()) - firstIndex}});
        if (first) {
            batch->bounds = e.worldBounds;
            first = false;
        } else {
            batch->bounds.Encapsulate(e.worldBounds);
        }
    }
    batch->drawRanges = {{0, static_cast<uint32_t>(indices.size())}};
    batch->geometry = std::make_unique<GlGeometry>();
    batch->geometry->Upload(vertices, indices, GL_STATIC_DRAW);
    return batch;
}

}  // namespace

bool StaticBatcher::TrackLooks(const std::vector<RendererEntry>& statics) {
    bool settled = false;
    for (std::size_t i = 0; i < statics.size(); ++i) {
        const std::vector<Material>& look = statics[i].renderer->materials;
        Seen& s = lastFrame_[i];
        s.drawnMerged = s.isMerged && look == s.merged;
        if (s.drawnMerged) {
            s.steadyFrames = 0;
        } else if (look != s.current) {
            s.current = look;
            // A repaint resets the count to 0 and 120 equal frames after it the look is settled. A
            // transparent look does not count, so a half-faded renderer stays apart however long
            // it lasts.
            s.steadyFrames = 0;
        } else if (!AnyTransparent(look) && ++s.steadyFrames >= kSettleFrames) {
            settled = true;
        }
    }
    return settled;
}

void StaticBatcher::Regroup(const std::vector<RendererEntry>& statics) {
    // Taken from, since lastFrame_ is replaced below.
    std::unordered_map<const MeshRenderer*, Seen*> before;
    for (Seen& s : lastFrame_) before[s.renderer] = &s;
    std::vector<Seen> seen;
    seen.reserve(statics.size());
    for (const RendererEntry& e : statics) {
        const std::vector<Material>& look = e.renderer->materials;
        Seen s{e.renderer, false, {}, {}, 0};
        auto old = before.find(e.renderer);
        // A settled renderer starts with a fresh record, which makes the code below merge it with
        // its present look. The others carry over the look they were merged with, even while they
        // show another.
        const bool settled = old != before.end() && old->second->steadyFrames >= kSettleFrames;
        if (old != before.end() && !settled) {
            // A member drawn apart keeps its place, so its group need not change.
            s.isMerged = old->second->isMerged;
            s.merged = std::move(old->second->merged);
            s.current = std::move(old->second->current);
            s.steadyFrames = old->second->steadyFrames;
        }
        if (!s.isMerged && !AnyTransparent(look)) {
            s.isMerged = true;
            s.merged = look;
        }
        s.drawnMerged = s.isMerged && look == s.merged;
        seen.push_back(std::move(s));
    }

    std::map<Key, Pending> groups;
    std::map<Key, std::vector<Member>> members;
    for (std::size_t i = 0; i < statics.size(); ++i) {
        const RendererEntry& e = statics[i];
        const Seen& s = seen[i];
        if (!s.isMerged || s.merged.empty()) continue;
        Vec3 c = e.worldBounds.Center();
        // Rounding down keeps the cells equally wide across zero: a centre at x = -10 falls in
        // cell -1 and one at 10 in cell 0, where a plain cast would put both in 0.
        int cx = static_cast<int>(std::floor(c.x / kCellSize));
        int cz = static_cast<int>(std::floor(c.z / kCellSize));
        for (std::size_t sub = 0; sub < e.mesh->SubMeshCount(); ++sub) {
            // As MeshRenderer::MaterialFor: sub-meshes past the end reuse the last material.
            const Material* m = &s.merged[std::min(sub, s.merged.size() - 1)];
            Key key{cx,       cz, e.layer, e.renderer->castShadows, e.renderer->receiveShadows,
                    m->Hash()};
            Pending& p = groups[key];
            p.material = m;
            p.layer = e.layer;
            p.castShadows = e.renderer->castShadows;
            p.receiveShadows = e.renderer->receiveShadows;
            p.entries.push_back(&e);
            p.subMeshes.push_back(sub);
            members[key].push_back({e.renderer, e.mesh->Id(), sub, e.model});
        }
    }
    for (auto it = built_.begin(); it != built_.end();) {
        it = groups.count(it->first) ? std::next(it) : built_.erase(it);
    }
    for (auto& [key, pending] : groups) {
        auto old = previous_.find(key);
        // Member lists compare in order, by renderer, mesh, sub-mesh and pose; a group whose list
        // is the same keeps its uploaded buffer.
        if (old != previous_.end() && old->second == members[key] && built_.count(key)) continue;
        built_[key] = Build(pending);
        ++rebuilt_;
    }
    previous_ = std::move(members);
    lastFrame_ = std::move(seen);
    batches_.clear();
    // Erasing and rebuilding free old batches, so the pointers given out by Batches are collected
    // anew.
    for (const auto& [key, batch] : built_) batches_.push_back(batch.get());
}

void StaticBatcher::SkipApartMembers() {
    for (auto& [key, batch] : built_) {
        batch->drawRanges.clear();
        for (const StaticBatch::MemberRange& m : batch->members) {
            if (std::binary_search(apart_.begin(), apart_.end(), m.renderer)) continue;
            auto& ranges = batch->drawRanges;
            // Neighbouring members join into one range: members of 36, 12 and 24 indices give {0,
            // 72} when all are drawn, and {0, 36} and {48, 24} when the middle one is apart.
            if (!ranges.empty() && ranges.back().first + ranges.back().count == m.range.first) {
                ranges.back().count += m.range.count;
            } else {
                ranges.push_back(m.range);
            }
        }
    }
}

void StaticBatcher::Update(const std::vector<RendererEntry>& statics, bool changed,
                           std::vector<const RendererEntry*>& apart) {
    rebuilt_ = 0;
    // TrackLooks indexes lastFrame_ by position in the statics, so it may run only after the sizes
    // were found equal. When it is skipped, Regroup fills in drawnMerged itself.
    const bool regroup = changed || lastFrame_.size() != statics.size() || TrackLooks(statics);
    if (regroup) Regroup(statics);

    std::vector<const MeshRenderer*> apartRenderers;
    for (std::size_t i = 0; i < statics.size(); ++i) {
        if (lastFrame_[i].drawnMerged) continue;
        apart.push_back(&statics[i]);
        apartRenderers.push_back(statics[i].renderer);
    }
    // Sorted for the binary search in SkipApartMembers, and so that the same set compares equal
    // whatever the order of the statics.
    std::sort(apartRenderers.begin(), apartRenderers.end());
    // After a regroup the ranges are cut even if the same renderers are apart, because Build sets
    // a new batch to draw its whole buffer.
    if (regroup || apartRenderers != apart_) {
        apart_ = std::move(apartRenderers);
        SkipApartMembers();
    }
}

}  // namespace platform
