// The programme, the stored volume, the language choice and the setup panel's handlers.
#include "RadioController.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "AudioSourceController.h"
#include "RadioPick.h"
#include "game/core/Constants.h"
#include "game/core/PlatformConfig.h"
#include "game/ui/LocalizationManager.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SystemBrowser.h"
#include "platform/core/Time.h"
#include "platform/settings/Analytics.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

// Runs a radio programme that alternates locutions and songs, and serves the panel that controls
// it. Start seeds the draws, sets the store buttons and calls StartRadio, which picks the lists
// for the language, restores the volume and, if the radio is on, begins with a locution. From
// there the output's finish event drives the chain: OnFinishPlay asks PlayKind for the other kind.
// That event is followed only between OnEnable and OnDisable. radioOn is static, so the choice is
// shared by all instances and outlives each of them.
bool RadioController::radioOn = true;
std::string RadioController::zorvaneSiteAddress = "https://www.zorvane.example/";
std::string RadioController::spotifyAlbumAddress =
    "https://www.zorvane.example/listen/spotify/night-freight";
std::string RadioController::itunesArtistAddress = "https://www.zorvane.example/listen/itunes";
std::string RadioController::googlePlaySearchAddress =
    "https://www.zorvane.example/listen/google-play";

namespace {

// The clips of `paths` that exist, each missing one logged once.
std::vector<std::string> ExistingClips(const std::vector<std::string>& paths) {
    std::vector<std::string> found;
    for (const std::string& path : paths) {
        // Dropping missing clips here means the draws pick only from clips that were found, so a
        // gap in the lists does not silence the programme.
        if (platform::Resources::Resolve(path)) {
            found.push_back(path);
        } else {
            platform::Log::Warning("radio: clip '", path,
                                   "' not found; the programme goes on without it");
        }
    }
    return found;
}

// The float's shortest text, as the volume label shows it ("50", "37.5").
std::string ShortText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end of the text comes from the returned pointer.
    return std::string(buffer, result.ptr);
}

void SetShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void OpenPage(const std::string& address, const char* analyticsEvent) {
    platform::SystemBrowser::Open(address);
    // A null event name opens the page without logging anything.
    if (analyticsEvent) platform::Analytics::LogEvent(analyticsEvent);
}

}  // namespace

void RadioController::OnEnable() {
    UpdateRadioStatusText();
    if (AudioSourceController* output = audioSourceController.Get()) {
        const platform::Ref<RadioController> self(this);
        // The ticket is kept for OnDisable. Without an output there is no subscription, and no
        // clip is followed by another.
        finishTicket_ = output->onFinishPlay.Subscribe([self] {
            if (RadioController* radio = self.Get()) radio->OnFinishPlay();
        });
    }
}

void RadioController::OnDisable() {
    if (AudioSourceController* output = audioSourceController.Get()) {
        output->onFinishPlay.Unsubscribe(finishTicket_);
    }
    finishTicket_ = 0;
}

void RadioController::Start() {
    // The draws must be seeded before StartRadio, which may pick the first locution at once.
    SeedDraws();
    ShowStoreButtons();
    StartRadio();
}

// A phone plays in the store it was built for; a desktop offers both stores.
void RadioController::ShowStoreButtons() {
    if (!platform::Device::IsPhone()) return;
    // With any other family name both buttons stay as the scene has them.
    if (PlatformConfig::platformFamily == "Google_Play") {
        SetShown(buttonItunes, false);
        SetShown(buttonGooglePlay, true);
    } else if (PlatformConfig::platformFamily == "App_Store") {
        SetShown(buttonItunes, true);
        SetShown(buttonGooglePlay, false);
    }
}

void RadioController::ChooseProgramme() {
    // Every language but the default one gets the Pt lists. The choice is made when StartRadio
    // runs, so a later change of language needs another call.
    const bool english = LocalizationManager::IsDefaultLanguage();
    listOfLocutions = ExistingClips(english ? listOfLocutionsEn : listOfLocutionsPt);
    listOfSongs = ExistingClips(english ? listOfSongsEn : listOfSongsPt);
    listOfSongNames = english ? listOfSongNamesEn : listOfSongNamesPt;
}

// Gives a percentage from 0 to 100 whatever the store holds. The store is searched directly
// because the type matters: a float 37.5 stays 37.5, an int 150 becomes 100, and text or a missing
// value gives kDefaultVolume.
float RadioController::StoredVolume() {
    const platform::SettingsStore* store = platform::Prefs::Store();
    const auto stored = store ? store->Find(Constants::KEY_RADIO_VOLUME) : std::nullopt;
    if (!stored) return kDefaultVolume;
    if (const float* percent = std::get_if<float>(&*stored))
        return std::clamp(*percent, 0.0f, 100.0f);
    if (const int* percent = std::get_if<int>(&*stored)) {
        return static_cast<float>(std::clamp(*percent, 0, 100));
    }
    platform::Log::Warning("radio: ", Constants::KEY_RADIO_VOLUME,
                           " holds text, not a volume; the radio plays at ", kDefaultVolume, "%");
    return kDefaultVolume;
}

void RadioController::StartRadio() {
    ChooseProgramme();
    // Only an absent key is filled in. A value of the wrong type stays in the store, and
    // StoredVolume falls back to the default for it.
    if (!platform::Prefs::HasKey(Constants::KEY_RADIO_VOLUME)) {
        platform::Prefs::SetFloat(Constants::KEY_RADIO_VOLUME, kDefaultVolume);
    }
    float percent = StoredVolume();
    // The slider shows what plays from the start, not the value the scene gave it.
    if (platform::Slider* slider = sliderVolume.Get()) {
        slider->SetValue(percent, false);
        // Read back from the slider, so that the label and the output use the value the slider
        // really holds.
        percent = slider->value;
    }
    ShowVolume(percent);
    if (radioOn) PlayLocution();
}

void RadioController::SeedDraws() {
    platform::Runtime* runtime = platform::Runtime::Current();
    // This is a copy of the runtime's generator, so taking a seed from it does not advance the
    // shared sequence for its other users. Without a runtime the generator starts from its fixed
    // default, and the seed is the same each time.
    std::mt19937 shared = runtime ? runtime->Random() : std::mt19937{};
    draws_.seed(shared());
}

void RadioController::ShowVolume(float percent) {
    // The slider, the store and the label work in percent, the output in 0 to 1: 50 becomes 0.5.
    if (AudioSourceController* output = audioSourceController.Get())
        output->SetVolume(percent / 100.0f);
    if (platform::Text* text = textVolume.Get()) {
        text->text = LocalizationManager::GetText("VOLUME") + ShortText(percent) + "%";
    }
}

void RadioController::PlayLocution() { PlayKind(AudioType::locution, true); }

void RadioController::PlaySong() { PlayKind(AudioType::song, true); }

// Picks a clip of the wanted kind and plays it. If there is none, it tries the other kind once
// with mayFallBack off, so two empty lists end in silence and not in endless recursion.
void RadioController::PlayKind(AudioType kind, bool mayFallBack) {
    // Set before the pick, and set again by the fallback, so OnFinishPlay alternates from the kind
    // that really plays. If only songs exist, each finished song asks for a locution, falls back
    // and plays a song again.
    audioType = kind;
    const std::optional<std::string> clip = kind == AudioType::song ? GetSong() : GetLocution();
    AudioSourceController* output = audioSourceController.Get();
    if (!clip) {
        if (mayFallBack)
            PlayKind(kind == AudioType::song ? AudioType::locution : AudioType::song, false);
        return;
    }
    if (!output) return;
    // The clip must be set first, because Play does nothing while the output has none.
    output->SetAudioClip(*clip);
    output->Play();
}

std::optional<std::string> RadioController::GetLocution() {
    const int count = static_cast<int>(listOfLocutions.size());
    // A single number is drawn up front, and the last index is passed along with it. The last
    // index changes only when a pick succeeds.
    const std::optional<int> index =
        RadioPick::NextLocution(count, lastSelectedLocutionIndex, RadioPick::Draw(count, draws_));
    if (!index) return std::nullopt;
    lastSelectedLocutionIndex = *index;
    return listOfLocutions[static_cast<std::size_t>(*index)];
}

std::optional<std::string> RadioController::GetSong() {
    const int count = static_cast<int>(listOfSongs.size());
    // Unlike the locution pick, this one receives the draw as a function, so the picker decides
    // whether and how often to draw.
    const std::optional<int> index = RadioPick::NextSong(
        count, lastSelectedSongIndex, [this, count] { return RadioPick::Draw(count, draws_); });
    if (!index) return std::nullopt;
    lastSelectedSongIndex = *index;
    return listOfSongs[static_cast<std::size_t>(*index)];
}

// Called by the output when a clip has run out, not when it was stopped. An advertisement matches
// neither branch, so the chain ends there.
void RadioController::OnFinishPlay() {
    if (audioType == AudioType::song) {
        PlayLocution();
    } else if (audioType == AudioType::locution) {
        PlaySong();
    }
}

void RadioController::StopRadio() {
    platform::Prefs::SetInt(Constants::KEY_RADIO_STATUS, Constants::RADIO_STATUS_OFF);
    // Stopping raises no finish event, so no next clip follows.
    if (AudioSourceController* output = audioSourceController.Get()) output->Stop();
}

void RadioController::UpdateRadioStatusText() {
    if (platform::Text* text = textRadioOnOff.Get()) {
        text->text = LocalizationManager::GetText(radioOn ? "RADIO_ON" : "RADIO_OFF");
    }
    // Set quietly, because OnToggleRadioOnOffChanged ends by calling this method and a reported
    // change would call it again.
    if (platform::Toggle* toggle = toggleRadioOnOff.Get()) toggle->SetIsOn(radioOn, false);
}

void RadioController::OnToggleRadioOnOffChanged() {
    // Without a toggle radioOn keeps its value, and the rest of the method simply applies it
    // again.
    if (platform::Toggle* toggle = toggleRadioOnOff.Get()) radioOn = toggle->isOn;
    AudioSourceController* output = audioSourceController.Get();
    if (radioOn) {
        // Switched on after starting off, the programme has no clip yet: it begins now.
        if (output && !output->AudioClip().empty()) {
            // Stopping leaves the clip set, so switching on again replays that clip from its
            // beginning and draws no new one.
            output->Play();
        } else {
            PlayLocution();
        }
    } else if (output) {
        output->Stop();
    }
    UpdateRadioStatusText();
}

void RadioController::OnSliderVolumeChange() {
    const platform::Slider* slider = sliderVolume.Get();
    if (!slider) return;
    // Stored as a float percentage, the first type StoredVolume looks for.
    platform::Prefs::SetFloat(Constants::KEY_RADIO_VOLUME, slider->value);
    ShowVolume(slider->value);
}

// The game stands still while the panel is open; the radio keeps playing.
void RadioController::OnButtonRadioSetupClicked() {
    // Clip ends are noticed on the physics step, so a clip that runs out while the panel is open
    // gets its successor only after the panel closes.
    platform::Time::SetTimeScale(0);
    SetShown(panelRadioSetup, true);
}

void RadioController::OnButtonOkClicked() {
    // Goes back to the default scale, not to whatever scale was in force when the panel opened.
    platform::Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    SetShown(panelRadioSetup, false);
}

void RadioController::OnButtonZorvaneClicked() { OpenPage(zorvaneSiteAddress, nullptr); }

void RadioController::OnButtonSpotifyClicked() { OpenPage(spotifyAlbumAddress, "Spotify"); }

void RadioController::OnButtonItunesClicked() { OpenPage(itunesArtistAddress, "iTunes"); }

void RadioController::OnButtonGooglePlayClicked() {
    OpenPage(googlePlaySearchAddress, "Google Play");
}

// The three language-specific sets are registered beside the working lists, but ChooseProgramme
// overwrites the working ones, so clips belong in the Pt and En lists.
LONGHAUL_REGISTER_TYPE(RadioController) {
    using R = RadioController;
    type.Base<platform::Behaviour>()
        .Field("audioSourceController", &R::audioSourceController)
        .Field("panelRadioSetup", &R::panelRadioSetup)
        .Field("textRadioOnOff", &R::textRadioOnOff)
        .Field("toggleRadioOnOff", &R::toggleRadioOnOff)
        .Field("sliderVolume", &R::sliderVolume)
        .Field("textVolume", &R::textVolume)
        .Field("listOfLocutions", &R::listOfLocutions)
        .Field("listOfSongs", &R::listOfSongs)
        .Field("listOfSongNames", &R::listOfSongNames)
        .Field("listOfLocutionsPt", &R::listOfLocutionsPt)
        .Field("listOfSongsPt", &R::listOfSongsPt)
        .Field("listOfSongNamesPt", &R::listOfSongNamesPt)
        .Field("listOfLocutionsEn", &R::listOfLocutionsEn)
        .Field("listOfSongsEn", &R::listOfSongsEn)
        .Field("listOfSongNamesEn", &R::listOfSongNamesEn)
        .Field("buttonItunes", &R::buttonItunes)
        .Field("buttonGooglePlay", &R::buttonGooglePlay)
        .Static("radioOn", &R::radioOn)
        .Field("lastSelectedLocutionIndex", &R::lastSelectedLocutionIndex)
        .Field("lastSelectedSongIndex", &R::lastSelectedSongIndex)
        .Field("audioType", &R::audioType)
        .Static("zorvaneSiteAddress", &R::zorvaneSiteAddress)
        .Static("spotifyAlbumAddress", &R::spotifyAlbumAddress)
        .Static("itunesArtistAddress", &R::itunesArtistAddress)
        .Static("googlePlaySearchAddress", &R::googlePlaySearchAddress)
        .Operation("StartRadio", &R::StartRadio)
        .Operation("PlayLocution", &R::PlayLocution)
        .Operation("PlaySong", &R::PlaySong)
        .Operation("OnFinishPlay", &R::OnFinishPlay)
        .Operation("StopRadio", &R::StopRadio)
        .Operation("UpdateRadioStatusText", &R::UpdateRadioStatusText)
        .Operation("OnToggleRadioOnOffChanged", &R::OnToggleRadioOnOffChanged)
        .Operation("OnSliderVolumeChange", &R::OnSliderVolumeChange)
        .Operation("OnButtonRadioSetupClicked", &R::OnButtonRadioSetupClicked)
        .Operation("OnButtonOkClicked", &R::OnButtonOkClicked)
        .Operation("OnButtonZorvaneClicked", &R::OnButtonZorvaneClicked)
        .Operation("OnButtonSpotifyClicked", &R::OnButtonSpotifyClicked)
        .Operation("OnButtonItunesClicked", &R::OnButtonItunesClicked)
        .Operation("OnButtonGooglePlayClicked", &R::OnButtonGooglePlayClicked)
        .StaticOperation("StoredVolume", &R::StoredVolume);
}

}  // namespace game
