// The truck store, the game's main menu: shows one catalogue truck at a time on the
// turntable with its name, price and the player's cash, buys or selects it, keeps the
// steering choice and opens the dealership and gift pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/VehicleType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Button;
class Text;
class Toggle;
}  // namespace platform

namespace game {

struct TruckInfo;

class StoreController : public platform::Behaviour {
public:
    // Stored page addresses; absent or empty reads as the default beside each.
    static constexpr std::string_view KEY_DEALERSHIP_PAGE = "KEY_DEALERSHIP_PAGE";
    static constexpr std::string_view KEY_GIFT_PAGE = "KEY_GIFT_PAGE";
    static constexpr std::string_view DEFAULT_GIFT_PAGE =
        "https://www.varadell-trucks.example/gift";

    platform::Ref<platform::Text> textTruckName;
    platform::Ref<platform::Text> textTruckPrice;
    platform::Ref<platform::Text> textAvailableCache;
    platform::Ref<platform::Button> buttonBuy;
    platform::Ref<platform::Button> buttonSelect;
    platform::Ref<platform::Button> buttonNext;
    platform::Ref<platform::Button> buttonPrevious;
    platform::Ref<platform::SceneObject> pivotCamera;
    platform::Ref<platform::Toggle> toggleSteeringWheels;
    platform::Ref<platform::Toggle> toggleAccelerometer;
    static platform::Ref<StoreController> Instance;
    int selectedVehicleIndex = 0;
    std::vector<platform::Ref<platform::SceneObject>> listOfTrucks;

    void Awake() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void RefreshSelectedTruck();
    // The truck last shown in the store. Kept apart from Instance, which reads as none once
    // the store scene is gone while the driving scene still asks; none before any visit.
    static VehicleType GetSelectedVehicleType();

    // The matching rule of the store's models: the object's name, in any letter case,
    // contains the truck type's enumerator name.
    static bool IsModelOf(std::string_view objectName, VehicleType vehicleType);

    // ---- button and toggle handlers
    void OnButtonPreviousClicked();
    void OnButtonNextClicked();
    void OnButtonBuyClicked();
    void OnButtonSelectClicked();
    void OnButtonMoreInfoClicked();
    void OnButtonGiftClicked();
    void OnToggleSteeringWheelValueChange(platform::Ref<platform::Toggle> sender);
    void OnToggleAccelerometerValueChange(platform::Ref<platform::Toggle> sender);

private:
    const TruckInfo* SelectedEntry() const;
    int EntryCount() const;
    void Browse(int step);

    static VehicleType selectedVehicleType_;
};

}  // namespace game
