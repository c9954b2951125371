// Effects and music through the audio manager of the game's prefab, with the options' switches.

#include <gtest/gtest.h>

#include "data/game_options.h"
#include "engine/core/world.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/sound_helper.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// Works on the AudioManager prefab, so its clips, sources and wiring are tested along with the
// code.
class SoundHelperTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        ASSERT_TRUE(Instantiate("Prefabs/AudioManager"));
        Step();
        audio = AudioManager::Instance();
        ASSERT_TRUE(audio);
    }
    // Empty when no clip has played, so a comparison fails instead of reading through null.
    std::string Latest() { return audio->latestClip ? audio->latestClip->name() : ""; }
    // Dereferences without a check, so s must refer to a live source.
    bool Plays(const Weak<AudioSource>& s) { return s->isPlaying(); }

    AudioManager* audio = nullptr;
};

TEST_F(SoundHelperTest, EveryEffectPlaysItsClipAtItsVolume) {
    struct Case {
        // A plain function pointer is enough, as the effects are static and take no arguments.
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
        // Cleared so that a silent call cannot pass on the clip of the case before it, such as Hit
        // followed by HitGuy.
        audio->latestClip = nullptr;
        c.play();
        ASSERT_TRUE(audio->latestClip) << c.clip;
        EXPECT_EQ(Latest(), c.clip);
        EXPECT_GT(audio->latestClip->length(), 0) << c.clip;
        // PlaySound sets the volume on the manager's own source, so this holds only if the prefab
        // uses that same source as soundEffect.
        EXPECT_FLOAT_EQ(audio->soundEffect->volume(), c.volume) << c.clip;
    }
    EXPECT_FALSE(Logged("not found"));
    // Spin takes the cached path, which fills this field; the other effects leave it alone.
    EXPECT_EQ(audio->clipLasttime->name(), "Sound/Spin");
}

TEST_F(SoundHelperTest, SoundOffSilencesEffectsAtOnce) {
    SoundHelper::Button();
    GameOptions::Instance().SetIsSoundOn(false);
    // Both calls return at the switch, before the manager is reached. BoyWow would otherwise have
    // left its own clip and a volume of 0.7.
    SoundHelper::Win();
    SoundHelper::BoyWow();
    EXPECT_EQ(Latest(), "Sound/Button");
    EXPECT_FLOAT_EQ(audio->soundEffect->volume(), 0.6f);
    GameOptions::Instance().SetIsSoundOn(true);
    SoundHelper::Hit();
    EXPECT_EQ(Latest(), "Sound/Hit");
}

TEST_F(SoundHelperTest, MusicOffKeepsStartsSilentButStopsStillStop) {
    SoundHelper::StartBackground();
    SoundHelper::StartStageSong();
    ASSERT_TRUE(Plays(audio->bgmAudioSource));
    ASSERT_TRUE(Plays(audio->stageSong));
    GameOptions::Instance().SetIsMusicOn(false);
    // Music is already off here, so these work only because the stops do not read the switch.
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
    // PlayStageSong sets this flag before anything else, so false shows that neither call leading
    // to it got past the switch.
    EXPECT_FALSE(audio->isPlayingStageSong);
}

TEST_F(SoundHelperTest, TogglingMusicStartsAndStopsTheBackground) {
    auto& options = GameOptions::Instance();
    // The first toggle turns music off, as the fixture begins with it on.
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
    // A restart would have put the position back near 0.
    EXPECT_NEAR(audio->bgmAudioSource->time(), 1, 0.05f);
}

TEST_F(SoundHelperTest, GoingHighPlaysTheRisingThenTheHighPart) {
    SoundHelper::StartStageSong();
    SoundHelper::StageSongGoHigh();
    EXPECT_FALSE(Plays(audio->stageSong));
    EXPECT_TRUE(Plays(audio->stageSong2));
    float rising = audio->stageSong2->clip()->length();
    ASSERT_NEAR(rising, 3.2f, 0.05f);

    // Going high again while the rising part plays changes nothing.
    StepSeconds(1);
    SoundHelper::StageSongGoHigh();
    EXPECT_NEAR(audio->stageSong2->time(), 1, 0.05f);

    // With 1 s gone, this reaches 3.2 - 0.2 = 3.0 s, just short of the rising part's end. The next
    // 0.4 s lead to 3.4 s, past the point where the timer fires.
    StepSeconds(rising - 1.2f);
    EXPECT_FALSE(Plays(audio->stageSong3));
    StepSeconds(0.4f);
    EXPECT_TRUE(Plays(audio->stageSong3));
    EXPECT_FALSE(Plays(audio->stageSong2));
    // Nor while the high part plays.
    SoundHelper::StageSongGoHigh();
    EXPECT_FALSE(Plays(audio->stageSong2));
    EXPECT_TRUE(Plays(audio->stageSong3));
}

TEST_F(SoundHelperTest, HighPartWaitsForTheFlagAtTheEndOfTheRisingPart) {
    // Stopped in between: the high part never starts.
    SoundHelper::StartStageSong();
    SoundHelper::StageSongGoHigh();
    SoundHelper::StopStageSong();
    // 4 s outlasts the rising part's 3.2 s, so the timer that survived the stop has fired by now
    // and found the flag false.
    StepSeconds(4);
    EXPECT_FALSE(Plays(audio->stageSong3));

    // Back to normal in between: the flag is set again, so the high part joins the normal one.
    SoundHelper::StartStageSong();
    SoundHelper::StageSongGoHigh();
    // Stops the rising part but not its timer, and sets the flag that the timer will read.
    SoundHelper::StageSongGoNormal();
    EXPECT_TRUE(Plays(audio->stageSong));
    StepSeconds(4);
    EXPECT_TRUE(Plays(audio->stageSong3));
    EXPECT_TRUE(Plays(audio->stageSong));
}

TEST_F(SoundHelperTest, GoingNormalKeepsAPlayingNormalPart) {
    SoundHelper::StartStageSong();
    StepSeconds(1);
    // Both calls end in PlayStageSong, which leaves a playing source alone, so the position stays
    // near 1 s instead of returning to 0.
    SoundHelper::StageSongGoNormal();
    SoundHelper::StartStageSong();
    EXPECT_NEAR(audio->stageSong->time(), 1, 0.05f);
    EXPECT_TRUE(Plays(audio->stageSong));
}

TEST_F(SoundHelperTest, MissingClipsAndSourcesAreSkipped) {
    SoundHelper::PlaySound("NoSuchClip", 1);
    // The path overload returns on a failed load before latestClip is written.
    EXPECT_EQ(audio->latestClip, nullptr);
    EXPECT_TRUE(Logged("Sound/NoSuchClip"));
    audio->bgmAudioSource = nullptr;
    audio->stageSong2 = nullptr;
    SoundHelper::StartBackground();
    SoundHelper::StopBackground();
    SoundHelper::StartStageSong();
    // Stops the normal part, then returns at the null stageSong2 without scheduling the high part.
    SoundHelper::StageSongGoHigh();
    StepSeconds(4);
    SoundHelper::StopStageSong();
    EXPECT_FALSE(Plays(audio->stageSong3));
}

TEST_F(SoundHelperTest, WithoutAnAudioManagerEverythingIsSilent) {
    // audio must not be used after this, so the rest goes through Instance and SoundHelper.
    World::Get().Destroy(audio->gameObject());
    Step();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    // No expectations follow: the calls only have to get past the null manager without crashing.
    SoundHelper::Button();
    SoundHelper::StartBackground();
    SoundHelper::StageSongGoHigh();
    SoundHelper::StopStageSong();
}

}  // namespace
}  // namespace bm
