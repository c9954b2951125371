// The login welcome-back reward: a claim pays its few coins through the coin overlay, a rewarded
// video 200 more, only one flight per dialog, and the video button waits for a video it loads.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog.h"
#include "framework/effects/add_coin_animation.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/android_ad_bridge.h"
#include "platform/app_hint_reward_ad.h"
#include "rewards/testing/rewards_fixture.h"
#include "rewards/welcome_back_dialog.h"

namespace bm {
namespace {

class WelcomeBackDialogTest : public RewardsFixture {
protected:
    // The game and the ad bridge the splash keeps, which the videos' answers are sent to.
    void Start() {
        StartGame("{}");
        GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    }
    WelcomeBackDialog* Open() {
        WelcomeBackDialog* dialog = WelcomeBackDialog::ShowDialog();
        EXPECT_NE(dialog, nullptr);
        Step();
        return dialog;
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    static void Dispatch(const char* name) { Reg::Get().EventDispatcher.DispatchEvent(name); }
    static bool Alive(const Weak<WelcomeBackDialog>& dialog) { return dialog.Get() != nullptr; }
};

TEST_F(WelcomeBackDialogTest, AClaimPaysTheShownCoinsOnceAndTheLandingClosesTheDialog) {
    Start();
    GameRecord::SetCoinsVolume(100);
    WelcomeBackDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    int reward = dialog->InitReward();
    EXPECT_GE(reward, 5);
    EXPECT_LE(reward, 24);
    EXPECT_EQ(dialog->initCountText->text, "+" + std::to_string(reward));
    EXPECT_EQ(Time::timeScale(), 1) << "it leaves play running";
    EXPECT_EQ(CallsOf("recordWelcomeBack").size(), 1u);

    Weak<WelcomeBackDialog> alive(dialog);
    dialog->OnClaimClicked();
    dialog->OnClaimClicked();
    StepSeconds(0.2f);
    EXPECT_EQ(GameObject::Find("AddCoinsAnim(Clone)"), nullptr) << "the flight waits 0.3 s";
    StepSeconds(4);
    EXPECT_EQ(Coins(), 100 + reward);
    EXPECT_FALSE(Alive(alive)) << "closed when the coins landed";
}

TEST_F(WelcomeBackDialogTest, TheVideoButtonWaitsForTheVideoItLoadsAndARewardAddsTwoHundred) {
    Start();
    GameRecord::SetCoinsVolume(0);
    WelcomeBackDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    int reward = dialog->InitReward();
    // Nothing else loads this placement: the dialog asks, and the button waits for it.
    int asked = 0;
    for (const auto& call : CallsOf("loadAd"))
        asked += call["args"] == nlohmann::json::array({AppHintRewardAd::LoginReward().ViewId()});
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(dialog->watchADButton->interactable);
    EXPECT_TRUE(dialog->watchADButtonLoading->activeSelf());
    StepSeconds(1);
    ASSERT_TRUE(AppHintRewardAd::LoginReward().IsLoadedWhenShow());
    EXPECT_TRUE(dialog->watchADButton->interactable);
    EXPECT_TRUE(dialog->videoImage->activeSelf());
    EXPECT_FALSE(dialog->watchADButtonLoading->activeSelf());

    Weak<WelcomeBackDialog> alive(dialog);
    dialog->OnVideoClicked();
    StepSeconds(6);  // the test ad, its reward, its close and the flight
    EXPECT_EQ(Coins(), reward + WelcomeBackDialog::kVideoCoins);
    EXPECT_FALSE(Alive(alive));
}

TEST_F(WelcomeBackDialogTest, AClaimThenAVideoPaysOnlyTheFirstFlight) {
    Start();
    GameRecord::SetCoinsVolume(0);
    WelcomeBackDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    int reward = dialog->InitReward();
    dialog->OnClaimClicked();
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::LOGIN_VIDEO_REWARDED, std::string("1"));
    Dispatch(EventName::LOGIN_VIDEO_CLOSED);
    StepSeconds(4);
    EXPECT_EQ(Coins(), reward);
}

TEST_F(WelcomeBackDialogTest, TheCloseButtonClosesWithoutCoins) {
    Start();
    GameRecord::SetCoinsVolume(0);
    WelcomeBackDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Weak<WelcomeBackDialog> alive(dialog);
    dialog->OnCloseClicked();
    StepSeconds(2);
    EXPECT_FALSE(Alive(alive));
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace bm
