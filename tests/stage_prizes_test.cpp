// The stage prizes of the result page's gifts, played as a player meets them: a first win of a
// level, its reward button, the wheel or the scratch card, the reward card, and the stage home
// that the card's button leads to with the boost guide or the won stickman's showcase.
#include <gtest/gtest.h>

#include "android/android_side.h"
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/android_ad_bridge.h"
#include "rewards/eraser_texure.h"
#include "rewards/scratcher_card_item.h"
#include "rewards/scratcher_dialog.h"
#include "rewards/spin_reward_dialog.h"
#include "rewards/spin_reward_item.h"
#include "screens/win_page_dialog.h"
#include "stage/stage_guide_dialog.h"
#include "stage/stage_item_upgraded_dialog.h"
#include "stage/stick_upgrade_manager.h"
#include "stage/stickman_showcase_dialog.h"
#include "tests/ad_bridge.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Chains the way from a won level to the stage home: WinFirstPass returns the result page,
// WatchTheRewardVideo opens its gift, AwaitCard waits for the reward card and PressAndGoHome
// follows the card's button to the dialog shown at home. The finders return null when the dialog
// does not come, so each test checks the result before taking the next step. The tests compare the
// prize on the card with what the game has stored, then check that the level has moved on by one
// and that one-time notices are used up.
class StagePrizesTest : public GameScenesFixture {
protected:
    template <class D>
    static D* Find() {
        // Gives the first dialog of the type, or null, which lets the waiting loops below use it
        // as their condition.
        for (Dialog* d : Dialog::StackEntries())
            if (auto* found = dynamic_cast<D*>(d)) return found;
        return nullptr;
    }
    static std::string Scene() { return World::Get().activeSceneName(); }
    // The stage's first two rare stickmen, as its configuration lists them.
    struct Rare {
        // The id is the key for the unlock check and the showcase; the sprite is what the wheel
        // cell and the card must show.
        int id;
        const char* sprite;
    };
    static constexpr Rare kFirstRare{101, "Images/stage/stickman_rocker_0"};
    static constexpr Rare kSecondRare{102, "Images/stage/stickman_chef_0"};

    // Rubs the cover's centre (reference pixels) until the card opens.
    void RubClear(ScratcherCardItem* card) {
        Vec3 p = card->eraser->gameObject()->transform().position();
        // World units become reference pixels at 100 to the unit, from a centre at (540, 960) and
        // with y turned over: a cover at (1, 2) is rubbed at (640, 760).
        float cx = 540 + p.x * 100, cy = 960 - p.y * 100;
        Rub(cx, cy, 0, 11);
        // A second rub follows only if the first has not yet opened the card.
        if (!card->HandedOut()) Rub(cx, cy, 5, 6);
    }

    // The level at this display number, first played now, won with its own solution; the
    // result page open over it. The test ads of the desktop's Android side are on.
    WinPageDialog* WinFirstPass(int display) {
        // The Android side is started before the game and the bridge made sure of after it, so
        // both are there before the result page needs an ad.
        StartAndroidSide(android::Mode::Desktop);
        StartGame();
        EnsureAdBridge();
        CPlayerPrefs::SetFirstTimePlay(false);
        // With five tutorial levels, display 12 is order 17.
        int order = display + GameRecord::TutorialLevelCount();
        // The highest passed level stays one below the current one, so the win that follows counts
        // as a first pass.
        GameRecord::SetMaxPassedLevel(order - 1);
        GameRecord::SetCurrentLevel(order);
        // The order is not the scene's own number, so it is mapped to the real level id before
        // loading.
        OpenLevel(GameRecord::GetRealLevelId(order));
        Steps(2);
        DismissLevelGreeting();
        Steps(2);
        DrawHintPath();
        // Waits at most 900 steps for the page; if the level is not won, the function returns
        // null. The two seconds after it let the page settle.
        for (int i = 0; i < 900 && !Find<WinPageDialog>(); ++i) Steps(1);
        StepsFor(2);
        return Find<WinPageDialog>();
    }
    // Presses the page's reward button and lets the test ad play to its reward.
    void WatchTheRewardVideo(Button* button) {
        // The button accepts a press only once an ad has loaded, so its state is polled before the
        // click.
        for (int i = 0; i < 600 && !button->IsInteractable(); ++i) Steps(1);
        // A fatal failure leaves only this helper, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(button->IsInteractable()) << "the video arrives";
        button->onClick.Invoke();
        StepsFor(3);
    }
    StageItemUpgradedDialog* AwaitCard() {
        // Up to 1200 steps, since the wheel must first finish its run and pay before the card
        // appears; the 0.6 seconds after it let the card open.
        for (int i = 0; i < 60 * 20 && !Find<StageItemUpgradedDialog>(); ++i) Steps(1);
        StepsFor(0.6f);
        return Find<StageItemUpgradedDialog>();
    }
    // Presses the card's button, then waits on the stage home for the dialog it opens.
    template <class D>
    D* PressAndGoHome(StageItemUpgradedDialog* card) {
        // The button component sits on the parent of the label, so it is reached through the
        // label's transform.
        card->buttonText->transform()
            .parent()
            ->gameObject()
            ->GetComponent<Button>()
            ->onClick.Invoke();
        // The press changes the scene, and the dialog opens only after that, hence the polling
        // instead of a fixed wait.
        for (int i = 0; i < 600 && !Find<D>(); ++i) Steps(1);
        return Find<D>();
    }
};

TEST_F(StagePrizesTest, TheLevel12WheelPaysTwoBoostsAndUseNowShowsTheBoostGuideAtHome) {
    WinPageDialog* page = WinFirstPass(12);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CurGiftType(), GiftType::SpinReward);
    // Remembered before the reward is taken, because the card's button moves the game on to the
    // next level.
    int order = GameRecord::CurrentLevel();
    int boosts = CPlayerPrefs::GetFreeBoostTimes();
    ASSERT_NO_FATAL_FAILURE(WatchTheRewardVideo(page->watchVideoBtn.Get()));
    SpinRewardDialog* wheel = Find<SpinRewardDialog>();
    ASSERT_NE(wheel, nullptr);
    // The first spin after display level 12 is forced to this prize, so no seed is needed.
    EXPECT_EQ(wheel->ItemValues()[wheel->SpinTargetIndex()].itemType, SpinRewardItemType::Booster2);

    StageItemUpgradedDialog* card = AwaitCard();
    ASSERT_NE(card, nullptr) << "the boost prize shows its card";
    EXPECT_EQ(card->titleText->text, "REWARD");
    EXPECT_EQ(card->descText->text, "Boost X2");
    EXPECT_EQ(card->buttonText->text, "USE NOW");
    EXPECT_EQ(card->image->sprite, "Images/ic_rocket_two");
    // The boosts are already credited while the card shows; its button only leads on to the guide.
    EXPECT_EQ(CPlayerPrefs::GetFreeBoostTimes(), boosts + 2);
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::IsShowBoostRewardGuide, false));

    StageGuideDialog* guide = PressAndGoHome<StageGuideDialog>(card);
    EXPECT_EQ(Scene(), "HomeNew");
    ASSERT_NE(guide, nullptr) << "the stage home shows the boost guide";
    EXPECT_EQ(guide->dialogContext->Type, StageGuideType::Boost);
    EXPECT_EQ(GameRecord::CurrentLevel(), order + 1) << "the next level waits";
    // The request for the guide must be cleared once it has been shown, or the home scene could
    // show it again.
    EXPECT_FALSE(Reg::Get().isShowBoostGuide) << "shown once";
    EXPECT_EQ(Find<SpinRewardDialog>(), nullptr);
}

TEST_F(StagePrizesTest, TheLevel32WheelShowsTheSecondRareStickmanAndUpgradeShowsItAtHome) {
    // From display level 30 on the page draws its gift: the first draw that offers the wheel.
    WinPageDialog* page = nullptr;
    for (int seed = 1; seed <= 8; ++seed) {
        // Seeded before the level is played, because the page has already drawn its gift when
        // WinFirstPass returns it.
        Random::Seed(seed);
        page = WinFirstPass(32);
        ASSERT_NE(page, nullptr);
        // Both gift types lead to the wheel, so either one ends the search.
        if (page->CurGiftType() == GiftType::SpinReward ||
            page->CurGiftType() == GiftType::SpinReward_Box)
            break;
        Dialog::ClearAllDialogs();
        // Reset to null so that running out of seeds is caught by the check after the loop instead
        // of going on with a cleared page.
        page = nullptr;
    }
    ASSERT_NE(page, nullptr) << "no draw offered the wheel";
    int order = GameRecord::CurrentLevel();
    ASSERT_NO_FATAL_FAILURE(WatchTheRewardVideo(page->watchVideoBtn.Get()));
    SpinRewardDialog* wheel = Find<SpinRewardDialog>();
    ASSERT_NE(wheel, nullptr);
    int target = wheel->SpinTargetIndex();
    ASSERT_EQ(wheel->ItemValues()[target].itemType, SpinRewardItemType::Stickman);
    EXPECT_EQ(wheel->Items()[target]->itemImage2->sprite, kSecondRare.sprite)
        << "the cell shows the second rare stickman";

    StageItemUpgradedDialog* card = AwaitCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleText->text, "REWARD");
    EXPECT_EQ(card->descText->text, "RARE");
    EXPECT_EQ(card->buttonText->text, "UPGRADE");
    EXPECT_EQ(card->image->sprite, kSecondRare.sprite);
    // Unlocked before the card's button is pressed, so the prize does not depend on the player's
    // choosing to upgrade.
    EXPECT_TRUE(StickUpgradeManager::IsStickmanUnlocked(kSecondRare.id));

    StickmanShowcaseDialog* showcase = PressAndGoHome<StickmanShowcaseDialog>(card);
    EXPECT_EQ(Scene(), "HomeNew");
    ASSERT_NE(showcase, nullptr) << "the stage home shows the won stickman";
    // Fatal, because the next line reads through this item.
    ASSERT_TRUE(showcase->dialogContext->TargetItem);
    EXPECT_EQ(showcase->dialogContext->TargetItem->id, kSecondRare.id);
    EXPECT_EQ(GameRecord::CurrentLevel(), order + 1);
    // The stickman handed over for the showcase is dropped once shown, so a later visit home does
    // not open it again.
    EXPECT_EQ(Reg::Get().rareStickmanItem, nullptr) << "shown once";
}

TEST_F(StagePrizesTest, TheLevel17DreamCardGivesTheFirstRareStickmanAndUpgradeShowsItAtHome) {
    WinPageDialog* page = WinFirstPass(17);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CurGiftType(), GiftType::ScratchCard);
    // Being free, the cards open straight from the page's entry button, with no video in between.
    ASSERT_TRUE(page->IsRewardBtnFree()) << "the first pass of 17 gives the cards free";
    int order = GameRecord::CurrentLevel();
    page->scratcherEntry->onClick.Invoke();
    Steps(2);
    ScratcherDialog* cards = Find<ScratcherDialog>();
    ASSERT_NE(cards, nullptr);
    ScratcherCardItem* dream = cards->dreamCardItem.Get();
    ASSERT_EQ(dream->CurGiftType(), GiftType::Stickman);
    EXPECT_FALSE(dream->Masked()) << "free: no video mask";
    // RubClear works out its pixels from the cover's position at the time of the call, so the
    // panel has to be in place first.
    StepsFor(0.7f);  // the panel pops in
    RubClear(dream);
    ASSERT_TRUE(dream->HandedOut());
    StageItemUpgradedDialog* card = AwaitCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->descText->text, "RARE");
    EXPECT_EQ(card->buttonText->text, "UPGRADE");
    EXPECT_EQ(card->image->sprite, kFirstRare.sprite);
    // The unlock comes from the scratch itself and is there before the card's button is pressed.
    EXPECT_TRUE(StickUpgradeManager::IsStickmanUnlocked(kFirstRare.id));

    StickmanShowcaseDialog* showcase = PressAndGoHome<StickmanShowcaseDialog>(card);
    EXPECT_EQ(Scene(), "HomeNew");
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->dialogContext->TargetItem->id, kFirstRare.id);
    EXPECT_EQ(GameRecord::CurrentLevel(), order + 1);
    EXPECT_EQ(Find<ScratcherDialog>(), nullptr) << "the card's button closed the scratch cards";
}

}  // namespace
}  // namespace bm
