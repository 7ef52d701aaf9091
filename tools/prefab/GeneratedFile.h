// Writes a generator's output file, making its folder, and says on the console what was
// written or why it could not be.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game::prefab {

class GeneratedFile {
public:
    // False, with a line on standard error naming the tool, when the file cannot be written.
    static bool Write(std::string_view tool, const std::filesystem::path& path,
                      const std::string& text);
};

}  // namespace game::prefab
