// Label localisation on activation.
#include "Localization.h"

#include "LocalizationManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

void Localization::OnEnable() {
    // Empty means no manager: the label keeps its scene text.
    std::string text = LocalizationManager::GetText(key);
    if (text.empty()) return;
    if (auto* label = Owner().GetComponent<platform::Text>()) label->text = std::move(text);
}

LONGHAUL_REGISTER_TYPE(Localization) {
    type.Base<platform::Behaviour>().Field("key", &Localization::key);
}

}  // namespace game
