// The hint button on the shipped levels: free on the easy levels, a top-hint video above them
// (the desktop's test ad stands in), the refusal when no video is ready, the idle hand that
// points at it, the bulb of a free-hint gift, and one hint for one video whoever asked for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/events/event_name.h"
#include "level/game_controller.h"
#include "level/hint/sensitive_zone.h"
#include "level/offers/float_hint_anim.h"
#include "level/offers/hint_guide_hand.h"
#include "platform/android_ad_bridge.h"
#include "platform/app_hint_reward_ad.h"
#include "tests/hint_offers_fixture.h"

namespace bm {
namespace {

// Real level 12 serves throughout in two roles: opened plainly it is an easy level whose hint is
// free, opened with 25 it counts as above the easy levels and its hint costs a video or coins. The
// tests set up the ad bridge and the recorded attempts first, because the level loads its video
// and puts up its bubble while it opens. They then tap or move the clock, and read the outcome
// from the controller, the saved counters and the log of bridge calls.
class LevelHintButtonTest : public HintOffersFixture {};

TEST_F(LevelHintButtonTest, OnTheEasyLevelsTheButtonGivesTheHintAtOnceAndTheFirstHasNone) {
    struct Case {
        int realId;
        bool shown;
    };
    for (Case c : {Case{1, false}, Case{12, true}}) {
        SCOPED_TRACE(c.realId);
        GameController* controller = Open(c.realId);
        ASSERT_NE(controller, nullptr);
        Button* button = controller->hintButton.Get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown);
        // Level 1 hides the button, so there is nothing to tap and the rest applies to level 12
        // alone.
        if (!c.shown) continue;
        EXPECT_FALSE(CoinBadgeShown()) << "no price on a free hint";
        TapHintButton();
        // No step runs between the tap and this check, so the free hint has to be granted inside
        // the tap itself.
        EXPECT_TRUE(controller->hasShownHint());
        // One tap gains the whole hint: the gained steps equal the number of hint groups, not one
        // step per tap.
        EXPECT_EQ(controller->LevelHintsGainSteps, static_cast<int>(controller->hintsGroup.size()));
        EXPECT_EQ(HintTimes(), 1);
        EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::EverUsedHint, false));
        EXPECT_TRUE(CallsOf("showAd").empty());
        StepsFor(1);
        EXPECT_FALSE(Lines().empty()) << "the easy level draws its hint lines itself";
    }
}

// Follows one video from load to payout. The request goes out when the level opens, the tap only
// shows the ad, and the hint with its counters comes when the video pays out.
TEST_F(LevelHintButtonTest, AboveTheEasyLevelsTheButtonPlaysATopHintVideoAndThenShowsTheHint) {
    StartAds(android::Mode::Desktop);
    GameController* controller = Open(12, 25);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(CoinBadgeShown());
    ASSERT_EQ(LoadsOf(30), 1u) << "the level loads the top-hint video at its start";
    StepsFor(1);
    TapHintButton();
    auto shows = CallsOf("showAd");
    ASSERT_EQ(shows.size(), 1u);
    // The first argument of the show call must be the same 30 that was counted among the loads, so
    // the video shown is the one the level asked for.
    EXPECT_EQ(shows[0]["args"][0], 30);
    EXPECT_FALSE(controller->hasShownHint()) << "not before the video has paid out";
    StepsFor(2.5f);
    EXPECT_TRUE(controller->hasShownHint());
    EXPECT_FALSE(Zones().empty()) << "above the easy levels the hint shows as dots";
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(HintTimes(), 1);
    // One video adds one to both counters; a payout handled twice would leave 2 here.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::WatchVideoAdCount), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("hint_video_ad_count"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::LastWatchVideoAdTime), Now());
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::EverUsedHint, false));
    // Once the video was asked for, the idle hand no longer comes.
    Advance(40);
    StepsFor(0.5f);
    EXPECT_EQ(Hand(), nullptr);
}

TEST_F(LevelHintButtonTest, WithNoVideoReadyTheButtonSaysSoAndTheFloatingHintSellsTheHint) {
    struct Case {
        float coins;
        bool hint;
    };
    // The bridge answers that no ad is loaded at the moment of showing, which is what sends the
    // button into its refusal.
    StartScript(R"({"answers": [
        {"class": "KorvelAdBridge", "method": "isAdLoadedWhenShow", "answer": false}]})");
    AddAdBridge();
    for (Case c : {Case{150, true}, Case{99, false}}) {
        SCOPED_TRACE(c.coins);
        // The call log keeps growing over both cases, so the refusal is checked against the count
        // taken here rather than against zero.
        size_t shownAds = CallsOf("showAd").size();
        // The fourth attempt above the easy levels brings the floating hint.
        StartGame();
        OnDisplay(12, 25);
        UserBehaviour& behaviour = UserBehaviour::Instance();
        // Clears the attempts of the previous case, so that each case reaches exactly four.
        behaviour.ClearForTests();
        for (int i = 0; i < 4; ++i)
            behaviour.RecordUnfinishedLevel(GameRecord::GetOrderById(12), 0);
        GameController* controller = Open(12, 25);
        ASSERT_NE(controller, nullptr);
        FloatHintAnim* bubble = controller->floatHintAnim.Get();
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->gameObject()->activeSelf());
        StepsFor(2);
        TapHintButton();
        EXPECT_EQ(LatestToast(), "Ads is not available, try again later.");
        EXPECT_FALSE(controller->hasShownHint());
        EXPECT_EQ(CallsOf("showAd").size(), shownAds);

        ASSERT_NE(bubble->cointText.Get(), nullptr);
        EXPECT_EQ(bubble->cointText->text, "100");
        EXPECT_TRUE(bubble->cointText->gameObject()->activeSelf());
        // The balance is set just before the tap, with the bubble already up. With a price of 100,
        // 150 coins leave 50 and give the hint, while 99 stay untouched and open the shop.
        GameRecord::SetCoinsVolume(c.coins);
        TapFloatHint();
        EXPECT_EQ(controller->hasShownHint(), c.hint);
        EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), c.hint ? c.coins - 100 : c.coins);
        EXPECT_EQ(TopDialogIsShop(), !c.hint) << "too few coins open the coin shop";
        ASSERT_NE(controller->floatHintAnim.Get(), nullptr);
        EXPECT_TRUE(controller->floatHintAnim->IsLeaving()) << "the bubble goes either way";
        ClearDialogs();
        // The leaving bubble needs a moment for its exit; after 0.6 s the controller's reference
        // must read null.
        StepsFor(0.6f);
        EXPECT_EQ(controller->floatHintAnim.Get(), nullptr);
    }
}

// Advance jumps the clock and the short StepsFor after it lets the level react. Here 7 + 0.2 s is
// still too early, and a further 1.1 s makes 8.3 s, past the limit of eight.
TEST_F(LevelHintButtonTest, TheIdleHandPointsAtTheButtonAfterEightSecondsButNotUnderAFinger) {
    GameController* controller = Open(12);
    ASSERT_NE(controller, nullptr);
    Advance(7);
    StepsFor(0.2f);
    EXPECT_EQ(Hand(), nullptr);
    Advance(1);
    StepsFor(0.1f);
    GameObject* hand = Hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand, controller->hintGuideHand.Get());
    StepsFor(8.1f);
    EXPECT_EQ(Hand(), nullptr) << "each hand goes after eight seconds";
    // By now over thirty seconds have passed since the start, yet nothing has been drawn, so the
    // late hand is not due either.
    Advance(20);
    StepsFor(0.2f);
    EXPECT_EQ(Hand(), nullptr) << "the early hand comes once";

    // A finger resting on the level is no hesitation; once it has drawn, the late hand waits
    // for thirty seconds.
    controller = Open(12);
    ASSERT_NE(controller, nullptr);
    TouchDown(540, 1500);
    Steps(1);
    Advance(9);
    StepsFor(0.2f);
    EXPECT_EQ(Hand(), nullptr) << "not while the finger is down";
    TouchUp(540, 1500);
    // About 9.3 s have passed, but the stroke has used a pen, which rules out the early hand.
    StepsFor(0.1f);
    ASSERT_EQ(controller->usedPens, 1);
    EXPECT_EQ(Hand(), nullptr);
    // The thirty seconds run from the opening of the level, not from the stroke: this brings the
    // total to about 29.5 s, and the next 1.1 s to about 30.6 s.
    Advance(20);
    StepsFor(0.2f);
    EXPECT_EQ(Hand(), nullptr);
    Advance(1);
    StepsFor(0.1f);
    EXPECT_NE(Hand(), nullptr);
    StepsFor(8.1f);
    Advance(60);
    StepsFor(0.2f);
    EXPECT_EQ(Hand(), nullptr);
}

// The gift takes effect when the bulb lands: the free label then replaces the coin badge, and
// spending the hint brings the badge back.
TEST_F(LevelHintButtonTest, AFreeHintWonAsAGiftFliesIntoTheButtonAndIsSpentWithoutAVideo) {
    StartAds(android::Mode::Desktop);
    GameController* controller = Open(12, 25);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(CoinBadgeShown());
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_GET_FREE_HINT);
    GameObject* bulb = GameObject::Find("LevelUI")->FindChild("NavBar/HintImageAnim");
    ASSERT_NE(bulb, nullptr);
    EXPECT_TRUE(bulb->activeSelf());
    StepsFor(1.2f);
    EXPECT_FALSE(bulb->activeSelf());
    EXPECT_FALSE(CoinBadgeShown());
    EXPECT_TRUE(
        GameObject::Find("LevelUI")->FindChild("NavBar/HintButton/FreeLabel")->activeSelf());
    EXPECT_TRUE(UserBehaviour::Instance().IsFreeHintEnable());

    StepsFor(1);
    TapHintButton();
    EXPECT_TRUE(controller->hasShownHint()) << "the gift is the hint, not a video";
    EXPECT_TRUE(CallsOf("showAd").empty());
    EXPECT_FALSE(UserBehaviour::Instance().IsFreeHintEnable()) << "spent";
    EXPECT_TRUE(CoinBadgeShown());
}

// Button and bubble can both offer the same video, so one payout could be applied by each of them.
// Every counter must rise by exactly one, whichever of the two was tapped.
TEST_F(LevelHintButtonTest, OneTopHintVideoAppliesTheHintOnceWhoeverAskedForIt) {
    StartAds(android::Mode::Desktop);
    for (bool fromBubble : {true, false}) {
        SCOPED_TRACE(fromBubble ? "from the bubble" : "from the button");
        size_t shownAds = CallsOf("showAd").size(), reports = HintReports();
        StartGame();
        OnDisplay(12, 25);
        // A video already loaded lets the bubble offer it.
        AppHintRewardAd::TopHint().LoadAd();
        StepsFor(1);
        UserBehaviour& behaviour = UserBehaviour::Instance();
        behaviour.ClearForTests();
        for (int i = 0; i < 4; ++i) behaviour.RecordFailLevel(GameRecord::GetOrderById(12), 0);
        GameController* controller = Open(12, 25);
        ASSERT_NE(controller, nullptr);
        FloatHintAnim* bubble = controller->floatHintAnim.Get();
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->isRegisterAd) << "the video layout";
        EXPECT_EQ(bubble->cointText->text, "Free");
        StepsFor(2);
        if (fromBubble)
            TapFloatHint();
        else
            TapHintButton();
        ASSERT_EQ(CallsOf("showAd").size(), shownAds + 1);
        StepsFor(2.5f);
        EXPECT_TRUE(controller->hasShownHint());
        EXPECT_EQ(HintTimes(), 1);
        EXPECT_EQ(HintReports(), reports + 1);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::WatchVideoAdCount), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("hint_video_ad_count"), 1);
        EXPECT_EQ(UserBehaviour::Instance().GetUseHintCount(controller->currentLevel), 1);
        // The saved counters are compared with a plain 1, so they are wiped before the second
        // round; shown ads and reports are compared with the counts taken at the top of the loop.
        PlayerPrefs::DeleteAll();
    }
}

}  // namespace
}  // namespace bm
