// A trigger volume seen from above, as the driving bot reads checkpoints and light volumes.
#pragma once

#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace game {

// How wide, in metres, the bot takes a volume that is not a trigger box.
inline constexpr float kAutoDrivePlainVolumeHalfSize = 7.0f;

// A rectangle with its half sizes along its own axes.
struct AutoDriveVolume {
    platform::Vec3 centre{0.0f};
    platform::Vec2 across{1, 0};
    platform::Vec2 along{0, 1};
    platform::Vec2 half{kAutoDrivePlainVolumeHalfSize};

    // The first trigger box of `owner`; a volume of another shape counts as the plain square
    // round the object.
    static AutoDriveVolume Of(const platform::SceneObject& owner);

    // The room left round `p` inside the rectangle, in metres; negative outside it.
    float RoomAround(platform::Vec3 p) const;
    bool Contains(platform::Vec3 p) const { return RoomAround(p) >= 0.0f; }
};

}  // namespace game
