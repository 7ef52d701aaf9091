// The traffic tests' scene builders.
#include "TrafficFixture.h"

#include "game/drive/DriveState.h"
#include "game/scene/RotateObject.h"
#include "game/traffic/NPCPathController.h"
#include "game/traffic/WayPoint.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"

namespace game::test {

// Builds and drives the scenes of the path-vehicle tests. The constructor makes a fresh runtime
// with flat ground, the Make functions add paths, vehicles and a spawning volume to it, and Frames
// and Seconds then tick it at a fixed 1/60 s. Counters and pointers kept in statics outlive a
// runtime, so they are reset around each test. The registration here gives PathEndLog an operation
// that can be reached by the name OnPathEnd.
LONGHAUL_REGISTER_TYPE(PathEndLog) {
    type.Base<platform::Behaviour>().Operation("OnPathEnd", &PathEndLog::OnPathEnd);
}

TrafficFixture::TrafficFixture() {
    runtime = std::make_unique<platform::Runtime>(
        platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/tests/game/traffic/content"});
    runtime->NewScene("Traffic");
    platform::Log::Clear();
    NPCPathController::currentNpcNumber = 0;
    platform::SceneObject& ground = runtime->CreateObject("Ground");
    // The box is 1 high and centred at -0.5, so its top face is at y 0, the height the builders
    // take as ground.
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<platform::BoxCollider>().size = {400, 1, 400};
}

TrafficFixture::~TrafficFixture() {
    // The runtime goes first, so whatever its teardown does to the statics is wiped by the two
    // resets after it.
    runtime.reset();
    NPCPathController::currentNpcNumber = 0;
    DriveState::truck = nullptr;
}

void TrafficFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Tick(1.0 / 60.0);
}

void TrafficFixture::Seconds(double seconds) {
    // The end can be overshot by part of a frame, and zero or negative seconds run no frame. The
    // loop relies on ticks moving game time forward.
    const double until = platform::Time::GameTime() + seconds;
    while (platform::Time::GameTime() < until) runtime->Tick(1.0 / 60.0);
}

NPCPath& TrafficFixture::MakePath(const std::string& name, const std::vector<NodeSpec>& nodes) {
    platform::SceneObject& object = runtime->CreateObject(name);
    auto& path = object.AddComponent<NPCPath>();
    path.pathName = name;
    // Sized up front because the nodes are filled in from the back: with three nodes, w-3 is made
    // first and stored at index 2.
    std::vector<WayPoint*> made(nodes.size());
    for (std::size_t i = nodes.size(); i-- > 0;) {
        platform::SceneObject& node =
            runtime->CreateObject(name + "-w-" + std::to_string(i + 1), &object);
        node.layer = platform::Layers::NameToLayer("Trigger");
        node.transform.localPosition = nodes[i].position;
        auto& volume = node.AddComponent<platform::BoxCollider>();
        volume.size = {2, 2, 2};
        // Raises the 2-high volume so that it stands on the node, from y 0 to 2 above it.
        volume.center = {0, 1, 0};
        volume.isTrigger = true;
        made[i] = &node.AddComponent<WayPoint>();
        made[i]->isPausePoint = nodes[i].pause;
        made[i]->pauseTime = nodes[i].pauseTime;
    }
    // Written as i + 1 < size because size - 1 would wrap round for an empty path. The last node
    // gets no successor and so ends the chain.
    for (std::size_t i = 0; i + 1 < made.size(); ++i) made[i]->nextWayPoint = made[i + 1];
    return path;
}

NPCPathFollow& TrafficFixture::MakeVehicle(const std::string& name, platform::Vec3 position,
                                           NPCPath* path) {
    platform::SceneObject& car = runtime->CreateObject(name);
    car.tag = "NPC";
    car.layer = platform::Layers::NameToLayer("NPC");
    car.transform.localPosition = position;
    auto& capsule = car.AddComponent<platform::CharacterMover>();
    capsule.radius = 0.8f;
    capsule.center = {0, 1, 0};
    auto& follow = car.AddComponent<NPCPathFollow>();
    follow.npcPath = path;
    // At 10 units a second a 1/60 s frame covers about 0.17, so a vehicle cannot step over the
    // arrival distance of 1 in one frame.
    follow.speed = 10;
    follow.wayPointArrivedDistance = 1;
    platform::SceneObject& origin = runtime->CreateObject("RaycastOrigin", &car);
    // The capsule's radius is 0.8, so a ray from z 2.2 starts 1.4 ahead of the vehicle's own
    // collider.
    origin.transform.localPosition = {0, 1, 2.2f};
    follow.raycastOrigem = &origin;
    for (const char* wheel : {"WheelLeft", "WheelRight"}) {
        follow.listOfWheels.emplace_back(
            &runtime->CreateObject(wheel, &car).AddComponent<RotateObject>());
    }
    return follow;
}

platform::SceneObject& TrafficFixture::MakeCreator(platform::Vec3 position, platform::Vec3 size) {
    platform::SceneObject& creator = runtime->CreateObject("NPCCreator");
    creator.tag = "NPCCreator";
    creator.layer = platform::Layers::NameToLayer("Trigger");
    creator.transform.localPosition = position;
    auto& volume = creator.AddComponent<platform::BoxCollider>();
    volume.size = size;
    volume.isTrigger = true;
    volume.followsTransform = true;
    return creator;
}

// Goes from name to layer index to bit mask, the form in which layers are combined.
uint32_t TrafficFixture::LayerMask(const char* name) {
    return platform::Layers::Mask(platform::Layers::NameToLayer(name));
}

}  // namespace game::test
