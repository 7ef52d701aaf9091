// The in-cab radio: a programme of announcer clips and songs, one after the other, each
// picked at random without repeating the one just played, and its setup panel (on/off,
// volume, the pages of the musician whose songs it plays).
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AudioType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class Slider;
class Text;
class Toggle;
}  // namespace platform

namespace game {

class AudioSourceController;

class RadioController : public platform::Behaviour {
public:
    // Volume in percent when none is stored.
    static constexpr float kDefaultVolume = 50.0f;

    platform::Ref<AudioSourceController> audioSourceController;
    platform::Ref<platform::SceneObject> panelRadioSetup;
    platform::Ref<platform::Text> textRadioOnOff;
    platform::Ref<platform::Toggle> toggleRadioOnOff;
    platform::Ref<platform::Slider> sliderVolume;  // percent, 0..100
    platform::Ref<platform::Text> textVolume;
    // The active programme, chosen at start from the two below; clips are resource paths.
    std::vector<std::string> listOfLocutions;
    std::vector<std::string> listOfSongs;
    std::vector<std::string> listOfSongNames;
    std::vector<std::string> listOfLocutionsPt;
    std::vector<std::string> listOfSongsPt;
    std::vector<std::string> listOfSongNamesPt;
    std::vector<std::string> listOfLocutionsEn;
    std::vector<std::string> listOfSongsEn;
    std::vector<std::string> listOfSongNamesEn;
    platform::Ref<platform::SceneObject> buttonItunes;
    platform::Ref<platform::SceneObject> buttonGooglePlay;
    // For the whole run of the app, not stored.
    static bool radioOn;
    int lastSelectedLocutionIndex = -1;
    int lastSelectedSongIndex = -1;
    AudioType audioType = AudioType::locution;

    // The musician's pages the link buttons open.
    static std::string zorvaneSiteAddress;
    static std::string spotifyAlbumAddress;
    static std::string itunesArtistAddress;
    static std::string googlePlaySearchAddress;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void StartRadio();
    // Seeds the radio's own draws from the runtime's random source without drawing from it,
    // so the traffic, which draws from that source, is the same with the radio on or off.
    void SeedDraws();
    void PlayLocution();
    void PlaySong();
    // A clip path of the active lists, or none when that list is empty.
    std::optional<std::string> GetLocution();
    std::optional<std::string> GetSong();
    void OnFinishPlay();
    void StopRadio();
    void UpdateRadioStatusText();

    void OnToggleRadioOnOffChanged();
    void OnSliderVolumeChange();
    void OnButtonRadioSetupClicked();
    void OnButtonOkClicked();
    void OnButtonZorvaneClicked();
    void OnButtonSpotifyClicked();
    void OnButtonItunesClicked();
    void OnButtonGooglePlayClicked();

    // The stored volume in percent: absent (or unreadable) gives the default, a stored 0
    // is the player's mute and stays 0.
    static float StoredVolume();

private:
    // Plays one clip of `kind`; without one, one of the other kind when `mayFallBack`, so
    // that two empty lists end the programme instead of calling each other for ever.
    void PlayKind(AudioType kind, bool mayFallBack);
    void ChooseProgramme();
    void ShowStoreButtons();
    void ShowVolume(float percent);

    int finishTicket_ = 0;
    std::mt19937 draws_;
};

}  // namespace game
