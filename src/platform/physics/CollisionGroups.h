// Broadphase groups that keep trigger volumes and static scenery out of each other's pair
// lists, and the tags that say what a Bullet object's user pointer points at.
#pragma once

namespace platform {

namespace CollisionGroup {
constexpr int kStatic = 1;
constexpr int kBody = 2;
constexpr int kMover = 4;
constexpr int kTrigger = 8;
constexpr int kQuery = 16;
}  // namespace CollisionGroup

// Stored as the user index of every Bullet object the runtime makes.
enum class PhysicsObjectKind { Collider = 1, Body = 2, Merged = 3 };

}  // namespace platform
