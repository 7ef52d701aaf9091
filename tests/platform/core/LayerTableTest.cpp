// Layer names come from the content's layer file: a good file names its layers, any fault in
// one gives a log line and no names at all, and a runtime finds the file in its content folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/LayerTable.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Checks layer names at two levels: LayerTable parsing text or a path on its own, then a Runtime
// that reads a layer file and answers through the static Layers calls and scene loading. The
// runtime cases build a temporary content folder whose scene puts a car on "Road", write the layer
// files, and only then construct the Runtime. The log is shared by the whole process, so cases
// that look at its lines clear it just before the step they check.
TEST(LayerTableTest, AGoodTableNamesItsLayersAndNothingElse) {
    const LayerTable table =
        LayerTable::FromText(R"({"layers": {"Default": 0, "Road": 13, "Top": 31}})", "test");
    ASSERT_FALSE(table.Empty());
    EXPECT_EQ(table.NameToLayer("Road"), 13);
    EXPECT_EQ(table.NameToLayer("Top"), 31);
    // Names are matched with their case, so "road" does not find "Road".
    EXPECT_EQ(table.NameToLayer("road"), -1);
    EXPECT_EQ(table.NameToLayer(""), -1) << "the unnamed layers are no name";
    EXPECT_EQ(table.LayerToName(13), "Road");
    // Layer 1 is in range but unnamed, while 32 and -1 lie just outside 0 to 31. All three give an
    // empty name, so a caller cannot tell them apart by the result.
    EXPECT_EQ(table.LayerToName(1), "");
    EXPECT_EQ(table.LayerToName(32), "");
    EXPECT_EQ(table.LayerToName(-1), "");
}

TEST(LayerTableTest, AnyFaultLogsTheFileAndLeavesNoNames) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"not JSON", R"({"layers": {"Road": 13)"},
        {"no object", R"(["Default"])"},
        {"no layers", R"({"names": {"Road": 13}})"},
        {"layers not an object", R"({"layers": ["Default", "Road"]})"},
        {"past the last layer", R"({"layers": {"Road": 13, "Sky": 32}})"},
        {"below the first", R"({"layers": {"Road": -1}})"},
        {"a fraction", R"({"layers": {"Road": 13.5}})"},
        {"a number as text", R"({"layers": {"Road": "13"}})"},
        {"an empty name", R"({"layers": {"": 3}})"},
        {"one layer twice", R"({"layers": {"Road": 13, "Street": 13}})"},
        {"nothing", ""},
        {"bytes", "\xff\xfe\x00\x01"},
    };
    for (const auto& c : cases) {
        // The count of one line below holds only if the lines of the previous case are gone.
        Log::Clear();
        const LayerTable table = LayerTable::FromText(c.text, "bad.json");
        EXPECT_TRUE(table.Empty()) << c.what;
        // Several cases hold a valid "Road": 13 beside the fault, such as "Sky": 32. One bad entry
        // drops the good ones too, so a table is never half filled.
        EXPECT_EQ(table.NameToLayer("Road"), -1) << c.what;
        // Fatal on purpose: with no line logged, Lines()[0] below would read past the end.
        ASSERT_EQ(Log::Lines().size(), 1u) << c.what;
        EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error) << c.what;
        EXPECT_TRUE(Log::Contains("layer names bad.json")) << c.what;
    }
    Log::Clear();
    // A path that cannot be opened ends like bad text, with an empty table and a logged line that
    // holds the path.
    EXPECT_TRUE(LayerTable::FromFile("/no/such/layers.json").Empty());
    EXPECT_TRUE(Log::Contains("layer names /no/such/layers.json: cannot be read"));
}

// A content folder with a scene on a named layer, and whatever layer file a case writes.
class RuntimeLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test programs running side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("longhaul-layers-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "scenes");
        // The stream is a temporary that closes at the end of the statement, so the scene is fully
        // on disk before a Runtime reads it.
        std::ofstream(dir / "scenes/OnRoad.json")
            << R"({"objects": [{"name": "Car", "layer": "Road"}]})";
        Log::Clear();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Opening truncates, so a second call for the same path replaces the earlier content.
    void WriteLayers(const fs::path& file, const char* text) { std::ofstream(file) << text; }

    fs::path dir;
};

TEST_F(RuntimeLayersTest, TheContentFoldersLayerFileNamesTheLayersOfItsScenes) {
    WriteLayers(dir / "layers.json", R"({"layers": {"Road": 13}})");
    Runtime runtime{{.contentDir = dir}};
    EXPECT_EQ(Layers::NameToLayer("Road"), 13);
    EXPECT_EQ(Layers::LayerToName(13), "Road");
    // Fatal because the next line dereferences what FindByPath returns, which needs the car to
    // have been loaded.
    ASSERT_TRUE(runtime.LoadSceneNow("OnRoad"));
    EXPECT_EQ(runtime.FindByPath("/Car")->layer, 13);
}

TEST_F(RuntimeLayersTest, AGivenLayerFileWinsOverTheContentFolders) {
    WriteLayers(dir / "layers.json", R"({"layers": {"Road": 13}})");
    WriteLayers(dir / "other.json", R"({"layers": {"Road": 20}})");
    // Both files name "Road", as 13 and as 20, so the car's layer shows which one was used; merely
    // finding the name would not.
    Runtime runtime{{.contentDir = dir, .layerFile = dir / "other.json"}};
    ASSERT_TRUE(runtime.LoadSceneNow("OnRoad"));
    EXPECT_EQ(runtime.FindByPath("/Car")->layer, 20);
}

TEST_F(RuntimeLayersTest, WithoutNamesANamedLayerStopsTheLoadAndSaysWhy) {
    const struct {
        const char* what;
        const char* layers;  // null: no layer file
    } cases[] = {{"no file", nullptr}, {"a broken file", "{\"layers\": "}};
    // The order of the cases matters: the first needs a folder without layers.json, and the file
    // written by the second stays there.
    for (const auto& c : cases) {
        if (c.layers) WriteLayers(dir / "layers.json", c.layers);
        Log::Clear();
        // Built inside the loop, so each pass reads the folder anew and the runtime is gone before
        // the next pass and before the check after the loop.
        Runtime runtime{{.contentDir = dir}};
        EXPECT_EQ(Layers::NameToLayer("Road"), -1) << c.what;
        EXPECT_FALSE(runtime.LoadSceneNow("OnRoad")) << c.what;
        EXPECT_TRUE(Log::Contains("unknown layer \"Road\" (no layer names were read")) << c.what;
    }
    EXPECT_EQ(Layers::NameToLayer("Road"), -1) << "no runtime, no names";
}

}  // namespace
}  // namespace platform
