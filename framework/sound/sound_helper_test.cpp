// Effects and music through the audio manager of the game's prefab, with the options' switches.

#include <gtest/gtest.h>

#include "data/game_options.h"
#include "engine/core/world.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/sound_helper.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

class SoundHelperTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        ASSERT_TRUE(Instantiate("Prefabs/AudioManager"));
        Step();
        audio = AudioManager::Instance();
        ASSERT_TRUE(audio);
    }
    std::vector<std::string> Effects() { return audio->soundEffect->played(); }
    bool Plays(const Weak<SoundSource>& s) { return s->isPlaying(); }

    AudioManager* audio = nullptr;
};

TEST_F(SoundHelperTest, EveryEffectPlaysItsClipAtItsVolume) {
    struct Case {
        void (*play)();
        const char* clip;
        float volume;
    };
    const Case cases[] = {
        {SoundHelper::SceneTransition, "Sound/Button", 0.6f},
        {SoundHelper::DialogAppear, "Sound/Button", 0.6f},
        {SoundHelper::Button, "Sound/Button", 0.6f},
        {SoundHelper::Hit, "Sound/Hit", 1},
        {SoundHelper::HitGuy, "Sound/Hit", 1},
        {SoundHelper::Collect, "Sound/Coin", 1},
        {SoundHelper::Coin, "Sound/Coin", 1},
        {SoundHelper::GameOver, "Sound/GameOver", 1},
        {SoundHelper::Win, "Sound/Win", 1},
        {SoundHelper::SingleCoin, "Sound/SingleCoin", 1},
        {SoundHelper::Hint, "Sound/Hint", 1},
        {SoundHelper::Spin, "Sound/Spin", 1},
        {SoundHelper::SpinFinish, "Sound/SpinFinish", 1},
        {SoundHelper::Star1, "Sound/Star", 1},
        {SoundHelper::CardComeIn, "Sound/CardComeIn", 1},
        {SoundHelper::CardStamp, "Sound/CardStamp", 1},
        {SoundHelper::Clapping, "Sound/Clapping", 1},
        {SoundHelper::BoyWow, "Sound/BoyWow", 0.7f},
        {SoundHelper::GirlWow, "Sound/GirlWow", 0.7f},
        {SoundHelper::Firework, "Sound/Firework", 1},
        {SoundHelper::Upgrade, "Sound/Upgrade", 1},
    };
    for (const auto& c : cases) {
        size_t before = Effects().size();
        c.play();
        ASSERT_EQ(Effects().size(), before + 1) << c.clip;
        EXPECT_EQ(Effects().back(), c.clip);
        ASSERT_TRUE(audio->latestClip) << c.clip;
        EXPECT_EQ(audio->latestClip->path, c.clip);
        EXPECT_GT(audio->latestClip->length, 0) << c.clip;
        EXPECT_FLOAT_EQ(audio->soundEffect->volume, c.volume) << c.clip;
    }
    EXPECT_FALSE(Logged("not found"));
}

TEST_F(SoundHelperTest, SpinIsLoadedOnceOtherClipsOnEveryPlay) {
    int before = SoundClip::loadCount();
    SoundHelper::Spin();
    SoundHelper::Spin();
    SoundHelper::Spin();
    EXPECT_EQ(SoundClip::loadCount(), before + 1);
    SoundHelper::Button();
    SoundHelper::Button();
    EXPECT_EQ(SoundClip::loadCount(), before + 3);
    EXPECT_EQ(audio->clipLasttime->path, "Sound/Spin");
}

TEST_F(SoundHelperTest, SoundOffSilencesEffectsAtOnce) {
    SoundHelper::Button();
    GameOptions::Instance().SetIsSoundOn(false);
    SoundHelper::Button();
    SoundHelper::Win();
    EXPECT_EQ(Effects(), std::vector<std::string>{"Sound/Button"});
    GameOptions::Instance().SetIsSoundOn(true);
    SoundHelper::Hit();
    EXPECT_EQ(Effects().back(), "Sound/Hit");
}

TEST_F(SoundHelperTest, MusicOffKeepsStartsSilentButStopsStillStop) {
    SoundHelper::StartBackground();
    SoundHelper::StartStageSong();
    ASSERT_TRUE(Plays(audio->bgmAudioSource));
    ASSERT_TRUE(Plays(audio->stageSong));
    GameOptions::Instance().SetIsMusicOn(false);
    SoundHelper::StopBackground();
    SoundHelper::StopStageSong();
    EXPECT_FALSE(Plays(audio->bgmAudioSource));
    EXPECT_FALSE(Plays(audio->stageSong));

    SoundHelper::StartBackground();
    SoundHelper::StartStageSong();
    SoundHelper::StageSongGoHigh();
    SoundHelper::StageSongGoNormal();
    EXPECT_FALSE(Plays(audio->bgmAudioSource));
    EXPECT_FALSE(Plays(audio->stageSong));
    EXPECT_FALSE(Plays(audio->stageSong2));
    EXPECT_FALSE(audio->isPlayingStageSong);
}

TEST_F(SoundHelperTest, TogglingMusicStartsAndStopsTheBackground) {
    auto& options = GameOptions::Instance();
    options.ToggleMusic();
    EXPECT_FALSE(options.IsMusicOn());
    EXPECT_FALSE(Plays(audio->bgmAudioSource));
    options.ToggleMusic();
    EXPECT_TRUE(Plays(audio->bgmAudioSource));
    // A running stage song is not the background's to stop.
    SoundHelper::StartStageSong();
    options.ToggleMusic();
    EXPECT_FALSE(Plays(audio->bgmAudioSource));
    EXPECT_TRUE(Plays(audio->stageSong));
}

TEST_F(SoundHelperTest, BackgroundIsNotRestartedWhilePlaying) {
    SoundHelper::StartBackground();
    StepSeconds(1);
    SoundHelper::StartBackground();
    EXPECT_EQ(audio->bgmAudioSource->played().size(), 1u);
}

TEST_F(SoundHelperTest, GoingHighPlaysTheRisingThenTheHighPart) {
    SoundHelper::StartStageSong();
    SoundHelper::StageSongGoHigh();
    EXPECT_FALSE(Plays(audio->stageSong));
    EXPECT_TRUE(Plays(audio->stageSong2));
    float rising = audio->stageSong2->clipLength();
    ASSERT_NEAR(rising, 3.2f, 0.01f);

    // Going high again while the rising part plays changes nothing.
    SoundHelper::StageSongGoHigh();
    EXPECT_EQ(audio->stageSong2->played().size(), 1u);

    StepSeconds(rising - 0.2f);
    EXPECT_FALSE(Plays(audio->stageSong3));
    StepSeconds(0.4f);
    EXPECT_TRUE(Plays(audio->stageSong3));
    EXPECT_FALSE(Plays(audio->stageSong2));
    SoundHelper::StageSongGoHigh();
    EXPECT_EQ(audio->stageSong2->played().size(), 1u);
}

TEST_F(SoundHelperTest, HighPartWaitsForTheFlagAtTheEndOfTheRisingPart) {
    // Stopped in between: the high part never starts.
    SoundHelper::StartStageSong();
    SoundHelper::StageSongGoHigh();
    SoundHelper::StopStageSong();
    StepSeconds(4);
    EXPECT_FALSE(Plays(audio->stageSong3));
    EXPECT_TRUE(audio->stageSong3->played().empty());

    // Back to normal in between: the flag is set again, so the high part joins the normal one.
    SoundHelper::StartStageSong();
    SoundHelper::StageSongGoHigh();
    SoundHelper::StageSongGoNormal();
    EXPECT_TRUE(Plays(audio->stageSong));
    StepSeconds(4);
    EXPECT_TRUE(Plays(audio->stageSong3));
    EXPECT_TRUE(Plays(audio->stageSong));
}

TEST_F(SoundHelperTest, GoingNormalKeepsAPlayingNormalPart) {
    SoundHelper::StartStageSong();
    StepSeconds(1);
    SoundHelper::StageSongGoNormal();
    SoundHelper::StartStageSong();
    EXPECT_EQ(audio->stageSong->played().size(), 1u);
    EXPECT_TRUE(Plays(audio->stageSong));
}

TEST_F(SoundHelperTest, MissingClipsAndSourcesAreSkipped) {
    SoundHelper::PlaySound("NoSuchClip", 1);
    EXPECT_EQ(Effects().size(), 0u);
    EXPECT_TRUE(Logged("Sound/NoSuchClip"));
    audio->bgmAudioSource = nullptr;
    audio->stageSong2 = nullptr;
    SoundHelper::StartBackground();
    SoundHelper::StopBackground();
    SoundHelper::StartStageSong();
    SoundHelper::StageSongGoHigh();
    StepSeconds(4);
    SoundHelper::StopStageSong();
    EXPECT_FALSE(Plays(audio->stageSong3));
}

TEST_F(SoundHelperTest, WithoutAnAudioManagerEverythingIsSilent) {
    World::Get().Destroy(audio->gameObject());
    Step();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    SoundHelper::Button();
    SoundHelper::StartBackground();
    SoundHelper::StageSongGoHigh();
    SoundHelper::StopStageSong();
}

}  // namespace
}  // namespace bm
