// Workshop start-up, the camera, paint selection and the colour backup.
#include "WorkshopController.h"

#include <algorithm>
#include <string>

#include "ColorComposerController.h"
#include "OrbitDragArea.h"
#include "OrbitInput.h"
#include "PaintSlots.h"
#include "WorkshopMenuController.h"
#include "game/cockpit/MainCamera.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/ui/LoadScene.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/MessageDialogCreator.h"
#include "game/ui/ScreenFader.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/settings/Analytics.h"
#include "platform/ui/Image.h"

namespace game {

// Empty until Awake runs, and a later instance simply takes it over.
platform::Ref<WorkshopController> WorkshopController::Instance;

namespace {

// Marks the button of the paint being edited; UnselectButtons puts the default colour back.
constexpr platform::Color kSelected{0, 1, 0, 1};

void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Looked up on each call and possibly null, so callers test it every time.
platform::Camera* WorkshopCamera() { return MainCamera::current.Get(); }

// The enumerator's name, or the number when it names none.
std::string VehicleName(int value) {
    const std::string_view name = EnumName(static_cast<VehicleType>(value));
    return name.empty() ? std::to_string(value) : std::string(name);
}

}  // namespace

void WorkshopController::Awake() { Instance = this; }

void WorkshopController::Start() {
    // Every model is hidden first, so whatever the scene left active, only the selected truck ends
    // up visible.
    for (const TruckPaint& paint : listOfTruckPaint) SetActive(paint.truck, false);
    if (sliderZoomCamera) {
        if (platform::Camera* camera = WorkshopCamera()) {
            // The slider starts from the camera's own field of view, so the first zoom step
            // continues from what is on screen.
            sliderZoomCamera->SetValue(camera->fieldOfView, false);
        }
    }
    // Stored before it is checked, because RefuseSelection reports this value and
    // SelectedTruckPaint repeats the range test on it.
    selectedTruck = static_cast<int>(UserProfile::GetInstance().lastSelectedVehicle);
    // The stored value is outside data: a negative one would index before the list.
    if (!IsCustomizable(selectedTruck) ||
        static_cast<std::size_t>(selectedTruck) >= listOfTruckPaint.size()) {
        RefuseSelection();
        return;
    }
    // Only the panel is withheld from this truck; the paint selection, backup and slots below are
    // set up as for the others.
    if (selectedTruck == static_cast<int>(VehicleType::brunex))
        SetActive(panelCustomButtons, false);
    SetActive(listOfTruckPaint[static_cast<std::size_t>(selectedTruck)].truck, true);
    OnButtonMaterial01Clicked(listOfButtons.empty() ? nullptr : listOfButtons[0].Get());
    // Taken before the slots receive the truck, so a look they put on it cannot end up in the
    // backup as the original colours.
    BackupColors();
    if (PaintSlots* slots = Slots()) {
        const platform::Ref<WorkshopController> self(this);
        // The callbacks go in before Init, so they are in place for whatever Init sets off. Each
        // one tests its reference, since the slots may still hold it when the controller is gone.
        slots->SetCallbacks(
            [self] {
                if (self) self->OnSaveCustomizarion();
            },
            [self] {
                if (self) self->OnLoadCustomizarion();
            });
        slots->Init(listOfTruckPaint[static_cast<std::size_t>(selectedTruck)], selectedTruck);
    }
    ScreenFader::Execute(ScreenFader::Action::fadeIn);
}

// Reached from Start with every model hidden and no backup taken. The event carries the refused
// value by name, or as a number when no enumerator matches, and the dialog's button takes the same
// way out as the back button.
void WorkshopController::RefuseSelection() {
    platform::Analytics::LogEvent("Invalid Truck Selection: " + VehicleName(selectedTruck));
    const platform::Ref<WorkshopController> self(this);
    MessageDialogCreator::ShowMessageDialog("",
                                            LocalizationManager::GetText("TRUCK_NOT_CUSTOMIZABLE"),
                                            LocalizationManager::GetText("BACK"),
                                            [self](const MessageDialogData&) {
                                                if (self) self->OnButtonBackClicked();
                                            },
                                            {});
}

void WorkshopController::Update() { MoveCamera(); }

void WorkshopController::MoveCamera() {
    const bool panelOpen = panelSelectMission && panelSelectMission->ActiveInHierarchy();
    const float dt = platform::Time::DeltaTime();
    // Read every frame even while the mission panel is open; the reader is told about the panel
    // instead of being skipped.
    const OrbitInput input = OrbitInput::Read(orbitDragArea.Get(), !panelOpen, dt);
    if (platform::Camera* camera = WorkshopCamera()) {
        platform::Transform& t = camera->GetTransform();
        // A positive vertical drag lowers the camera. With the default limits, height 3.9, drag
        // -10, speed 1 and a 0.02 s frame give 3.9 + 0.2 = 4.1, which is held at 4. std::clamp
        // needs minCameraHeight to be no greater than maxCameraHeight, so scene values must keep
        // that order.
        t.localPosition.y = std::clamp(t.localPosition.y - input.drag.y * speedCameraVertical * dt,
                                       minCameraHeight, maxCameraHeight);
    }
    if (pivotCamera) {
        platform::Transform& pivot = pivotCamera->transform;
        platform::Vec3 euler = pivot.LocalEulerAngles();
        // Only the turn about the vertical axis changes; the pivot's other two angles are written
        // back as they were read.
        euler.y += input.drag.x * speedCameraHorizontal * dt;
        pivot.SetLocalEulerAngles(euler);
    }
    // Through the slider, so that it shows the zoom whichever device made it.
    if (sliderZoomCamera && input.zoomIn != 0.0f) {
        // Zooming in narrows the field of view: 50 with a zoomIn of 2 becomes 48.
        // OnSliderZoomValueChange is what carries the slider's value to the camera.
        sliderZoomCamera->SetValue(sliderZoomCamera->value - input.zoomIn);
    }
}

void WorkshopController::OnDisable() {
    // The two paints return to their start-up colours even after a save, so a saved look must be
    // put on again from its record. Decals are not part of the backup.
    RestoreBackup();
    // Empty callbacks replace the ones given in Start, so the slots no longer call into a disabled
    // controller.
    if (PaintSlots* slots = Slots()) slots->SetCallbacks({}, {});
}

void WorkshopController::OnButtonMaterial01Clicked(platform::Button* sender) {
    SelectMaterial(0, sender);
}

void WorkshopController::OnButtonMaterial02Clicked(platform::Button* sender) {
    SelectMaterial(1, sender);
}

void WorkshopController::SelectMaterial(int index, platform::Button* sender) {
    // All buttons are cleared first, so at most one stays marked. A null sender marks none, yet
    // the paint is still selected.
    UnselectButtons();
    if (sender) {
        if (auto* image = sender->Owner().GetComponent<platform::Image>()) image->color = kSelected;
    }
    const TruckPaint* paint = SelectedTruckPaint();
    if (!paint || !colorComposerController) return;
    // The target changes before the composer is set up, so a colour written during Setup lands on
    // the newly chosen paint and not on the previous one. The colour passed is the paint's own, so
    // choosing a paint does not alter it.
    colorComposerController->targetMaterial = paint->Material(index);
    InitColorComposer(colorComposerController->targetMaterial.GetColor());
}

void WorkshopController::OnSliderZoomValueChange() {
    platform::Camera* camera = WorkshopCamera();
    if (camera && sliderZoomCamera) camera->fieldOfView = sliderZoomCamera->value;
}

void WorkshopController::OnButtonCustomClicked() {
    // Save and drive take turns: customising offers save, and closing it or finishing a save
    // brings drive back.
    SetActive(buttonSave, true);
    SetActive(buttonDrive, false);
}

void WorkshopController::OnButtonCloseCustomClicked() {
    SetActive(buttonSave, false);
    SetActive(buttonDrive, true);
}

void WorkshopController::OnButtonDriveClicked() { SetActive(panelSelectMission, true); }

void WorkshopController::OnButtonBackClicked() {
    LoadScene::OpenScene(Constants::SCENE_TRUCK_STORE, false);
}

// The slots call this through the callback given in Start. It leaves customising altogether: the
// menu slides back to the main one and the drive button returns.
void WorkshopController::OnSaveCustomizarion() {
    if (workshopMenuController) workshopMenuController->OnButtonBackClicked();
    OnButtonCloseCustomClicked();
}

void WorkshopController::OnLoadCustomizarion() {
    // Selecting paint 0 again makes the composer read the loaded colour; otherwise it would keep
    // showing, and go on editing from, the colour before the load.
    OnButtonMaterial01Clicked(listOfButtons.empty() ? nullptr : listOfButtons[0].Get());
}

platform::SceneObject* WorkshopController::GetSelectedTruck() const {
    const TruckPaint* paint = SelectedTruckPaint();
    return paint ? paint->truck.Get() : nullptr;
}

const TruckPaint* WorkshopController::SelectedTruckPaint() const {
    // The list may hold fewer than seven trucks, so both limits count. The range test comes first,
    // which keeps a negative value away from the unsigned cast. The pointer returned is into
    // listOfTruckPaint and lasts only while that list is not resized.
    if (!IsCustomizable(selectedTruck) ||
        static_cast<std::size_t>(selectedTruck) >= listOfTruckPaint.size()) {
        return nullptr;
    }
    return &listOfTruckPaint[static_cast<std::size_t>(selectedTruck)];
}

void WorkshopController::BackupColors() {
    const TruckPaint* paint = SelectedTruckPaint();
    if (!paint) return;
    // One entry per material name, though only the first two are read: three names give two real
    // colours and a default one. Calling this again replaces the earlier backup with the present
    // colours.
    listOfOriginalColors.assign(paint->listOfMaterials.size(), platform::Color{});
    for (int i = 0; i < 2 && i < static_cast<int>(listOfOriginalColors.size()); ++i) {
        listOfOriginalColors[static_cast<std::size_t>(i)] = paint->Material(i).GetColor();
    }
}

void WorkshopController::RestoreBackup() {
    const TruckPaint* paint = SelectedTruckPaint();
    if (!paint) return;
    // An empty backup makes this do nothing, so it can run before BackupColors. The colours go to
    // the truck selected now, so selectedTruck must not change between backup and restore.
    for (int i = 0; i < 2 && i < static_cast<int>(listOfOriginalColors.size()); ++i) {
        paint->Material(i).SetColor(listOfOriginalColors[static_cast<std::size_t>(i)]);
    }
}

void WorkshopController::UnselectButtons() {
    // Clears every listed button instead of remembering the last one marked; empty entries and
    // buttons without an image are passed over.
    for (const platform::Ref<platform::Button>& button : listOfButtons) {
        if (!button) continue;
        if (auto* image = button->Owner().GetComponent<platform::Image>()) {
            image->color = platform::Color{};
        }
    }
}

void WorkshopController::InitColorComposer(platform::Color color) {
    if (colorComposerController) colorComposerController->Setup(color);
}

PaintSlots* WorkshopController::Slots() const {
    if (!panelSaveCustomPaint) return nullptr;
    // Finds the behaviour by type among the panel's components and returns the first match, which
    // the panel still owns. The search runs on each call, and callers must accept null.
    for (const auto& component : panelSaveCustomPaint->Components()) {
        if (auto* slots = dynamic_cast<PaintSlots*>(component.get())) return slots;
    }
    return nullptr;
}

namespace {

// A press from the scene is a press of that paint's own button.
void PressMaterial01(WorkshopController& w) {
    w.OnButtonMaterial01Clicked(w.listOfButtons.empty() ? nullptr : w.listOfButtons[0].Get());
}
void PressMaterial02(WorkshopController& w) {
    // With fewer than two buttons listed, paint 1 is still selected, only without a marked button.
    w.OnButtonMaterial02Clicked(w.listOfButtons.size() < 2 ? nullptr : w.listOfButtons[1].Get());
}

}  // namespace

// Scene data refers to members by these strings, so their spelling must stay even if a member is
// renamed. The two paint buttons go through the wrappers above because their handlers need a
// sender, which a scene press does not supply.
LONGHAUL_REGISTER_TYPE(WorkshopController) {
    using W = WorkshopController;
    type.Base<platform::Behaviour>()
        .Static("Instance", &W::Instance)
        .Field("buttonDrive", &W::buttonDrive)
        .Field("buttonSave", &W::buttonSave)
        .Field("panelSelectMission", &W::panelSelectMission)
        .Field("sliderZoomCamera", &W::sliderZoomCamera)
        .Field("pivotCamera", &W::pivotCamera)
        .Field("speedCameraVertical", &W::speedCameraVertical)
        .Field("speedCameraHorizontal", &W::speedCameraHorizontal)
        .Field("maxCameraHeight", &W::maxCameraHeight)
        .Field("minCameraHeight", &W::minCameraHeight)
        .Field("colorComposerController", &W::colorComposerController)
        .Field("selectedTruck", &W::selectedTruck)
        .Field("listOfTruckPaint", &W::listOfTruckPaint)
        .Field("listOfButtons", &W::listOfButtons)
        .Field("workshopMenuController", &W::workshopMenuController)
        .Field("panelSaveCustomPaint", &W::panelSaveCustomPaint)
        .Field("panelCustomButtons", &W::panelCustomButtons)
        .Field("listOfOriginalColors", &W::listOfOriginalColors)
        .Field("orbitDragArea", &W::orbitDragArea)
        .Operation("OnButtonMaterial01Clicked", &PressMaterial01)
        .Operation("OnButtonMaterial02Clicked", &PressMaterial02)
        .Operation("OnSliderZoomValueChange", &W::OnSliderZoomValueChange)
        .Operation("OnButtonCustomClicked", &W::OnButtonCustomClicked)
        .Operation("OnButtonCloseCustomClicked", &W::OnButtonCloseCustomClicked)
        .Operation("OnButtonDriveClicked", &W::OnButtonDriveClicked)
        .Operation("OnButtonBackClicked", &W::OnButtonBackClicked)
        .Operation("OnSaveCustomizarion", &W::OnSaveCustomizarion)
        .Operation("OnLoadCustomizarion", &W::OnLoadCustomizarion)
        .Operation("BackupColors", &W::BackupColors)
        .Operation("RestoreBackup", &W::RestoreBackup)
        .Operation("UnselectButtons", &W::UnselectButtons)
        .Operation("InitColorComposer", &W::InitColorComposer);
}

}  // namespace game
