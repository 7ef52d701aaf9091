// Assembles one trailer prefab: the root with its body, coupling, wheel behaviour and camera
// views, and the frame, drawbar, body, lamps, wheels and colliders below it.
#pragma once

#include "PrefabParts.h"
#include "TrailerLayout.h"

namespace game {

class TrailerBuilder {
public:
    explicit TrailerBuilder(const TrailerModel& model) : model_(model), layout_(model) {}

    Json Build() const;

private:
    Json Components(const Json& wheelVisuals, const Json& wheelColliders) const;
    Json CameraSpecs() const;
    Json CameraMounts() const;
    Json Colliders() const;
    // The collider objects and, apart from them, the visible wheels the Trailer moves.
    Json Wheels(Json& visualIds, Json& colliderIds) const;
    Json JockeyWheel() const;
    Json Frame() const;
    Json Drawbar() const;
    Json Lamps() const;
    float BodyTop() const;

    const TrailerModel& model_;
    TrailerLayout layout_;
};

}  // namespace game
