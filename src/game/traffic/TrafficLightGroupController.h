// The lights of a two-way crossing: two sides that take turns, with pedestrian lamps among
// the vehicle lamps and stop barriers that stand across a side's lanes while it is red.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

namespace game {

// Side 1's phase; the group holds only red or green.
enum class LightStatus { red = 0, yellow = 1, green = 2 };

class TrafficLightGroupController : public platform::Behaviour {
public:
    using Lamps = std::vector<platform::Ref<platform::MeshRenderer>>;
    using Barriers = std::vector<platform::Ref<platform::SceneObject>>;

    static constexpr int TRAFFIC_LIGHT_INTERVAL = 16;
    static constexpr float kYellowAfterSeconds = 8;

    LightStatus lightStatus = LightStatus::red;
    Lamps listOfMeshRendererRed1;
    Lamps listOfMeshRendererYellow1;
    Lamps listOfMeshRendererGreen1;
    Lamps listOfMeshRendererRed2;
    Lamps listOfMeshRendererYellow2;
    Lamps listOfMeshRendererGreen2;
    Barriers listOfBoxCollidet1;
    Barriers listOfBoxCollidet2;
    platform::Material materialOff;
    platform::Material materialGreenOn;
    platform::Material materialYellowOn;
    platform::Material materialRedOn;
    platform::Material materialGreenWalkOn;
    platform::Material materialRedWalkOn;

    // A lamp whose object's name holds "Walk" (that case only) shows the pedestrian signs.
    static bool IsPedestrianLamp(const platform::MeshRenderer& lamp);

    void Start() override;
    void UpdateStatus();
    void UpdateYellowLight1();
    void UpdateYellowLight2();

    bool WantsFrameHooks() const override { return false; }

private:
    struct Side {
        Lamps& red;
        Lamps& yellow;
        Lamps& green;
        Barriers& barriers;
    };
    Side SideOne();
    Side SideTwo();
    void Go(const Side& side);
    void Stop(const Side& side);
    void Yellow(const Side& side);
    // Every lamp of the list, pedestrian lamps with `walk` and the others with `vehicle`.
    void Show(const Lamps& lamps, const platform::Material& walk,
              const platform::Material& vehicle);
};

}  // namespace game
