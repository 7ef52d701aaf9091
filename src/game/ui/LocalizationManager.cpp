// Language choice, file loading and key lookup.
#include "LocalizationManager.h"

#include <optional>

#include "ToolBox.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace game {
namespace {

// Resolves the language, reads its file into the live manager's table and answers lookups from
// that table. A choice set by hand sits in a function-local static outside the manager, so it can
// be made before a manager exists and is then used by the first load. Awake publishes the instance
// and then loads, because the static functions reach the table through that reference.
std::optional<int>& LanguageOverride() {
    static std::optional<int> chosen;
    return chosen;
}

int ChosenLanguage() {
    // Tests whether a choice is present, not its value: a chosen ENGLISH is 0 and must still win
    // over a Portuguese system language.
    if (LanguageOverride()) return *LanguageOverride();
    return platform::Device::SystemLanguage() == "Portuguese" ? LocalizationManager::PORTUGUESE
                                                              : LocalizationManager::ENGLISH;
}

}  // namespace

platform::Ref<LocalizationManager> LocalizationManager::instance;

void LocalizationManager::Awake() {
    if (platform::Runtime* runtime = platform::Runtime::Current())
        runtime->DontDestroyOnLoad(Owner());
    // Must come before LoadLocalization, which returns at once while the instance is empty.
    instance = this;
    LoadLocalization();
}

std::string LocalizationManager::GetText(const std::string& key) {
    LocalizationManager* manager = instance.Get();
    if (!manager) return "";
    for (const TextNod& entry : manager->listOfTextNod.list) {
        if (entry.key == key) return ToolBox::FormatText(entry.text);
    }
    // Differs from the empty result on purpose: Localization::OnEnable leaves a label alone for
    // "", but a missing key OK shows up on screen as #OK#.
    return "#" + key + "#";
}

void LocalizationManager::LoadLocalization() {
    LocalizationManager* manager = instance.Get();
    if (!manager) return;
    const auto language = static_cast<std::size_t>(ChosenLanguage());
    // Cleared ahead of the checks, so a failed load leaves no text of the previous language
    // behind.
    manager->listOfTextNod.list.clear();
    // The language number is the list index: with a list of one file, PORTUGUESE (1) stops here.
    if (language >= manager->listOfLocalizationFiles.size()) {
        platform::Log::Error("no language file ", language, " in listOfLocalizationFiles");
        return;
    }
    const std::string& file = manager->listOfLocalizationFiles[language];
    auto text = platform::Resources::ReadText(file);
    if (!text) {
        platform::Log::Error("language file ", file, " not found");
        return;
    }
    manager->listOfTextNod = ListOfTextNod::Parse(*text, file);
}

bool LocalizationManager::IsDefaultLanguage() { return ChosenLanguage() != PORTUGUESE; }

bool LocalizationManager::SetLanguageOverride(std::string_view code) {
    if (code.empty()) {
        LanguageOverride().reset();
    } else if (code == "en") {
        LanguageOverride() = ENGLISH;
    } else if (code == "pt") {
        LanguageOverride() = PORTUGUESE;
    } else {
        platform::Log::Error("unknown language '", code, "' (expected en or pt)");
        return false;
    }
    return true;
}

LONGHAUL_REGISTER_TYPE(LocalizationManager) {
    type.Base<platform::Behaviour>()
        .Field("listOfLocalizationFiles", &LocalizationManager::listOfLocalizationFiles)
        .Field("listOfTextNod", &LocalizationManager::listOfTextNod)
        .Static("instance", &LocalizationManager::instance)
        .StaticOperation("GetText", &LocalizationManager::GetText)
        .StaticOperation("LoadLocalization", &LocalizationManager::LoadLocalization)
        .StaticOperation("IsDefaultLanguage", &LocalizationManager::IsDefaultLanguage);
}

}  // namespace game
