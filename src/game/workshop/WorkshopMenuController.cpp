// The menus' slide sequence on the UI system's tweens.
#include "WorkshopMenuController.h"

#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiSystem.h"

namespace game {

namespace {

int HidePosition(const WorkshopMenuController& menu, MenuType type) {
    switch (type) {
        case MenuType::customPaint: return menu.positionHideCustomPaint;
        case MenuType::decal: return menu.positionHideDecal;
        // The main menu shares this branch with any value that has no case of its own, here and in
        // the two switches like it.
        default: return menu.positionHideWorkshopMenu;
    }
}

int ShowPosition(const WorkshopMenuController& menu, MenuType type) {
    switch (type) {
        case MenuType::customPaint: return menu.positionShowCustomPaint;
        case MenuType::decal: return menu.positionShowDecal;
        default: return menu.positionShowWorkshopMenu;
    }
}

}  // namespace

// Overrides a menuType loaded from the scene, so the sequence begins at the main menu; no panel is
// moved.
void WorkshopMenuController::Start() { menuType = MenuType::workshop; }

void WorkshopMenuController::OnButtonCustomPaintClicked() {
    // Set before the slide starts, because OnHidePanelFinish reads it to decide which menu comes
    // in.
    nextMenuType = MenuType::customPaint;
    HidePanel(panelWorkshopMenu.Get());
}

void WorkshopMenuController::OnButtonDecalClicked() {
    nextMenuType = MenuType::decal;
    HidePanel(panelWorkshopMenu.Get());
}

void WorkshopMenuController::OnButtonBackClicked() {
    nextMenuType = MenuType::workshop;
    // On the main menu neither branch runs and only the options fold. Pressed while the main menu
    // is still sliding out, menuType is still workshop, so that slide finishes and brings the main
    // menu back.
    if (menuType == MenuType::decal) {
        HidePanel(panelDecal.Get());
    } else if (menuType == MenuType::customPaint) {
        HidePanel(panelCustomPaint.Get());
    }
    HideMenuOptions();
}

void WorkshopMenuController::HidePanel(platform::RectTransform* panel) {
    // The target follows menuType, not the panel passed in, so the panel must be the one of the
    // current menu. Leaving the main menu with the default positions slides it to x = -100.
    Slide(panel, static_cast<float>(HidePosition(*this, menuType)), true);
}

void WorkshopMenuController::OnHidePanelFinish() {
    // The switch waits until the slide out has ended: OnMovePanel picks its panel by menuType, and
    // an earlier change would move the incoming panel along the outgoing path.
    menuType = nextMenuType;
    ShowPanel(PanelOf(menuType));
}

void WorkshopMenuController::ShowPanel(platform::RectTransform* panel) {
    // Repeated here so that a direct call also takes the next menu's position; custom paint, for
    // example, comes in to x = 120 by default.
    menuType = nextMenuType;
    Slide(panel, static_cast<float>(ShowPosition(*this, menuType)), false);
}

void WorkshopMenuController::OnMovePanel(platform::Vec2 position) {
    if (platform::RectTransform* panel = PanelOf(menuType)) panel->anchoredPosition = position;
}

void WorkshopMenuController::HideMenuOptions() {
    // Sent from the parent so that it reaches the menus beside this object as well as those below
    // it.
    if (platform::SceneObject* parent = Owner().Parent()) parent->BroadcastMessage("HideOptions");
}

platform::RectTransform* WorkshopMenuController::PanelOf(MenuType type) const {
    switch (type) {
        case MenuType::customPaint: return panelCustomPaint.Get();
        case MenuType::decal: return panelDecal.Get();
        default: return panelWorkshopMenu.Get();
    }
}

void WorkshopMenuController::Slide(platform::RectTransform* panel, float targetX,
                                   bool thenShowNext) {
    platform::Runtime* runtime = platform::Runtime::Current();
    // Nothing is started without a panel, so the completion does not run and menuType stays as it
    // is.
    if (!panel || !runtime) return;
    platform::TweenRunner& tweens = platform::UiSystem::Of(*runtime).Tweens();
    // The previous slide must end first, or two tweens would write positions through OnMovePanel
    // at once.
    if (slidingPanel_) tweens.Stop(*slidingPanel_);
    slidingPanel_ = &panel->Owner();
    // A slide interrupted at x = -30 goes on from -30 without a jump. The height is kept, and the
    // duration is the same however short the way left.
    const platform::Vec2 from = panel->anchoredPosition;
    const platform::Ref<WorkshopMenuController> self(this);
    std::function<void()> onComplete;
    // Only a slide out has a completion; a slide in leaves it empty, which ends the sequence.
    if (thenShowNext) {
        onComplete = [self] {
            if (self) self->OnHidePanelFinish();
        };
    }
    tweens.Move(
        panel->Owner(), from, platform::Vec2(targetX, from.y), kSlideSeconds,
        [self](platform::Vec2 position) {
            if (self) self->OnMovePanel(position);
        },
        std::move(onComplete));
}

LONGHAUL_REGISTER_TYPE(WorkshopMenuController) {
    using M = WorkshopMenuController;
    type.Base<platform::Behaviour>()
        .Field("positionShowWorkshopMenu", &M::positionShowWorkshopMenu)
        .Field("positionHideWorkshopMenu", &M::positionHideWorkshopMenu)
        .Field("positionShowCustomPaint", &M::positionShowCustomPaint)
        .Field("positionHideCustomPaint", &M::positionHideCustomPaint)
        .Field("positionShowDecal", &M::positionShowDecal)
        .Field("positionHideDecal", &M::positionHideDecal)
        .Field("panelWorkshopMenu", &M::panelWorkshopMenu)
        .Field("panelCustomPaint", &M::panelCustomPaint)
        .Field("panelDecal", &M::panelDecal)
        .Field("menuType", &M::menuType)
        .Field("nextMenuType", &M::nextMenuType)
        .Operation("OnButtonCustomPaintClicked", &M::OnButtonCustomPaintClicked)
        .Operation("OnButtonDecalClicked", &M::OnButtonDecalClicked)
        .Operation("OnButtonBackClicked", &M::OnButtonBackClicked)
        .Operation("OnHidePanelFinish", &M::OnHidePanelFinish)
        .Operation("OnMovePanel", &M::OnMovePanel)
        .Operation("HideMenuOptions", &M::HideMenuOptions);
}

}  // namespace game
