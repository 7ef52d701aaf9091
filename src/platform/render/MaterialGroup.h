// Every renderer material of one name under a root object, changed together.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "MeshRenderer.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

// The walk over the root's renderers (inactive parts included) happens once, in the
// constructor: renderers added under the root later are not seen, so build a new group after
// instantiating more parts. Renderers destroyed since are skipped.
class MaterialGroup {
public:
    MaterialGroup(SceneObject& root, std::string name);

    const std::string& Name() const { return name_; }
    // The colour of the first such material still there; white (the default colour) when none.
    Color GetColor() const;
    // Gives every such material this colour; false when there is none.
    bool SetColor(Color color) const;
    // True when no such material is left (none found, or all their renderers destroyed).
    bool Empty() const;

private:
    struct Slot {
        Ref<MeshRenderer> renderer;
        std::size_t index = 0;
    };
    // The slot's material while its renderer lives and still names it so; else null.
    Material* Resolve(const Slot& slot) const;

    std::string name_;
    std::vector<Slot> slots_;
};

}  // namespace platform
