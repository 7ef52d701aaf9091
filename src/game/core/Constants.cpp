// Stored-key builders and the decal loader (through the confined resource loader).
#include "Constants.h"

#include <stb_image.h>

#include <limits>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#ifndef LONGHAUL_TRUCK_SITE
#define LONGHAUL_TRUCK_SITE "https://www.varadell-trucks.example/trucks"
#endif

namespace game {

const std::string_view Constants::VARADELL_TRUCK_SITE = LONGHAUL_TRUCK_SITE;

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
    std::string resource = "Decal/" + std::string(textureName);
    // Checked before the extension is added so that "" (the folder itself) is refused too.
    if (!platform::Resources::IsConfinedPath(resource)) {
        platform::Log::Warning("decal texture refused: '", textureName, "'");
        return std::nullopt;
    }
    auto file = platform::Resources::Resolve(resource + ".png");
    if (!file) return std::nullopt;
    auto bytes = platform::Resources::ReadText(resource + ".png");
    if (!bytes) return std::nullopt;
    if (bytes->size() > std::size_t(std::numeric_limits<int>::max())) {
        platform::Log::Warning("decal texture '", textureName, "' is too large");
        return std::nullopt;
    }

    DecalTexture texture;
    int channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                              static_cast<int>(bytes->size()), &texture.width, &texture.height,
                              &channels, 4),
        &stbi_image_free);
    if (!pixels) {
        platform::Log::Warning("decal texture '", textureName,
                               "' is not a readable image: ", stbi_failure_reason());
        return std::nullopt;
    }
    texture.name = std::string(textureName);
    texture.file = *file;
    texture.rgba.assign(pixels.get(),
                        pixels.get() + std::size_t(texture.width) * texture.height * 4);
    return texture;
}

}  // namespace game
