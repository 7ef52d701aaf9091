// The HUD's turn arrow: left, right or straight for the route's next junction, with the
// distance to it, shown while there is a route to follow.
#pragma once

#include <string>

#include "NextTurn.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class TurnArrow : public platform::Behaviour {
public:
    // The plate with the arrow and the distance; hidden without a route or a truck.
    platform::Ref<platform::SceneObject> panel;
    platform::Ref<platform::Image> arrow;
    platform::Ref<platform::Text> textDistance;
    std::string straightSprite = "Textures/Hud/Straight";
    std::string leftSprite = "Textures/Hud/TurnLeft";
    std::string rightSprite = "Textures/Hud/TurnRight";
    TurnKind shownKind = TurnKind::Straight;

    void Update() override;

    // Metres to the tens under a kilometre, kilometres to one decimal beyond, in the
    // culture's numbers.
    static std::string DistanceText(float metres);
};

}  // namespace game
