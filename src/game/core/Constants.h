// The vocabulary every scene shares: tags, scene names, stored keys, the time scale and the
// economy and fuel constants, plus the loader of decal textures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DecalTexture.h"
#include "VehicleType.h"

namespace game {

class Constants {
public:
    Constants() = delete;

    // ---- tags and scene names
    static constexpr std::string_view TAG_TRUCK = "Truck";
    static constexpr std::string_view TAG_CHECK_POINT = "CheckPoint";
    static constexpr std::string_view SCENE_SPLASH = "Splash";
    static constexpr std::string_view SCENE_TRUCK_STORE = "TruckStore";
    static constexpr std::string_view SCENE_WORK_SHOP = "WorkShop";
    static constexpr std::string_view SCENE_GAME_PLAY = "GameScene";

    // ---- stored keys; a key ending in "_" is a prefix (see the *Key helpers below)
    static constexpr std::string_view KEY_CONTROL_TYPE = "KEY_CONTROL_TYPE";
    static constexpr std::string_view KEY_MISSION_COMPLETED = "KEY_MISSION_COMPLETED_";
    static constexpr std::string_view KEY_TOTAL_TICKETS_VALUE = "KEY_TOTAL_TICKETS_VALUE";
    static constexpr std::string_view KEY_CUSTOMIZATION_TRUCK = "KEY_CUSTOMIZATION_TRUCK_";
    static constexpr std::string_view KEY_RADIO_STATUS = "KEY_RADIO_STATUS";
    static constexpr std::string_view KEY_RADIO_VOLUME = "KEY_RADIO_VOLUME";

    // ---- other strings
    static constexpr std::string_view MATERIAL_DYNAMIC_MIRROR = "RealMirror";
    static constexpr std::string_view MATERIAL_STATIC_MIRROR = "TruckChrome";
    // The dealership's truck page; chosen when the game is built (LONGHAUL_TRUCK_SITE).
    static const std::string_view VARADELL_TRUCK_SITE;

    // ---- numbers
    static constexpr float DEFAUL_TIME_SCALE = 1.2f;
    static constexpr int INITIAL_AVAILABLE_CASH = 6000;
    static constexpr float SPEEDING_TICKET_BASE_VALUE = 125.0f;
    static constexpr float SPEEDING_TICKET_TIME_INTERVAL = 15.0f;
    static constexpr int SPEEDING_TICKET_TOLERANCE = 20;
    static constexpr int CONTROL_TYPE_STEERING_WHEEL = 0;
    static constexpr int CONTROL_TYPE_ACCELEROMETER = 1;
    static constexpr int TUTORIAL_COMPLETED = 1;
    static constexpr int RADIO_STATUS_ON = 0;
    static constexpr int RADIO_STATUS_OFF = 1;
    static constexpr int QUALITY_LEVEL_SIMPLE = 0;
    static constexpr int QUALITY_LEVEL_GOOD = 1;
    static constexpr int QUALITY_LEVEL_BEAUTIFUL = 2;
    static constexpr int QUALITY_LEVEL_FANTASTIC = 3;
    static constexpr float FULL_TANK = 100.0f;
    static constexpr float FUEL_COST = 0.65f;
    static constexpr float FUEL_CONSUMPTION_IDLE = 0.01f;
    static constexpr float FUEL_CONSUMPTION_FACTOR_GREEN = 0.2f;
    static constexpr float FUEL_CONSUMPTION_FACTOR_YELLOW = 0.3f;
    static constexpr float FUEL_CONSUMPTION_FACTOR_RED = 0.5f;

    // "KEY_MISSION_COMPLETED_" + missionId + the selected truck's enumerator name.
    static std::string MissionCompletedKey(std::string_view missionId, VehicleType selectedTruck);
    // "KEY_CUSTOMIZATION_TRUCK_" + the truck's index in decimal.
    static std::string CustomizationTruckKey(int truckIndex);

    // The folder of the decal textures below the packaged resources.
    static constexpr std::string_view DECAL_FOLDER = "Textures/Decals/";
    // The texture DECAL_FOLDER + textureName (the file NAME.png in that folder), freshly
    // loaded on every call; none when missing, refused or undecodable.
    // The name comes from stored records, so a name that would leave Decal/ is refused.
    static std::optional<DecalTexture> LoadDecalTexture(std::string_view textureName);
};

}  // namespace game
