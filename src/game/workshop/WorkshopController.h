// The workshop scene's controller: shows the selected truck, moves the camera around it,
// picks the paint being edited, keeps the colours the truck came in with, and leads to the
// job list or back to the store.
#pragma once

#include <vector>

#include "TruckPaint.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace game {

class ColorComposerController;
class OrbitDragArea;
class PaintSlots;
class WorkshopMenuController;

class WorkshopController : public platform::Behaviour {
public:
    static constexpr int kTruckCount = 7;

    static platform::Ref<WorkshopController> Instance;

    platform::Ref<platform::SceneObject> buttonDrive;
    platform::Ref<platform::SceneObject> buttonSave;
    platform::Ref<platform::SceneObject> panelSelectMission;
    // Its value is the camera's vertical field of view in degrees.
    platform::Ref<platform::Slider> sliderZoomCamera;
    platform::Ref<platform::SceneObject> pivotCamera;
    float speedCameraVertical = 1;
    float speedCameraHorizontal = 1;
    float maxCameraHeight = 4;
    float minCameraHeight = 0.5f;
    platform::Ref<ColorComposerController> colorComposerController;
    // The truck being customised: the profile's selected vehicle as 0..6.
    int selectedTruck = 0;
    // Indexed by VehicleType value.
    std::vector<TruckPaint> listOfTruckPaint;
    // Entry 0 is the button of paint 0.
    std::vector<platform::Ref<platform::Button>> listOfButtons;
    platform::Ref<WorkshopMenuController> workshopMenuController;
    // Its PaintSlots behaviour takes the truck at start-up; the workshop works without one.
    platform::Ref<platform::SceneObject> panelSaveCustomPaint;
    platform::Ref<platform::SceneObject> panelCustomButtons;
    // Paints 0 and 1 as they were when the workshop opened; empty before.
    std::vector<platform::Color> listOfOriginalColors;
    // Where a press on the garage floor turns the camera.
    platform::Ref<OrbitDragArea> orbitDragArea;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnButtonMaterial01Clicked(platform::Button* sender);
    void OnButtonMaterial02Clicked(platform::Button* sender);
    void OnSliderZoomValueChange();
    void OnButtonCustomClicked();
    void OnButtonCloseCustomClicked();
    void OnButtonDriveClicked();
    void OnButtonBackClicked();
    void OnSaveCustomizarion();
    void OnLoadCustomizarion();

    // The model object of the truck being customised; null outside 0..6.
    platform::SceneObject* GetSelectedTruck() const;
    const TruckPaint* SelectedTruckPaint() const;
    void BackupColors();
    void RestoreBackup();
    void UnselectButtons();
    void InitColorComposer(platform::Color color);

    // Only the seven truck models can be customised.
    static bool IsCustomizable(int truckIndex) {
        return truckIndex >= 0 && truckIndex < kTruckCount;
    }

private:
    void SelectMaterial(int index, platform::Button* sender);
    void RefuseSelection();
    PaintSlots* Slots() const;
    void MoveCamera();
};

}  // namespace game
