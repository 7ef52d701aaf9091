// The small garage with the real slot panel: three slot buttons with previews, a selection
// frame and a photo camera, and helpers to give the selected truck a look.
#pragma once

#include <array>
#include <string>

#include "WorkshopFixture.h"
#include "game/ui/CameraScreenShot.h"
#include "game/workshop/PanelSaveCustomPaint.h"
#include "platform/ui/Image.h"

namespace game::test {

inline constexpr platform::Color kRed{0.9f, 0.1f, 0.1f, 1};
inline constexpr platform::Color kYellow{1.0f, 0.8f, 0.0f, 1};
inline constexpr platform::Color kGreen{0.1f, 0.7f, 0.2f, 1};
inline constexpr platform::Color kBlack{0.05f, 0.05f, 0.05f, 1};

// A look as the player makes it: two colours and decal names in the decal folder.
struct Look {
    platform::Color paint0, paint1;
    std::string door, hood, bumper;
};

class SlotsFixture : public WorkshopFixture {
protected:
    SlotsFixture();
    ~SlotsFixture() override;

    void OpenWith(VehicleType truck);
    // Paints and decals on the selected truck as the workshop's own controls set them.
    void Wear(const Look& look);
    // Presses save and lets the photo be taken.
    void Save();
    // The selected truck's paints and decals as a look; a hidden decal reads as "".
    Look Worn() const;
    platform::DecalProjector& Decal(int place) const;
    std::string Stored(int truck) const;

    PanelSaveCustomPaint* slots = nullptr;
    CameraScreenShot* photo = nullptr;
    std::array<platform::Image*, 3> previews{};
    platform::RectTransform* frame = nullptr;
};

void ExpectLook(const Look& worn, const Look& expected);

}  // namespace game::test
