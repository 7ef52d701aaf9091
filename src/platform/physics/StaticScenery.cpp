// Cells of merged scenery: membership, the lazy rebuild of the touched cells, and the Bullet
// objects that stand for them.
#include "StaticScenery.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <btBulletCollisionCommon.h>

#include "BulletConvert.h"
#include "Collider.h"
#include "CollisionGroups.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Every triangle of a mesh shape, moved by the member's pose into world space.
class TriangleCopier : public btInternalTriangleIndexCallback {
public:
    TriangleCopier(btTriangleMesh& into, const btTransform& pose) : into_(into), pose_(pose) {}
    void internalProcessTriangleIndex(btVector3* triangle, int, int) override {
        into_.addTriangle(pose_ * triangle[0], pose_ * triangle[1], pose_ * triangle[2]);
        // Build uses the count as the length of the member's run in the mesh lookup.
        ++copied;
    }
    int copied = 0;

private:
    btTriangleMesh& into_;
    // Held by reference, so the transform must outlive the copier.
    const btTransform& pose_;
};

// Build casts to btBvhTriangleMeshShape on the strength of this test.
bool IsTriangleMesh(const btCollisionShape& shape) {
    return shape.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

}  // namespace

StaticScenery::StaticScenery(btCollisionWorld& world) : world_(world) {}

// Takes the cells' objects out of the world before freeing them, so the world must outlive this
// object.
StaticScenery::~StaticScenery() {
    for (auto& [key, cell] : cells_) {
        Drop(cell.convex);
        Drop(cell.mesh);
    }
}

// Height is not tested, as cells are columns without limit in y.
bool StaticScenery::Fits(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    const btVector3 extent = high - low;
    return extent.x() <= kCellSize && extent.z() <= kCellSize;
}

// Rounds down instead of towards zero: x = -50 gives -0.25 and column -1, where a bare cast would
// give 0 and make column 0 twice as wide.
StaticScenery::CellKey StaticScenery::KeyOf(Vec3 point, int layer) {
    return {static_cast<int>(std::floor(point.x / kCellSize)),
            static_cast<int>(std::floor(point.z / kCellSize)), layer};
}

void StaticScenery::Add(Collider& collider, std::unique_ptr<btCollisionShape> shape,
                        const btTransform& pose) {
    // Adding a collider again replaces its old entry, also when it now belongs to another cell.
    Remove(collider);
    btVector3 low, high;
    shape->getAabb(pose, low, high);
    // The middle of the bounds picks the cell, so a member that passes Fits can reach up to 100 m
    // beyond its cell's edge.
    const btVector3 middle = (low + high) * 0.5f;
    const int layer = collider.Owner().layer;
    const CellKey key = KeyOf({middle.x(), middle.y(), middle.z()}, layer);
    Cell& cell = cells_[key];
    cell.convex.lookup.layerMask = cell.mesh.lookup.layerMask = Layers::Mask(layer);
    cell.members.push_back(
        {&collider, std::move(shape), ToGlm(pose.getOrigin()), ToGlm(pose.getRotation())});
    MarkDirty(key, cell);
    // The key is stored because the collider's layer or pose may have changed by the time Remove
    // needs the cell.
    cellOf_[&collider] = key;
}

void StaticScenery::Remove(const Collider& collider) {
    auto found = cellOf_.find(&collider);
    if (found == cellOf_.end()) return;
    const CellKey key = found->second;
    Cell& cell = cells_[key];
    cellOf_.erase(found);
    auto member = std::find_if(cell.members.begin(), cell.members.end(),
                               [&](const Member& m) { return m.collider == &collider; });
    if (member == cell.members.end()) return;
    // The built parts keep the shape until the rebuild; the lookup forgets the collider now.
    Part& part = member->inMesh ? cell.mesh : cell.convex;
    // A member that was never built has an indexCount of 0, so nothing is cleared. One with
    // firstIndex 12 and indexCount 3 clears entries 12 to 14; they become null instead of being
    // erased, so the later indices still match the built part.
    for (int i = 0; i < member->indexCount; ++i) {
        const auto index = static_cast<std::size_t>(member->firstIndex + i);
        if (index < part.lookup.byIndex.size()) part.lookup.byIndex[index] = nullptr;
    }
    // The compound holds its children by raw pointer, so freeing the shape here would leave it
    // dangling until Build drops the compound.
    cell.retired.push_back(std::move(member->shape));
    cell.members.erase(member);
    MarkDirty(key, cell);
}

void StaticScenery::MarkDirty(const CellKey& key, Cell& cell) {
    if (!cell.dirty) dirty_.push_back(key);
    cell.dirty = true;
}

// Every query flushes first, so this runs many times a step: it looks at the touched cells only.
void StaticScenery::Rebuild() {
    // The list is emptied before the loop, so a cell marked from here on is queued for the next
    // rebuild.
    for (const CellKey& key : std::exchange(dirty_, {})) {
        auto it = cells_.find(key);
        if (it == cells_.end()) continue;
        Build(it->second);
        // Build has already taken the empty cell's objects out of the world. Its build count goes
        // with it and starts again from zero if the cell is refilled.
        if (it->second.members.empty()) cells_.erase(it);
    }
}

int StaticScenery::BuildsOfCellAt(Vec3 point) const {
    const CellKey key = KeyOf(point, 0);
    const int column = std::get<0>(key), row = std::get<1>(key);
    int builds = 0;
    // Keys sort by column, row, then layer, so a square's layers are neighbours in the map: from
    // (1, 2, 0) the walk takes (1, 2, 5) and stops at (1, 3, 0).
    for (auto it = cells_.lower_bound({column, row, 0}); it != cells_.end(); ++it) {
        if (std::get<0>(it->first) != column || std::get<1>(it->first) != row) break;
        builds += it->second.builds;
    }
    return builds;
}

// Frees from the user down to the used: the world lets go of the object, the object points to the
// shape, and a mesh shape points to its triangles.
void StaticScenery::Drop(Part& part) {
    if (part.object) world_.removeCollisionObject(part.object.get());
    part.object.reset();
    part.shape.reset();
    part.triangles.reset();
    part.lookup.byIndex.clear();  // the layer stays: it is the cell's
}

void StaticScenery::Build(Cell& cell) {
    Drop(cell.convex);
    Drop(cell.mesh);
    // Only now, with the old compound gone, does nothing point to the retired shapes.
    cell.retired.clear();
    cell.dirty = false;
    ++cell.builds;
    if (cell.members.empty()) return;

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(cell.members.size()));
    auto triangles = std::make_unique<btTriangleMesh>();
    for (Member& m : cell.members) {
        const btTransform pose = ToBt(m.position, m.rotation);
        m.inMesh = IsTriangleMesh(*m.shape);
        if (m.inMesh) {
            auto& mesh = static_cast<btBvhTriangleMeshShape&>(*m.shape);
            TriangleCopier copier(*triangles, pose);
            const btVector3 everywhere(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
            mesh.getMeshInterface()->InternalProcessAllTriangles(&copier, -everywhere, everywhere);
            // The lookup grows in step with the triangles: after a first mesh of 12, a second of 8
            // gets firstIndex 12 and fills entries 12 to 19, the numbers its triangles have in the
            // merged mesh.
            m.firstIndex = static_cast<int>(cell.mesh.lookup.byIndex.size());
            m.indexCount = copier.copied;
            cell.mesh.lookup.byIndex.insert(cell.mesh.lookup.byIndex.end(),
                                            static_cast<std::size_t>(copier.copied), m.collider);
        } else {
            // Read before the child is added, when the count equals the index the child is about
            // to get.
            m.firstIndex = compound->getNumChildShapes();
            m.indexCount = 1;
            compound->addChildShape(pose, m.shape.get());
            cell.convex.lookup.byIndex.push_back(m.collider);
        }
    }
    if (compound->getNumChildShapes() > 0) {
        cell.convex.shape = std::move(compound);
        Place(cell.convex);
    }
    if (triangles->getNumTriangles() > 0) {
        cell.mesh.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
        // The mesh shape keeps a plain pointer to the triangles, so the part must own them for as
        // long as the shape lives.
        cell.mesh.triangles = std::move(triangles);
        Place(cell.mesh);
    }
}

// The same flags, groups and sleep as a standalone piece of scenery: asleep, the world leaves
// its bounds alone at each step (a carried trigger volume is awake, so that the contact
// algorithms of a compound's children still report it).
void StaticScenery::Place(Part& part) {
    part.object = std::make_unique<btCollisionObject>();
    part.object->setCollisionShape(part.shape.get());
    // Bullet keeps this address, so the part must not move while its object exists; the nodes of
    // `cells_` stay put as other cells come and go.
    part.object->setUserPointer(&part.lookup);
    part.object->setUserIndex(static_cast<int>(PhysicsObjectKind::Merged));
    part.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    part.object->setActivationState(ISLAND_SLEEPING);
    using namespace CollisionGroup;
    // The mask leaves out kStatic, so merged cells form no pairs with each other.
    world_.addCollisionObject(part.object.get(), kStatic, kBody | kMover | kQuery | kTrigger);
}

}  // namespace platform
