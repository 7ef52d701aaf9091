// Visits the objects of the live scenes that are active in the hierarchy, skipping whole
// inactive subtrees and objects waiting to be destroyed.
#pragma once

#include <functional>

#include "platform/core/SceneObject.h"

namespace platform {

class SceneWalk {
public:
    static void ActiveObjects(const std::function<void(SceneObject&)>& visit);
    // Every enabled component of type T on active objects, in scene order.
    template <typename T>
    static std::vector<T*> Enabled() {
        std::vector<T*> out;
        ActiveObjects([&](SceneObject& o) {
            for (T* t : o.GetComponents<T>()) {
                if (t->Enabled()) out.push_back(t);
            }
        });
        return out;
    }
};

}  // namespace platform
