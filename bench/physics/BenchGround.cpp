// One ground for both sides: a box far larger than the fleets' drive.
#include "BenchGround.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/OwnedMeshShape.h"

namespace bench {
namespace {

const platform::Vec3 kGroundSize{2000, 1, 2000};
const platform::Vec3 kGroundCentre{0, -0.5f, 0};

}  // namespace

void AddOurGround(platform::Runtime& runtime) {
    platform::SceneObject& ground = runtime.CreateObject("Ground");
    ground.transform.localPosition = kGroundCentre;
    ground.AddComponent<platform::BoxCollider>().size = kGroundSize;
}

std::unique_ptr<btCollisionShape> BareGroundShape() {
    platform::BoxCollider box;
    box.size = kGroundSize;
    std::unique_ptr<btCollisionShape> shape = box.MakeSceneryShape({1, 1, 1});
    // A box standing alone gets its tree when it joins the world; without one a ray crashes.
    platform::OwnedMeshShape::BuildTreeIfMissing(*shape);
    return shape;
}

btTransform BareGroundPose() {
    return btTransform(btQuaternion::getIdentity(),
                       btVector3(kGroundCentre.x, kGroundCentre.y, kGroundCentre.z));
}

}  // namespace bench
