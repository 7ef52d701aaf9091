// What a trailer carries above its frame: the box van, the tank or the flatbed with its load.
#pragma once

#include "PrefabParts.h"
#include "TrailerLayout.h"

namespace game {

class TrailerBodies {
public:
    TrailerBodies(const TrailerModel& model, const TrailerLayout& layout)
        : model_(model), layout_(layout) {}

    Json Body() const;

private:
    void Box(Json& body) const;
    void Tank(Json& body) const;
    void Flatbed(Json& body) const;
    // Reflective tape along both sides at `y`, in alternating red and white.
    void ContourTape(Json& body, float y, float halfWidth) const;

    const TrailerModel& model_;
    const TrailerLayout& layout_;
};

}  // namespace game
