// Merges the meshes of a scenery object and its active descendants into one mesh on the object
// at its start, where they stood, hides the merged sources and then switches itself off: many
// small static meshes draw as one.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class MeshCombine : public platform::Behaviour {
public:
    bool combine = true;  // kept for scene data; nothing reads it

    void Start() override;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
