// The mesh-placement dump: what it writes, that it writes only inside the data folder under a
// safe name, and nothing at all unless development tools are on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SceneFixture.h"
#include "game/scene/SaveToTxt.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "tests/platform/settings/TemporaryFolder.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using platform::SceneObject;

// Runs the dump component on a small street inside a temporary data folder and then inspects the
// file system. The fixture points the device's data folder there and turns development tools on,
// and single tests change one of these conditions before RunTool starts the component. ReadAll
// returns an empty string for a file that cannot be opened, so a missing dump fails the text
// comparison. The naming rule is also tested directly, without a scene.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SaveToTxtTest : public SceneFixture {
protected:
    SaveToTxtTest() : data(temp.Path() / "data") {
        fs::create_directories(data);
        // The base fixture saved the device state before this body runs and restores it at the
        // end, so these changes do not reach other tests.
        platform::Device::State().dataFolder = data;
        platform::Device::State().developerTools = true;
        SceneObject& street = runtime->CreateObject("Street");
        // The offset on the parent tells world from local positions: the lamp's local x of 1 has
        // to be dumped as 11.
        street.transform.localPosition = {10, 0, 0};
        SceneObject& lamp = street.CreateChild("Lamp");
        lamp.transform.localPosition = {1, 2, 3};
        lamp.transform.localScale = {2, 2, 2};
        lamp.AddComponent<platform::MeshFilter>().SetSharedMesh(
            platform::MeshPrimitives::Named("Cube"));
        SceneObject& bench = street.CreateChild("Bench");
        // An inactive child with a mesh still belongs in the dump, whereas EmptyMarker below has
        // no mesh and must be absent.
        bench.SetActive(false);
        bench.transform.SetLocalEulerAngles({0, 90, 0});
        bench.AddComponent<platform::MeshFilter>().SetSharedMesh(
            platform::MeshPrimitives::Named("Cube"));
        street.CreateChild("EmptyMarker");
        parent = &street;
    }

    // A dump tool on an object of that name, started.
    void RunTool(const std::string& name) {
        // The object's name decides the file name, so it is the input under test in the naming
        // cases. The frame lets the component start.
        SceneObject& tool = runtime->CreateObject(name);
        tool.AddComponent<SaveToTxt>().parent = parent;
        Frame();
    }

    // Declared before data, because members are initialised in declaration order and data is built
    // from this folder's path.
    platform::testing::TemporaryFolder temp;
    fs::path data;
    SceneObject* parent = nullptr;
};

TEST_F(SaveToTxtTest, WritesEveryMeshUnderTheParent) {
    RunTool("StreetDump");
    // Each mesh takes four lines: name, scale, world position and Euler angles, with two decimals.
    // Children appear in sibling order.
    EXPECT_EQ(ReadAll(data / SaveToTxt::kFolder / "StreetDump.txt"),
              "Lamp\n(2.00, 2.00, 2.00)\n(11.00, 2.00, 3.00)\n(0.00, 0.00, 0.00)\n"
              "Bench\n(1.00, 1.00, 1.00)\n(10.00, 0.00, 0.00)\n(0.00, 90.00, 0.00)\n");
}

TEST_F(SaveToTxtTest, AnEscapingNameStaysInTheFolder) {
    // Each pair of dots and each slash becomes one underscore, so the two climbs turn into four
    // underscores before the x.
    RunTool("../../x");
    const fs::path folder = data / SaveToTxt::kFolder;
    EXPECT_TRUE(fs::exists(folder / "____x.txt"));
    EXPECT_FALSE(fs::exists(folder.parent_path().parent_path() / "x.txt"));
    EXPECT_FALSE(fs::exists(folder / "../../x.txt"));
    int files = 0;
    // Walks the whole temporary folder and not just the data folder, so a file written one level
    // too high would be found as well.
    for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
        if (entry.is_regular_file()) {
            ++files;
            EXPECT_EQ(entry.path().parent_path(), folder) << entry.path();
        }
    }
    EXPECT_EQ(files, 1);
}

TEST_F(SaveToTxtTest, NothingWithoutDevelopmentTools) {
    platform::Device::State().developerTools = false;
    RunTool("StreetDump");
    // Looks for the folder and not the file, so even an empty directory left behind counts as a
    // failure.
    EXPECT_FALSE(fs::exists(data / "Assets"));
}

TEST_F(SaveToTxtTest, ALinkOutOfTheDataFolderIsRefused) {
    const fs::path outside = temp.Path() / "outside";
    fs::create_directories(outside);
    // The link is in place before the tool runs. The path still reads as being under the data
    // folder but leads outside it, so comparing path text alone would not notice.
    fs::create_directory_symlink(outside, data / "Assets");
    RunTool("StreetDump");
    // An empty target means that neither a file nor a subfolder was created through the link.
    EXPECT_TRUE(fs::is_empty(outside));
}

TEST(SaveToTxtNames, SafeFileName) {
    struct Case {
        const char* objectName;
        const char* fileName;
    };
    // Slashes, backslashes and control characters become underscores, and a pair of dots becomes
    // one, so "..." leaves "_." with its last dot kept. An empty name becomes an underscore so
    // that the file still has a name.
    const Case cases[] = {
        {"StreetDump", "StreetDump"},
        {"../../x", "____x"},
        {"a/b\\c", "a_b_c"},
        {"..", "_"},
        {"...", "_."},
        {"", "_"},
        {"tab\there\nnl", "tab_here_nl"},
        {"Posto Ipiranga", "Posto Ipiranga"},
        {"caminh\xc3\xa3o", "caminh\xc3\xa3o"},  // UTF-8 stays
    };
    for (const Case& c : cases) EXPECT_EQ(SaveToTxt::SafeFileName(c.objectName), c.fileName);
    // Long names are cut to 120 bytes.
    EXPECT_EQ(SaveToTxt::SafeFileName(std::string(500, 'a')).size(), 120u);
}

}  // namespace
}  // namespace game::test
