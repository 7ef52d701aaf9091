// The four decal projectors of a truck: the left and right door, the bonnet (or a cab-over's
// badge panel) and the front bumper, each sized to its panel and switched off until chosen.
#pragma once

#include <string>
#include <vector>

#include "PrefabParts.h"
#include "TruckLayout.h"

namespace game {

class DecalMounts {
public:
    // Door and bonnet decals are 2:1, bumper decals 8:1, like the images made for them.
    static constexpr float kPanelAspect = 2;
    static constexpr float kBumperAspect = 8;

    DecalMounts(const TruckModel& model, const TruckLayout& layout);

    // The "Decals" group, to hang under the truck root whose id is `truckId`.
    Json Points(const std::string& truckId) const;
    // The root's CreateCustomDecal: the saved look of the model's type onto these decals.
    Json CustomLook() const;

private:
    struct Mount {
        const char* name;
        const char* id;
        Vec position;  // the middle of the box, on the painted surface
        Vec euler;     // turns the projector's +z into the surface
        Vec size;
    };
    std::vector<Mount> mounts_;
    VehicleType type_;
};

}  // namespace game
