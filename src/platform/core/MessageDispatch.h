// Delivery of a message by operation name to a set of behaviours (send and broadcast).
#pragma once

#include <string_view>
#include <vector>

#include "Json.h"
#include "Ref.h"

namespace platform {

class Behaviour;
class SceneObject;

class MessageDispatch {
public:
    // The behaviours of `object`, and with `descendants` those of its active descendants,
    // depth first; weak so that a receiver may destroy a later one.
    static std::vector<Ref<Behaviour>> Receivers(const SceneObject& object, bool descendants);
    // Runs `operation` on each receiver still alive, active and enabled when its turn comes:
    // zero-argument operations for a null argument, one-argument ones otherwise. Returns
    // whether any ran.
    static bool Deliver(const std::vector<Ref<Behaviour>>& receivers, std::string_view operation,
                        const Json& argument);
};

}  // namespace platform
