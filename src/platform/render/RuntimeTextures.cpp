// The name-to-picture table behind RuntimeTextures.
#include "RuntimeTextures.h"

#include <map>
#include <utility>

namespace platform {
namespace {

// Keeps pictures by name in one table for the whole process, each stamped from a counter that all
// names share. Find points into the table and passes the stamp along, so a caller can tell a
// replaced picture from the one it saw before.
struct Stored {
    Bitmap image;
    std::uint64_t version = 0;
};

std::map<std::string, Stored, std::less<>>& Table() {
    static std::map<std::string, Stored, std::less<>> table;
    return table;
}

std::uint64_t& LastVersion() {
    static std::uint64_t version = 0;
    return version;
}

}  // namespace

void RuntimeTextures::Set(const std::string& name, Bitmap image) {
    if (image.Empty()) return Remove(name);
    Table()[name] = Stored{std::move(image), ++LastVersion()};
}

void RuntimeTextures::Remove(std::string_view name) {
    if (auto it = Table().find(name); it != Table().end()) Table().erase(it);
}

RuntimeTextures::Entry RuntimeTextures::Find(std::string_view name) {
    const auto it = Table().find(name);
    if (it == Table().end()) return {};
    return {&it->second.image, it->second.version};
}

// The counter keeps its value, so a name set again later still gets a new version.
void RuntimeTextures::Clear() { Table().clear(); }

}  // namespace platform
