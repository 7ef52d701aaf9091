// Resource paths stay inside content/resources, and links inside the content folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace platform::test {
namespace {

TEST(ResourcesTest, OnlyPlainRelativePathsAreAccepted) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Decal/star.png", true},
        {"Trucks/Pelkan", true},
        {"MessageDialog/CanvasMessageDialog", true},
        {"", false},
        {"..", false},
        {"../secret", false},
        {"Decal/../../etc/passwd", false},
        {"Decal/..", false},
        {"/etc/passwd", false},
        {"Decal\\..\\x", false},
        {"Decal//x", false},
        {"./Decal/x", false},
        {"C:/x", false},
        {std::string("Decal/a\0b", 9), false},
    };
    for (const auto& [path, ok] : cases) {
        EXPECT_EQ(Resources::IsConfinedPath(path), ok) << path;
    }
    EXPECT_FALSE(Resources::Resolve("../CMakeLists.txt").has_value());
    EXPECT_FALSE(Resources::ReadText("../../etc/passwd").has_value());
}

namespace fs = std::filesystem;

// Symbolic links inside the content folder: followed while they stay inside it, refused as
// soon as they lead out, for resources and for scenes alike.
TEST(ResourcesTest, SymbolicLinksMayNotLeadOutOfTheContentFolder) {
    const fs::path root =
        fs::temp_directory_path() / ("longhaul-links-" + std::to_string(::getpid()));
    const fs::path content = root / "content";
    const fs::path outside = root / "outside";
    for (const fs::path& d :
         {content / "scenes", content / "resources" / "Props", content / "shared", outside}) {
        fs::create_directories(d);
    }
    const std::string prefab = R"({"name":"Cone"})";
    const std::string scene = R"({"objects":[{"name":"A"}]})";
    for (const fs::path& d : {content / "resources" / "Props", content / "shared", outside}) {
        std::ofstream(d / "Cone.json") << prefab;
        std::ofstream(d / "Scene.json") << scene;
    }
    struct Case {
        const char* link;  // below content/
        fs::path target;
        const char* loaded;  // the resource path, or the scene name for a link in scenes/
        bool allowed;
    };
    const Case cases[] = {
        {"resources/Props/Alias.json", content / "resources" / "Props" / "Cone.json", "Props/Alias",
         true},
        {"resources/Props/Relative.json", "Cone.json", "Props/Relative", true},
        {"resources/Shared", content / "shared", "Shared/Cone", true},
        {"resources/Props/Out.json", outside / "Cone.json", "Props/Out", false},
        {"resources/Props/Climb.json", "../../../outside/Cone.json", "Props/Climb", false},
        {"resources/Away", outside, "Away/Cone", false},
        {"scenes/Alias.json", content / "shared" / "Scene.json", "Alias", true},
        {"scenes/Out.json", outside / "Scene.json", "Out", false},
    };
    for (const Case& c : cases) fs::create_symlink(c.target, content / c.link);

    Runtime runtime(RuntimeOptions{content});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        Resources::ClearCache();
        Log::Clear();
        bool loaded = std::string_view(c.link).starts_with("scenes/")
                          ? runtime.LoadSceneNow(c.loaded)
                          : Resources::Prefab(c.loaded) != nullptr;
        EXPECT_EQ(loaded, c.allowed);
        EXPECT_EQ(Log::Contains("symbolic link leads out of the content folder"), !c.allowed);
    }

    // A resources folder that is itself a link is where the resources are; a link inside it
    // still may not lead out.
    const fs::path linkedContent = root / "linked";
    fs::create_directories(linkedContent / "scenes");
    fs::create_directory_symlink(outside, linkedContent / "resources");
    fs::create_symlink(content / "shared" / "Cone.json", outside / "Escape.json");
    Runtime linked(RuntimeOptions{linkedContent});
    Resources::ClearCache();
    EXPECT_NE(Resources::Prefab("Cone"), nullptr);
    EXPECT_EQ(Resources::Prefab("Escape"), nullptr);

    Resources::ClearCache();
    fs::remove_all(root);
}

}  // namespace
}  // namespace platform::test
