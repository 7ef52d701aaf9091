// The slot panel on the small garage: where a save goes, what a load puts back, the question
// when every slot is full, the record under the truck's own key, and slots across a restart.
#include <gtest/gtest.h>

#include "SlotsFixture.h"
#include "game/core/Constants.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/MessageDialog.h"
#include "game/workshop/TruckCustomizationList.h"
#include "game/workshop/TruckLooks.h"
#include "platform/core/Log.h"
#include "platform/render/RuntimeTextures.h"

namespace game::test {
namespace {

// Works the real slot panel by its button handlers and checks the truck, the panel and the stored
// text. A test opens the garage with one truck, dresses it with Wear, saves, and then compares
// Worn with a Look or parses the record. The store outlives the scene, so a test can write a
// record before OpenWith or open the garage again to read one back. Saves finish some frames after
// the press, so results are read only after Save or Frames.
const Look kFlames{kRed, kYellow, "Flames", "HoodWingedStar", "BumperHazard"};
// Unlike Flames, this look has no bumper decal, so loading it after Flames also proves that a load
// hides what the slot left empty.
const Look kStripes{kGreen, kBlack, "Stripes", "HoodChecker", ""};
const Look kPlain{kBlack, kBlack, "", "", ""};

class SlotPanelTest : public SlotsFixture {
protected:
    // The slot is not checked against the list's size, so it must be one the list holds.
    bool Filled(int slot) const { return slots->Slots().listOfTruckCustomization[slot].hasData; }
    // Gives the last dialog found, or null when there is none, so a test can assert that the
    // question came up before answering it.
    MessageDialog* Question() const {
        auto dialogs = runtime.FindObjectsOfType<MessageDialog>();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
};

// In the first round slot 2 is selected but the save goes to slot 0, and the frame moves from -220
// to 0. In the second, slot 1 is both selected and the first empty one. Slot 2 keeps its camera
// picture.
TEST_F(SlotPanelTest, ASaveFillsTheFirstEmptySlotWhicheverIsSelected) {
    OpenWith(VehicleType::quillan);
    for (int selected : {2, 1}) {
        slots->OnButtonSlotClicked(selected);
        EXPECT_EQ(frame->anchoredPosition.y, -110.0f * selected);
        // Asked before the save, because afterwards the same call would name the next empty slot.
        const int expected = slots->GetIndexOfEmptySlot();
        Wear(expected == 0 ? kFlames : kStripes);
        Save();
        EXPECT_TRUE(Filled(expected));
        EXPECT_EQ(slots->indexOfSelectedSlot, expected);
        EXPECT_EQ(frame->anchoredPosition.y, -110.0f * expected);
        EXPECT_EQ(previews[expected]->sprite, "PaintSlotPreview" + std::to_string(expected));
    }
    EXPECT_TRUE(Filled(0));
    EXPECT_TRUE(Filled(1));
    EXPECT_FALSE(Filled(2));
    EXPECT_EQ(previews[2]->sprite, "Textures/Hud/Camera");
}

TEST_F(SlotPanelTest, ALoadPutsBothColoursAndAllThreeDecalsBack) {
    OpenWith(VehicleType::quillan);
    Wear(kFlames);
    Save();
    Wear(kStripes);
    Save();
    // Neither saved look is on the truck now, so the first load has to change it.
    Wear(kPlain);
    int loads = 0;
    // Set after the two saves. The count must rise for each filled slot clicked and stay at 2 for
    // the empty one.
    slots->SetCallbacks({}, [&loads] { ++loads; });
    slots->OnButtonSlotClicked(0);
    ExpectLook(Worn(), kFlames);
    slots->OnButtonSlotClicked(1);
    ExpectLook(Worn(), kStripes);
    EXPECT_EQ(loads, 2);
    // An empty slot is only selected.
    slots->OnButtonSlotClicked(2);
    ExpectLook(Worn(), kStripes);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(slots->indexOfSelectedSlot, 2);
}

TEST_F(SlotPanelTest, WithEverySlotFullASaveAsksBeforeReplacingTheSelectedOne) {
    OpenWith(VehicleType::quillan);
    // All three slots are filled with the factory look, which has no decals. An empty door name
    // therefore marks a slot that was not replaced.
    for (int i = 0; i < 3; ++i) Save();
    slots->OnButtonSlotClicked(1);
    // Worn after the click, since clicking a filled slot loads it and would undo the stripes.
    Wear(kStripes);
    const std::string before = Stored(2);

    slots->OnButtonSaveClicked();
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->textMessage->text,
              LocalizationManager::GetText("REPLACE_SLOT_CONFIRMATION"));
    Question()->OnButtonConfirmationFalse();  // no
    Frames(2);
    // The whole record is compared as text, so answering no must leave every slot as it was.
    EXPECT_EQ(Stored(2), before);

    slots->OnButtonSaveClicked();
    Question()->OnButtonConfirmationTrue();  // yes
    Frames(2);
    const auto stored = TruckCustomizationList::Parse(Stored(2), 3, "test");
    EXPECT_EQ(stored.listOfTruckCustomization[1].decalTextuteDoor, "StripesLeft");
    EXPECT_EQ(stored.listOfTruckCustomization[0].decalTextuteDoor, "");
}

// No frame runs between the presses, so the second arrives while the first save is still waiting
// for its photo. If it counted, slot 1 would be filled too.
TEST_F(SlotPanelTest, ADoublePressSavesOnce) {
    OpenWith(VehicleType::quillan);
    int saves = 0;
    slots->SetCallbacks([&saves] { ++saves; }, {});
    slots->OnButtonSaveClicked();
    slots->OnButtonSaveClicked();
    Frames(2);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(Filled(0));
    EXPECT_FALSE(Filled(1));
}

TEST_F(SlotPanelTest, TheRecordGoesUnderTheTrucksOwnKeyOnly) {
    OpenWith(VehicleType::marvik);
    Wear(kFlames);
    Save();
    // Marvik is truck 3, so of the seven keys only that one may hold text.
    for (int truck = 0; truck < 7; ++truck) EXPECT_EQ(Stored(truck).empty(), truck != 3) << truck;
    const std::string& text = Stored(3);
    EXPECT_TRUE(
        text.starts_with(R"({"listOfTruckCustomization":[{"hasData":true,"previewImageB64":")"))
        << text.substr(0, 80);
    // The field names are part of the stored format, spelling included, so renaming one fails
    // here. The door is stored by its left texture alone.
    EXPECT_NE(text.find(R"("decalTextuteDoor":"FlamesLeft","decalTextuteHood":"HoodWingedStar",)"
                        R"("decalTextuteBumper":"BumperHazard"})"),
              std::string::npos);
    // The slots that hold nothing are written too.
    EXPECT_EQ(TruckCustomizationList::Parse(text, 0, "test").listOfTruckCustomization.size(), 3u);
}

TEST_F(SlotPanelTest, AfterARestartThePreviewsShowAndSlotZeroIsOnTheTruck) {
    OpenWith(VehicleType::helgar);
    Wear(kFlames);
    Save();
    Wear(kStripes);
    Save();
    const std::string record = Stored(5);
    // A new scene with the looks and runtime textures cleared stands for a restart: only the
    // stored record is left to rebuild from.
    runtime.NewScene("WorkShop");
    TruckLooks::Clear();
    platform::RuntimeTextures::Clear();
    OpenWith(VehicleType::helgar);
    EXPECT_EQ(previews[0]->sprite, "PaintSlotPreview0");
    EXPECT_EQ(previews[1]->sprite, "PaintSlotPreview1");
    EXPECT_EQ(previews[2]->sprite, "Textures/Hud/Camera");
    ASSERT_NE(platform::RuntimeTextures::Find("PaintSlotPreview1").image, nullptr);
    // The width is that of the fixture's photo, so the picture itself came back from the record.
    EXPECT_EQ(platform::RuntimeTextures::Find("PaintSlotPreview1").image->width, 64);
    // Slot 0 is worn although slot 1 was saved last.
    ExpectLook(Worn(), kFlames);
    ASSERT_NE(TruckLooks::Get(5), nullptr);
    // Opening the garage must not rewrite the record.
    EXPECT_EQ(Stored(5), record);
}

TEST_F(SlotPanelTest, ADecalWhoseTextureIsMissingIsHidden) {
    // Written before OpenWith, because the panel puts slot 0 on the truck as it starts. The one
    // door name stands for both sides, so both door decals are hidden while the hood still shows.
    store.SetString(
        Constants::CustomizationTruckKey(2),
        R"({"listOfTruckCustomization":[{"hasData":true,"listOfColors":[{"r":1,"g":0,"b":0,"a":1},)"
        R"({"r":0,"g":0,"b":1,"a":1}],"decalTextuteDoor":"NoSuchLeft","decalTextuteHood":"HoodChecker"}]})");
    OpenWith(VehicleType::quillan);
    EXPECT_FALSE(Decal(0).Enabled());
    EXPECT_FALSE(Decal(1).Enabled());
    EXPECT_TRUE(Decal(2).Enabled());
    EXPECT_EQ(Decal(2).texture, "Textures/Decals/HoodChecker");
    EXPECT_TRUE(platform::Log::Contains("decal 'NoSuchLeft': no such texture; hidden"));
}

TEST_F(SlotPanelTest, AStoredListLongerThanTheButtonsKeepsItsExtraSlots) {
    TruckCustomizationList five;
    five.listOfTruckCustomization.resize(5);
    five.listOfTruckCustomization[4].hasData = true;
    five.listOfTruckCustomization[4].decalTextuteHood = "HoodChevrons";
    store.SetString(Constants::CustomizationTruckKey(2), five.ToText());
    OpenWith(VehicleType::quillan);
    EXPECT_EQ(slots->SlotCount(), 3);
    for (int i = 0; i < 3; ++i) Save();
    // Slot 3 is still empty in the list, but it has no button, so the search reports -1.
    EXPECT_EQ(slots->GetIndexOfEmptySlot(), -1);
    slots->OnButtonSlotClicked(4);  // past the buttons: nothing
    EXPECT_EQ(slots->indexOfSelectedSlot, 2);
    const auto stored = TruckCustomizationList::Parse(Stored(2), 0, "test");
    // Saving writes all five slots back, so those beyond the buttons keep their contents.
    ASSERT_EQ(stored.listOfTruckCustomization.size(), 5u);
    EXPECT_EQ(stored.listOfTruckCustomization[4].decalTextuteHood, "HoodChevrons");
    EXPECT_FALSE(stored.listOfTruckCustomization[3].hasData);
}

}  // namespace
}  // namespace game::test
