// The flat ground every physics benchmark drives on, for our runtime and for bare Bullet.
#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Runtime.h"

namespace bench {

// A fixed box whose top is at height 0.
void AddOurGround(platform::Runtime& runtime);

// The box's shape exactly as the runtime builds it for such a large fixed box (triangles with
// their search tree) and its pose.
std::unique_ptr<btCollisionShape> BareGroundShape();
btTransform BareGroundPose();

}  // namespace bench
