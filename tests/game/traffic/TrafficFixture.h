// A live runtime on the game's layer names (with the traffic barriers') and flat ground, and
// builders for paths, path vehicles and the spawning volume; it waits on game time and frame counts
// only.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/traffic/NPCPath.h"
#include "game/traffic/NPCPathFollow.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace game::test {

struct NodeSpec {
    platform::Vec3 position;
    bool pause = false;
    float pauseTime = 0;
};

class TrafficFixture : public ::testing::Test {
protected:
    TrafficFixture();
    ~TrafficFixture() override;

    void Frames(int count);
    // Frames until `seconds` more of game time have passed.
    void Seconds(double seconds);

    // A path named `name` whose nodes "name-w-1", … are chained in order and laid out as
    // given; the children are added in reverse order, so assembly must follow the chain.
    NPCPath& MakePath(const std::string& name, const std::vector<NodeSpec>& nodes);
    // A path vehicle like the game's templates, standing at `position` facing +z.
    NPCPathFollow& MakeVehicle(const std::string& name, platform::Vec3 position, NPCPath* path);
    // The spawning volume, a box of `size` that follows its transform.
    platform::SceneObject& MakeCreator(platform::Vec3 position, platform::Vec3 size);
    static uint32_t LayerMask(const char* name);

    std::unique_ptr<platform::Runtime> runtime;
};

// Records the end-of-path messages a path vehicle sends.
class PathEndLog : public platform::Behaviour {
public:
    void OnPathEnd(platform::Ref<platform::SceneObject> vehicle) { ends.push_back(vehicle); }
    std::vector<platform::Ref<platform::SceneObject>> ends;
};

}  // namespace game::test
