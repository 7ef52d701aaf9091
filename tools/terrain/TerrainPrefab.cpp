// Assembles the prefab: the Terrain component on the root, the ground chunks with their
// colliders, the lake's water, the border walls and the vegetation per chunk.
#include "TerrainPrefab.h"

#include <array>
#include <cmath>
#include <string_view>

#include <glm/trigonometric.hpp>

#include "PrefabObject.h"
#include "TerrainChunks.h"
#include "TerrainFields.h"
#include "TerrainMaterials.h"
#include "TerrainVegetation.h"

namespace game::terrain {
namespace {

using prefab::Json;
using prefab::PrefabObject;
constexpr prefab::PrefabNumbers kNumbers = prefab::PrefabNumbers::Centimetres();

// Gives the name, not the material itself. The files Generate returns take their names from the
// same table, so the two agree.
Json Material(Look look) { return TerrainMaterials::NameOf(look); }

// In the order of `Ground`.
Json GroundMaterial(Ground cover) {
    switch (cover) {
        case Ground::Grass: return Material(Look::Grass);
        case Ground::Meadow: return Material(Look::Meadow);
        case Ground::Wheat: return Material(Look::Wheat);
        case Ground::Ploughed: return Material(Look::Ploughed);
        case Ground::Dirt: return Material(Look::Dirt);
        case Ground::Rock: return Material(Look::Rock);
        case Ground::Sand: return Material(Look::Sand);
    }
    // Reached only for a value with no case above; it turns into a JSON null in the materials
    // list.
    return nullptr;
}

// Column comes before row: "Terrain", 2, 1 gives "Terrain_2_1". The vegetation groups in Generate
// are stored the other way round, row by row.
std::string ChunkName(std::string_view kind, int column, int row) {
    return std::string(kind) + "_" + std::to_string(column) + "_" + std::to_string(row);
}

// Rounds to 1/steps, so 1.234 at 100 steps gives 1.23. Whole results become integers: 12.0 is
// written as 12, and -0.004 as plain 0 with no minus sign.
Json Rounded(float value, float steps) {
    const float r = std::round(value * steps) / steps;
    if (r == std::floor(r)) return static_cast<long long>(r);
    return r;
}

// The chunk's render mesh: positions and uvs in metres, normals to a thousandth.
std::string MeshText(const Chunk& chunk) {
    std::vector<std::uint32_t> indices;
    Json subMeshes = Json::array();
    Json positions = Json::array(), normals = Json::array(), uvs = Json::array();
    for (std::size_t i = 0; i < chunk.positions.size(); ++i) {
        // Positions are already in the whole terrain's coordinates, not relative to the chunk,
        // which is why ChunkObject sets no transform.
        const glm::vec3 p = chunk.positions[i], n = chunk.normals[i];
        for (float v : {p.x, p.y, p.z}) positions.push_back(Rounded(v, 100));
        for (float v : {n.x, n.y, n.z}) normals.push_back(Rounded(v, 1000));
        // The uvs are the ground's x and z, so a texture runs on across chunk borders. The
        // material's textureScale turns metres into repeats: at 16 m a tile, x = 32 is two repeats
        // in.
        for (float v : {p.x, p.z}) uvs.push_back(Rounded(v, 100));
    }
    for (const auto& list : chunk.trianglesByCover) {
        if (list.empty()) continue;
        // Each entry is a start and a count in the shared index list, so it must be added before
        // the insert below moves the end. Covers with 6 and then 3 indices give [0, 6] and [6, 3].
        subMeshes.push_back({indices.size(), list.size()});
        indices.insert(indices.end(), list.begin(), list.end());
    }
    Json mesh;
    mesh["positions"] = std::move(positions);
    mesh["normals"] = std::move(normals);
    mesh["uvs"] = std::move(uvs);
    mesh["indices"] = indices;
    mesh["subMeshes"] = subMeshes;
    return mesh.dump() + "\n";
}

Json ChunkObject(const Chunk& chunk, const std::string& meshName) {
    Json materials = Json::array();
    // Materials pair with sub-meshes by position, so this loop has to visit the covers in the same
    // order as MeshText and skip the same empty ones. Listing an unused cover here would shift
    // every later material onto the wrong triangles.
    for (std::size_t cover = 0; cover < chunk.trianglesByCover.size(); ++cover) {
        if (!chunk.trianglesByCover[cover].empty())
            materials.push_back(GroundMaterial(static_cast<Ground>(cover)));
    }
    Json object = PrefabObject::Named(meshName, "Terrain");
    object["components"] = Json::array({
        {{"type", "MeshFilter"}, {"fields", {{"mesh", meshName}}}},
        {{"type", "MeshRenderer"},
         {"fields", {{"isStatic", true}, {"materials", materials}, {"castShadows", false}}}},
        // The collider reads the drawn mesh's triangles: one copy of the ground on disk.
        {{"type", "MeshCollider"}, {"fields", {{"mesh", meshName}}}},
    });
    return object;
}

Json Lake() {
    // The plane reaches 1.3 radii from the centre along each axis: a radius of 100 m would give a
    // scale of 26 and a sheet 260 m across.
    const float across = TerrainShape::kLakeRadius * 2.6f / 10;  // the plane is 10 m wide
    return PrefabObject::Mesh({.name = "Lake",
                               .layer = "Water",
                               .mesh = "Plane",
                               .position = {TerrainShape::kLakeCentre.x, TerrainShape::kWaterLevel,
                                            TerrainShape::kLakeCentre.y},
                               .scale = {across, 1, across},
                               .material = Material(Look::Water),
                               .isStatic = true,
                               .castShadows = false},
                              kNumbers);
}

// Invisible walls just inside the rim's outer edge.
Json Border() {
    Json border = PrefabObject::Group("Border");
    // Each wall is centred on the terrain's edge and 10 m thick, so its inner face stands 5 m
    // inside. It spans heights from 200 - 400 = -200 to 600, and the full 2h length makes
    // neighbouring walls overlap at the corners.
    const float h = TerrainShape::kHalfSize;
    struct Wall {
        const char* name;
        glm::vec3 centre, size;
    };
    for (const Wall& w : {Wall{"WallEast", {h, 200, 0}, {10, 800, 2 * h}},
                          Wall{"WallWest", {-h, 200, 0}, {10, 800, 2 * h}},
                          Wall{"WallNorth", {0, 200, h}, {2 * h, 800, 10}},
                          Wall{"WallSouth", {0, 200, -h}, {2 * h, 800, 10}}}) {
        Json wall = PrefabObject::Named(w.name);
        wall["transform"] = PrefabObject::Transform(kNumbers, w.centre);
        wall["components"] =
            Json::array({{{"type", "BoxCollider"}, {"fields", {{"size", kNumbers.Of(w.size)}}}}});
        PrefabObject::AddChild(border, std::move(wall));
    }
    return border;
}

// Shared by hedges, trees and rocks, so layer and static flag are set once for all vegetation. The
// position is where the mesh's own origin goes, not its foot; callers add the height themselves.
Json Part(std::string_view name, std::string_view mesh, glm::vec3 position, glm::vec3 euler,
          glm::vec3 scale, const Json& material) {
    return PrefabObject::Mesh({.name = name,
                               .layer = "Vegetation",
                               .mesh = mesh,
                               .position = position,
                               .euler = euler,
                               .scale = scale,
                               .material = material,
                               .isStatic = true},
                              kNumbers);
}

// A hedge segment: a box from start to end, tilted with the ground, sunk a little into it.
Json HedgePart(const Hedge& hedge) {
    static const Json look = Material(Look::Hedge);
    constexpr float kHeight = 2.2f, kWidth = 1.6f;
    const glm::vec3 along = hedge.end - hedge.start;
    // A hedge runs along x or z, never diagonally, so the larger part of the difference tells
    // which; the height difference plays no part in the choice.
    const bool alongX = std::abs(along.x) > std::abs(along.z);
    const float run = alongX ? along.x : along.z;
    // The length is measured along the slope, not on the map, so that tilted boxes still meet end
    // to end. A run of 32 m rising 4 m gives about 32.25 m and a tilt of about 7.1 degrees.
    const float length = std::sqrt(run * run + along.y * along.y);
    // Lifting the far end: about +z for a run along x, about -x for a run along z.
    const float tilt = glm::degrees(std::atan2(along.y, run));
    const glm::vec3 euler = alongX ? glm::vec3(0, 0, tilt) : glm::vec3(-tilt, 0, 0);
    // The long side goes on the axis the hedge runs along. The box is only tilted, never turned
    // about the vertical, so swapping these would lay it across its own line.
    const glm::vec3 size =
        alongX ? glm::vec3(length, kHeight, kWidth) : glm::vec3(kWidth, kHeight, length);
    // The centre sits 2.2 / 2 - 0.3 = 0.8 m above the segment's middle, which puts the box's
    // underside about 0.3 m below the ground line and its top about 1.9 m above.
    const glm::vec3 centre = (hedge.start + hedge.end) / 2.0f + glm::vec3(0, kHeight / 2 - 0.3f, 0);
    return Part("Hedge", "Cube", centre, euler, size, look);
}

// A trunk and layered crowns; sizes in metres at size 1.
void AddTree(Json& group, const Tree& tree) {
    static const Json bark = Material(Look::Bark);
    static const Json leaves = Material(Look::Leaves);
    static const Json dark = Material(Look::LeavesDark);
    static const Json birch = Material(Look::LeavesBirch);
    const float s = tree.size;
    const glm::vec3 f = tree.foot;
    const glm::vec3 turn(0, tree.turn, 0);
    // Only the height above the foot scales with the tree; the foot stays on the ground. At size
    // 1.5, at(2) is 3 m up. The part scales below are multiplied by the same size, which keeps the
    // proportions.
    auto at = [&](float up) { return f + glm::vec3(0, up * s, 0); };
    // Each trunk's centre height equals its y scale, which stands it on the foot for a cylinder
    // two units tall. Crowns are spaced to overlap: with a sphere one unit wide, the broadleaf's
    // span 3.2 to 7.8 m and 6 to 9.6 m, and its trunk ends at 4 m inside the lower one. Change a
    // height and its scale together.
    switch (tree.species) {
        case Species::Broadleaf:
            PrefabObject::AddChild(
                group, Part("Trunk", "Cylinder", at(2), turn, glm::vec3(0.6f, 2, 0.6f) * s, bark));
            PrefabObject::AddChild(group, Part("Crown", "Sphere", at(5.5f), turn,
                                               glm::vec3(6.5f, 4.6f, 6) * s, leaves));
            PrefabObject::AddChild(group, Part("Crown", "Sphere", at(7.8f), turn,
                                               glm::vec3(4.6f, 3.6f, 4.4f) * s, leaves));
            break;
        case Species::Pine:
            PrefabObject::AddChild(group, Part("Trunk", "Cylinder", at(2.5f), turn,
                                               glm::vec3(0.45f, 2.5f, 0.45f) * s, bark));
            PrefabObject::AddChild(group, Part("Crown", "Sphere", at(4.5f), turn,
                                               glm::vec3(4.4f, 3.4f, 4.4f) * s, dark));
            PrefabObject::AddChild(
                group, Part("Crown", "Sphere", at(7), turn, glm::vec3(3.2f, 3, 3.2f) * s, dark));
            PrefabObject::AddChild(group, Part("Crown", "Sphere", at(9.2f), turn,
                                               glm::vec3(1.8f, 2.6f, 1.8f) * s, dark));
            break;
        case Species::Birch:
            PrefabObject::AddChild(group, Part("Trunk", "Cylinder", at(3), turn,
                                               glm::vec3(0.32f, 3, 0.32f) * s, bark));
            PrefabObject::AddChild(
                group, Part("Crown", "Sphere", at(6.2f), turn, glm::vec3(3, 5, 3) * s, birch));
            PrefabObject::AddChild(
                group, Part("Crown", "Sphere", at(8.6f), turn, glm::vec3(2, 2.6f, 2) * s, birch));
            break;
    }
}

std::string PrefabText(const Json& root) {
    // One child a line, like the other generated worlds, so a change diffs to its objects.
    Json head = root;
    // The root's own fields are dumped without the children, which are then written by hand below.
    head.erase("children");
    std::string text = head.dump();
    // Drops the closing brace so the children can be appended as one more field; the "]}" at the
    // end puts it back. This relies on the root having at least one other field, or the comma
    // would follow a bare brace.
    text.pop_back();
    text += ", \"children\": [\n";
    const Json& children = root["children"];
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The last child gets no comma, as JSON allows none before the closing bracket.
        text += "  " + children[i].dump() + (i + 1 < children.size() ? ",\n" : "\n");
    }
    return text + "]}\n";
}

}  // namespace

TerrainFiles TerrainPrefab::Generate() {
    TerrainFiles files;
    Json root = PrefabObject::Named("Terrain", "Terrain");
    root["components"] = Json::array(
        {{{"type", "Terrain"},
          {"fields",
           // Trees past 400 m are mostly fog and cost a third of a phone's frame.
           {{"basemapDistance", 1200}, {"treeDistance", 400}, {"treeBillboardDistance", 120}}}}});
    root["children"] = Json::array();
    for (const Chunk& chunk : TerrainChunks::Build()) {
        // One name serves the mesh file, the object and the mesh fields of its filter and
        // collider, so the prefab finds its mesh by it.
        const std::string name = ChunkName("Terrain", chunk.column, chunk.row);
        files.meshes.emplace_back(name, MeshText(chunk));
        PrefabObject::AddChild(root, ChunkObject(chunk, name));
    }
    PrefabObject::AddChild(root, Lake());
    PrefabObject::AddChild(root, Border());

    const Vegetation vegetation = TerrainVegetation::Scatter();
    std::vector<Json> groups;
    // Filled row by row, so a chunk's group is at row * kChunksPerSide + column. groupAt uses the
    // same formula: with four chunks a side, column 2 of row 1 is index 6.
    for (int row = 0; row < kChunksPerSide; ++row) {
        for (int column = 0; column < kChunksPerSide; ++column)
            groups.push_back(
                PrefabObject::Group(ChunkName("Vegetation", column, row), "Vegetation"));
    }
    // Returns a reference into `groups`, so parts are added in place; the vector must not grow
    // while one is in use.
    auto groupAt = [&](glm::vec3 p) -> Json& {
        return groups[static_cast<std::size_t>(TerrainVegetation::ChunkOf(p.z) * kChunksPerSide +
                                               TerrainVegetation::ChunkOf(p.x))];
    };
    for (const Tree& tree : vegetation.trees) AddTree(groupAt(tree.foot), tree);
    static const Json stone = Material(Look::Stone);
    for (const Rock& rock : vegetation.rocks) {
        PrefabObject::AddChild(groupAt(rock.centre),
                               Part("Rock", "Sphere", rock.centre, rock.euler, rock.scale, stone));
    }
    // A hedge is filed by its middle, since its ends can lie exactly on the line between two
    // chunks.
    for (const Hedge& hedge : TerrainFields::Hedges())
        PrefabObject::AddChild(groupAt((hedge.start + hedge.end) / 2.0f), HedgePart(hedge));
    // Runs after all trees, rocks and hedges are placed, because the groups are moved out here.
    // Chunks with no vegetation get no object.
    for (Json& group : groups) {
        if (!group["children"].empty()) PrefabObject::AddChild(root, std::move(group));
    }
    files.materials = TerrainMaterials::Files();
    // Turns the tree into text, so anything added to `root` after this would be lost.
    files.prefab = PrefabText(root);
    return files;
}

}  // namespace game::terrain
