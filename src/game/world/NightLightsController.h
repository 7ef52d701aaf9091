// The lamps that shine only at night (street lamps, lit windows, head lamps): shown while the
// night setup is in force, hidden otherwise, and switched again whenever the setup changes.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class NightLightsController : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::SceneObject>> listOfLigths;

    void Start() override { Follow(); }
    // A bool compared per frame: the lamps change only with the setup.
    void Update() override { Follow(); }

private:
    void Follow();

    std::optional<bool> shown_;  // what the lamps were last set to
};

}  // namespace game
