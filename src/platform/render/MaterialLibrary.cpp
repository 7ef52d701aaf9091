// The shared material table and its file reader.
#include "MaterialLibrary.h"

#include <map>
#include <mutex>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {
namespace {

// Keeps materials by name behind one mutex, together with the names that failed to load, so
// repeated lookups of either kind stay off the disk. Find looks in both containers, then has Load
// read the file, and records the outcome. Register puts a material in place of whatever was known
// under its name, and Clear drops both containers so that files are read afresh.
struct Store {
    std::mutex mutex;
    std::map<std::string, Material, std::less<>> materials;
    std::set<std::string, std::less<>> missing;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::optional<Material> Load(std::string_view name) {
    std::string path = "Materials/" + std::string(name) + ".json";
    auto text = Resources::ReadText(path);
    if (!text) {
        Log::Warning("no material named '", name, "'");
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which the next check turns into
    // a logged failure.
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.contains("base")) {
        Log::Error("material ", path, ": expected a JSON object of material fields");
        return std::nullopt;
    }
    Material m;
    FieldContext ctx;
    if (!RecordFromJson(RequireRecordType(typeid(Material)), &m, j, ctx)) {
        Log::Error("material ", path, ": ", ctx.error);
        return std::nullopt;
    }
    if (m.name.empty()) m.name = std::string(name);
    return m;
}

}  // namespace

std::optional<Material> MaterialLibrary::Find(std::string_view name) {
    Store& store = TheStore();
    {
        std::lock_guard lock(store.mutex);
        if (auto it = store.materials.find(name); it != store.materials.end()) return it->second;
        if (store.missing.count(name)) return std::nullopt;
    }
    // The lock is released while the file is read, so other lookups need not wait for it. Two
    // threads may therefore load the same name at once.
    auto loaded = Load(name);
    std::lock_guard lock(store.mutex);
    if (!loaded) {
        store.missing.emplace(name);
        return std::nullopt;
    }
    // An entry added while the lock was released stays, since emplace does not overwrite. The key
    // is the requested name, even when the file gives another.
    store.materials.emplace(std::string(name), *loaded);
    return loaded;
}

void MaterialLibrary::Register(Material material) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.missing.erase(material.name);
    store.materials[material.name] = std::move(material);
}

void MaterialLibrary::Clear() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.materials.clear();
    store.missing.clear();
}

}  // namespace platform
