/*
 * Exercises clip loading, source playback, one-shot mixing and the global volume. All tests but
 * the clip one load AudioScene first, because the sources they look up by object name come from
 * it. Playback moves on by stepping the fixture's clock, and results are read from the sources or
 * straight from SDL_mixer's channel and master volumes.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

using AudioTest = EngineFixture;

// Find sees active objects alone, so a switched-off object gives null just as a missing one does.
AudioSource* Source(const char* name) {
    GameObject* o = GameObject::Find(name);
    return o ? o->GetComponent<AudioSource>() : nullptr;
}

TEST_F(AudioTest, ClipsLoadByResourcePathWithTheirLength) {
    auto button = AudioClip::Load("Sound/Button");
    ASSERT_TRUE(button);
    EXPECT_NEAR(button->length(), 0.2f, 0.01f);
    EXPECT_EQ(AudioClip::Load("Sound/Button"), button) << "cached";
    EXPECT_NEAR(AudioClip::Load("Sound/Music")->length(), 1.0f, 0.01f);
    EXPECT_FALSE(AudioClip::Load("Sound/Missing"));
    EXPECT_TRUE(Logged("Sound/Missing"));
}

TEST_F(AudioTest, SourcesPlayLoopStopAndEndOnTheGameClock) {
    ASSERT_TRUE(LoadScene("AudioScene"));
    AudioSource* music = Source("Music");
    AudioSource* stage = Source("Stage");
    EXPECT_TRUE(music->isPlaying()) << "played on awake";
    EXPECT_TRUE(stage->isPlaying()) << "two music sources at once";
    StepSeconds(2.5f);
    EXPECT_TRUE(music->isPlaying()) << "loops past the clip's length";
    // With a one-second clip, 2.5 s is two full loops plus 0.5 s: time() is the place within the
    // loop, not the total played.
    EXPECT_NEAR(music->time(), 0.5f, 0.05f);

    music->SetLoop(false);
    music->Play();
    StepSeconds(0.5f);
    EXPECT_TRUE(music->isPlaying());
    music->Pause();
    StepSeconds(1.0f);
    EXPECT_FALSE(music->isPlaying());
    music->UnPause();
    // 0.5 s before the pause plus 0.4 s now is 0.9 s, still inside the clip; the next 0.2 s makes
    // 1.1 s and ends it. Had the paused second counted, the clip would be over already.
    StepSeconds(0.4f);
    EXPECT_TRUE(music->isPlaying()) << "the pause did not count";
    StepSeconds(0.2f);
    EXPECT_FALSE(music->isPlaying()) << "ended once its length had passed";

    stage->Stop();
    EXPECT_FALSE(stage->isPlaying());
    stage->Play();
    GameObject::Find("Stage")->SetActive(false);
    EXPECT_FALSE(stage->isPlaying()) << "switching its object off stops it";
}

TEST_F(AudioTest, OneShotsOverlapAtTheirVolume) {
    ASSERT_TRUE(LoadScene("AudioScene"));
    AudioSource* effects = Source("Effects");
    EXPECT_FALSE(effects->isPlaying());
    // Both music sources play on awake and would add to the channel count checked below.
    Source("Music")->Stop();
    Source("Stage")->Stop();
    auto button = AudioClip::Load("Sound/Button");
    effects->SetVolume(0.6f);
    effects->PlayOneShot(button);
    effects->PlayOneShot(button, 0.5f);
    EXPECT_EQ(Audio::playingChannels(), 2) << "the second does not cut the first";
    int volumes[2] = {Mix_Volume(0, -1), Mix_Volume(1, -1)};
    // Sorted because the test does not rely on which one-shot got which channel; a volume of -1 in
    // Mix_Volume reads without setting.
    std::sort(std::begin(volumes), std::end(volumes));
    // Source volume times one-shot scale: 0.6 * 0.5 = 0.3, and 0.3 * 128 + 0.5 = 38.9, cut to 38.
    // The unscaled one gives 77.
    EXPECT_EQ(volumes[0], static_cast<int>(0.3f * MIX_MAX_VOLUME + 0.5f));
    EXPECT_EQ(volumes[1], static_cast<int>(0.6f * MIX_MAX_VOLUME + 0.5f));
    effects->Stop();
    EXPECT_EQ(Audio::playingChannels(), 0);
}

TEST_F(AudioTest, GlobalVolumeScalesEverySound) {
    ASSERT_TRUE(LoadScene("AudioScene"));
    AudioListener::SetVolume(0.25f);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 4);
    // Values above 1 are clamped to 1, not passed on to the mixer.
    AudioListener::SetVolume(3);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
}

}  // namespace
}  // namespace bm
