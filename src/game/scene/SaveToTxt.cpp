// The dump's gate, its confined output file and the walk that writes it.
#include "SaveToTxt.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFilter.h"

namespace game {
namespace {

// Writes a plain text dump of the meshes below a chosen object. Start passes the gate on developer
// tools and data folder, has the output folder made level by level, and opens a file named after
// the object that carries this component. A recursive walk then writes four lines for each object
// with a mesh: name, scale, position and rotation. Each failure ends the dump with a log line and
// leaves the game running.
constexpr std::size_t kMaxNameBytes = 120;  // well inside a file system's 255

// Two decimals per component: (1.5, 0, -0.001) gives "(1.50, 0.00, 0.00)".
std::string VectorText(platform::Vec3 v) {
    // Rounded first, so that a rotation a hair below zero reads 0.00, not -0.00.
    const auto shown = [](float f) { return std::nearbyint(f * 100.0f) / 100.0f + 0.0f; };
    // `snprintf` stops at the end of the buffer, so extremely large components are cut short
    // instead of overrunning it.
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", shown(v.x), shown(v.y), shown(v.z));
    return text;
}

// A filter with no mesh assigned counts as carrying none.
bool CarriesMesh(const platform::SceneObject& object) {
    const auto* filter = object.GetComponent<platform::MeshFilter>();
    return filter && filter->SharedMesh();
}

// Depth first, inactive objects included: the dump is of the scene as built.
void WriteMeshes(const platform::SceneObject& object, std::ostream& out) {
    if (CarriesMesh(object)) {
        out << object.name << '\n'
            << VectorText(object.transform.localScale) << '\n'
            << VectorText(object.transform.Position()) << '\n'
            << VectorText(object.transform.EulerAngles()) << '\n';
    }
    // Outside the test above, so that meshes below an object without one are still reached.
    for (const auto& child : object.Children()) WriteMeshes(*child, out);
}

// Makes each level of `relative` below `base`, refusing a symbolic link on the way: a link
// planted inside the data folder must not carry the file out of it.
std::optional<std::filesystem::path> MakeFolderWithoutLinks(const std::filesystem::path& base,
                                                            const std::filesystem::path& relative,
                                                            std::error_code& ec) {
    std::filesystem::path folder = base;
    // Iterating a path yields its components, so "Assets/Scripts/Utils" is checked and made in
    // three steps.
    for (const auto& part : relative) {
        folder /= part;
        // `symlink_status` reports on the entry itself, where `status` would follow a link and
        // report its target.
        const auto status = std::filesystem::symlink_status(folder, ec);
        if (std::filesystem::is_symlink(status)) return std::nullopt;
        if (!std::filesystem::exists(status)) std::filesystem::create_directory(folder, ec);
        // Catches a failed creation as well as an existing entry that is not a folder.
        if (ec || !std::filesystem::is_directory(folder, ec)) return std::nullopt;
    }
    return folder;
}

}  // namespace

std::string SaveToTxt::SafeFileName(std::string_view objectName) {
    std::string name;
    // The cut comes first. The replacements below never lengthen the name, so the limit still
    // holds at the end.
    for (char c : objectName.substr(0, kMaxNameBytes)) {
        // As a signed char, a byte of 0x80 or more would be negative and pass for a control
        // character; unsigned, the bytes of UTF-8 letters are kept.
        const auto byte = static_cast<unsigned char>(c);
        const bool unsafe = c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
        name += unsafe ? '_' : c;
    }
    // Searches from the beginning after each replacement, and ends because each one shortens the
    // name by a character: "a/../b" is "a_.._b" here and becomes "a___b", while "a...b" becomes
    // "a_.b".
    for (std::size_t dots = name.find(".."); dots != std::string::npos; dots = name.find("..")) {
        name.replace(dots, 2, "_");
    }
    return name.empty() ? "_" : name;
}

// Creates the folders but not the file. The extension is added after the name is limited, so the
// file name has at most 124 bytes.
std::optional<std::filesystem::path> SaveToTxt::OutputFile(const std::filesystem::path& dataFolder,
                                                           std::string_view objectName) {
    std::error_code ec;
    const auto folder = MakeFolderWithoutLinks(dataFolder, kFolder, ec);
    if (!folder) {
        platform::Log::Warning("SaveToTxt: cannot use ", (dataFolder / kFolder).string(),
                               ec ? ": " + ec.message() : std::string(": a link is on the way"));
        return std::nullopt;
    }
    return *folder / (SafeFileName(objectName) + ".txt");
}

void SaveToTxt::Start() {
    const platform::DeviceState& device = platform::Device::State();
    if (!device.developerTools || device.dataFolder.empty()) {
        // Shared by all instances, so a scene with many of these components logs the notice once
        // per run.
        static bool told = false;
        if (!std::exchange(told, true)) {
            platform::Log::Info(
                "SaveToTxt is a development tool: it writes nothing without a "
                "developer build or --developer-tools, and a data folder");
        }
        return;
    }
    const platform::SceneObject* root = parent.Get();
    if (!root) {
        platform::Log::Warning("SaveToTxt on ", Owner().Path(), ": no parent to walk");
        return;
    }
    // Named after this object, not the walked parent: two components on objects of the same name
    // write to the same file, and the later one replaces the earlier dump.
    const auto file = OutputFile(device.dataFolder, Owner().name);
    if (!file) return;
    std::ofstream out(*file, std::ios::trunc);
    WriteMeshes(*root, out);
    // Closing flushes the last buffered text, so the test below covers a failed open, a failed
    // write and a failed flush together.
    out.close();
    if (!out) {
        platform::Log::Warning("SaveToTxt: could not write ", file->string());
        return;
    }
    platform::Log::Info("SaveToTxt: wrote ", file->string());
}

LONGHAUL_REGISTER_TYPE(SaveToTxt) {
    type.Base<platform::Behaviour>()
        .Field("parent", &SaveToTxt::parent)
        .Field("objectArray", &SaveToTxt::objectArray);
}

}  // namespace game
