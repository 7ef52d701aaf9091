// Enumerator names as text, stored-key builders and the confined decal loader.
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/Constants.h"
#include "game/core/TutorialType.h"
#include "game/core/VehicleTankCapacity.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"
#include "tests/platform/settings/TemporaryFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The loop walks the trait table itself, so an enumerator added there is checked without touching
// this test. The literal checks after it pin spellings and numbers, which a round trip alone would
// not notice changing.
TEST(EnumNamesTest, VehicleTypeNamesRoundTripAndMatchObjectNamesInAnyCase) {
    for (const auto& [name, value] : EnumTraits<VehicleType>::entries) {
        EXPECT_EQ(EnumName(value), name);
        EXPECT_EQ(EnumFromName<VehicleType>(name), value);
    }
    EXPECT_EQ(EnumName(VehicleType::orvito), "orvito");
    // Profiles store vehicle types as numbers, so the number of a name is part of the saved
    // format: 7 has to go on meaning dornick.
    EXPECT_EQ(static_cast<int>(*EnumFromName<VehicleType>("dornick")), 7);
    // The plain lookup is exact, so a capital letter is enough to miss. Only the IgnoringCase
    // variant accepts an object name such as "PelKAN".
    EXPECT_EQ(EnumFromName<VehicleType>("Pelkan"), std::nullopt);
    EXPECT_EQ(EnumFromNameIgnoringCase<VehicleType>("PelKAN"), VehicleType::pelkan);
    // Ignoring case does not mean matching a prefix: the trailing 2 makes it a different name.
    EXPECT_EQ(EnumFromNameIgnoringCase<VehicleType>("pelkan2"), std::nullopt);
    // A number outside the enumeration gives empty text, so a caller can print any cast value.
    EXPECT_EQ(EnumName(static_cast<VehicleType>(42)), "");
    EXPECT_EQ(EnumName(TutorialType::game_scene), "game_scene");
}

// The capacities are written out again here, so a changed number in the table under test shows up
// as a failure instead of being compared with itself.
TEST(EnumNamesTest, EveryTruckModelHasATankCapacityAndNoOtherTypeHasOne) {
    const std::pair<VehicleType, int> expected[] = {
        {VehicleType::pelkan, 150}, {VehicleType::brunex, 450}, {VehicleType::quillan, 210},
        {VehicleType::marvik, 300}, {VehicleType::senlow, 390}, {VehicleType::helgar, 250},
        {VehicleType::orvito, 450}};
    for (auto [type, litres] : expected) {
        EXPECT_EQ(VehicleTankCapacity(type), litres) << EnumName(type);
    }
    // A type without a tank gives nullopt rather than 0 litres. That holds for a named vehicle,
    // for none and for a number outside the enumeration.
    EXPECT_EQ(VehicleTankCapacity(VehicleType::dornick), std::nullopt);
    EXPECT_EQ(VehicleTankCapacity(VehicleType::none), std::nullopt);
    EXPECT_EQ(VehicleTankCapacity(static_cast<VehicleType>(42)), std::nullopt);
}

// The key is a fixed prefix, the job id and the truck's name joined without a separator: "M3" and
// pelkan end in "M3pelkan". Changing any part would orphan marks already stored under the old key.
TEST(ConstantsTest, CompletionMarksArePerJobAndTruck) {
    EXPECT_EQ(Constants::MissionCompletedKey("M3", VehicleType::pelkan),
              "KEY_MISSION_COMPLETED_M3pelkan");
    EXPECT_NE(Constants::MissionCompletedKey("M3", VehicleType::pelkan),
              Constants::MissionCompletedKey("M3", VehicleType::brunex));
    EXPECT_EQ(Constants::CustomizationTruckKey(4), "KEY_CUSTOMIZATION_TRUCK_4");
    EXPECT_TRUE(Constants::VARADELL_TRUCK_SITE.starts_with("https://"));
}

// A content folder holding a few decals, one broken file and a texture outside the decal folder.
class DecalTextureTest : public ::testing::Test {
protected:
    // The folders must exist before the images are written into them. The log is cleared last, so
    // the messages a test looks for come from its own loads.
    void SetUp() override {
        fs::create_directories(Decals() / "flags");
        fs::create_directories(Resources() / "Trucks");
        WritePng(Decals() / "star.png", 3, 2);
        WritePng(Decals() / "flags" / "green.png", 1, 1);
        WritePng(Resources() / "Trucks" / "paint.png", 2, 2);
        std::ofstream(Decals() / "broken.png") << "not an image at all";
        platform::Log::Clear();
    }
    fs::path Resources() const { return folder.Path() / "resources"; }
    fs::path Decals() const { return Resources() / "Textures" / "Decals"; }
    // Fills the image with a running byte pattern, so a reader can check that real pixels came
    // back. Byte 1 is 7, and the cast wraps past 255: byte 37 is 259, stored as 3.
    static void WritePng(const fs::path& file, int width, int height) {
        platform::Bitmap image(width, height);
        for (std::size_t i = 0; i < image.rgba.size(); ++i)
            image.rgba[i] = static_cast<unsigned char>(i * 7);
        ASSERT_TRUE(platform::ImageCodec::WritePng(file, image));
    }

    // Declared before the runtime because the runtime's initialiser asks for its path. Members are
    // destroyed in reverse, so the runtime is gone before the folder.
    platform::testing::TemporaryFolder folder;
    platform::Runtime runtime{{.contentDir = folder.Path()}};
};

TEST_F(DecalTextureTest, LoadsOnlyReadableImagesInsideTheDecalFolder) {
    struct Case {
        std::string_view name;
        bool found;
        int width, height;
    };
    // Names are relative to the decal folder, use forward slashes and leave out the extension.
    // "flags/../star" would resolve to an existing decal and is still not loaded. The last name
    // has an explicit length of 6 to keep its embedded NUL; as a plain literal it would end at
    // "star" and be found.
    const Case cases[] = {
        {"star", true, 3, 2},
        {"flags/green", true, 1, 1},
        {"missing", false, 0, 0},
        {"", false, 0, 0},  // the decal folder itself
        {"star.png", false, 0, 0},
        {"broken", false, 0, 0},
        {"../../Trucks/paint", false, 0, 0},
        {"flags/../star", false, 0, 0},
        {"/etc/hostname", false, 0, 0},
        {"flags\\green", false, 0, 0},
        {"C:star", false, 0, 0},
        {std::string_view("star\0x", 6), false, 0, 0},
    };
    for (const Case& c : cases) {
        auto texture = Constants::LoadDecalTexture(c.name);
        // A fatal check, because the lines below dereference the texture. Names that are rightly
        // not found leave the loop body after it.
        ASSERT_EQ(texture.has_value(), c.found) << "'" << c.name << "'";
        if (!texture) continue;
        EXPECT_EQ(texture->name, c.name);
        EXPECT_EQ(texture->resource, "Textures/Decals/" + std::string(c.name));
        EXPECT_EQ(texture->width, c.width);
        EXPECT_EQ(texture->height, c.height);
        ASSERT_EQ(texture->rgba.size(), std::size_t(c.width) * c.height * 4);
        // Byte 1 of the pattern from WritePng, 1 * 7, shows that the pixels were decoded and not
        // merely sized.
        EXPECT_EQ(texture->rgba[1], 7);
    }
    // The two kinds of failure are logged differently: a file that is there but cannot be decoded
    // is named, while a name that is not allowed is refused.
    EXPECT_TRUE(platform::Log::Contains("decal texture 'broken' is not a readable image"));
    EXPECT_TRUE(platform::Log::Contains("refused"));
}

TEST_F(DecalTextureTest, EveryCallReadsTheFileAgain) {
    ASSERT_EQ(Constants::LoadDecalTexture("star")->width, 3);
    // The same path gets an image of another size, so a texture remembered from the first call
    // would still report 3 by 2.
    WritePng(Decals() / "star.png", 5, 4);
    auto reloaded = Constants::LoadDecalTexture("star");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->width, 5);
    EXPECT_EQ(reloaded->height, 4);
    // Deleting the file must show as well: the loader has no earlier copy to fall back on.
    fs::remove(Decals() / "star.png");
    EXPECT_FALSE(Constants::LoadDecalTexture("star"));
}

}  // namespace
}  // namespace game
