// Building the small garage.
#include "WorkshopFixture.h"

#include "game/cockpit/MainCamera.h"
#include "game/core/UserProfile.h"
#include "game/missions/TruckCargoController.h"
#include "game/ui/GameBoot.h"
#include "game/ui/LocalizationManager.h"
#include "game/workshop/OrbitDragArea.h"
#include "platform/core/Time.h"
#include "platform/culture/CultureFormat.h"
#include "platform/render/DecalProjector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game::test {

using platform::SceneObject;

// The store is declared ahead of the runtime in the header, so it is built first and destroyed
// last; the pointer handed over here stays valid for the runtime's whole life.
WorkshopFixture::WorkshopFixture() {
    runtime.SetSettings(&store);
    // Language and culture are set through static calls and so outlast this object, which is why
    // the destructor sets both again.
    LocalizationManager::SetLanguageOverride("en");
    platform::CultureFormat::SetCultureOverride("en-US");
    platform::Time::SetTimeScale(1.0f);
    GameBoot::EnsureWholeRunObjects(runtime);
    runtime.NewScene("WorkShop");
    UserProfile::ResetForTests();
}

// The body runs before the members are destroyed, so the garage is replaced by an empty scene
// while the runtime and the store it points to still exist.
WorkshopFixture::~WorkshopFixture() {
    runtime.NewScene("Empty");
    UserProfile::ResetForTests();
    LocalizationManager::SetLanguageOverride("");
    platform::CultureFormat::SetCultureOverride("");
}

// Time advances by a fixed step, not by the machine's clock: Frames(60) hands the runtime one
// second however long it takes to run.
void WorkshopFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Tick(1.0 / 60.0);
}

// The index is used three ways: as the vehicle type that names the object, as the last digit of
// the rewards, and, since trucks are appended in ascending order, as the place in listOfTruckPaint
// that Truck(index) reads. The workshop pointer must already be set.
SceneObject& WorkshopFixture::MakeTruck(int index) {
    SceneObject& truck =
        runtime.CreateObject(std::string(EnumName(static_cast<VehicleType>(index))));
    // Each paint on more than one renderer, one renderer with both, and a part that is neither.
    auto part = [&](const std::string& name, std::vector<std::string> materials) {
        SceneObject& o = runtime.CreateObject(name, &truck);
        auto& renderer = o.AddComponent<platform::MeshRenderer>();
        renderer.materials.clear();
        for (const std::string& m : materials) {
            platform::Material material;
            material.name = m;
            // Any name but the two paints gets mid grey, so a paint colour written to the wrong
            // slot shows up.
            material.color = m == "Paint01"   ? kPaint01
                             : m == "Paint02" ? kPaint02
                                              : platform::Color{0.5f, 0.5f, 0.5f, 1};
            renderer.materials.push_back(material);
        }
    };
    // With these parts Paints(i, "Paint01") finds three colours (Cab, the second slot of Doors,
    // the second slot of Stripe) and "Paint02" finds two (Box, the first slot of Stripe).
    part("Cab", {"Paint01"});
    part("Doors", {"Chrome", "Paint01"});
    part("Box", {"Paint02"});
    part("Stripe", {"Paint02", "Paint01"});
    part("Bumper", {"Chrome"});

    // Three jobs, rewards that tell truck and job apart.
    auto& cargo = truck.AddComponent<TruckCargoController>();
    for (const char* id : {"JOB_A", "JOB_B", "JOB_C"}) {
        Mission m;
        m.missionId = id;
        // The size is read before the push, so the factor runs 1, 2, 3: truck 3 gets 1003, 2003
        // and 3003.
        m.reward = 1000 * static_cast<int>(cargo.listOfMissions.size() + 1) + index;
        cargo.listOfMissions.push_back(m);
    }

    TruckPaint paint;
    paint.truck = &truck;
    SceneObject& decals = runtime.CreateObject("Decals", &truck);
    for (const char* name : {"DecalLeft", "DecalRight", "DecalHood", "DecalBumper"}) {
        auto& decal = runtime.CreateObject(name, &decals).AddComponent<platform::DecalProjector>();
        decal.target = &truck;
        decal.SetEnabled(false);
        paint.listOfDecals.push_back(&decal);
    }
    // Added last because the list takes a copy; decals put into the local paint after this would
    // not reach the workshop.
    workshop->listOfTruckPaint.push_back(paint);
    return truck;
}

platform::Slider& WorkshopFixture::MakeSlider(const std::string& name, SceneObject& parent,
                                              float min, float max) {
    SceneObject& o = runtime.CreateObject(name, &parent);
    o.AddComponent<platform::RectTransform>().sizeDelta = {200, 30};
    o.AddComponent<platform::Image>();
    auto& slider = o.AddComponent<platform::Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    return slider;
}

// The int overload does the work, so that tests can also pass values outside the enum, such as -1,
// which the cast there lets through unchecked.
void WorkshopFixture::Open(VehicleType selected) { Open(static_cast<int>(selected)); }

// Builds everything into the active scene and overwrites the fixture's pointers, so a second call
// in one test needs a NewScene first, or two garages would stand in the same scene.
void WorkshopFixture::Open(int selectedValue) {
    UserProfile::GetInstance().lastSelectedVehicle = static_cast<VehicleType>(selectedValue);

    pivot = &runtime.CreateObject("PivotCamera");
    SceneObject& cameraObject = runtime.CreateObject("MainCamera", pivot);
    cameraObject.tag = "MainCamera";
    cameraObject.transform.localPosition = {0, 2, -9};
    camera = &cameraObject.AddComponent<platform::Camera>();
    // Lies inside the zoom slider's 20 to 70, so the slider can show exactly this value after the
    // start.
    camera->fieldOfView = 50;
    cameraObject.AddComponent<MainCamera>();

    SceneObject& host = runtime.CreateObject("WorkshopController");
    workshop = &host.AddComponent<WorkshopController>();
    workshop->pivotCamera = pivot;
    workshop->minCameraHeight = 0.5f;
    workshop->maxCameraHeight = 4.0f;
    workshop->speedCameraVertical = 2.0f;
    workshop->speedCameraHorizontal = 30.0f;
    // Has to follow the assignment of workshop, whose list MakeTruck fills.
    for (int i = 0; i < WorkshopController::kTruckCount; ++i) MakeTruck(i);

    canvas = &runtime.CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
    SceneObject& floor = runtime.CreateObject("OrbitArea", canvas);
    auto& floorRect = floor.AddComponent<platform::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the area over the whole canvas, and
    // the zero alpha keeps its image invisible.
    floorRect.anchorMin = {0, 0};
    floorRect.anchorMax = {1, 1};
    floorRect.sizeDelta = {0, 0};
    floor.AddComponent<platform::Image>().color = {0, 0, 0, 0};
    workshop->orbitDragArea = &floor.AddComponent<OrbitDragArea>();

    SceneObject& menus = runtime.CreateObject("Menus", canvas);
    menus.AddComponent<platform::RectTransform>();
    menu = &runtime.CreateObject("MenuController", &menus).AddComponent<WorkshopMenuController>();
    auto panel = [&](const char* name, float x) {
        SceneObject& o = runtime.CreateObject(name, &menus);
        auto& rect = o.AddComponent<platform::RectTransform>();
        rect.anchoredPosition = {x, 40};
        return &rect;
    };
    menu->panelWorkshopMenu = panel("PanelWorkshopMenu", 55);
    menu->panelCustomPaint = panel("PanelCustomPaint", -160);
    menu->panelDecal = panel("PanelDecal", -100);
    workshop->workshopMenuController = menu;

    SceneObject& customPanel = menu->panelCustomPaint->Owner();
    // The order matters: listOfButtons[0] belongs to paint 0. Each button's object also carries an
    // Image, whose colour marks the selected one.
    for (const char* name : {"ButtonMaterial01", "ButtonMaterial02"}) {
        SceneObject& b = runtime.CreateObject(name, &customPanel);
        b.AddComponent<platform::RectTransform>();
        b.AddComponent<platform::Image>();
        workshop->listOfButtons.push_back(&b.AddComponent<platform::Button>());
    }
    composer = &customPanel.AddComponent<ColorComposerController>();
    red = &MakeSlider("SliderRed", customPanel, 0, 1);
    green = &MakeSlider("SliderGreen", customPanel, 0, 1);
    blue = &MakeSlider("SliderBlue", customPanel, 0, 1);
    composer->sliderRed = red;
    composer->sliderGreen = green;
    composer->sliderBlue = blue;
    workshop->colorComposerController = composer;
    zoom = &MakeSlider("SliderZoom", *canvas, 20, 70);
    // The listener drops the value it is given and looks up workshop when the event fires, so it
    // follows whatever controller the latest Open made.
    zoom->onValueChanged.AddListener([this](float) { workshop->OnSliderZoomValueChange(); });
    workshop->sliderZoomCamera = zoom;

    workshop->panelCustomButtons = &runtime.CreateObject("PanelCustomButtons", &menus);
    workshop->buttonDrive = &runtime.CreateObject("ButtonDrive", canvas);
    workshop->buttonSave = &runtime.CreateObject("ButtonSave", canvas);
    workshop->buttonSave->SetActive(false);

    SceneObject& jobPanel = runtime.CreateObject("PanelSelectMission", canvas);
    // Switched off before its component and children are added, so the job list is hidden from the
    // first frame on, and the badge with it.
    jobPanel.SetActive(false);
    jobs = &jobPanel.AddComponent<PanelSelectMission>();
    jobs->textIdialTruckName =
        &runtime.CreateObject("TextTruck", &jobPanel).AddComponent<platform::Text>();
    jobs->textJobDescription =
        &runtime.CreateObject("TextJob", &jobPanel).AddComponent<platform::Text>();
    badge = &runtime.CreateObject("ImageJobCompleted", &jobPanel);
    jobs->imageJobCompleted = badge;
    workshop->panelSelectMission = &jobPanel;

    if (beforeStart) beforeStart();
    Frames(1);
}

// Returns copies of the colours, a snapshot that later painting does not change. A name no
// renderer has gives an empty vector, so Paint, which takes the first entry, needs a name that
// exists.
std::vector<platform::Color> WorkshopFixture::Paints(int index, const std::string& name) const {
    std::vector<platform::Color> found;
    for (const auto* renderer :
         Truck(index).GetComponentsInChildren<platform::MeshRenderer>(true)) {
        for (const platform::Material& m : renderer->materials) {
            if (m.name == name) found.push_back(m.color);
        }
    }
    return found;
}

void WorkshopFixture::Slide(platform::Slider& slider, float value) {
    // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
    ASSERT_TRUE(ui.SetSlider(slider.Owner(), value));
}

void WorkshopFixture::Pointer(platform::PointerPhase phase, platform::Vec2 at, int id) {
    // The event is only queued; the test has to run a frame before looking for its effect.
    runtime.InputNow().pointerQueue.push_back({phase, at, id});
}

}  // namespace game::test
