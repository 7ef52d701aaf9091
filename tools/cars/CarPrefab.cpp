// Prefab JSON of the traffic cars. Ids inside a prefab: "car" the root (its body renderer),
// "wheel-<fl|fr|rl|rr>" the visible wheels, "raycast-origin" the path vehicle's probe.
#include "CarPrefab.h"

#include <cmath>

#include "BodyMesh.h"
#include "PrefabObject.h"

namespace cars {
namespace {

// Turns a car model into the JSON of two prefabs that share a look and differ in how they drive.
// Each builder makes the visible wheels first, which fills the list of wheel refs its driving
// component needs, then gathers the root's components, hangs the children below and gives the root
// its id last. The helpers work in one frame: origin on the ground midway between the axles, x to
// the right, y up, z towards the nose.
constexpr game::prefab::PrefabNumbers kNumbers = game::prefab::PrefabNumbers::Millimetres();
constexpr float kGravity = 9.81f;
constexpr float kSag = 0.4f;  // share of the travel the parked car sits down by

using game::prefab::PrefabObject;

Json Component(const char* type, Json fields) {
    return {{"type", type}, {"fields", std::move(fields)}};
}

Json Ref(const std::string& id) { return {{"ref", id}}; }

Json Placed(const std::string& name, const std::string& layer, glm::vec3 position) {
    Json j = PrefabObject::Named(name, layer);
    j["transform"] = PrefabObject::Transform(kNumbers, position);
    return j;
}

// The collider is the only component and so sits at index 0, which RoadCar counts on. isTrigger is
// left out for a solid box.
Json Box(const std::string& name, const char* tag, const char* layer, glm::vec3 position,
         glm::vec3 size, bool trigger) {
    Json j = PrefabObject::Named(name, layer);
    j["tag"] = tag;
    j["transform"] = PrefabObject::Transform(kNumbers, position);
    Json fields;
    if (trigger) fields["isTrigger"] = true;
    fields["size"] = kNumbers.Of(size);
    j["components"] = Json::array({Component("BoxCollider", fields)});
    return j;
}

float BodyHeight(const CarModel& m) {
    float top = 0;
    for (const ProfileKey& k : m.profile) top = std::max(top, k.top);
    return top;
}

// Where the wheel hubs stand: x of the right wheels, z of the front and rear axles.
glm::vec3 HubOf(const CarModel& m, bool front, float side) {
    // Sets the tyre's outer face 3 cm inside the body's side: a 1.8 m wide body on 0.2 m tyres
    // gives 0.9 - 0.1 - 0.03 = 0.77 m.
    const float x = m.width * 0.5f - m.wheelWidth * 0.5f - 0.03f;
    return {side * x, m.wheelRadius, front ? m.wheelbase * 0.5f : -m.wheelbase * 0.5f};
}

glm::vec3 CentreOfMass(const CarModel& m) { return {0, m.floor + BodyHeight(m) * 0.2f, 0.1f}; }

struct WheelPlace {
    const char* suffix;
    bool front;
    float side;
};
// Wheels and RoadCar's collider loop both walk this table, so visible wheels and colliders come
// out in the same order.
constexpr WheelPlace kWheelPlaces[] = {
    {"fl", true, -1}, {"fr", true, 1}, {"rl", false, -1}, {"rr", false, 1}};

}  // namespace

CarTuning::CarTuning(const CarModel& model) {
    travel = model.mass > 5000 ? 0.25f : 0.2f;
    const float load = model.mass * kGravity / 4;
    // Force over compression. For 1200 kg a wheel carries 2943 N over 0.2 * 0.4 = 0.08 m, which
    // gives about 36800 N/m.
    spring = load / (travel * kSag);
    // 60 % of critical damping for a quarter of the car.
    damper = 0.6f * 2 * std::sqrt(spring * model.mass / 4);
    // The wheel hangs below the mount with 60 % of the travel left at rest, so the hub settles at
    // wheelRadius and the tyre meets the ground: radius 0.35 m and travel 0.2 m put the mount at
    // 0.47 m.
    mountHeight = model.wheelRadius + travel * (1 - kSag);
    // Drag at cruise is mass * drag * speed, shared by four wheels, and the radius turns force
    // into torque. 1200 kg on 0.35 m wheels: 11040 N / 4 * 0.35 = 966 Nm.
    motorTorque = model.mass * kDrag * kCruise * model.wheelRadius / 4;
}

std::string CarPrefab::PaintMaterialName(int colour) {
    // colour has to be an index into BodyColours. main names the material files through this
    // method too, so prefabs and files agree.
    return "CarPaint" + BodyColours()[static_cast<std::size_t>(colour)].name;
}

// The renderer starts in colour 0, the index Paint writes as colorIndex; the two have to change
// together.
Json CarPrefab::Body() const {
    return Json::array({
        Component("MeshFilter", {{"mesh", BodyMeshName(model_)}}),
        Component("MeshRenderer",
                  {{"materials", Json::array({PaintMaterialName(0), kTrimMaterial})}}),
    });
}

Json CarPrefab::Paint() const {
    Json list = Json::array();
    for (std::size_t i = 0; i < BodyColours().size(); ++i)
        list.push_back(PaintMaterialName(static_cast<int>(i)));
    return Component("CarColor",
                     {{"listOfMaterial", list}, {"colorIndex", 0}, {"meshRenderer", Ref("car")}});
}

// Appends a ref for each wheel to ids, so callers have to run this before they write listOfWheels
// from it.
Json CarPrefab::Wheels(Json& ids, bool spinning) const {
    Json wheels = PrefabObject::Group("Wheels");
    wheels["transform"] = PrefabObject::Transform(kNumbers, {});
    // Turns per second at the path speed, as degrees about the hub.
    const float spin = 8.0f / (2 * 3.14159265f * model_.wheelRadius) * 360;
    for (const WheelPlace& w : kWheelPlaces) {
        const std::string id = std::string("wheel-") + w.suffix;
        Json pivot = Placed(std::string("Wheel") + w.suffix, {}, HubOf(model_, w.front, w.side));
        if (spinning) {
            // RoadCar passes false and its pivots carry no such component. At 8 m/s a 0.35 m wheel
            // makes about 3.64 turns, or 1310 degrees, a second.
            pivot["components"] = Json::array(
                {Component("RotateObject", {{"axisSpeed", kNumbers.Of(glm::vec3(spin, 0, 0))}})});
        }
        // The pivot turns about its own x; the tyre inside it shows its face outward.
        const bool twin = model_.dualRear && !w.front;
        // The shared mesh has radius and width 1, so the scale is the tyre's size in metres. The
        // half turn on the left also keeps a twin's inner tyre inboard.
        Json tyre = PrefabObject::Mesh(
            {.name = "Tyre",
             .mesh = twin ? kTwinWheelMesh : kWheelMesh,
             .euler = w.side < 0 ? std::optional<glm::vec3>(glm::vec3(0, 180, 0)) : std::nullopt,
             .scale = {model_.wheelWidth, model_.wheelRadius, model_.wheelRadius},
             .material = kTrimMaterial},
            kNumbers);
        PrefabObject::AddChild(pivot, std::move(tyre));
        // The id goes on the pivot, not the tyre: a left tyre's own x axis points the other way,
        // so the same spin would roll it backwards.
        PrefabObject::AddChild(wheels, PrefabObject::WithId(id, pivot));
        ids.push_back(Ref(id));
    }
    return wheels;
}

Json CarPrefab::RoadCar() const {
    const CarTuning tuning(model_);
    const BodyMesh body(model_);
    const float height = BodyHeight(model_);
    Json root = PrefabObject::Named(model_.name, "NPC");
    Json wheelIds = Json::array();
    Json wheels = Wheels(wheelIds, false);
    root["components"] = Body();
    root["components"].push_back(
        Component("RigidBody", {{"mass", kNumbers.Of(model_.mass)},
                                {"drag", kNumbers.Of(CarTuning::kDrag)},
                                {"angularDrag", 2.0},
                                {"centerOfMass", kNumbers.Of(CentreOfMass(model_))}}));
    // The nodes of a turn at a junction stand under 6 m apart: a wider arrival skips the turn's
    // middle node and cuts the corner into the signal masts.
    root["components"].push_back(Component(
        "TrafficSystemVehicle", {{"listOfWheels", wheelIds},
                                 {"arrivalDistance", kNumbers.Of(model_.length > 8 ? 4.0f : 3.0f)},
                                 {"maxSpeed", kNumbers.Of(CarTuning::kCruise)},
                                 {"motorTorque", kNumbers.Of(std::round(tuning.motorTorque))},
                                 {"rotationSpeed", kNumbers.Of(model_.length > 8 ? 4.0f : 6.0f)},
                                 {"wheelSpeed", 1.0},
                                 {"mesheRenderer", Ref("car")}}));
    root["components"].push_back(Paint());

    PrefabObject::AddChild(root, Placed("CenterOfMass", {}, CentreOfMass(model_)));
    Json colliders = PrefabObject::Group("WheelsCollider");
    colliders["transform"] = PrefabObject::Transform(kNumbers, {});
    for (const WheelPlace& w : kWheelPlaces) {
        glm::vec3 mount = HubOf(model_, w.front, w.side);
        mount.y = tuning.mountHeight;
        Json wheel = Placed(std::string("WheelCollider") + w.suffix, {}, mount);
        wheel["components"] = Json::array(
            {Component("WheelCollider", {{"radius", kNumbers.Of(model_.wheelRadius)},
                                         {"suspensionDistance", kNumbers.Of(tuning.travel)},
                                         {"spring", kNumbers.Of(std::round(tuning.spring))},
                                         {"damper", kNumbers.Of(std::round(tuning.damper))},
                                         {"friction", 1.5},
                                         {"rollInfluence", 0.05}})});
        PrefabObject::AddChild(colliders, std::move(wheel));
    }
    PrefabObject::AddChild(root, std::move(colliders));
    PrefabObject::AddChild(root, std::move(wheels));
    // The origin is midway between the axles, not the bumpers, so unequal overhangs shift the box
    // along z.
    const float centreZ = (body.NoseZ() + body.TailZ()) * 0.5f;
    const float bottom = model_.floor + 0.05f;
    PrefabObject::AddChild(root,
                           Box("NPCCollider", "NPC", "NPC", {0, (bottom + height) * 0.5f, centreZ},
                               {model_.width, height - bottom, model_.length}, false));
    // Ten metres of road ahead of the bumper, a lane wide; it looks for vehicles only, so the
    // road and kerbs it covers cost no contact test.
    Json look = Box("FrontTrigger", "Untagged", "Trigger", {0, 1.0f, body.NoseZ() + 0.1f + 5.0f},
                    {3, 2, 10}, true);
    // Index 0 is the collider that Box has just made.
    look["components"][0]["fields"]["sensesScenery"] = false;
    PrefabObject::AddChild(root, std::move(look));
    return PrefabObject::WithId("car", root);
}

Json CarPrefab::PathVehicle() const {
    const BodyMesh body(model_);
    const float height = BodyHeight(model_);
    // A capsule cannot be lower than its two round ends, hence the larger of height and 2 * radius
    // below. A car 1.8 m wide and 1.45 m high gets a height of 1.8 m centred at 0.9 m, so it still
    // stands on the ground.
    const float radius = model_.width * 0.5f;
    Json root = PrefabObject::Named(model_.name + "Npc", "NPC");
    root["tag"] = "NPC";
    Json wheelIds = Json::array();
    Json wheels = Wheels(wheelIds, true);
    root["components"] = Body();
    root["components"].push_back(
        Component("CharacterMover",
                  {{"center", kNumbers.Of(glm::vec3(0, std::max(height, 2 * radius) * 0.5f, 0))},
                   {"radius", kNumbers.Of(radius)},
                   {"height", kNumbers.Of(std::max(height, 2 * radius))}}));
    // The speed has to stay equal to the 8 in Wheels' spin, or the tyres would slide over the
    // road.
    root["components"].push_back(
        Component("NPCPathFollow", {{"gravity", 20.0},
                                    {"pathType", 1},
                                    {"speed", 8.0},
                                    {"smooth", true},
                                    {"rotationSpeed", 3.0},
                                    {"wayPointArrivedDistance", 3.0},
                                    {"layersToCollisionDetection", CarLayers::kProbeMask},
                                    {"raycastOrigem", Ref("raycast-origin")},
                                    {"autostartPath", true},
                                    {"listOfWheels", wheelIds}}));
    root["components"].push_back(Paint());
    PrefabObject::AddChild(root, std::move(wheels));
    // At the front bumper, at bonnet height.
    PrefabObject::AddChild(
        root, PrefabObject::WithId("raycast-origin",
                                   Placed("RaycastOrigin", {}, {0, 0.7f, body.NoseZ() + 0.1f})));
    return PrefabObject::WithId("car", root);
}

}  // namespace cars
