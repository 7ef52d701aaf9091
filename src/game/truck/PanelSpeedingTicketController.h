// The speeding-ticket panel of the HUD, opened from the speeding alert: charges and records each
// ticket, and shows the roadside camera's photo, the date and time, the speed, the limit and the
// fine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class PanelSpeedingTicketController : public platform::Behaviour {
public:
    // The texture name the photo is shown under.
    static constexpr const char* kPhotoTexture = "Photo/SpeedingTicket";

    platform::Ref<platform::Text> textDateTime;
    platform::Ref<platform::Text> textSpeedAndLimit;
    platform::Ref<platform::Text> textValue;
    platform::Ref<platform::Image> imagePhoto;  // shows the last ticket's photo
    float lastOverSpeed = 0.0f;                 // km/h
    float lastSpeedLimit = 0.0f;                // km/h
    float lastTicketValue = 0.0f;

    // The fine for a speed under a limit: the base value and half of it per multiple of the
    // limit driven, rounded half to even. A limit not above 0 charges the base value.
    static int FineFor(float speed, float limit);

    // Photographs the truck, records the speed and the limit in force and charges the fine.
    void ApplySpeedingTicket();
    // Charges the fine of lastOverSpeed under lastSpeedLimit (the cash stops at 0) and adds all
    // of it to the drive's stored total; returns it.
    int CalculateTicketValue();
    // Shows `jpeg` as the ticket's photo; bytes that are no picture leave the last one.
    void OnTakePhoto(const std::vector<std::uint8_t>& jpeg);
    bool HasPhoto() const { return !photo_.empty(); }
    // The panel's close button: the scene's controller resumes the drive.
    void OnButtonCloseClicked();

    void OnEnable() override;
    void OnDestroy() override;
    bool WantsFrameHooks() const override { return false; }

private:
    void FillTexts();

    std::vector<std::uint8_t> photo_;  // the last photo's JPEG
};

}  // namespace game
