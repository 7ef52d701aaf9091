// Creates the objects that live for the whole run (the fader, the localisation manager,
// the truck catalogue, the advertising) when they are missing, so that any first scene finds them.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

class GameBoot {
public:
    GameBoot() = delete;

    // Each missing one comes from its prefab under Boot/ and marks itself to survive scene
    // changes; present ones are left alone, so calling this again changes nothing.
    static void EnsureWholeRunObjects(platform::Runtime& runtime);
};

}  // namespace game
