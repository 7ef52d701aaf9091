// Building the slot panel into the small garage.
#include "SlotsFixture.h"

#include "game/core/Constants.h"
#include "game/workshop/TruckLooks.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/RuntimeTextures.h"
#include "platform/ui/RectTransform.h"

namespace game::test {

// Builds the slot panel into the garage and gives tests a way to dress a truck, save it and read
// it back. OpenWith leaves the building to a hook that Open runs before the scene starts, so the
// workshop finds the panel at start-up. Wear and Worn are opposites: one spreads a Look over
// paints and decals, the other gathers it again. The remembered looks and runtime textures are
// shared beyond one scene, so they are cleared around each test.
SlotsFixture::SlotsFixture() { TruckLooks::Clear(); }

SlotsFixture::~SlotsFixture() {
    TruckLooks::Clear();
    platform::RuntimeTextures::Clear();
}

// Kept out of SetUp so that a test can fill the store first, or call it again after a new scene. A
// second call points slots, previews, frame and photo at the new objects, and the old pointers
// must not be used.
void SlotsFixture::OpenWith(VehicleType truck) {
    beforeStart = [this] {
        platform::SceneObject& panel = runtime.CreateObject("PanelSaveCustomPaint", canvas);
        panel.AddComponent<platform::RectTransform>();
        slots = &panel.AddComponent<PanelSaveCustomPaint>();
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject& button =
                runtime.CreateObject("Slot" + std::to_string(i), &panel);
            auto& rect = button.AddComponent<platform::RectTransform>();
            // The buttons sit at 0, -110 and -220, which are the heights the tests expect of the
            // selection frame.
            rect.anchoredPosition = {0, -110.0f * i};
            slots->listOfSlotButtons.push_back(&rect);
            platform::SceneObject& preview = runtime.CreateObject("Preview", &button);
            preview.AddComponent<platform::RectTransform>();
            previews[i] = &preview.AddComponent<platform::Image>();
            previews[i]->sprite = "Textures/Hud/Camera";
            // Buttons and previews are two parallel lists: entry i of each belongs to slot i.
            slots->listOfButtonPreview.push_back(previews[i]);
        }
        platform::SceneObject& selection = runtime.CreateObject("Selection", &panel);
        frame = &selection.AddComponent<platform::RectTransform>();
        // The panel moves this frame to the selected slot's button, so the frame is a sibling of
        // the buttons and shares their coordinates.
        slots->rectButtonSelection = frame;

        platform::SceneObject& photoCamera = runtime.CreateObject("PhotoCamera");
        auto& camera = photoCamera.AddComponent<platform::Camera>();
        camera.clearFlags = platform::CameraClearFlags::SolidColor;
        camera.backgroundColor = {0.2f, 0.6f, 0.3f, 1};
        camera.SetEnabled(false);
        photo = &photoCamera.AddComponent<CameraScreenShot>();
        photo->currentCamera = &camera;
        photo->resWidth = 64;
        photo->resHeight = 48;
        slots->cameraScreenShot = photo;
        // Must be set before the workshop starts, as that is when it hands the panel the selected
        // truck.
        workshop->panelSaveCustomPaint = &panel;
    };
    Open(truck);
}

// Changes only the truck; nothing is stored until a save.
void SlotsFixture::Wear(const Look& look) {
    const TruckPaint& paint = *workshop->SelectedTruckPaint();
    paint.Material(0).SetColor(look.paint0);
    paint.Material(1).SetColor(look.paint1);
    const std::string folder(Constants::DECAL_FOLDER);
    // One door name gives two textures: Flames becomes FlamesLeft and FlamesRight. The order is
    // left door, right door, hood, bumper, the same as the decal places.
    const std::array<std::string, 4> names{look.door.empty() ? "" : look.door + "Left",
                                           look.door.empty() ? "" : look.door + "Right", look.hood,
                                           look.bumper};
    // Each place is either shown or hidden, so nothing of the look worn before is left.
    for (int place = 0; place < 4; ++place) {
        if (names[place].empty()) paint.HideDecal(static_cast<DecalPosition>(place));
        else paint.ShowDecal(static_cast<DecalPosition>(place), folder + names[place]);
    }
}

// With every slot full the press only raises the question, and nothing is stored until it is
// answered.
void SlotsFixture::Save() {
    slots->OnButtonSaveClicked();
    Frames(2);
}

platform::DecalProjector& SlotsFixture::Decal(int place) const {
    return *workshop->SelectedTruckPaint()->listOfDecals[place];
}

// Reads the truck itself rather than the record, so a load is judged by what it did to the paints
// and decals.
Look SlotsFixture::Worn() const {
    const TruckPaint& paint = *workshop->SelectedTruckPaint();
    auto name = [this](int place) {
        const platform::DecalProjector& d = Decal(place);
        return d.Enabled() ? d.texture.substr(Constants::DECAL_FOLDER.size()) : std::string();
    };
    std::string door = name(0);
    // The sides are folded into one name only if they match. With a wrong right door the result
    // stays FlamesLeft and cannot equal a Look's Flames.
    if (door.ends_with("Left") && name(1) == door.substr(0, door.size() - 4) + "Right")
        door.resize(door.size() - 4);
    return {paint.Material(0).GetColor(), paint.Material(1).GetColor(), door, name(2), name(3)};
}

// Returns the raw text, which is empty when the truck has no record.
std::string SlotsFixture::Stored(int truck) const {
    return store.GetString(Constants::CustomizationTruckKey(truck));
}

// Compares field by field with checks that do not stop the test, so one run reports every part
// that differs. Colours must match exactly.
void ExpectLook(const Look& worn, const Look& expected) {
    EXPECT_EQ(worn.paint0, expected.paint0);
    EXPECT_EQ(worn.paint1, expected.paint1);
    EXPECT_EQ(worn.door, expected.door);
    EXPECT_EQ(worn.hood, expected.hood);
    EXPECT_EQ(worn.bumper, expected.bumper);
}

}  // namespace game::test
