// Slot selection, the photo, saving the whole list and loading one slot onto the truck.
#include "PanelSaveCustomPaint.h"

#include <algorithm>

#include "TruckLookPainter.h"
#include "TruckLooks.h"
#include "game/ui/CameraScreenShot.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/MessageDialogCreator.h"
#include "platform/core/Base64.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RuntimeTextures.h"
#include "platform/render/UiPicture.h"

namespace game {

// Keeps a truck's stored looks and moves them between slots, truck and look table. Init has to
// come first: it takes the truck, loads the slots and hooks up the camera. Saving is split in two:
// a button only asks for a photo, and the look is read off the truck and stored when the photo
// arrives, into the slot selected at that moment. Loading goes the other way, from the selected
// slot to the table and the painter.
void PanelSaveCustomPaint::SetCallbacks(Callback onSave, Callback onLoad) {
    onSaveCustomization_ = std::move(onSave);
    onLoadCustomization_ = std::move(onLoad);
}

void PanelSaveCustomPaint::Init(TruckPaint& truckPaint, int truckIndex) {
    if (platform::SceneObject* parent = Owner().Parent()) parent->BroadcastMessage("HideOptions");
    truckPaint_ = truckPaint;
    selectedTruck = truckIndex;
    if (cameraScreenShot) {
        // The camera's callback holds a Ref and tests it when the photo arrives, so a panel gone
        // by then is skipped.
        const platform::Ref<PanelSaveCustomPaint> self(this);
        cameraScreenShot->onTakePhoto = [self](const std::vector<std::uint8_t>& photo) {
            if (self) self->OnTakePhoto(photo);
        };
    }
    // The list is padded to one slot per preview button; stored slots beyond the buttons stay in
    // it and are written back by the next save.
    slots_ = TruckCustomizationList::Load(truckIndex, listOfButtonPreview.size());
    for (int i = 0; i < SlotCount(); ++i) {
        if (auto photo =
                slots_.listOfTruckCustomization[static_cast<std::size_t>(i)].PreviewPhoto())
            ShowPreview(i, *photo);
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // Index 5 with 4 slots becomes 3; with no slots it becomes 0, and LoadCustomization then
    // returns at its range check.
    Select(std::clamp(indexOfSelectedSlot, 0, std::max(SlotCount() - 1, 0)));
    LoadCustomization();
}

// The smaller of the two sizes keeps an accepted index valid in both lists. Before Init the slot
// list is empty, so the count is 0 and index checks refuse everything.
int PanelSaveCustomPaint::SlotCount() const {
    return static_cast<int>(
        std::min(slots_.listOfTruckCustomization.size(), listOfButtonPreview.size()));
}

int PanelSaveCustomPaint::GetIndexOfEmptySlot() const {
    for (int i = 0; i < SlotCount(); ++i) {
        if (!slots_.listOfTruckCustomization[static_cast<std::size_t>(i)].hasData) return i;
    }
    return -1;
}

void PanelSaveCustomPaint::OnButtonSaveClicked() {
    const int empty = GetIndexOfEmptySlot();
    if (empty >= 0) {
        // Selected before the shot, because the arriving photo is saved into indexOfSelectedSlot.
        Select(empty);
        TakeShot();
        return;
    }
    // With every slot full, the selected one is overwritten, but only after a yes; the other
    // answer has no handler and changes nothing.
    const platform::Ref<PanelSaveCustomPaint> self(this);
    MessageDialogCreator::ShowMessageDialog(
        "", LocalizationManager::GetText("REPLACE_SLOT_CONFIRMATION"),
        LocalizationManager::GetText("YES"), LocalizationManager::GetText("NO"),
        [self](const MessageDialogData&) {
            if (self) self->TakeShot();
        },
        {}, {});
}

void PanelSaveCustomPaint::TakeShot() {
    if (!cameraScreenShot) {
        platform::Log::Warning("paint slots: no photo camera; nothing saved");
        return;
    }
    cameraScreenShot->TakeShot();
}

void PanelSaveCustomPaint::OnButtonSlotClicked(int index) {
    if (index < 0 || index >= SlotCount()) return;
    Select(index);
    LoadCustomization();
}

void PanelSaveCustomPaint::Select(int index) {
    indexOfSelectedSlot = index;
    if (index >= 0 && index < static_cast<int>(listOfSlotButtons.size())) {
        if (const platform::RectTransform* button =
                listOfSlotButtons[static_cast<std::size_t>(index)].Get())
            OnSelectSlot(*button);
    }
}

void PanelSaveCustomPaint::OnSelectSlot(const platform::RectTransform& slotButton) {
    if (rectButtonSelection) rectButtonSelection->anchoredPosition = slotButton.anchoredPosition;
}

void PanelSaveCustomPaint::OnTakePhoto(const std::vector<std::uint8_t>& photo) {
    SaveCustomization(indexOfSelectedSlot, photo);
}

void PanelSaveCustomPaint::SaveCustomization(int indexOfSlot,
                                             const std::vector<std::uint8_t>& photo) {
    if (indexOfSlot < 0 || indexOfSlot >= SlotCount() || photo.empty()) {
        platform::Log::Warning("paint slots: no photo or no slot ", indexOfSlot, "; nothing saved");
        return;
    }
    TruckCustomization& slot =
        slots_.listOfTruckCustomization[static_cast<std::size_t>(indexOfSlot)];
    ShowPreview(indexOfSlot, photo);
    slot.hasData = true;
    slot.previewImageB64 = platform::Base64::Encode(photo);
    // A stored slot without data may have fewer than two colours, so the list is grown before
    // entries 0 and 1 are written; a longer list keeps its length.
    slot.listOfColors.resize(std::max<std::size_t>(slot.listOfColors.size(), 2));
    slot.listOfColors[0] = truckPaint_.Material(0).GetColor();
    slot.listOfColors[1] = truckPaint_.Material(1).GetColor();
    // The left door is read for both sides; loading passes both door projectors to the painter
    // along with this one name.
    slot.decalTextuteDoor = TruckLookPainter::DecalName(truckPaint_.Decal(DecalPosition::left));
    slot.decalTextuteHood = TruckLookPainter::DecalName(truckPaint_.Decal(DecalPosition::hood));
    slot.decalTextuteBumper = TruckLookPainter::DecalName(truckPaint_.Decal(DecalPosition::bumper));
    slots_.Save(selectedTruck);
    // CreateCustomDecal reads this table when a truck starts, so the new look has to be entered
    // here as well as in the stored record.
    TruckLooks::Set(selectedTruck, slot);
    if (onSaveCustomization_) onSaveCustomization_();
}

void PanelSaveCustomPaint::LoadCustomization() {
    if (indexOfSelectedSlot < 0 || indexOfSelectedSlot >= SlotCount()) return;
    const TruckCustomization& slot =
        slots_.listOfTruckCustomization[static_cast<std::size_t>(indexOfSelectedSlot)];
    // An empty slot leaves the truck, the look table and the load callback untouched.
    if (!slot.hasData) return;
    TruckLooks::Set(selectedTruck, slot);
    TruckLookPainter::Wear(
        slot, truckPaint_.Material(0), truckPaint_.Material(1),
        {truckPaint_.Decal(DecalPosition::left), truckPaint_.Decal(DecalPosition::right),
         truckPaint_.Decal(DecalPosition::hood), truckPaint_.Decal(DecalPosition::bumper)});
    if (onLoadCustomization_) onLoadCustomization_();
}

// The index is not checked here: callers pass one below SlotCount, which never exceeds the number
// of preview buttons.
void PanelSaveCustomPaint::ShowPreview(int index, const std::vector<std::uint8_t>& photo) {
    if (platform::Image* preview = listOfButtonPreview[static_cast<std::size_t>(index)].Get())
        platform::UiPicture::Show(*preview, PreviewTexture(index), photo,
                                  TruckCustomization::kMaxPreviewSide);
}

std::string PanelSaveCustomPaint::PreviewTexture(int index) {
    return "PaintSlotPreview" + std::to_string(index);
}

void PanelSaveCustomPaint::OnDisable() {
    // Init is what installs the callback, so it has to run again before photos reach a panel that
    // was disabled.
    if (cameraScreenShot) cameraScreenShot->onTakePhoto = nullptr;
}

void PanelSaveCustomPaint::OnDestroy() {
    // Texture names depend only on the index, so walking all buttons rebuilds every name
    // ShowPreview can have used.
    for (int i = 0; i < static_cast<int>(listOfButtonPreview.size()); ++i)
        platform::RuntimeTextures::Remove(PreviewTexture(i));
}

LONGHAUL_REGISTER_TYPE(PanelSaveCustomPaint) {
    using P = PanelSaveCustomPaint;
    type.Base<platform::Behaviour>()
        .Field("listOfButtonPreview", &P::listOfButtonPreview)
        .Field("listOfSlotButtons", &P::listOfSlotButtons)
        .Field("cameraScreenShot", &P::cameraScreenShot)
        .Field("rectButtonSelection", &P::rectButtonSelection)
        .Field("selectedTruck", &P::selectedTruck)
        .Field("indexOfSelectedSlot", &P::indexOfSelectedSlot)
        .Operation("OnButtonSaveClicked", &P::OnButtonSaveClicked)
        .Operation("OnButtonSlotClicked", &P::OnButtonSlotClicked)
        .Operation("LoadCustomization", &P::LoadCustomization)
        .Operation("GetIndexOfEmptySlot", &P::GetIndexOfEmptySlot)
        .Operation("SlotCount", &P::SlotCount);
}

}  // namespace game
