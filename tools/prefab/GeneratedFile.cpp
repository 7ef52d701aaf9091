// Output files of the generators.
#include "GeneratedFile.h"

#include <fstream>
#include <iostream>

namespace game::prefab {

// Replaces the file's whole content with the text, byte for byte, and judges success from the
// stream after closing, so a folder that could not be made and a failed last flush both count.
bool GeneratedFile::Write(std::string_view tool, const std::filesystem::path& path,
                          const std::string& text) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << tool << ": cannot write " << path << '\n';
        return false;
    }
    std::cout << "wrote " << path << " (" << text.size() << " bytes)\n";
    return true;
}

}  // namespace game::prefab
