// Scene building for the physics tests.
#include "PhysicsScene.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace platform::test {

// Gives each physics test a new scene and fills it with fixed boxes, which get a collider only,
// and spheres, which also get a body; a test may call SetUp again to start over.
void PhysicsScene::SetUp() { runtime_.NewScene("Physics"); }

SceneObject& PhysicsScene::Box(const std::string& name, Vec3 position, Vec3 size, bool trigger,
                               int layer) {
    SceneObject& o = runtime_.CreateObject(name);
    o.transform.localPosition = position;
    o.layer = layer;
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return o;
}

SceneObject& PhysicsScene::Ball(const std::string& name, Vec3 position, float radius) {
    SceneObject& o = runtime_.CreateObject(name);
    o.transform.localPosition = position;
    o.AddComponent<SphereCollider>().radius = radius;
    o.AddComponent<RigidBody>().mass = 10;
    return o;
}

// Steps are a fixed 1/60 s, so Frames(30) simulates half a second regardless of real time.
void PhysicsScene::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_.Tick(1.0 / 60.0);
}

}  // namespace platform::test
