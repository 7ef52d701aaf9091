// Reading a mesh file's positions and indices without trusting them, cached by resolved file.
#include "MeshFileTriangles.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {
namespace {

// The numbers of `key`, or false when it is not an array of numbers.
bool Numbers(const Json& j, const char* key, std::vector<double>& out) {
    // A bad element ends the reading with the numbers before it already in `out`. Parse gives up
    // on false and drops its lists, so a partial one goes no further.
    const auto found = j.find(key);
    if (found == j.end() || !found->is_array()) return false;
    out.reserve(found->size());
    for (const Json& v : *found) {
        if (!v.is_number()) return false;
        out.push_back(v.get<double>());
    }
    return true;
}

std::shared_ptr<const MeshFileTriangles> Parse(const Json& j, std::string& error) {
    std::vector<double> p, idx;
    if (!j.is_object() || !Numbers(j, "positions", p) || !Numbers(j, "indices", idx)) {
        error = "needs \"positions\" and \"indices\" as arrays of numbers";
        return nullptr;
    }
    // After this test the list lengths divide by three and neither is empty, which the loops below
    // and the triangle loop in FromMeshFile rely on. Nine position numbers make three positions,
    // so the valid indices are 0, 1 and 2.
    if (p.empty() || p.size() % 3 != 0 || idx.empty() || idx.size() % 3 != 0) {
        error = "needs x, y, z per position and whole triangles";
        return nullptr;
    }
    auto mesh = std::make_shared<MeshFileTriangles>();
    const std::size_t count = p.size() / 3;
    for (std::size_t i = 0; i < count; ++i) {
        mesh->positions.emplace_back(static_cast<float>(p[3 * i]), static_cast<float>(p[3 * i + 1]),
                                     static_cast<float>(p[3 * i + 2]));
    }
    for (double f : idx) {
        // The range is tested first because casting a double that does not fit into uint32_t is
        // undefined. The negated form also turns down NaN, which fails both comparisons. The cast
        // then catches fractions: 1.5 becomes 1, which differs from 1.5.
        if (!(f >= 0 && f < static_cast<double>(count)) ||
            f != static_cast<double>(static_cast<uint32_t>(f))) {
            error = "an index does not name a position";
            return nullptr;
        }
        mesh->indices.push_back(static_cast<uint32_t>(f));
    }
    return mesh;
}

}  // namespace

std::shared_ptr<const MeshFileTriangles> MeshFileTriangles::FromJson(const Json& j,
                                                                     std::string_view label) {
    std::string error;
    // The reason for a failure comes back in `error` and is logged here, where the label is known.
    // The caller gets null.
    auto mesh = Parse(j, error);
    if (!mesh) Log::Error("mesh ", label, " for a collider: ", error);
    return mesh;
}

std::shared_ptr<const MeshFileTriangles> MeshFileTriangles::Find(std::string_view meshName) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const MeshFileTriangles>> byFile;
    const std::string label = "Meshes/" + std::string(meshName) + ".json";
    // A name that does not resolve returns before the cache is touched, so it is looked up and
    // logged again on the next call.
    const std::optional<std::filesystem::path> file = Resources::Resolve(label);
    if (!file) {
        Log::Error("no mesh named '", meshName, "' for a collider");
        return nullptr;
    }
    // The lock is held through reading and parsing, so two threads that ask for the same new file
    // parse it once and the second waits for the result.
    std::lock_guard lock(mutex);
    // The key is the resolved path, so names that resolve to the same path share one entry. The
    // entry found may be null, which means an earlier load failed.
    if (auto cached = byFile.find(file->string()); cached != byFile.end()) return cached->second;
    std::shared_ptr<const MeshFileTriangles> mesh;
    if (const std::optional<std::string> text = Resources::ReadText(label)) {
        std::string error;
        if (const std::optional<Json> j = JsonReader::Parse(*text, error)) {
            mesh = FromJson(*j, label);
        } else {
            Log::Error("mesh ", label, " for a collider: ", error);
        }
    }
    // A faulty file is not read again either: its fault is logged once.
    byFile.emplace(file->string(), mesh);
    return mesh;
}

}  // namespace platform
