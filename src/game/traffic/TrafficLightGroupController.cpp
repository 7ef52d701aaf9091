// The group's two alternating phases, their yellow tails and the barriers.
#include "TrafficLightGroupController.h"

#include "LampMaterial.h"
#include "platform/core/Reflection.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

// Alternates two sides of a crossing by timer. Start shows side 1 green at once and repeats
// UpdateStatus every 16 seconds; each call lets one side go, stops the other, and schedules the
// yellow of the going side for 8 seconds later. So side 1 is green at 0, yellow at 8 and red at
// 16, when side 2 turns green; side 2 is yellow at 24 and the cycle restarts at 32. Go and Stop
// also switch the side's barriers off and on.
void SetBarriers(const TrafficLightGroupController::Barriers& barriers, bool standing) {
    for (const auto& ref : barriers) {
        if (platform::SceneObject* barrier = ref.Get()) barrier->SetActive(standing);
    }
}

}  // namespace

bool TrafficLightGroupController::IsPedestrianLamp(const platform::MeshRenderer& lamp) {
    return lamp.Owner().name.find("Walk") != std::string::npos;
}

void TrafficLightGroupController::Start() {
    // UpdateStatus acts on the phase that is ending, so starting from red is what makes side 1
    // green in the first call.
    lightStatus = LightStatus::red;
    UpdateStatus();
    InvokeRepeating("UpdateStatus", TRAFFIC_LIGHT_INTERVAL, TRAFFIC_LIGHT_INTERVAL);
}

// Side holds references to this object's lists, so no list is copied and a Side must not outlive
// the group.
TrafficLightGroupController::Side TrafficLightGroupController::SideOne() {
    return {listOfMeshRendererRed1, listOfMeshRendererYellow1, listOfMeshRendererGreen1,
            listOfBoxCollidet1};
}

TrafficLightGroupController::Side TrafficLightGroupController::SideTwo() {
    return {listOfMeshRendererRed2, listOfMeshRendererYellow2, listOfMeshRendererGreen2,
            listOfBoxCollidet2};
}

void TrafficLightGroupController::UpdateStatus() {
    switch (lightStatus) {
        case LightStatus::red:
            Go(SideOne());
            Stop(SideTwo());
            lightStatus = LightStatus::green;
            // The delay has to stay below TRAFFIC_LIGHT_INTERVAL, or the yellow would light on a
            // side that UpdateStatus has already turned red.
            Invoke("UpdateYellowLight1", kYellowAfterSeconds);
            break;
        case LightStatus::green:
            Stop(SideOne());
            Go(SideTwo());
            lightStatus = LightStatus::red;
            Invoke("UpdateYellowLight2", kYellowAfterSeconds);
            break;
        // Leaves lamps and status as they are; the yellow tail is shown without changing
        // lightStatus.
        case LightStatus::yellow: break;
    }
}

void TrafficLightGroupController::UpdateYellowLight1() { Yellow(SideOne()); }

void TrafficLightGroupController::UpdateYellowLight2() { Yellow(SideTwo()); }

void TrafficLightGroupController::Show(const Lamps& lamps, const platform::Material& walk,
                                       const platform::Material& vehicle) {
    for (const auto& ref : lamps) {
        if (platform::MeshRenderer* lamp = ref.Get()) {
            ShowOnLamp(ref, IsPedestrianLamp(*lamp) ? walk : vehicle);
        }
    }
}

void TrafficLightGroupController::Go(const Side& side) {
    Show(side.green, materialGreenWalkOn, materialGreenOn);
    Show(side.yellow, materialOff, materialOff);
    Show(side.red, materialOff, materialOff);
    // Yellow does not touch the barriers, so a side's lanes stay open until Stop.
    SetBarriers(side.barriers, false);
}

void TrafficLightGroupController::Stop(const Side& side) {
    Show(side.red, materialRedWalkOn, materialRedOn);
    Show(side.yellow, materialOff, materialOff);
    Show(side.green, materialOff, materialOff);
    SetBarriers(side.barriers, true);
}

// Pedestrian lamps keep what they show: walkers get no yellow.
void TrafficLightGroupController::Yellow(const Side& side) {
    for (const Lamps* lamps : {&side.green, &side.red}) {
        for (const auto& ref : *lamps) {
            if (platform::MeshRenderer* lamp = ref.Get(); lamp && !IsPedestrianLamp(*lamp)) {
                ShowOnLamp(ref, materialOff);
            }
        }
    }
    Show(side.yellow, materialYellowOn, materialYellowOn);
}

// The names given to Invoke and InvokeRepeating above are strings, so renaming one of these three
// operations means changing both places.
LONGHAUL_REGISTER_TYPE(TrafficLightGroupController) {
    using T = TrafficLightGroupController;
    type.Base<platform::Behaviour>()
        .Field("lightStatus", &T::lightStatus)
        .Field("listOfMeshRendererRed1", &T::listOfMeshRendererRed1)
        .Field("listOfMeshRendererYellow1", &T::listOfMeshRendererYellow1)
        .Field("listOfMeshRendererGreen1", &T::listOfMeshRendererGreen1)
        .Field("listOfMeshRendererRed2", &T::listOfMeshRendererRed2)
        .Field("listOfMeshRendererYellow2", &T::listOfMeshRendererYellow2)
        .Field("listOfMeshRendererGreen2", &T::listOfMeshRendererGreen2)
        .Field("listOfBoxCollidet1", &T::listOfBoxCollidet1)
        .Field("listOfBoxCollidet2", &T::listOfBoxCollidet2)
        .Field("materialOff", &T::materialOff)
        .Field("materialGreenOn", &T::materialGreenOn)
        .Field("materialYellowOn", &T::materialYellowOn)
        .Field("materialRedOn", &T::materialRedOn)
        .Field("materialGreenWalkOn", &T::materialGreenWalkOn)
        .Field("materialRedWalkOn", &T::materialRedWalkOn)
        .Operation("UpdateStatus", &T::UpdateStatus)
        .Operation("UpdateYellowLight1", &T::UpdateYellowLight1)
        .Operation("UpdateYellowLight2", &T::UpdateYellowLight2);
}

}  // namespace game
