// Hostile edits of a shipped scene and a shipped prefab: every value in turn swapped for one of
// another type, out of range or not representable. Each build ends in the built tree or in one
// message naming the file, and never throws or crashes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/core/Json.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneBuild.h"

namespace platform::test {
namespace {

// Raw JSON text put where a value stood, so numbers that JSON values cannot hold are included.
const char* const kHostileValues[] = {
    "1e999",
    "-1e999",
    "1e300",
    "-1e39",
    "18446744073709551616",
    "4294967304",
    "-1",
    "2.5",
    "0",
    "true",
    "null",
    "\"x\"",
    "[]",
    "{}",
    "[[1]]",
    "[1,2,3,4,5]",
    "{\"ref\":1}",
    "{\"ref\":\"no-such-id\"}",
    "{\"include\":5}",
    "{\"include\":\"No/Such\"}",
    "{\"name\":1}",
};

// A string no shipped file holds, swapped for raw text after the dump.
constexpr const char* kMarker = "\x01hostile\x01";

Json ReadShipped(const std::string& relative) {
    std::ifstream in(std::string(LONGHAUL_SOURCE_DIR "/content/") + relative);
    return Json::parse(std::string{std::istreambuf_iterator<char>(in), {}});
}

// Calls `visit` with the JSON pointer of every value below the root.
void ForEachValue(const Json& value, const Json::json_pointer& at,
                  const std::function<void(const Json::json_pointer&)>& visit) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            visit(at / it.key());
            ForEachValue(it.value(), at / it.key(), visit);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            visit(at / i);
            ForEachValue(value[i], at / i, visit);
        }
    }
}

std::string WithValue(Json document, const Json::json_pointer& at, const std::string& raw) {
    document[at] = kMarker;
    std::string text = document.dump();
    const std::string quoted = Json(kMarker).dump();
    return text.replace(text.find(quoted), quoted.size(), raw);
}

class ShippedSceneFaultTest : public ::testing::Test {
protected:
    void TearDown() override { Resources::ClearCache(); }
    Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/content"}};
};

TEST_F(ShippedSceneFaultTest, EveryValueOfAShippedSceneSwappedGivesTheSceneOrOneMessage) {
    const Json scene = ReadShipped("scenes/Splash.json");
    ASSERT_TRUE(scene.is_object());
    int failed = 0;
    ForEachValue(scene, Json::json_pointer(), [&](const Json::json_pointer& at) {
        for (const char* raw : kHostileValues) {
            SCOPED_TRACE(at.to_string() + " = " + raw);
            SceneBuild build("Splash", "hostile Splash");
            if (build.Parse(WithValue(scene, at, raw))) {
                while (!build.Step(1 << 30)) {
                }
            }
            if (!build.Failed()) continue;
            ++failed;
            EXPECT_EQ(build.Error().rfind("hostile Splash: ", 0), 0u) << build.Error();
            EXPECT_EQ(build.Error().find('\n'), std::string::npos) << build.Error();
        }
    });
    EXPECT_GT(failed, 0);
}

TEST_F(ShippedSceneFaultTest, EveryValueOfAShippedPrefabSwappedGivesThePrefabOrOneMessage) {
    const Json prefab = ReadShipped("resources/MessageDialog/CanvasMessageDialog.json");
    ASSERT_TRUE(prefab.is_object());
    ForEachValue(prefab, Json::json_pointer(), [&](const Json::json_pointer& at) {
        for (const char* raw : kHostileValues) {
            SCOPED_TRACE(at.to_string() + " = " + raw);
            std::string text = WithValue(prefab, at, raw);
            // Values JSON cannot hold never reach a prefab build: the prefab file's reader
            // refuses them, as the scene case shows.
            Json hostile = Json::parse(text, nullptr, false);
            if (hostile.is_discarded()) continue;
            std::string error;
            auto root = SceneBuild::BuildPrefab(hostile, "hostile dialog", error);
            if (root) continue;
            EXPECT_EQ(error.rfind("hostile dialog: ", 0), 0u) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        }
    });
}

}  // namespace
}  // namespace platform::test
