// A runtime over a throw-away content folder holding generated clips, stepped at 60 frames
// a second the way the headless backend steps.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"

namespace longhaul_test {

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes bytes to content/resources/PATH.
    void AddResource(const std::string& path, const std::string& bytes);
    // A runtime on the content folder with the given sound output.
    void StartRuntime(platform::AudioDevice::Output output);
    void StartRuntime(std::unique_ptr<platform::AudioDevice> device);
    // A live object carrying a source for `clip` (not yet playing unless playOnAwake).
    platform::AudioSource& AddSource(const std::string& clip, bool playOnAwake = false);
    // Frames of 1/60 s covering `seconds`.
    void Run(double seconds);

    std::filesystem::path content_;
    std::unique_ptr<platform::Runtime> runtime_;
};

}  // namespace longhaul_test
