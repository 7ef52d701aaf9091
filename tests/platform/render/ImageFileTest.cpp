// Images written to disk only as whole files, and UI images from encoded bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RuntimeTextures.h"
#include "platform/render/UiPicture.h"
#include "tests/platform/settings/TemporaryFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that no line-ending translation changes the bytes. A file that cannot be
// opened gives an empty string, so a lost file fails the comparison with its old contents.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ImageFileTest : public ::testing::Test {
protected:
    // The log is shared by the whole process; cleared here, it lets a test find only messages of
    // its own.
    void SetUp() override { Log::Clear(); }
    fs::path File(const char* name) const { return folder.Path() / name; }

    testing::TemporaryFolder folder;
    // Width and height differ, so code that swaps them fails the size checks.
    Bitmap image{16, 8, {200, 40, 20, 255}};
};

TEST_F(ImageFileTest, WritesLeaveOnlyTheWholeFileUnderItsName) {
    ASSERT_TRUE(ImageCodec::WritePng(File("shot.png"), image));
    ASSERT_TRUE(ImageCodec::WriteJpeg(File("shot.jpg"), image, 75));
    for (const char* name : {"shot.png", "shot.jpg"}) {
        const auto loaded = ImageCodec::Load(File(name));
        ASSERT_TRUE(loaded) << name;
        EXPECT_EQ(loaded->width, 16);
    }
    // The exact list of names also catches a temporary file left beside the finished ones.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"shot.jpg", "shot.png"}));
}

TEST_F(ImageFileTest, AFailedWriteKeepsTheOlderFile) {
    std::ofstream(File("shot.png"), std::ios::binary) << "older";
    // The temporary name is taken by a folder, so the new file cannot be made.
    fs::create_directory(File("shot.png.part"));
    EXPECT_FALSE(ImageCodec::WritePng(File("shot.png"), image));
    EXPECT_EQ(Contents(File("shot.png")), "older");
    EXPECT_TRUE(Log::Contains("cannot be written"));
    // Here the parent folder does not exist; the write reports failure.
    EXPECT_FALSE(ImageCodec::WritePng(folder.Path() / "missing" / "shot.png", image));
}

TEST_F(ImageFileTest, AUiImageShowsDecodedBytesAndKeepsItsPictureOnBadOnes) {
    Runtime runtime;
    runtime.NewScene("Empty");
    SceneObject& object = runtime.CreateObject("Preview");
    auto& preview = object.AddComponent<Image>();
    preview.sprite = "Textures/Default";
    preview.color = {0.5f, 0.5f, 0.5f, 1};

    const std::vector<std::uint8_t> jpeg = ImageCodec::EncodeJpeg(image, 90);
    // The first 20 bytes still begin like a JPEG but end before any picture data.
    std::vector<std::uint8_t> truncated(jpeg.begin(), jpeg.begin() + 20);
    EXPECT_FALSE(UiPicture::Show(preview, "preview-0", truncated, 64));
    // The limit is one below the width of 16. The same bytes pass with 16 further down, so the
    // limit itself is allowed.
    EXPECT_FALSE(UiPicture::Show(preview, "preview-0", jpeg, 15));  // 16 pixels wide
    EXPECT_EQ(preview.sprite, "Textures/Default");
    // A refused picture leaves no entry under its name, just as it leaves the sprite alone.
    EXPECT_EQ(RuntimeTextures::Find("preview-0").image, nullptr);

    ASSERT_TRUE(UiPicture::Show(preview, "preview-0", jpeg, 16));
    EXPECT_EQ(preview.sprite, "preview-0");
    // Success also lifts the grey tint of 0.5 to full, which would otherwise darken the picture.
    EXPECT_EQ(preview.color.r, 1.0f);
    const RuntimeTextures::Entry shown = RuntimeTextures::Find("preview-0");
    ASSERT_NE(shown.image, nullptr);
    EXPECT_EQ(shown.image->width, 16);
    EXPECT_EQ(shown.image->height, 8);
    // The texture store is static and outlives this runtime, so the entry is removed before
    // another test can find it.
    RuntimeTextures::Clear();
}

}  // namespace
}  // namespace platform
