// Assembles one truck prefab: the root with its vehicle, cargo list and camera mounts, and
// the frame, cab, body, lamps, wheels and colliders below it.
#pragma once

#include "PrefabParts.h"

namespace game {

class TruckBuilder {
public:
    explicit TruckBuilder(const TruckModel& model) : model_(model) {}

    Json Build() const;

private:
    const TruckModel& model_;
};

}  // namespace game
