// Hides a waypoint's markers when the drive begins and faces its bus stop, and its reflection
// for scene files.
#include "Waypoint.h"

#include "platform/core/Reflection.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void Waypoint::Start() {
    for (const platform::Ref<platform::MeshRenderer>& marker : listOfMeshRenderes) {
        if (marker) marker->SetEnabled(false);
    }
    if (const platform::SceneObject* stop = busStop.Get()) {
        GetTransform().LookAt(stop->transform.Position());
        if (!busStopComponent) {
            busStopComponent =
                dynamic_cast<platform::Behaviour*>(stop->GetComponentByTypeName("BusStop"));
        }
    }
}

LONGHAUL_REGISTER_TYPE(Waypoint) {
    type.Base<platform::Behaviour>()
        .Field("next", &Waypoint::next)
        .Field("left", &Waypoint::left)
        .Field("right", &Waypoint::right)
        .Field("busStop", &Waypoint::busStop)
        .Field("busStopComponent", &Waypoint::busStopComponent)
        .Field("listOfMeshRenderes", &Waypoint::listOfMeshRenderes);
}

}  // namespace game
