// The result page's reward button: which gift it offers by level and pacing, the free guide
// rewards, the video flow, and what each gift hands out.
#include <gtest/gtest.h>

#include "android/android_side.h"
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/ink_color_manager.h"
#include "data/pref_keys.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/android_ad_bridge.h"
#include "platform/app_hint_reward_ad.h"
#include "rewards/bottle_shop_item.h"
#include "rewards/button_press_observers.h"
#include "rewards/gift_remind_dialog.h"
#include "rewards/spin_reward_dialog.h"
#include "screens/win_page_dialog.h"
#include "tests/ad_bridge.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Opens two-star win pages at chosen display numbers and presses their reward button. Some tests
// play the video by hand, dispatching its loaded, rewarded and closed events on the shared
// dispatcher, while others let the desktop side's test ad run through. By hand the order matters:
// loaded enables the button, and closed without a rewarded before it hands nothing out. OpenPage
// empties the purse first, so balances can be checked exactly, and Leave ends a page before the
// next one opens.
class ResultPageRewardTest : public GameScenesFixture {
protected:
    // A two-star win at this display number; a first pass unless told otherwise.
    WinPageDialog* OpenPage(int display, bool firstPass = true, GiftType gift = GiftType::None) {
        StartGame();
        OpenLevel(1);
        DismissLevelGreeting();
        // From zero, each later balance is the sum of what the page paid: 15 level coins, and with
        // the coin gift 15 + 240 = 255.
        GameRecord::SetCoinsVolume(0);
        // Display number d is play order d + 5. For display 9 the current level is 14; a highest
        // passed level of 14 makes the win a first pass, and one of 19 makes it a level passed
        // before.
        GameRecord::SetCurrentLevel(display + 5);
        GameRecord::SetMaxPassedLevel(display + (firstPass ? 5 : 10));
        WinPageDialogContext context(true, 40, 0, 2, false, false, false, gift, nullptr);
        DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
        return Page();
    }
    static WinPageDialog* Page() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* p = dynamic_cast<WinPageDialog*>(d)) return p;
        return nullptr;
    }
    static SpinRewardDialog* Wheel() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* w = dynamic_cast<SpinRewardDialog*>(d)) return w;
        return nullptr;
    }
    // Changes the scene as well as clearing the dialogs. Tests that read the balance again
    // afterwards show that leaving the page pays nothing more.
    void Leave() {
        Dialog::ClearAllDialogs();
        ASSERT_TRUE(LoadScene("LevelList"));
        Steps(2);
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    template <class C>
    static bool Shown(const Weak<C>& c) {
        // Looks at the whole chain of parents, so a widget under a hidden container counts as not
        // shown, and so does an empty handle.
        return c && c->gameObject()->activeInHierarchy();
    }
    static bool Shown(const Weak<GameObject>& o) { return o && o->activeInHierarchy(); }
};

TEST_F(ResultPageRewardTest, TheButtonByDisplayNumberAndPacing) {
    struct Case {
        int display;
        bool firstPass;
        bool freeSpinUsed;
        bool button;
        GiftType gift;  // None: any of the random gifts
        bool free;
        const char* reminder;
    };
    // The first two cases differ only in the stored flag: the gift and the label stay the same,
    // but once the free spin is used the button needs a video. Displays 6 and 13 have no button,
    // so their gift, free flag and label are not compared.
    for (Case c : {Case{5, true, false, true, GiftType::SpinReward_Box, true, "OPEN"},
                   Case{5, true, true, true, GiftType::SpinReward_Box, false, "OPEN"},
                   Case{6, true, false, false, GiftType::None, false, ""},
                   Case{9, true, false, true, GiftType::Coin_240, false, "CLAIM"},
                   Case{12, true, false, true, GiftType::SpinReward, false, "SPIN"},
                   Case{22, true, false, true, GiftType::SpinReward_Box, false, "OPEN"},
                   Case{13, true, false, false, GiftType::None, false, ""}}) {
        SCOPED_TRACE(std::to_string(c.display) + (c.freeSpinUsed ? " free spin used" : ""));
        // Has to be set before the page opens, because the page decides about the free spin at
        // layout and uses it up there.
        CPlayerPrefs::SetFreeSpinRewardUsed(c.freeSpinUsed);
        WinPageDialog* page = OpenPage(c.display, c.firstPass);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->HasRewardButton(), c.button);
        EXPECT_EQ(Shown(page->watchVideoBtn), c.button);
        if (c.button) {
            EXPECT_EQ(page->CurGiftType(), c.gift);
            EXPECT_EQ(page->IsRewardBtnFree(), c.free);
            EXPECT_EQ(page->reminderTextInVideoBtn->text, c.reminder);
            // Until the video has loaded, a loading sign can stand where the video sign goes, so
            // either of them counts.
            EXPECT_EQ(Shown(page->videoImage) || Shown(page->watchVideoLoading), !c.free)
                << "a free button shows no video sign";
            EXPECT_EQ(Shown(page->luckySpinContainer), c.gift == GiftType::SpinReward);
        }
        if (c.display == 5) {
            EXPECT_TRUE(CPlayerPrefs::IsFreeSpinRewardUsed()) << "used at layout";
        }
        Leave();
    }
}

TEST_F(ResultPageRewardTest, TheFreeGuideSpinOpensTheWheelOnTwoHundredWithoutAVideo) {
    CPlayerPrefs::SetFreeSpinRewardUsed(false);
    WinPageDialog* page = OpenPage(5);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsRewardBtnFree());
    // Gives the 15 level coins time to arrive, so that the 200 of the guide spin can be told apart
    // from them in the later total of 215.
    StepsFor(2);
    EXPECT_EQ(Coins(), 15) << "the level coins";
    page->watchVideoBtn->onClick.Invoke();
    SpinRewardDialog* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->dialogContext->IsGuideSpin);
    EXPECT_TRUE(wheel->dialogContext->DisableSpinAgain);
    EXPECT_FALSE(Shown(page->watchVideoBtn));
    // The button is hidden by now, but Invoke works regardless of that, so this checks that the
    // page itself ignores the second press.
    page->watchVideoBtn->onClick.Invoke();
    EXPECT_EQ(Wheel(), wheel) << "a second press opens nothing";
    // The limit of 900 frames ends the wait if the wheel never stops. The three seconds after it
    // let the coins reach the balance.
    for (int i = 0; i < 900 && wheel->IsSpinning(); ++i) Steps(1);
    StepsFor(3);
    EXPECT_EQ(Coins(), 215);
    ASSERT_TRUE(wheel->spinOK->gameObject()->activeSelf());
    wheel->spinOK->onClick.Invoke();
    Steps(2);
    EXPECT_EQ(Page(), page) << "the page stays for the next level";
    Leave();
    EXPECT_EQ(Coins(), 215);
}

TEST_F(ResultPageRewardTest, AWatchedCoinVideoPays240AndFadesTheButtonOut) {
    StartAndroidSide(android::Mode::Desktop);
    StartGame();
    EnsureAdBridge();
    // The ad is asked for only once the desktop side, the game and the bridge are in place, so
    // that its answer has a receiver.
    AppHintRewardAd::Double().LoadAd();
    WinPageDialog* page = OpenPage(9);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CurGiftType(), GiftType::Coin_240);
    StepsFor(2);
    ASSERT_TRUE(page->watchVideoBtn->interactable) << "the video is there";
    EXPECT_EQ(Coins(), 15);
    page->watchVideoBtn->onClick.Invoke();
    page->watchVideoBtn->onClick.Invoke();  // ignored
    StepsFor(2.6f);                         // the test ad plays, rewards and closes
    EXPECT_TRUE(Shown(page->watchVideoBtn)) << "the button stays while the coins fly";
    StepsFor(3);
    // The total is 255; had the second press counted too, another 240 would have made it 495.
    EXPECT_EQ(Coins(), 15 + 240);
    auto* group = page->watchVideoBtn->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "faded out a second later";
    Leave();
    EXPECT_EQ(Coins(), 15 + 240);
}

TEST_F(ResultPageRewardTest, AVideoClosedEarlyDisablesTheButtonAndHandsNothingOut) {
    WinPageDialog* page = OpenPage(9);
    ASSERT_NE(page, nullptr);
    auto& bus = Reg::Get().EventDispatcher;
    // The event alone makes the button pressable, with no ad behind it. A closed event with no
    // rewarded event before it is how a video broken off early looks to the page.
    bus.DispatchEvent(EventName::DOUBLE_VIDEO_LOADED);
    ASSERT_TRUE(page->watchVideoBtn->interactable);
    page->watchVideoBtn->onClick.Invoke();
    bus.DispatchEvent(EventName::DOUBLE_VIDEO_CLOSED);
    EXPECT_FALSE(page->watchVideoBtn->interactable);
    StepsFor(3);
    EXPECT_EQ(Coins(), 15) << "the level coins alone";
    Leave();
}

TEST_F(ResultPageRewardTest, ASpinGiftOpensTheWheelAfterTheVideoAndOnlyOnce) {
    struct Case {
        int display;
        GiftType gift;
        bool disableSpinToBall;
    };
    // Display 12 offers the wheel by its own number, while the other two cases get their gift
    // through the dialog context. Only the box gift at display 19 leaves the spin to ball enabled.
    for (Case c : {Case{12, GiftType::None, true}, Case{14, GiftType::SpinReward, true},
                   Case{19, GiftType::SpinReward_Box, false}}) {
        SCOPED_TRACE(c.display);
        WinPageDialog* page = OpenPage(c.display, true, c.gift);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->CurGiftType() == GiftType::SpinReward ||
                    page->CurGiftType() == GiftType::SpinReward_Box);
        auto& bus = Reg::Get().EventDispatcher;
        bus.DispatchEvent(EventName::DOUBLE_VIDEO_LOADED);
        page->watchVideoBtn->onClick.Invoke();
        EXPECT_EQ(Wheel(), nullptr) << "nothing before the video";
        // The event carries its id as text, and the wheel's context has to hold it as the number
        // 7. The reward comes before the close, as the page needs both to open the wheel here.
        bus.DispatchEventWith(EventName::DOUBLE_VIDEO_REWARDED, std::string("7"));
        bus.DispatchEvent(EventName::DOUBLE_VIDEO_CLOSED);
        SpinRewardDialog* wheel = Wheel();
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->dialogContext->ViewId, 7);
        EXPECT_EQ(wheel->dialogContext->LogTag, "winpage_reward");
        EXPECT_FALSE(wheel->dialogContext->IsGuideSpin);
        EXPECT_EQ(wheel->dialogContext->DisableSpinToBall, c.disableSpinToBall);
        EXPECT_FALSE(Shown(page->watchVideoBtn));
        // The wheel's own spin again now owns the placement; the page no longer hears it.
        bus.DispatchEventWith(EventName::DOUBLE_VIDEO_REWARDED, std::string("7"));
        bus.DispatchEvent(EventName::DOUBLE_VIDEO_CLOSED);
        int wheels = 0;
        // Counts over the whole stack, because Wheel stops at the first match and would hide a
        // second one.
        for (Dialog* d : Dialog::StackEntries())
            if (dynamic_cast<SpinRewardDialog*>(d)) ++wheels;
        EXPECT_EQ(wheels, 1);
        Leave();
    }
}

TEST_F(ResultPageRewardTest, ThePressEffectMovesTheSecondLabelOnlyForAThemeGift) {
    // Both gifts are shown at the same display number, so the gift is the only thing that can
    // change the effect.
    for (GiftType gift : {GiftType::Coin_240, GiftType::Skin}) {
        SCOPED_TRACE(static_cast<int>(gift));
        WinPageDialog* page = OpenPage(9, true, gift);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->CurGiftType(), gift);
        // The resting heights are read after the entrance has ended, so that its movement is not
        // taken for the press effect.
        StepsFor(2);
        GameObject* button = page->watchVideoBtn->gameObject();
        auto* press = button->GetComponent<VideoButtonObserver>();
        ASSERT_NE(press, nullptr);
        auto* text =
            button->transform().Find("Reminder")->gameObject()->GetComponent<RectTransform>();
        auto* second =
            button->transform().Find("CoinText")->gameObject()->GetComponent<RectTransform>();
        float textY = text->anchoredPosition().y, secondY = second->anchoredPosition().y;
        PointerEventData e;
        press->OnPointerDown(e);
        Steps(1);
        // Heights grow upwards, so a pressed label stands 10 lower. Releasing has to bring both
        // labels back to the heights noted before, with no drift.
        EXPECT_FLOAT_EQ(text->anchoredPosition().y, textY - 10);
        EXPECT_FLOAT_EQ(second->anchoredPosition().y,
                        gift == GiftType::Skin ? secondY - 10 : secondY);
        press->OnPointerUp(e);
        Steps(1);
        EXPECT_FLOAT_EQ(text->anchoredPosition().y, textY);
        EXPECT_FLOAT_EQ(second->anchoredPosition().y, secondY);
        Leave();
    }
}

TEST_F(ResultPageRewardTest, GiftTags) {
    struct Case {
        GiftType gift;
        const char* tag;
    };
    // GetLogTag is static, so the table can be checked without opening a page.
    for (Case c : {Case{GiftType::Coin_240, "coin240"}, Case{GiftType::SpinReward, "spin"},
                   Case{GiftType::SpinReward_Box, "spin_box"}, Case{GiftType::Ball, "ball"},
                   Case{GiftType::EffectBall, "effect_ball"}, Case{GiftType::Skin, "skin"},
                   Case{GiftType::InkColor, "line"}, Case{GiftType::ScratchCard, "scratcher"},
                   Case{GiftType::Hint, ""}})
        EXPECT_EQ(WinPageDialog::GetLogTag(c.gift), c.tag);
}

TEST_F(ResultPageRewardTest, TheButtonsSpritesAndItsAttentionSweepOnceTheVideoIsThere) {
    struct Case {
        GiftType gift;
        const char* sprite;
        const char* pressed;
        const char* disabled;
        bool sweeps;
    };
    for (Case c :
         {Case{GiftType::Coin_240, "Images/ic_win_video_btn", "Images/ic_win_video_btn_pressed",
               "Images/ic_win_video_loading", true},
          Case{GiftType::Skin, "Images/ic_win_theme_btn", "Images/ic_win_theme_btn_pressed",
               "Images/ic_win_theme_btn_pressed", false}}) {
        SCOPED_TRACE(WinPageDialog::GetLogTag(c.gift));
        StartAndroidSide(android::Mode::Desktop);
        StartGame();
        EnsureAdBridge();
        WinPageDialog* page = OpenPage(9, true, c.gift);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->CurGiftType(), c.gift);
        Button& button = *page->watchVideoBtn;
        EXPECT_EQ(button.gameObject()->GetComponent<UiImage>()->sprite, c.sprite);
        EXPECT_EQ(button.transition, Selectable::Transition::SpriteSwap);
        EXPECT_EQ(button.pressedSprite, c.pressed);
        EXPECT_EQ(button.disabledSprite, c.disabled);
        if (c.gift == GiftType::Skin) {
            EXPECT_EQ(page->reminderTextInVideoBtn->text, "TRY");
            EXPECT_EQ(page->reminderTextInVideoBtn->fontSize, 42);
            EXPECT_TRUE(Shown(page->themeText));
            EXPECT_FALSE(Shown(page->coinImageInVideoBtn));
        }
        // Here the ad is requested after the page has opened, unlike in the coin video test, so
        // the sprites above are checked while the button still waits for its video.
        AppHintRewardAd::Double().LoadAd();
        // The test ad loads; with it the button's attention animation begins.
        for (int i = 0; i < 600 && !button.interactable; ++i) Steps(1);
        ASSERT_TRUE(button.interactable);
        // The start must not be zero, because the end of the sweep is checked as its mirror image:
        // with zero, a shadow that never moved would pass.
        float start = page->flashShadow->transform().localPosition().x;
        ASSERT_NE(start, 0);
        // The sweep begins two seconds after the video is there, so 2.3 s falls inside it. Another
        // 0.6 s brings it to 2.9 s, when the shadow has to stand at the mirrored position to
        // within one unit.
        StepsFor(2.3f);
        EXPECT_EQ(Shown(page->flashShadow), c.sweeps) << "the sweep after two seconds";
        StepsFor(0.6f);
        if (c.sweeps) {
            EXPECT_NEAR(page->flashShadow->transform().localPosition().x, -start, 1);
        }
        Leave();
    }
}

TEST_F(ResultPageRewardTest, AnInkGiftShowsItsBottleAndAWatchedVideoSelectsTheColour) {
    WinPageDialog* page = OpenPage(9, true, GiftType::InkColor);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CurGiftType(), GiftType::InkColor);
    // The page picks the colour, so the test asks for it and compares the bottle and the later
    // selection with that answer.
    InkColorType colour = page->SelectInkColorType();
    EXPECT_EQ(page->coinImageInVideoBtn->sprite, BottleShopItem::GetBottleSprite(colour));
    EXPECT_EQ(page->reminderTextInVideoBtn->text, "TRY");
    // Cleared first, so that the true checked below can only come from the reward.
    Reg::Get().isShowShopEntryInGamePage = false;
    auto& bus = Reg::Get().EventDispatcher;
    bus.DispatchEvent(EventName::DOUBLE_VIDEO_LOADED);
    page->watchVideoBtn->onClick.Invoke();
    bus.DispatchEventWith(EventName::DOUBLE_VIDEO_REWARDED, std::string("7"));
    bus.DispatchEvent(EventName::DOUBLE_VIDEO_CLOSED);
    // No frame is stepped after the closed event, so the colour, the shop flag and the notice all
    // have to be in place by the time the dispatch returns.
    EXPECT_EQ(InkColorManager::Instance().CurrentColorType(), colour);
    EXPECT_TRUE(Reg::Get().isShowShopEntryInGamePage);
    GiftRemindDialog* notice = nullptr;
    for (Dialog* d : Dialog::StackEntries())
        if (auto* g = dynamic_cast<GiftRemindDialog*>(d)) notice = g;
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->dialogContext->Type, GiftType::InkColor);
    EXPECT_TRUE(notice->dialogContext->IsGoNextLevel);
    Leave();
}

// This is the one test that opens its page as a level passed before, with the gift given through
// the context.
TEST_F(ResultPageRewardTest, AScratchCardGiftShowsTheRewardButtonUnderItsEntry) {
    WinPageDialog* page = OpenPage(37, false, GiftType::ScratchCard);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CurGiftType(), GiftType::ScratchCard);
    EXPECT_TRUE(Shown(page->scratcherEntry));
    EXPECT_TRUE(Shown(page->watchVideoBtn)) << "the button itself stands under the entry";
    EXPECT_FALSE(page->watchVideoBtn->interactable) << "loading";
    // A single loaded event has to enable both the entry and the button under it.
    Reg::Get().EventDispatcher.DispatchEvent(EventName::DOUBLE_VIDEO_LOADED);
    EXPECT_TRUE(page->scratcherEntry->interactable);
    EXPECT_TRUE(page->watchVideoBtn->interactable);
    Leave();
}

}  // namespace
}  // namespace bm
