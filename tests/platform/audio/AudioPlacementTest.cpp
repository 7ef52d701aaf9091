// What a source asks of its voice: where it sits relative to the listener (which follows
// its object), its volume and looping, and how the end of the clip is noticed.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "SoundFiles.h"
#include "platform/audio/AudioListener.h"

namespace longhaul_test {
namespace {

using platform::Vec3;

// Puts a recording voice in place of the sound device's and checks what a source asks of it. The
// fixture's device gets a factory whose voices all write to one VoiceLog, so the log shows the
// latest request from any of them. A test changes a source or moves objects, runs a frame where
// needed and reads the log. The starting values, such as -99 and -1, are ones that no case
// expects, so a missing request shows up. Setting finished goes the other way and tells the source
// that its clip has ended.
struct VoiceLog {
    Vec3 position{-99, -99, -99};
    float gain = -1;
    bool loop = false;
    int plays = 0;
    int stops = 0;
    bool finished = false;
};

// Stands in for the sound device's voice and writes down every request.
class RecordingVoice : public platform::AudioVoice {
public:
    explicit RecordingVoice(VoiceLog& log) : log_(log) {}
    void SetClip(std::shared_ptr<const platform::AudioClip>) override {}
    void Play(float) override {
        ++log_.plays;
        // Starting again clears the end, or the source would take the new play as already
        // finished.
        log_.finished = false;
    }
    void Pause() override {}
    void Resume() override {}
    void Stop() override { ++log_.stops; }
    void SetGain(float gain) override { log_.gain = gain; }
    void SetLooping(bool loop) override { log_.loop = loop; }
    void SetListenerSpacePosition(Vec3 position) override { log_.position = position; }
    void SetDistances(float, float) override {}
    // A fixed value that a test can recognise when the source reports it as its time.
    float Offset() const override { return 0.25f; }
    bool Finished() const override { return log_.finished; }

private:
    VoiceLog& log_;
};

class SourceOnVoice : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        AddResource("Audio/engine.wav", WavBytes(Tone(1, 8000, 0.5f), 1, 8000));
        StartRuntime(std::make_unique<platform::AudioDevice>(
            [this] { return std::make_unique<RecordingVoice>(log_); }));
    }
    // Voices hold a reference to this. TearDown resets the runtime before the fixture is
    // destroyed, so the log is still there while they are.
    VoiceLog log_;
};

// The expected heardAt is in the listener's space, where z points ahead, and the yaw is in
// degrees.
struct Placement {
    const char* label;
    bool listener;
    Vec3 listenerPosition;
    float listenerYaw;
    Vec3 sourcePosition;
    float spatialBlend;
    Vec3 heardAt;
};

TEST_F(SourceOnVoice, PlacedRelativeToTheListenerWhereverItMoves) {
    // A yaw of 90 turns the listener from +z to +x, so a source at (5, 0, 0) is heard 5 ahead, at
    // (0, 0, 5). The blend scales the offset: (4, 0, 0) at 0.5 becomes (2, 0, 0), and at 0 the
    // sound sits on the listener.
    const Placement cases[] = {
        {"flat sound ignores position", true, {0, 0, 0}, 0, {3, 0, 4}, 0.0f, {0, 0, 0}},
        {"straight ahead", true, {0, 0, 0}, 0, {0, 0, 5}, 1.0f, {0, 0, 5}},
        {"listener moved along", true, {10, 0, 0}, 0, {10, 0, 5}, 1.0f, {0, 0, 5}},
        {"listener turned right", true, {0, 0, 0}, 90, {5, 0, 0}, 1.0f, {0, 0, 5}},
        {"behind a turned listener", true, {0, 0, 0}, 90, {-5, 0, 0}, 1.0f, {0, 0, -5}},
        {"half blend is half as far", true, {0, 0, 0}, 0, {4, 0, 0}, 0.5f, {2, 0, 0}},
        {"no listener hears from the origin", false, {0, 0, 0}, 0, {1, 2, 3}, 1.0f, {1, 2, 3}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.label);
        platform::SceneObject& ear = runtime_->CreateObject("Ear");
        if (c.listener) ear.AddComponent<platform::AudioListener>();
        auto& source = AddSource("Audio/engine.wav");
        source.spatialBlend = c.spatialBlend;
        source.loop = true;
        source.Play();
        // Both move after the sound started: the next frame must follow them.
        ear.transform.SetPosition(c.listenerPosition);
        ear.transform.SetEulerAngles({0, c.listenerYaw, 0});
        source.Owner().transform.SetPosition(c.sourcePosition);
        Run(1.0 / 60);
        EXPECT_NEAR(log_.position.x, c.heardAt.x, 1e-4);
        EXPECT_NEAR(log_.position.y, c.heardAt.y, 1e-4);
        EXPECT_NEAR(log_.position.z, c.heardAt.z, 1e-4);
        // Destroying is put off until the flush. Without it the old listener and source would
        // still be there in the next case, and the last case needs a scene with no listener.
        runtime_->Destroy(ear);
        runtime_->Destroy(source.Owner());
        runtime_->FlushDestroys();
    }
}

TEST_F(SourceOnVoice, VolumeLoopAndTheEndReachTheVoice) {
    auto& source = AddSource("Audio/engine.wav");
    source.volume = 0.4f;
    source.loop = true;
    source.Play();
    // No frame has run yet, so Play itself must have passed on the volume and the looping.
    EXPECT_EQ(log_.plays, 1);
    EXPECT_FLOAT_EQ(log_.gain, 0.4f);
    EXPECT_TRUE(log_.loop);
    // The clip has not moved, so 0.25 can only be the voice's offset: with a voice, the time comes
    // from it.
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    source.volume = 0.8f;
    Run(1.0 / 60);
    EXPECT_FLOAT_EQ(log_.gain, 0.8f);
    // The source believes the voice about the end even though loop is set.
    log_.finished = true;
    Run(1.0 / 60);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.Stop();
    // One stop in the whole test: neither starting nor noticing the end may ask the voice to stop.
    EXPECT_EQ(log_.stops, 1);
}

}  // namespace
}  // namespace longhaul_test
