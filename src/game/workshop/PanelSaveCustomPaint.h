// The workshop's paint-slot panel: a preview photo per slot, the selected slot, saving the
// truck's look with a new photo into the first empty slot, and loading a slot onto the truck.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PaintSlots.h"
#include "TruckCustomizationList.h"
#include "TruckPaint.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

class CameraScreenShot;

class PanelSaveCustomPaint : public platform::Behaviour, public PaintSlots {
public:
    // The photo the camera takes: the buttons show it at about a third of this.
    static constexpr int kPhotoLongSide = 512;

    // One per slot button, in slot order; slots beyond them are kept but not offered.
    std::vector<platform::Ref<platform::Image>> listOfButtonPreview;
    // The slot buttons, where the selection frame goes.
    std::vector<platform::Ref<platform::RectTransform>> listOfSlotButtons;
    platform::Ref<CameraScreenShot> cameraScreenShot;
    platform::Ref<platform::RectTransform> rectButtonSelection;
    int selectedTruck = 0;
    int indexOfSelectedSlot = 0;

    void SetCallbacks(Callback onSaveCustomization, Callback onLoadCustomization) override;
    // Reads the truck's stored slots, shows their photos and puts the selected slot on it.
    void Init(TruckPaint& truckPaint, int truckIndex) override;

    void OnButtonSaveClicked();
    // Selects the slot and puts its look on the truck; an empty slot is only selected.
    void OnButtonSlotClicked(int index);
    void OnSelectSlot(const platform::RectTransform& slotButton);
    void OnTakePhoto(const std::vector<std::uint8_t>& photo);
    void SaveCustomization(int indexOfSlot, const std::vector<std::uint8_t>& photo);
    void LoadCustomization();
    // The first slot without data; -1 when all hold one.
    int GetIndexOfEmptySlot() const;
    int SlotCount() const;
    const TruckCustomizationList& Slots() const { return slots_; }

    void OnDisable() override;
    void OnDestroy() override;
    bool WantsFrameHooks() const override { return false; }

private:
    void Select(int index);
    void TakeShot();
    void ShowPreview(int index, const std::vector<std::uint8_t>& photo);
    static std::string PreviewTexture(int index);

    Callback onSaveCustomization_;
    Callback onLoadCustomization_;
    TruckPaint truckPaint_;
    TruckCustomizationList slots_;
};

}  // namespace game
