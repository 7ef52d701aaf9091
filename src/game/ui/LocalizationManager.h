// The long-lived holder of the text table: picks the language file by the system language
// (or the --language choice) and answers lookups by key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ListOfTextNod.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class LocalizationManager : public platform::Behaviour {
public:
    static constexpr int ENGLISH = 0;
    static constexpr int PORTUGUESE = 1;

    // Language files as resource paths, indexed by ENGLISH and PORTUGUESE.
    std::vector<std::string> listOfLocalizationFiles{"Localization/English.json",
                                                     "Localization/Portuguese.json"};
    ListOfTextNod listOfTextNod;

    static platform::Ref<LocalizationManager> instance;

    void Awake() override;
    bool WantsFrameHooks() const override { return false; }

    // The text of the first entry with exactly this key, "<br>" made newlines; "#key#" when
    // the table lacks it; "" when there is no manager.
    static std::string GetText(const std::string& key);
    // Loads the file of the chosen language into the live manager's table.
    static void LoadLocalization();
    // True unless the chosen language is Portuguese.
    static bool IsDefaultLanguage();

    // "en" or "pt" chooses the language instead of the system language, "" goes back to
    // the system language; any other code is refused (false, logged). IsDefaultLanguage
    // follows at once, the table at the next LoadLocalization.
    static bool SetLanguageOverride(std::string_view code);
};

}  // namespace game
