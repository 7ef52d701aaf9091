// A moved object's rigid body (on it or above it) loses its velocity.
#include "platform/console/PhysicsHooks.h"

#include "platform/console/Console.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace platform {

void AddPhysicsHooks(Console& console) {
    console.moveHooks.push_back([](SceneObject& moved) {
        if (RigidBody* body = moved.GetComponentInParent<RigidBody>()) {
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
        }
    });
}

}  // namespace platform
