// The workshop's three sliding menus (main menu, custom paint, decals): one slides out, then
// the next slides in, along the panels' horizontal axis.
#pragma once

#include "game/core/MenuType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace game {

class WorkshopMenuController : public platform::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.25f;

    int positionShowWorkshopMenu = 55;
    int positionHideWorkshopMenu = -100;
    int positionShowCustomPaint = 120;
    int positionHideCustomPaint = -160;
    int positionShowDecal = 55;
    int positionHideDecal = -100;
    platform::Ref<platform::RectTransform> panelWorkshopMenu;
    platform::Ref<platform::RectTransform> panelCustomPaint;
    platform::Ref<platform::RectTransform> panelDecal;
    MenuType menuType = MenuType::workshop;
    MenuType nextMenuType = MenuType::workshop;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void OnButtonCustomPaintClicked();
    void OnButtonDecalClicked();
    void OnButtonBackClicked();
    // Slides the panel out to the hide position of the menu shown now, then shows the next.
    void HidePanel(platform::RectTransform* panel);
    void OnHidePanelFinish();
    // Makes the next menu the shown one and slides the panel in to its show position.
    void ShowPanel(platform::RectTransform* panel);
    void OnMovePanel(platform::Vec2 position);
    // Folds the option groups of every menu.
    void HideMenuOptions();

    platform::RectTransform* PanelOf(MenuType type) const;

private:
    // Starts from where the panel is now, replacing the menu's own slide only: the option
    // buttons slide on tweens of their own, which must run on.
    void Slide(platform::RectTransform* panel, float targetX, bool thenShowNext);

    platform::Ref<platform::SceneObject> slidingPanel_;
};

}  // namespace game
