// The stage guides played headless on the real stage home: a brand-new player from the guide
// video to the first boost, each step kept across a restart; the video's hand-over and its
// fallbacks; the tap-to-start, swipe and upgrade-hint overlays.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/template/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_player.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/audio_manager.h"
#include "stage/booster_button.h"
#include "stage/guide_video_dialog.h"
#include "stage/home_controller_new.h"
#include "stage/stage_guide_dialog.h"
#include "stage/stage_guide_overlays.h"
#include "stage/stage_item_upgraded_dialog.h"
#include "stage/stage_upgrade_button.h"
#include "stage/testing/stage_fixture.h"

namespace bm {
namespace {

struct Heard {
    int count = 0;
    void On(const AppEvent<>&) { ++count; }
};

// A source that cannot be read.
class BrokenDecoder : public VideoDecoder {
public:
    bool Open(const std::string&) override {
        error_ = "not a video";
        return false;
    }
    Info info() const override { return {}; }
    bool ShowFrameAt(double, Texture&) override { return false; }
    void Seek(double) override {}
};

class StageGuidesTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartGame();
    }
    void TearDown() override {
        VideoPlayer::SetDecoderFactory({});
        StageFixture::TearDown();
    }
    // The real stage home; a level the page goes to afterwards is only noted.
    HomeControllerNew* Open() {
        Templates::InstallSceneLoader();
        HomeControllerNew* home = OpenHome();
        World::Get().SetSceneLoader([](const std::string&) { return true; },
                                    [this](const std::string& name) {
                                        levelsLoaded.push_back(name);
                                        return true;
                                    });
        return home;
    }
    static StageGuideDialog* Guide(StageGuideType type) {
        auto* guide = Top<StageGuideDialog>();
        return guide && guide->type() == type ? guide : nullptr;
    }
    static bool SongPlaying() {
        AudioManager* audio = AudioManager::Instance();
        return audio && audio->stageSong && audio->stageSong->isPlaying();
    }
    // Frames until the video runs, on real time as its decoder opens on a worker thread.
    bool WaitForVideo(GuideVideoDialog* dialog) {
        for (int i = 0; i < 400; ++i) {
            if (dialog->videoPlayer && dialog->videoPlayer->isPlaying()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    std::vector<std::string> levelsLoaded;
};

TEST_F(StageGuidesTest, ABrandNewPlayerGoesFromTheGuideVideoToTheFirstUpgradesAndBoost) {
    ASSERT_TRUE(UserStrategy::IsFirstLaunch());
    ASSERT_TRUE(CPlayerPrefs::IsFirstTimePlay());
    Open();
    // 1. The guide video, over a stage that holds its song back; game time runs on.
    auto* video = Top<GuideVideoDialog>();
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(SongPlaying());
    ASSERT_TRUE(WaitForVideo(video));
    EXPECT_EQ(Time::timeScale(), 1);
    // A tap on the picture holds it, with the play mark over it; another goes on.
    EXPECT_FALSE(video->pausedMark->activeSelf());
    video->OnPlayClicked();
    EXPECT_FALSE(video->videoPlayer->isPlaying());
    EXPECT_TRUE(video->pausedMark->activeSelf());
    video->OnPlayClicked();
    EXPECT_TRUE(video->videoPlayer->isPlaying());
    EXPECT_FALSE(video->pausedMark->activeSelf());
    StepSeconds(static_cast<float>(video->videoPlayer->length()) - 1);
    EXPECT_EQ(Top<GuideVideoDialog>(), video);

    // 2. At its end it fades out and hands over to the Play step, and the song starts.
    StepSeconds(1 + GuideVideoDialog::kFadeOut + 0.1f);
    StageGuideDialog* play = Guide(StageGuideType::Play);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(SongPlaying());
    EXPECT_TRUE(play->playButton->gameObject()->activeSelf());
    EXPECT_FALSE(play->itemUpgradeButton->gameObject()->activeSelf());

    // 3. Play takes the player into the first level; that the first play is over is stored.
    play->OnPlayClicked();
    Step(2);
    ASSERT_FALSE(levelsLoaded.empty());
    EXPECT_EQ(levelsLoaded.back(),
              "Level" + std::to_string(GameRecord::GetRealLevelId(GameRecord::CurrentLevel())));
    EXPECT_EQ(OnDisk(std::string(PrefKeys::IsFirstPlay)), 0);

    // 4. The level passed, a restart: no video again, the item-upgrade step, stored at once.
    Relaunch();
    PassUpTo(1);
    GameRecord::SetCoinsVolume(1000);
    Open();
    EXPECT_EQ(Top<GuideVideoDialog>(), nullptr);
    StageGuideDialog* upgrade = Guide(StageGuideType::ItemUpgrade);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(OnDisk(std::string(PrefKeys::IsShowStageUpgradeGuide)), 1);
    for (int i = 0; i < 5; ++i) {
        upgrade->itemUpgradeButton->OnUpgradeItemClicked();
        Step();
    }
    // The new item's card stays on screen (the closing guide took it off the stack).
    GameObject* cardObject = GameObject::Find("StageItemUpgradedDialog");
    ASSERT_NE(cardObject, nullptr);
    auto* card = cardObject->GetComponent<StageItemUpgradedDialog>();
    card->OnButtonClicked();
    Step();
    EXPECT_EQ(OnDisk(std::string(PrefKeys::StageItemLevel)), 5);

    // 5. Ten seconds later, Play again.
    StepSeconds(StageController::kNextPlayGuideDelay + 0.5f);
    ASSERT_NE(Guide(StageGuideType::SecondPlay), nullptr);
    Guide(StageGuideType::SecondPlay)->OnPlayClicked();
    Step(2);

    // 6. The wheel's guided boost (at level 12, where the booster shows): the next stage home
    // start opens the boost step, where only the booster shows; its click starts the boost on
    // the home page and ends the step.
    PassUpTo(11);
    Reg::Get().isShowBoostGuide = true;
    Open();
    StageGuideDialog* boost = Guide(StageGuideType::Boost);
    ASSERT_NE(boost, nullptr);
    EXPECT_FALSE(Reg::Get().isShowBoostGuide);
    EXPECT_FALSE(boost->playButton->gameObject()->activeSelf());
    EXPECT_TRUE(boost->boosterButton->gameObject()->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    auto* homeBooster = GameObject::Find("HomePage")
                            ->transform()
                            .Find("BoosterButton")
                            ->gameObject()
                            ->GetComponent<BoosterButton>();
    ASSERT_TRUE(homeBooster->gameObject()->activeInHierarchy());
    EXPECT_FALSE(homeBooster->IsBoosting());
    boost->boosterButton->OnBoosterClicked();
    Step();
    EXPECT_EQ(Top<StageGuideDialog>(), nullptr);
    EXPECT_TRUE(homeBooster->IsBoosting());
    EXPECT_EQ(Time::timeScale(), 1);
    // And none of the steps comes back at the next start.
    Open();
    EXPECT_EQ(Top<StageGuideDialog>(), nullptr);
    EXPECT_EQ(Top<GuideVideoDialog>(), nullptr);
}

TEST_F(StageGuidesTest, TheGuideVideoHandsOverOnceHoweverOftenItIsClosed) {
    Open();
    auto* video = Top<GuideVideoDialog>();
    ASSERT_NE(video, nullptr);
    Heard finished;
    Reg::Get().EventDispatcher.AddEventListener(EventName::STAGE_GUIDE_1_FINISHED, &finished,
                                                &Heard::On);
    video->OnCloseClicked();
    StepSeconds(0.3f);
    video->OnCloseClicked();  // during the fade
    Dialog::TryCloseDialog();
    StepSeconds(1);
    EXPECT_EQ(finished.count, 1);
    auto entries = Dialog::StackEntries();
    int guides = 0;
    for (Dialog* d : entries)
        if (dynamic_cast<StageGuideDialog*>(d)) ++guides;
    EXPECT_EQ(guides, 1);
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::STAGE_GUIDE_1_FINISHED, &finished,
                                                   &Heard::On);
}

TEST_F(StageGuidesTest, TheChainPutsTheSwipeHintUnderPlayAndTheUpgradeHintAfterThePurchases) {
    Open();
    auto* video = Top<GuideVideoDialog>();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(GameObject::Find("StageSwipeGuide"), nullptr);
    video->OnCloseClicked();
    StepSeconds(1);
    ASSERT_NE(Guide(StageGuideType::Play), nullptr);
    Weak<GameObject> swipe(GameObject::Find("StageSwipeGuide"));
    ASSERT_TRUE(swipe);
    ASSERT_NE(swipe->GetComponent<StageSwipeGuide>(), nullptr);
    // A player who leaves the Play step taps the stage; the first cheer leads back to Play.
    Dialog::TryCloseDialog();
    Step();
    EXPECT_EQ(Guide(StageGuideType::Play), nullptr);
    for (int i = 0; i < 10; ++i) Tap(540, 700);
    StepSeconds(0.6f);
    EXPECT_FALSE(swipe);
    StageGuideDialog* play = Guide(StageGuideType::Play);
    ASSERT_NE(play, nullptr);
    play->OnPlayClicked();
    Step();
    EXPECT_FALSE(CPlayerPrefs::IsFirstTimePlay());

    // After the first level: the five guided purchases, then the hint over the buttons.
    PassUpTo(1);
    SetCoins(100000);
    Open();
    auto* guide = Top<StageGuideDialog>();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->type(), StageGuideType::ItemUpgrade);
    EXPECT_EQ(GameObject::Find("StageUpgradeGuide"), nullptr);
    for (int i = 0; i < 5; ++i) {
        guide->itemUpgradeButton->OnUpgradeItemClicked();
        Step();
    }
    if (GameObject* card = GameObject::Find("StageItemUpgradedDialog"))
        card->GetComponent<StageItemUpgradedDialog>()->OnButtonClicked();
    Step();
    Weak<GameObject> hint(GameObject::Find("StageUpgradeGuide"));
    ASSERT_TRUE(hint);
    EXPECT_NE(hint->GetComponent<StageUpgradeGuide>(), nullptr);
    StepSeconds(9);
    EXPECT_FALSE(hint);  // gone before the next Play step
    StepSeconds(1.5f);
    EXPECT_NE(Guide(StageGuideType::SecondPlay), nullptr);
}

// The real decoder, counted while it lives.
class CountedDecoder : public VideoDecoder {
public:
    CountedDecoder() : inner_(VideoDecoder::CreateDefault()) { ++live; }
    ~CountedDecoder() override { --live; }
    bool Open(const std::string& url) override {
        bool open = inner_->Open(url);
        error_ = inner_->error();
        return open;
    }
    Info info() const override { return inner_->info(); }
    bool ShowFrameAt(double seconds, Texture& target) override {
        frameWidth = target.width();
        bool shown = inner_->ShowFrameAt(seconds, target);
        framesShown += shown ? 1 : 0;
        return shown;
    }
    void Seek(double seconds) override { inner_->Seek(seconds); }
    static inline int live = 0;
    static inline int frameWidth = 0;
    static inline int framesShown = 0;

private:
    std::unique_ptr<VideoDecoder> inner_;
};

TEST_F(StageGuidesTest, TheGuideVideoPlaysAtItsOwnSizeAndLetsItsDecoderGoWhenItCloses) {
    VideoPlayer::SetDecoderFactory([] { return std::make_unique<CountedDecoder>(); });
    Open();
    auto* video = Top<GuideVideoDialog>();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(WaitForVideo(video));
    EXPECT_EQ(CountedDecoder::live, 1);
    // The clip is 540 x 960: decoded at that size and scaled when drawn, not at the screen's.
    constexpr int kClipWidth = 540;
    EXPECT_EQ(CountedDecoder::frameWidth, kClipWidth);
    auto* picture = video->videoPlayer->gameObject()->GetComponent<RawImage>();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->texture);
    EXPECT_EQ(picture->texture->width(), kClipWidth);
    EXPECT_EQ(picture->texture, video->videoPlayer->targetTexture);
    video->OnCloseClicked();
    StepSeconds(1 + GuideVideoDialog::kFadeOut);
    EXPECT_EQ(Top<GuideVideoDialog>(), nullptr);
    EXPECT_EQ(CountedDecoder::live, 0);
}

TEST_F(StageGuidesTest, TheGuideVideoPlaysWholeAtItsOwnRateEachTimeItIsOpened) {
    VideoPlayer::SetDecoderFactory([] { return std::make_unique<CountedDecoder>(); });
    Open();
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto* video =
            opening == 0
                ? Top<GuideVideoDialog>()
                : static_cast<GuideVideoDialog*>(DialogUtil::ShowDialog(GuideVideoDialog::kName));
        ASSERT_NE(video, nullptr);
        CountedDecoder::framesShown = 0;
        ASSERT_TRUE(WaitForVideo(video));
        EXPECT_DOUBLE_EQ(video->videoPlayer->frameRate(), 25);
        EXPECT_EQ(video->videoPlayer->frameCount(), 150);
        const Texture& frames = *video->videoPlayer->targetTexture;
        EXPECT_EQ(frames.rgba().size(), size_t{540} * 960 * 4);
        StepSeconds(6.2f);
        // Every one of its 150 frames, each once, then the fade and the hand-over.
        EXPECT_EQ(CountedDecoder::framesShown, 150);
        StepSeconds(GuideVideoDialog::kFadeOut + 0.1f);
        EXPECT_EQ(Top<GuideVideoDialog>(), nullptr);
        EXPECT_EQ(CountedDecoder::live, 0);
    }
}

TEST_F(StageGuidesTest, AVideoThatCannotPlayLeadsStraightOnToPlay) {
    // A clip the decoder cannot read, and a clip that is not there at all.
    VideoPlayer::SetDecoderFactory([] { return std::make_unique<BrokenDecoder>(); });
    Open();
    for (int i = 0; i < 200 && !Guide(StageGuideType::Play); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(Guide(StageGuideType::Play), nullptr);
    EXPECT_TRUE(SongPlaying());

    VideoPlayer::SetDecoderFactory({});
    Dialog::TryCloseDialog();
    Step();
    auto* video = static_cast<GuideVideoDialog*>(DialogUtil::ShowDialog(GuideVideoDialog::kName));
    ASSERT_NE(video, nullptr);
    video->clip = "Video/no_such_clip";
    StepSeconds(1);
    EXPECT_NE(Guide(StageGuideType::Play), nullptr);
    bool logged = false;
    for (const auto& line : logs())
        logged |= line.find("no clip Video/no_such_clip") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(StageGuidesTest, TheTapToStartOverlayLeavesOnATapAndOpensPlay) {
    CPlayerPrefs::SetFirstTimePlay(false);
    Open();
    GameObject* overlay = Instantiate("Prefabs/Guides/TapToStartGuide");
    ASSERT_NE(overlay, nullptr);
    Weak<GameObject> alive(overlay);
    Step();
    Tap(540, 900);
    EXPECT_FALSE(alive);
    EXPECT_NE(Guide(StageGuideType::Play), nullptr);
}

TEST_F(StageGuidesTest, TheSwipeOverlayLeavesAfterTheFirstCheerAndHandsOverToPlay) {
    CPlayerPrefs::SetFirstTimePlay(false);
    CPlayerPrefs::SetStageGuideShow(true);
    Open();
    GameObject* overlay = Instantiate("Prefabs/Guides/StageSwipeGuide");
    ASSERT_NE(overlay, nullptr);
    Weak<GameObject> alive(overlay);
    Step();
    EXPECT_NE(overlay->GetComponent<Canvas>()->worldCamera(), nullptr);
    Heard handedOver;
    Reg::Get().EventDispatcher.AddEventListener(EventName::STAGE_GUIDE_2_FINISHED, &handedOver,
                                                &Heard::On);
    // Taps on the stage go through the overlay; the tenth counted step is the cheer.
    for (int i = 0; i < 9; ++i) Tap(540, 700);
    EXPECT_TRUE(alive);
    Tap(540, 700);
    EXPECT_TRUE(alive);  // its exit plays first
    StepSeconds(0.6f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(handedOver.count, 1);
    EXPECT_NE(Guide(StageGuideType::Play), nullptr);
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::STAGE_GUIDE_2_FINISHED, &handedOver,
                                                   &Heard::On);
}

TEST_F(StageGuidesTest, TheUpgradeHintWandersOverTheButtonsOnGameTimeAndLeavesAfterEightSeconds) {
    CPlayerPrefs::SetFirstTimePlay(false);
    CPlayerPrefs::SetStageGuideShow(true);
    Open();
    GameObject* overlay = Instantiate("Prefabs/Guides/StageUpgradeGuide");
    ASSERT_NE(overlay, nullptr);
    Weak<GameObject> alive(overlay);
    auto* hint = overlay->GetComponent<StageUpgradeGuide>();
    Step();
    Vec2 start = hint->handImage->rectTransform()->anchoredPosition();
    StepSeconds(1.15f);  // nearly at the first turn
    Vec2 far = hint->handImage->rectTransform()->anchoredPosition();
    EXPECT_NEAR(far.x - start.x, 200, 8);
    EXPECT_NEAR(far.y - start.y, 220, 8);
    // Stopped game time holds it.
    Time::SetTimeScale(0);
    StepSeconds(10);
    EXPECT_TRUE(alive);
    Time::SetTimeScale(1);
    StepSeconds(6.7f);
    EXPECT_TRUE(alive);
    StepSeconds(0.5f);  // eight seconds, then its fade
    EXPECT_FALSE(alive);
}

TEST_F(StageGuidesTest, OnShowDialogClosesTheStepAndOpensTheCarriedOneHalfASecondLater) {
    CPlayerPrefs::SetFirstTimePlay(false);
    CPlayerPrefs::SetStageGuideShow(true);
    Open();
    StageController* stage = GameObject::Find("Stage")->GetComponent<StageController>();
    stage->ShowGuide(static_cast<int>(StageGuideType::Play));
    StageGuideDialog* play = Guide(StageGuideType::Play);
    ASSERT_NE(play, nullptr);
    play->OnShowDialog(AppEvent<StageGuideType>("show_guide", StageGuideType::Boost));
    Step();
    EXPECT_EQ(Top<StageGuideDialog>(), nullptr);
    StepSeconds(0.3f);
    EXPECT_EQ(Top<StageGuideDialog>(), nullptr);
    StepSeconds(0.3f);
    StageGuideDialog* boost = Guide(StageGuideType::Boost);
    ASSERT_NE(boost, nullptr);
    ASSERT_TRUE(boost->dialogContext);
    EXPECT_EQ(boost->dialogContext->StageController.Get(), stage);
}

}  // namespace
}  // namespace bm
