// Collects a block's pieces in its own frame and lists its night lights on the block's root.
#include "CityBlock.h"

#include "PrefabText.h"

namespace game::citygen {

CityBlock::CityBlock(int column, int row, const GroundRect& area)
    : name_("Block_" + std::to_string(column) + "_" + std::to_string(row)),
      area_(area),
      root_(prefab::PrefabObject::Group(name_)) {}

Json CityBlock::VegetationGround() {
    return {{"type", "Terrain"}, {"fields", {{"treeDistance", kTreeDistance}}}};
}

glm::vec3 CityBlock::Local(glm::vec3 city) const {
    const glm::vec2 c = Centre();
    return {city.x - c.x, city.y, city.z - c.y};
}

void CityBlock::Add(Solid solid) {
    solid.centre = Local(solid.centre);
    root_["children"].push_back(PrefabObjects::Make(solid));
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
