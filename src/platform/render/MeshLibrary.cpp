// Mesh lookup by name and the mesh file reader.
#include "MeshLibrary.h"

#include <map>
#include <mutex>
#include <set>

#include "MeshPrimitives.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {
namespace {

// Turns a mesh name into a shared, read-only mesh, trying the built-in primitives, then the table
// of registered and loaded meshes, then a JSON file. A name that fails is remembered, which stops
// further reads and log lines until Register supplies it or Clear runs. One mutex guards both
// containers, and Find holds it through the file read, so simultaneous lookups of one name load it
// once. Clear drops only the table's own references; meshes held elsewhere live on.
struct Store {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes;
    std::set<std::string, std::less<>> reportedMissing;
};

Store& TheStore() {
    static Store store;
    return store;
}

// A missing key counts as success and leaves the output empty, so the caller decides which arrays
// are required.
bool ReadNumbers(const Json& j, const char* key, std::vector<float>& out, std::string& error) {
    if (!j.contains(key)) return true;
    const Json& a = j[key];
    if (!a.is_array()) {
        error = std::string("\"") + key + "\" must be an array of numbers";
        return false;
    }
    out.reserve(a.size());
    for (const Json& v : a) {
        if (!v.is_number()) {
            error = std::string("\"") + key + "\" holds a value that is not a number";
            return false;
        }
        out.push_back(v.get<float>());
    }
    return true;
}

std::shared_ptr<const Mesh> Parse(const Json& j, std::string& error) {
    if (!j.is_object()) {
        error = "a mesh file holds a JSON object";
        return nullptr;
    }
    // Indices are read as floats too, so that one reader serves all four arrays; whether they are
    // whole numbers is checked further down.
    std::vector<float> p, n, uv, idx;
    if (!ReadNumbers(j, "positions", p, error) || !ReadNumbers(j, "normals", n, error) ||
        !ReadNumbers(j, "uvs", uv, error) || !ReadNumbers(j, "indices", idx, error)) {
        return nullptr;
    }
    if (p.empty() || p.size() % 3 != 0) {
        error = "\"positions\" must hold x, y, z for at least one vertex";
        return nullptr;
    }
    const std::size_t count = p.size() / 3;
    if (!n.empty() && n.size() != p.size()) {
        error = "\"normals\" must hold one x, y, z per vertex";
        return nullptr;
    }
    if (!uv.empty() && uv.size() != count * 2) {
        error = "\"uvs\" must hold one u, v per vertex";
        return nullptr;
    }
    if (idx.size() % 3 != 0) {
        error = "\"indices\" must hold whole triangles";
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    for (std::size_t i = 0; i < count; ++i)
        mesh->positions.emplace_back(p[3 * i], p[3 * i + 1], p[3 * i + 2]);
    for (std::size_t i = 0; i < n.size() / 3; ++i)
        mesh->normals.emplace_back(n[3 * i], n[3 * i + 1], n[3 * i + 2]);
    for (std::size_t i = 0; i < uv.size() / 2; ++i)
        mesh->uvs.emplace_back(uv[2 * i], uv[2 * i + 1]);
    for (float f : idx) {
        // The range test comes first because converting a negative or too large float to an
        // integer is undefined. The round trip then refuses fractions: 1.5 becomes 1, which
        // differs. With 3 vertices, 2 passes and 3 does not. This must happen before Finish, which
        // may follow the indices to build normals.
        if (f < 0 || f >= static_cast<float>(count) ||
            f != static_cast<float>(static_cast<uint32_t>(f))) {
            error = "an index does not name a vertex";
            return nullptr;
        }
        mesh->indices.push_back(static_cast<uint32_t>(f));
    }
    if (j.contains("subMeshes")) {
        const Json& s = j["subMeshes"];
        if (!s.is_array()) {
            error = "\"subMeshes\" must be an array of [first, count] pairs";
            return nullptr;
        }
        for (const Json& e : s) {
            // The unsigned test refuses negative numbers and fractions alike.
            if (!e.is_array() || e.size() != 2 || !e[0].is_number_unsigned() ||
                !e[1].is_number_unsigned()) {
                error = "\"subMeshes\" must be an array of [first, count] pairs";
                return nullptr;
            }
            mesh->subMeshes.push_back({e[0].get<uint32_t>(), e[1].get<uint32_t>()});
        }
    }
    // Finish has to run before IsValid, which rejects a mesh whose normals or uvs are still
    // absent.
    mesh->Finish();
    // Array lengths, whole triangles and index values were settled above, so a sub-mesh range is
    // all that can still fail, as the message says.
    if (!mesh->IsValid()) {
        error = "a sub-mesh reaches past the index list";
        return nullptr;
    }
    return mesh;
}

}  // namespace

std::shared_ptr<const Mesh> MeshLibrary::FromJson(const Json& j, std::string_view label) {
    std::string error;
    auto mesh = Parse(j, error);
    if (!mesh) Log::Error("mesh ", label, ": ", error);
    return mesh;
}

std::shared_ptr<const Mesh> MeshLibrary::Find(std::string_view name) {
    // Built-in names win, so a mesh registered as "Cube" is not returned from here.
    if (auto builtIn = MeshPrimitives::Named(name)) return builtIn;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (auto it = store.meshes.find(name); it != store.meshes.end()) return it->second;
    if (store.reportedMissing.count(name)) return nullptr;

    std::shared_ptr<const Mesh> mesh;
    std::string label = "Meshes/" + std::string(name) + ".json";
    if (auto text = Resources::ReadText(label)) {
        Json j = Json::parse(*text, nullptr, false);
        if (j.is_discarded()) {
            Log::Error("mesh ", label, ": not valid JSON");
        } else {
            // The store's mutex is held here and is not recursive, so nothing on the parsing path
            // may call Find, Register or Clear.
            mesh = FromJson(j, label);
        }
    } else {
        Log::Warning("no mesh named '", name, "'");
    }
    if (!mesh) {
        store.reportedMissing.emplace(name);
        return nullptr;
    }
    store.meshes.emplace(std::string(name), mesh);
    return mesh;
}

// Replacing a mesh affects later lookups only: a MeshFilter that already resolved this name keeps
// the mesh it has.
void MeshLibrary::Register(const std::string& name, std::shared_ptr<const Mesh> mesh) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Keeps a name from being listed as missing while it has a mesh.
    store.reportedMissing.erase(name);
    store.meshes[name] = std::move(mesh);
}

void MeshLibrary::Clear() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.meshes.clear();
    store.reportedMissing.clear();
}

}  // namespace platform
