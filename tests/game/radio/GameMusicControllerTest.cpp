// The music instance: set when its object is made, started once, harmless when absent.
#include <gtest/gtest.h>

#include "RadioFixture.h"
#include "game/radio/GameMusicController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

namespace game::test {
namespace {

using GameMusicControllerTest = RadioFixture;

TEST_F(GameMusicControllerTest, PlayMusicStartsTheInstancesOutputOnlyWhenItIsSilent) {
    GameMusicController::instance = nullptr;
    GameMusicController::PlayMusic();  // no instance: nothing

    platform::SceneObject& object = runtime->CreateObject("Music");
    object.SetActive(false);
    auto& source = object.AddComponent<platform::AudioSource>();
    source.playOnAwake = false;
    source.clip = radio->listOfSongsEn[0];
    auto& music = object.AddComponent<GameMusicController>();
    music.audioSource = &source;
    object.SetActive(true);
    ASSERT_EQ(GameMusicController::instance.Get(), &music);

    GameMusicController::PlayMusic();
    ASSERT_TRUE(source.IsPlaying());
    Frames(3);
    const float position = source.Time();
    GameMusicController::PlayMusic();  // already playing: not restarted
    EXPECT_FLOAT_EQ(source.Time(), position);
    EXPECT_GT(position, 0.0f);
}

}  // namespace
}  // namespace game::test
