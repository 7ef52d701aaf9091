// Stored-key builders and the decal loader (through the confined resource loader).
#include "Constants.h"

#include <cstdint>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/ImageCodec.h"

#ifndef LONGHAUL_TRUCK_SITE
#define LONGHAUL_TRUCK_SITE "https://www.varadell-trucks.example/trucks"
#endif

namespace game {

// Builds the keys under which mission completion and truck customization are stored, and turns a
// decal name into decoded pixels. The loader confines the path first, then resolves the file,
// reads its bytes and decodes them; a failure at any of these steps gives an empty optional.
const std::string_view Constants::VARADELL_TRUCK_SITE = LONGHAUL_TRUCK_SITE;

// Id and truck name are joined with no separator, so respelling an enumerator changes the key and
// loses sight of marks stored under the old one.
std::string Constants::MissionCompletedKey(std::string_view missionId, VehicleType selectedTruck) {
    std::string key(KEY_MISSION_COMPLETED);
    key += missionId;
    key += EnumName(selectedTruck);
    return key;
}

std::string Constants::CustomizationTruckKey(int truckIndex) {
    return std::string(KEY_CUSTOMIZATION_TRUCK) + std::to_string(truckIndex);
}

std::optional<DecalTexture> Constants::LoadDecalTexture(std::string_view textureName) {
    std::string resource = std::string(DECAL_FOLDER) + std::string(textureName);
    // Checked before the extension is added so that "" (the folder itself) is refused too.
    if (!platform::Resources::IsConfinedPath(resource)) {
        platform::Log::Warning("decal texture refused: '", textureName, "'");
        return std::nullopt;
    }
    auto file = platform::Resources::Resolve(resource + ".png");
    // A missing file ends quietly, while a refused name or an unreadable image logs a warning.
    if (!file) return std::nullopt;
    auto bytes = platform::Resources::ReadText(resource + ".png");
    if (!bytes) return std::nullopt;
    // The string is only a byte buffer here: size() gives the length, so zero bytes inside the
    // image do not cut it short.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    std::optional<platform::Bitmap> image = platform::ImageCodec::Decode({data, bytes->size()});
    if (!image) {
        platform::Log::Warning("decal texture '", textureName, "' is not a readable image");
        return std::nullopt;
    }
    DecalTexture texture;
    texture.name = std::string(textureName);
    texture.resource = resource;
    texture.file = *file;
    texture.width = image->width;
    texture.height = image->height;
    texture.rgba = std::move(image->rgba);
    return texture;
}

}  // namespace game
