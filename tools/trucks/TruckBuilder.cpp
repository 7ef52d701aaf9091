// One truck prefab from its model.
#include "TruckBuilder.h"

#include "CabinBuilder.h"
#include "CabinControls.h"
#include "CameraMounts.h"
#include "ChassisBuilder.h"
#include "DecalMounts.h"
#include "MirrorRig.h"
#include "TrailerHitch.h"
#include "TruckLayout.h"
#include "VehicleTuning.h"

namespace game {
namespace {

// The root's id inside its own prefab, for the parts that point back at the whole truck.
constexpr const char* kTruckId = "truck";

}  // namespace

// Turns one truck model into a complete prefab tree. The layout is worked out first, and the
// tuning, cabin, chassis, camera and decal helpers are all built on it; they then supply
// components for the root or child objects below it. The layout must outlive the helpers, since
// VehicleTuning for one keeps a reference to it.
Json TruckBuilder::Build() const {
    const TruckLayout layout(model_);
    const VehicleTuning tuning(model_, layout);
    const CabinBuilder cabin(model_, layout);
    const ChassisBuilder chassis(model_, layout);
    const CameraMounts cameras(model_, layout, cabin.DriverEye());

    const DecalMounts decals(model_, layout);
    Json wheelIds = Json::array();
    // Runs before the components are put together because it fills wheelIds, which tuning.Vehicle
    // turns into collider references. A truck with four axles needs eight ids, front axle first.
    Json wheels = chassis.Wheels(tuning, wheelIds);

    Json root;
    root["name"] = model_.name;
    root["tag"] = "Truck";
    root["layer"] = "Truck";
    root["components"] = Json::array({
        tuning.RigidBody(),
        tuning.Vehicle(wheelIds),
        // The truck's copies of its jobs are written by the job generator.
        {{"type", "TruckCargoController"},
         {"fields", {{"listOfMissions", {{"include", "Jobs/Cargo" + model_.name}}}}}},
        cameras.Specs(),
        CabinControls::Component(),
        ChassisBuilder::NightLights(),
        decals.CustomLook(),
    });
    Json external = cabin.External();
    external = PrefabParts::WithId("cabin-external", external);
    Json internal = cabin.Internal();
    internal = PrefabParts::WithId("cabin-internal", internal);
    PrefabParts::AddChild(root, chassis.Colliders());
    PrefabParts::AddChild(root, std::move(wheels));
    PrefabParts::AddChild(root, chassis.Frame());
    PrefabParts::AddChild(root, chassis.CargoBody());
    PrefabParts::AddChild(root, chassis.Lamps());
    PrefabParts::AddChild(root, TrailerHitch(model_, layout));
    PrefabParts::AddChild(root, std::move(external));
    PrefabParts::AddChild(root, MirrorRig(model_, layout).Build());
    PrefabParts::AddChild(root, std::move(internal));
    PrefabParts::AddChild(root, cameras.Points());
    PrefabParts::AddChild(root, decals.Points(kTruckId));
    // The id must be the one given to decals.Points above, or the references back to the whole
    // truck would not resolve.
    return PrefabParts::WithId(kTruckId, root);
}

}  // namespace game
