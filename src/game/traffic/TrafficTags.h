// The tags the path traffic reads from scene objects.
#pragma once

#include <string_view>

namespace game {

struct TrafficTags {
    // The spawning volume that travels with the player's truck.
    static constexpr std::string_view kNpcCreator = "NPCCreator";
};

}  // namespace game
