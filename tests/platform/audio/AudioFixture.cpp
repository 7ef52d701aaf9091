// The audio test fixture.
#include "AudioFixture.h"

#include <unistd.h>

#include <fstream>

#include "platform/audio/AudioSettings.h"
#include "platform/core/Log.h"

namespace longhaul_test {

// Gives each test its own content folder in the temporary directory and a runtime over it, which
// the test starts itself. The process id and test name keep tests in parallel processes apart.
// Volume, pause and the log are global, so they are reset here, and the first two again in
// TearDown. StartRuntime must come before AddSource and Run, which use runtime_ unchecked.
void AudioFixture::SetUp() {
    content_ = std::filesystem::temp_directory_path() /
               ("longhaul-audio-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(content_);
    std::filesystem::create_directories(content_ / "scenes");
    std::filesystem::create_directories(content_ / "resources");
    platform::AudioSettings::volume = 1.0f;
    platform::AudioSettings::pause = false;
    platform::Log::Clear();
}

void AudioFixture::TearDown() {
    // The runtime goes first, while the folder it reads from still exists.
    runtime_.reset();
    platform::AudioSettings::volume = 1.0f;
    platform::AudioSettings::pause = false;
    std::filesystem::remove_all(content_);
}

void AudioFixture::AddResource(const std::string& path, const std::string& bytes) {
    std::filesystem::path file = content_ / "resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file on
    // return.
    std::ofstream(file, std::ios::binary) << bytes;
}

void AudioFixture::StartRuntime(platform::AudioDevice::Output output) {
    StartRuntime(std::make_unique<platform::AudioDevice>(output));
}

void AudioFixture::StartRuntime(std::unique_ptr<platform::AudioDevice> device) {
    runtime_ = std::make_unique<platform::Runtime>(platform::RuntimeOptions{content_});
    runtime_->AddSystem(std::move(device));
    runtime_->NewScene("AudioTest");
}

platform::AudioSource& AudioFixture::AddSource(const std::string& clip, bool playOnAwake) {
    platform::SceneObject& object = runtime_->CreateObject("Speaker");
    // Held inactive until the fields are set, because playOnAwake acts on activation and needs the
    // clip by then.
    object.SetActive(false);
    auto& source = object.AddComponent<platform::AudioSource>();
    source.clip = clip;
    source.playOnAwake = playOnAwake;
    object.SetActive(true);
    return source;
}

void AudioFixture::Run(double seconds) {
    // Rounds to the nearest frame, so 0.35 seconds gives 21 frames even if the product falls just
    // short of 21.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) runtime_->Tick(1.0 / 60.0);
}

}  // namespace longhaul_test
