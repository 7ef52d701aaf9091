// The radio's content folder, widgets and frame stepping.
#include "RadioFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/core/Constants.h"
#include "game/ui/LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "tests/platform/audio/SoundFiles.h"

namespace game::test {

namespace fs = std::filesystem;

// Sets up a radio whose content, settings and widgets belong to one rig, so several rigs can run
// one after another in a test. The constructor wires everything but leaves the radio object
// inactive; a test may then change lists, store or device before StartScene activates it. From
// there Frames moves time on, and each clip start reaches `played` through the output's event. The
// destructor puts back the device state and resets the other globals.
RadioRig::RadioRig() : savedDevice_(platform::Device::State()) {
    const fs::path resources = folder.Path() / "resources";
    fs::create_directories(resources / "Localization");
    for (const char* file : {"English.json", "Portuguese.json"}) {
        fs::copy_file(fs::path(LONGHAUL_SOURCE_DIR "/content/resources/Localization") / file,
                      resources / "Localization" / file);
    }
    platform::Device::State().systemLanguage = "English";
    LocalizationManager::SetLanguageOverride("");
    RadioController::radioOn = true;
    runtime = std::make_unique<platform::Runtime>(platform::RuntimeOptions{folder.Path()});
    runtime->SetSettings(&store);
    // A fixed seed makes the runtime's random source give the same sequence on each run.
    runtime->Seed(7);
    runtime->NewScene("Radio");
    platform::Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    // Tests count log lines, so those of earlier tests must go.
    platform::Log::Clear();

    radioObject = &runtime->CreateObject("Radio");
    // Inactive while it is being wired, so the radio does not start with half of its fields set.
    radioObject->SetActive(false);
    output = &radioObject->AddComponent<AudioSourceController>();
    radio = &radioObject->AddComponent<RadioController>();
    panel = &radioObject->CreateChild("PanelRadioSetup");
    toggle = &panel->CreateChild("ToggleRadioOnOff").AddComponent<platform::Toggle>();
    textOnOff = &panel->CreateChild("TextRadioOnOff").AddComponent<platform::Text>();
    slider = &panel->CreateChild("SliderVolume").AddComponent<platform::Slider>();
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    slider->value = 100;  // the scene's own value, which the stored one must replace
    textVolume = &panel->CreateChild("TextVolume").AddComponent<platform::Text>();
    panel->SetActive(false);

    radio->audioSourceController = output;
    radio->panelRadioSetup = panel;
    radio->toggleRadioOnOff = toggle;
    radio->textRadioOnOff = textOnOff;
    radio->sliderVolume = slider;
    radio->textVolume = textVolume;
    // Three announcer clips and four songs make the seven different clips that the programme test
    // expects to hear.
    radio->listOfLocutionsEn = MakeClips("Sounds/Radio/En", "locution", 3, kLocutionSeconds);
    radio->listOfSongsEn = MakeClips("Sounds/Radio/Songs", "song", 4, kSongSeconds);
    radio->listOfLocutionsPt = MakeClips("Sounds/Radio/Pt", "locution", 2, kLocutionSeconds);
    radio->listOfSongsPt = radio->listOfSongsEn;
    toggle->onValueChanged.AddListener([this](bool) { radio->OnToggleRadioOnOffChanged(); });
    slider->onValueChanged.AddListener([this](float) { radio->OnSliderVolumeChange(); });
    // Subscribed before StartScene, so the very first clip is recorded too.
    output->onStartPlay.Subscribe([this] { played.push_back(output->AudioClip()); });
}

RadioRig::~RadioRig() {
    // The runtime goes first, so nothing its objects do while being destroyed can undo the resets
    // below.
    runtime.reset();
    platform::Device::State() = savedDevice_;
    LocalizationManager::SetLanguageOverride("");
    RadioController::radioOn = true;
    platform::Time::SetTimeScale(1);
}

std::vector<std::string> RadioRig::MakeClips(const std::string& clipFolder, const std::string& stem,
                                             int count, float seconds) {
    constexpr int kRate = 8000;
    // The clips of one call share the same bytes; at 8000 samples a second, a 0.1 s clip has 800
    // samples.
    const std::string wav =
        longhaul_test::WavBytes(longhaul_test::Tone(1, kRate, seconds), 1, kRate);
    fs::create_directories(folder.Path() / "resources" / clipFolder);
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i) {
        char name[64];
        // Numbers start at 1 with two digits: stem "song" and i = 3 give "song_03.wav".
        std::snprintf(name, sizeof name, "%s_%02d.wav", stem.c_str(), i);
        const std::string path = clipFolder + "/" + name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is listed. That path is relative to the resources folder.
        std::ofstream(folder.Path() / "resources" / path, std::ios::binary) << wav;
        paths.push_back(path);
    }
    return paths;
}

void RadioRig::StartScene() {
    // Made before the radio is activated, because the radio's labels are shown in the device's
    // language.
    runtime->CreateObject("Localization").AddComponent<LocalizationManager>();
    radioObject->SetActive(true);
    Frames(1);
}

void RadioRig::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Tick(1.0 / 60.0);
}

bool RadioRig::RunUntilPlayed(std::size_t count, int limit) {
    // `count` is a total since the rig was made, not a number of further clips; if it is already
    // reached, no frame runs. The default limit of 3000 frames is 50 seconds.
    for (int frame = 0; frame < limit && played.size() < count; ++frame) Frames(1);
    return played.size() >= count;
}

bool IsLocution(const std::string& clip) { return clip.find("/locution_") != std::string::npos; }

}  // namespace game::test
