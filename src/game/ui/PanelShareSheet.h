// The phone's share sheet as this build simulates it: the picture, the chooser's title, the link
// and the apps it could go to, over the game until one is chosen or the sheet is cancelled.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ShareSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class PanelShareSheet : public platform::Behaviour {
public:
    static constexpr const char* kPreviewTexture = "Photo/ShareSheet";

    platform::Ref<platform::SceneObject> panel;
    platform::Ref<platform::Image> imagePreview;
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textLink;
    // Where the last shown share went: a destination's name, "" when cancelled or still open.
    std::string lastDestination;

    // Becomes the platform's share sheet for as long as it exists.
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameHooks() const override { return false; }

    // Shows the sheet for the request; false (logged) when its picture cannot be read.
    bool Present(const platform::ShareRequest& request);
    void OnButtonDestinationClicked(std::string destination);
    void OnButtonCancelClicked();

private:
    static platform::Ref<PanelShareSheet> current_;
};

}  // namespace game
