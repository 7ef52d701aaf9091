// The game's layer file: it loads, it names every layer the content and the game code ask for,
// and the layers that content masks select by number keep those numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/core/LayerTable.h"
#include "platform/core/Log.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = LONGHAUL_SOURCE_DIR "/content";

std::set<std::string> LayerNamesUsedByContent() {
    const std::regex layer(R"re("layer"\s*:\s*"([^"]*)")re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "layers.json") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        for (std::sregex_iterator it(body.begin(), body.end(), layer), end; it != end; ++it) {
            names.insert((*it)[1]);
        }
    }
    return names;
}

TEST(GameLayersTest, TheLayerFileNamesEveryLayerTheGameUses) {
    platform::Log::Clear();
    const platform::LayerTable table = platform::LayerTable::FromFile(kContent / "layers.json");
    ASSERT_FALSE(table.Empty());
    EXPECT_TRUE(platform::Log::Lines().empty());

    const std::set<std::string> used = LayerNamesUsedByContent();
    EXPECT_TRUE(used.count("Truck")) << "the scan finds the trucks' layer";
    for (const std::string& name : used) EXPECT_GE(table.NameToLayer(name), 0) << name;

    // Cameras in the content pick these two by mask number (256, 8192, all but 256).
    EXPECT_EQ(table.NameToLayer("Minimap"), 8);
    EXPECT_EQ(table.NameToLayer("Road"), 13);
    // The game code asks for these by name.
    EXPECT_GE(table.NameToLayer("CabinExternal"), 0);
}

}  // namespace
}  // namespace game
