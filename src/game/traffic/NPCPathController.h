// The scene's source of path vehicles: the templates they are made from and the count of those
// alive, which caps the population.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

class NPCPathController : public platform::Behaviour {
public:
    // Path vehicles alive in the driving scene; never below 0.
    static int currentNpcNumber;
    // The templates: prefab paths below content/resources, such as "Vehicles/Cars/SaloonNpc";
    // the root of each carries an NPCPathFollow.
    std::vector<std::string> listOfNPCs;

    // A spawn draws one of this many equally likely numbers to pick its template.
    static constexpr int kTemplateDraws = 5000;
    // The template a draw in 0 … kTemplateDraws - 1 picks; `count` is at least 1.
    static std::size_t TemplateIndex(int draw, std::size_t count);
    // A path vehicle has gone.
    static void VehicleRemoved();

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
