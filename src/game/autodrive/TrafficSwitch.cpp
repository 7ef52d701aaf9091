// Finds the traffic by layer, tag and behaviour name, so it reaches the path vehicles' types too.
#include "TrafficSwitch.h"

#include <array>
#include <string_view>
#include <vector>

#include "TrafficCensus.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace game {
namespace {

// Clears a running scene of traffic in two phases: one walk gathers the cars, the tagged spawners
// and the controller components, and only afterwards are they switched off. Cars are recognised by
// the census's own test, so both agree on what a car is.
constexpr std::string_view kSpawnerTag = "NPCCreator";
constexpr std::array<std::string_view, 5> kControllers{
    "TraficLightController", "TrafficLightGroupController", "NPCPathController", "NPCCreatorFollow",
    "BusStop"};

// Whole names are compared, so an entry in the list must match the component's TypeName() letter
// for letter.
bool IsController(std::string_view type) {
    for (std::string_view controller : kControllers) {
        if (type == controller) return true;
    }
    return false;
}

}  // namespace

int TrafficSwitch::SwitchOff(platform::Runtime& runtime) {
    const int npc = platform::Layers::NameToLayer("NPC");
    std::vector<platform::SceneObject*> leaving;
    std::vector<platform::Component*> stopping;
    int cars = 0;
    runtime.ForEachLiveObject([&](platform::SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        const bool car = IsTrafficCar(object, npc);
        // A car adds one and anything else zero; a spawner leaves with the cars but is not
        // counted.
        cars += car;
        if (car || object.tag == kSpawnerTag) leaving.push_back(&object);
        for (const auto& component : object.Components()) {
            if (IsController(component->TypeName())) stopping.push_back(component.get());
        }
    });
    // Switching waits until the walk has ended, since the walk skips inactive objects: a parent
    // deactivated midway would hide the children still to be visited.
    for (platform::Component* component : stopping) component->SetEnabled(false);
    for (platform::SceneObject* object : leaving) object->SetActive(false);
    return cars;
}

int TrafficSwitch::SwitchOffHere() {
    platform::Runtime* runtime = platform::Runtime::Current();
    return runtime ? SwitchOff(*runtime) : 0;
}

LONGHAUL_REGISTER_TYPE(TrafficSwitch) {
    type.StaticOperation("SwitchOff", &TrafficSwitch::SwitchOffHere);
}

}  // namespace game
