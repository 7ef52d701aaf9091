// A count of changes to which objects and components the live scenes hold and which of them
// are active or enabled, so that what is derived from a walk of the scenes (the renderer's
// draw list) is walked again only after such a change.
#pragma once

#include <cstdint>

namespace platform {

class SceneChanges {
public:
    static uint64_t Count() { return count_; }
    static void Note() { ++count_; }

private:
    static inline uint64_t count_ = 0;
};

}  // namespace platform
