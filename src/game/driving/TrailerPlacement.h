// Places a job's trailer behind the player's truck, its drawbar eye on the truck's hitch, and
// couples it.
#pragma once

#include <string_view>

namespace platform {
class SceneObject;
}  // namespace platform

namespace game {

class TrailerPlacement {
public:
    static constexpr std::string_view kFolder = "Trailers/";
    static constexpr std::string_view kHitch = "TrailerHitch";
    static constexpr std::string_view kEye = "ConnectionPoint";

    // The trailer `name` coupled behind `truck`; null, with one log line naming the job, when the
    // name is not a trailer's or the truck has no hitch. An empty name places none, silently.
    static platform::SceneObject* Place(std::string_view jobId, std::string_view name,
                                        platform::SceneObject& truck);
};

}  // namespace game
