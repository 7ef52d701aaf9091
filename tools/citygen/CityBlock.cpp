// Collects a block's pieces in its own frame and lists its night lights on the block's root.
#include "CityBlock.h"

#include "PrefabText.h"

namespace game::citygen {

CityBlock::CityBlock(int column, int row, const GroundRect& area)
    : name_("Block_" + std::to_string(column) + "_" + std::to_string(row)),
      area_(area),
      root_(prefab::PrefabObject::Group(name_)),
      nearCrowns_(NearCrownsGroup()) {}

Json CityBlock::VegetationGround() {
    return {{"type", "Terrain"}, {"fields", {{"treeDistance", kTreeDistance}}}};
}

Json CityBlock::NearCrownsGroup() {
    Json group = prefab::PrefabObject::Group("Near Crowns", "Vegetation");
    group["transform"] = prefab::PrefabObject::Transform(kCityNumbers, glm::vec3(0.0f));
    // The nearest ground above a tree's piece sets how far it is drawn.
    group["components"] =
        Json::array({{{"type", "Terrain"}, {"fields", {{"treeDistance", kNearCrownDistance}}}}});
    return group;
}

glm::vec3 CityBlock::Local(glm::vec3 city) const {
    const glm::vec2 c = Centre();
    return {city.x - c.x, city.y, city.z - c.y};
}

void CityBlock::Add(Solid solid) {
    solid.centre = Local(solid.centre);
    Json& group = solid.nearOnly ? nearCrowns_ : root_;
    group["children"].push_back(PrefabObjects::Make(solid));
}

void CityBlock::AddNight(Solid solid) {
    solid.centre = Local(solid.centre);
    solid.castShadows = false;
    AddObject(PrefabObjects::Make(solid), true);
}

void CityBlock::AddObject(Json object, bool night) {
    if (night) {
        const std::string id = "n" + std::to_string(nightIds_.size());
        object = prefab::PrefabObject::WithId(id, object);
        object["active"] = false;
        nightIds_.push_back(id);
    }
    root_["children"].push_back(std::move(object));
}

BlockFile CityBlock::Finish() const {
    Json root = root_;
    if (!nearCrowns_["children"].empty()) root["children"].push_back(nearCrowns_);
    // The block is placed on its own, not below the city: its trees need a ground of their own
    // to be drawn as vegetation.
    root["components"] = Json::array({CityBlock::VegetationGround()});
    if (!nightIds_.empty()) {
        Json refs = Json::array();
        for (const std::string& id : nightIds_) refs.push_back({{"ref", id}});
        root["components"].push_back(
            {{"type", "NightLightsController"}, {"fields", {{"listOfLigths", refs}}}});
    }
    return {name_, area_, prefab::PrefabText::Format(root)};
}

}  // namespace game::citygen
