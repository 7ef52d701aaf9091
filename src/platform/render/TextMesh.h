// Text standing in the 3D world (gear digits on a dash, writing on a sign), drawn with the
// user interface's font.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// The lines lie in the object's x-y plane, reading along +x with +y up, and face the object's
// -z: a camera looking along +z at the object reads them. Seen from behind they are culled.
class TextMesh : public Component {
public:
    std::string text;  // newlines break lines
    Color color{1, 1, 1, 1};
    float characterSize = 0.1f;  // metres from one line to the next
    // Which point of the text block sits at the object's origin.
    TextAnchor anchor = TextAnchor::MiddleCenter;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
