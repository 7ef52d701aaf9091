// Stored slot records that are damaged: each loads as empty slots or a default preview with
// one line logged, the truck keeps a sane look, and the stored text is left as it was.
#include <gtest/gtest.h>

#include "SlotsFixture.h"
#include "game/core/Constants.h"
#include "platform/core/Base64.h"
#include "platform/core/Log.h"
#include "platform/render/ImageCodec.h"

namespace game::test {
namespace {

// Stores one record at a time under truck 2's key, opens the workshop on that truck and reads the
// result from its paint, a decal, the first preview and the next empty slot. The helpers build the
// JSON from the inside out: colours go into a slot and a slot into a record. The kind of damage
// decides the outcome: bad structure, colours or decal names leave the slots empty, while a bad
// preview image costs only the preview.
const std::string kRedJson = R"({"r":1,"g":0,"b":0,"a":1})";
const std::string kTwoColours = "[" + kRedJson + R"(,{"r":0,"g":0,"b":1,"a":1}])";

std::string Record(const std::string& slot) {
    return R"({"listOfTruckCustomization":[)" + slot + "]}";
}

// The preview is put between quotes, but colors and hood go in as raw JSON. That lets a case pass
// a value of the wrong type, such as 5 or 7, and means that a hood name has to bring its own
// quotes.
std::string Slot(const std::string& preview, const std::string& colors = kTwoColours,
                 const std::string& hood = "\"HoodChecker\"") {
    return R"({"hasData":true,"previewImageB64":")" + preview + R"(","listOfColors":)" + colors +
           R"(,"decalTextuteDoor":"","decalTextuteHood":)" + hood + R"(,"decalTextuteBumper":""})";
}

// A real preview whose frame header claims 4000 x 4000 pixels: within what the codec takes
// for a texture, but no preview.
std::string LyingJpeg() {
    std::vector<std::uint8_t> jpeg = platform::ImageCodec::EncodeJpeg(platform::Bitmap(8, 8), 75);
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        // ff c0 opens a baseline JPEG's frame header. Two length bytes and a precision byte
        // follow, then the height at i + 5 and the width at i + 7, each with the high byte first;
        // 0x0fa0 is 4000. The loop's bound keeps i + 8 inside the data.
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {
            jpeg[i + 5] = jpeg[i + 7] = 0x0f;
            jpeg[i + 6] = jpeg[i + 8] = 0xa0;
            break;
        }
    }
    return platform::Base64::Encode(jpeg);
}

std::string GoodJpeg() {
    return platform::Base64::Encode(
        platform::ImageCodec::EncodeJpeg(platform::Bitmap(8, 8, {0, 200, 0, 255}), 75));
}

class DamagedRecordTest : public SlotsFixture {};

TEST_F(DamagedRecordTest, EachLoadsEmptyOrWithTheDefaultPreviewAndOneLogLine) {
    enum class Loads { look, lookWithDefaultPreview, nothing };
    struct Case {
        const char* name;
        std::string record;
        Loads loads;
    };
    const std::string good = Record(Slot(GoodJpeg()));
    const Case cases[] = {
        {"a sound record", good, Loads::look},
        {"truncated", good.substr(0, good.size() / 2), Loads::nothing},
        {"not an object", "[1,2,3]", Loads::nothing},
        {"no slot list", R"({"slots":[]})", Loads::nothing},
        {"the list is a string", R"({"listOfTruckCustomization":"three"})", Loads::nothing},
        {"hasData a string", Record(R"({"hasData":"yes"})"), Loads::nothing},
        {"colours a number", Record(Slot(GoodJpeg(), "5")), Loads::nothing},
        {"a channel a string", Record(Slot(GoodJpeg(), R"([{"r":"red"},{"g":1}])")),
         Loads::nothing},
        {"one colour", Record(Slot(GoodJpeg(), "[" + kRedJson + "]")), Loads::nothing},
        {"no colours", Record(R"({"hasData":true})"), Loads::nothing},
        {"a decal name a number", Record(Slot(GoodJpeg(), kTwoColours, "7")), Loads::nothing},
        {"a decal name with ..", Record(Slot(GoodJpeg(), kTwoColours, "\"../../Trucks/Pelkan\"")),
         Loads::nothing},
        {"a decal name ..", Record(Slot(GoodJpeg(), kTwoColours, "\"..\"")), Loads::nothing},
        {"a decal name with a folder", Record(Slot(GoodJpeg(), kTwoColours, "\"Hud/Camera\"")),
         Loads::nothing},
        {"an absolute decal name", Record(Slot(GoodJpeg(), kTwoColours, "\"/etc/passwd\"")),
         Loads::nothing},
        {"a record longer than any of ours", std::string(9 << 20, ' '), Loads::nothing},
        {"huge Base64", Record(Slot(std::string(2 << 20, 'A'))), Loads::lookWithDefaultPreview},
        {"not Base64", Record(Slot("@@@@")), Loads::lookWithDefaultPreview},
        {"Base64 of no image", Record(Slot("AAAA")), Loads::lookWithDefaultPreview},
        {"a JPEG that lies about its size", Record(Slot(LyingJpeg())),
         Loads::lookWithDefaultPreview},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh scene, so no paint or decal of the case before can be mistaken
        // for a loaded one.
        runtime.NewScene("WorkShop");
        store.SetString(Constants::CustomizationTruckKey(2), c.record);
        // Cleared just before the workshop opens, so that the count below covers only this load.
        // The record has to be stored by then, since opening reads it.
        platform::Log::Clear();
        OpenWith(VehicleType::quillan);
        Frames(2);

        std::size_t complaints = 0;
        for (const platform::LogLine& line : platform::Log::Lines())
            complaints += line.level >= platform::LogLevel::Warning;
        // Exactly one line for each damaged record: silence would hide the damage, and a line for
        // every bad field would also fail.
        EXPECT_EQ(complaints, c.loads == Loads::look ? 0u : 1u);
        EXPECT_EQ(store.GetString(Constants::CustomizationTruckKey(2)), c.record);
        // A refused preview still leaves the stored look on the truck, so only Loads::nothing
        // expects the truck's own paint and a hidden decal.
        const bool worn = c.loads != Loads::nothing;
        const platform::Color storedRed{1, 0, 0, 1};
        // Paint01 takes the first of the two stored colours, which is the red one.
        EXPECT_EQ(Paint(2, "Paint01"), worn ? storedRed : kPaint01);
        EXPECT_EQ(Decal(2).Enabled(), worn);
        EXPECT_EQ(previews[0]->sprite,
                  c.loads == Loads::look ? "PaintSlotPreview0" : "Textures/Hud/Camera");
        // A damaged slot is empty: the next save goes into it.
        EXPECT_EQ(slots->GetIndexOfEmptySlot(), worn ? 1 : 0);
    }
}

}  // namespace
}  // namespace game::test
