// Fixed scenery colliders merged per square cell and layer into one compound of convex shapes
// and one triangle mesh, so that Bullet's per-step walks over its objects and its broadphase see
// a few objects per cell instead of one per building, and a query for some layers skips whole
// parts of the others; a changed cell is rebuilt before the next use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

class btBvhTriangleMeshShape;
class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;
class btCompoundShape;
class btTransform;
class btTriangleMesh;

namespace platform {

class Collider;

// What a merged Bullet object stands for: the collider behind each compound child or each
// triangle, by the index Bullet reports with a hit or a contact; the layer its colliders were on
// as they entered.
struct MergedLookup {
    std::vector<Collider*> byIndex;
    uint32_t layerMask = 0;
    Collider* At(int index) const {
        if (index < 0 || index >= static_cast<int>(byIndex.size())) return nullptr;
        return byIndex[static_cast<std::size_t>(index)];
    }
};

class StaticScenery {
public:
    // Metres; wider colliders (ground slabs, long roads, terrain chunks) stay objects of their
    // own, so that a cell's bounds stay tight and its rebuild stays cheap.
    static constexpr float kCellSize = 200.0f;

    explicit StaticScenery(btCollisionWorld& world);
    ~StaticScenery();

    // Whether a shape at this pose is narrow enough to merge.
    static bool Fits(const btCollisionShape& shape, const btTransform& pose);
    void Add(Collider& collider, std::unique_ptr<btCollisionShape> shape, const btTransform& pose);
    // Hits on the collider stop at once; its cell is rebuilt at the next `Rebuild`.
    void Remove(const Collider& collider);
    void Rebuild();

    // How often the cell holding this point was built, summed over its layers; for tests and
    // the bench.
    int BuildsOfCellAt(Vec3 point) const;
    std::size_t CellCount() const { return cells_.size(); }

private:
    // Column, row and layer.
    using CellKey = std::tuple<int, int, int>;
    struct Member {
        Collider* collider;
        std::unique_ptr<btCollisionShape> shape;
        Vec3 position;
        Quat rotation;
        bool inMesh = false;
        int firstIndex = 0;  // where the member's entries start in its part's lookup
        int indexCount = 0;
    };
    // One Bullet object of a cell: the compound or the mesh.
    struct Part {
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btTriangleMesh> triangles;
        std::unique_ptr<btCollisionObject> object;
        MergedLookup lookup;
    };
    struct Cell {
        std::vector<Member> members;  // in the order they came, for a repeatable build
        std::vector<std::unique_ptr<btCollisionShape>> retired;  // still in the built parts
        Part convex;
        Part mesh;
        bool dirty = false;
        int builds = 0;
    };

    static CellKey KeyOf(Vec3 point, int layer);
    void MarkDirty(const CellKey& key, Cell& cell);
    void Drop(Part& part);
    void Build(Cell& cell);
    void Place(Part& part);

    btCollisionWorld& world_;
    std::map<CellKey, Cell> cells_;
    std::vector<CellKey> dirty_;  // each cell once, from when it turns dirty to its rebuild
    std::unordered_map<const Collider*, CellKey> cellOf_;
};

}  // namespace platform
