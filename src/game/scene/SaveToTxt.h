// A development tool: at start it writes the name, local scale, world position and world
// rotation of every object with a mesh under `parent` to a text file in the data folder.
// Outside developer builds and without --developer-tools it only says, once, that it is off.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ObjectArray.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace game {

class SaveToTxt : public platform::Behaviour {
public:
    // The dump's folder below the data folder.
    static constexpr const char* kFolder = "Assets/Scripts/Utils";

    platform::Ref<platform::SceneObject> parent;
    ObjectArray objectArray;  // kept for the tool's users; the dump does not fill it

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    // A file name that stays in its folder whatever the object is called: no separators, no
    // "..", no control characters, never empty.
    static std::string SafeFileName(std::string_view objectName);
    // The dump file for an object of that name in `dataFolder`, made ready for writing; none
    // (logged) when the folder cannot be made or leads out of the data folder.
    static std::optional<std::filesystem::path> OutputFile(const std::filesystem::path& dataFolder,
                                                           std::string_view objectName);
};

}  // namespace game
