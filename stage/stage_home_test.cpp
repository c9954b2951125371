// The stage home page played headless: the upgrade buttons against the balance, the booster's
// free and video boosts, the welcome-back fans, the guide chain of a new player and the back key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/app_hint_reward_ad.h"
#include "stage/booster_button.h"
#include "stage/home_controller_new.h"
#include "stage/play_game_guide_dialog.h"
#include "stage/stage_controller.h"
#include "stage/stage_guide_dialog.h"
#include "stage/stage_item_upgraded_dialog.h"
#include "stage/stage_upgrade_button.h"
#include "stage/testing/stage_fixture.h"
#include "stage/welcome_back_stage_dialog.h"

namespace bm {
namespace {

class StageHomeTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartGame();
        CPlayerPrefs::SetFirstTimePlay(false);
    }
    HomeControllerNew* Open() { return OpenHome(); }
    // Hidden objects too.
    static GameObject* Page(const std::string& path) {
        GameObject* page = GameObject::Find("HomePage");
        Transform* t = page ? page->transform().Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static StageUpgradeButton* ItemButton() {
        return Page("ItemUpgradeButton")->GetComponent<StageUpgradeButton>();
    }
    static BoosterButton* Booster() { return Page("BoosterButton")->GetComponent<BoosterButton>(); }
    static std::string TextOf(GameObject* object) {
        auto* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : "";
    }
    static void Dispatch(const char* name) {
        Reg::Get().EventDispatcher.DispatchEvent(std::string(name));
    }
    static void DispatchText(const char* name) {
        Reg::Get().EventDispatcher.DispatchEventWith<std::string>(name, "");
    }
};

TEST_F(StageHomeTest, TheFirstStartHidesTheStageButtonsAndProgressRevealsThem) {
    CPlayerPrefs::SetFirstTimePlay(true);
    Open();
    for (const char* b : {"ItemUpgradeButton", "StickmanUpgradeButton", "BoosterButton"})
        EXPECT_FALSE(Page(b)->activeSelf()) << b;
    EXPECT_TRUE(Page("PlayButton")->activeSelf());

    const struct {
        int passed;
        bool item, stickman, booster;
    } cases[] = {{3, true, false, false}, {8, true, true, false}, {11, true, true, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.passed);
        CPlayerPrefs::SetFirstTimePlay(false);
        CPlayerPrefs::SetStageGuideShow(true);
        PassUpTo(c.passed);
        Open();
        EXPECT_EQ(Page("ItemUpgradeButton")->activeSelf(), c.item);
        EXPECT_EQ(Page("StickmanUpgradeButton")->activeSelf(), c.stickman);
        EXPECT_EQ(Page("BoosterButton")->activeSelf(), c.booster);
        EXPECT_EQ(TextOf(Page("PlayButton/Level")),
                  std::to_string(GameRecord::GetDisplayLevel(GameRecord::CurrentLevel())));
        // The cosmetics shop ships; the challenges wait for 60 passed levels.
        EXPECT_TRUE(Page("ShopButton")->activeSelf());
        EXPECT_FALSE(Page("ChallengeButton")->activeSelf());
    }
}

TEST_F(StageHomeTest, TheUpgradeButtonsPriceAndBadgeFollowTheBalance) {
    PassUpTo(12);
    SetCoins(0);
    Open();
    StageUpgradeButton* item = ItemButton();
    ASSERT_TRUE(item->upgradeItem());
    float price = item->upgradeItem()->UnlockCoins;
    EXPECT_EQ(TextOf(Page("ItemUpgradeButton/Price")), std::to_string(static_cast<int>(price)));
    EXPECT_FALSE(Page("ItemUpgradeButton/Badge")->activeSelf());

    // Coins earned elsewhere light the badge with the purchases they cover.
    GameRecord::AddCoins(static_cast<int>(price) * 2);
    Step();
    EXPECT_TRUE(Page("ItemUpgradeButton/Badge")->activeSelf());
    EXPECT_EQ(TextOf(Page("ItemUpgradeButton/Badge/Count")),
              std::to_string(StickUpgradeManager::Instance()->GetItemUpgradeCount()));
    EXPECT_TRUE(item->isBouncing());

    // Exactly the price buys; the badge counts down with the coins.
    SetCoins(price);
    Reg::Get().OnCoinCountChanged.Invoke();
    item->OnUpgradeItemClicked();
    Step();
    EXPECT_EQ(GameRecord::CoinsVolume(), 0);
    EXPECT_EQ(StickUpgradeManager::Instance()->GetTotalItemUpgradeLevel(), 1);
    EXPECT_EQ(OnDisk(std::string(PrefKeys::StageItemLevel)), 1);
    EXPECT_FALSE(Page("ItemUpgradeButton/Badge")->activeSelf());
    EXPECT_FALSE(item->isBouncing());

    // Too few coins buy nothing and send the player to play.
    item->OnUpgradeItemClicked();
    Step();
    EXPECT_EQ(StickUpgradeManager::Instance()->GetTotalItemUpgradeLevel(), 1);
    EXPECT_NE(Top<PlayGameGuideDialog>(), nullptr);
}

TEST_F(StageHomeTest, TheFifthPurchaseShowsTheNewItemCardAndTheStageOnlyOnConfirm) {
    PassUpTo(12);
    SetCoins(1000);
    Open();
    StageController* stage = GameObject::Find("Stage")->GetComponent<StageController>();
    for (int i = 0; i < 4; ++i) ItemButton()->OnUpgradeItemClicked();
    Step();
    EXPECT_EQ(Top<StageItemUpgradedDialog>(), nullptr);
    GameObject* before = stage->hifi(1);
    ItemButton()->OnUpgradeItemClicked();
    Step();
    auto* card = Top<StageItemUpgradedDialog>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card->descText->gameObject()), "New Stereo");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(stage->hifi(1), before);  // not yet on stage
    // The card pops in on real time though game time stands still.
    StepSeconds(0.6f);
    EXPECT_NEAR(card->dialogContainer->transform().localScale().x, 1, 0.01);
    card->OnButtonClicked();
    Step(2);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_NE(stage->hifi(1), before);
    // The bar shows the new item's progress from the start.
    StepSeconds(0.2f);
    EXPECT_EQ(TextOf(Page("ItemUpgradeButton/Level")), "5");
}

TEST_F(StageHomeTest, TheFirstBoostIsFreeAndAVideoPaysOneBoostOnlyForItsOwnClick) {
    PassUpTo(12);
    Open();
    BoosterButton* booster = Booster();
    EXPECT_TRUE(Page("BoosterButton/Free")->activeSelf());
    EXPECT_FALSE(Page("BoosterButton/Video")->activeSelf());
    booster->OnBoosterClicked();
    Step();
    EXPECT_TRUE(booster->IsBoosting());
    EXPECT_EQ(CPlayerPrefs::GetFreeBoostTimes(), 0);
    EXPECT_FALSE(Page("BoosterButton/Free")->activeSelf());
    EXPECT_TRUE(Page("BoosterButton/Video")->activeSelf());
    StepSeconds(21);
    EXPECT_FALSE(booster->IsBoosting());

    // No video to show: a toast and no boost; a second click within 2 s is dropped.
    booster->OnBoosterClicked();
    Step();
    EXPECT_FALSE(booster->IsBoosting());
    EXPECT_FALSE(booster->isAdClick());

    // A rewarded video of the same placement started elsewhere (the flying pig) pays nothing here.
    DispatchText(EventName::BOOST_VIDEO_REWARDED);
    Dispatch(EventName::BOOST_VIDEO_CLOSED);
    Step();
    EXPECT_FALSE(booster->IsBoosting());
}

TEST_F(StageHomeTest, TheWelcomeBackOfferLoadsItsOwnVideoAndItsButtonWaitsForIt) {
    // The desktop's Android side remembers the last quit: an hour ago.
    std::filesystem::create_directories(DataDir());
    std::ofstream(DataDir() / "android-side.json")
        << nlohmann::json{{"switches", {{"last_quit_time_ms", (Now() - 3600) * 1000}}}}.dump();
    StartAndroidSide(android::Mode::Desktop);
    PassUpTo(12);
    Open();  // the very first check only clears its flag
    StepSeconds(3);
    GameObject* bridge = Instantiate("Prefabs/AndroidAdBridge");
    ASSERT_NE(bridge, nullptr);
    World::Get().DontDestroyOnLoad(bridge);  // as the splash keeps it
    ASSERT_FALSE(AppHintRewardAd::LoginReward().IsLoaded());
    Open();
    StepSeconds(3);
    auto* offer = Top<WelcomeBackStageDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->watchADButton->IsInteractable()) << "the video is on its way";
    EXPECT_TRUE(offer->watchADButtonLoading->activeSelf());
    for (int i = 0; i < 300 && !offer->watchADButton->IsInteractable(); ++i) Step();
    EXPECT_TRUE(AppHintRewardAd::LoginReward().IsLoaded()) << "the offer asked for it";
    EXPECT_TRUE(offer->watchADButton->IsInteractable());
    EXPECT_TRUE(offer->videoImage->activeSelf());
    EXPECT_FALSE(offer->watchADButtonLoading->activeSelf());
}

TEST_F(StageHomeTest, AVideoClosedWithoutRewardLeavesNoClaimOnTheNextVideo) {
    StartAndroidSide(android::Mode::Desktop);
    CPlayerPrefs::SetInt(std::string(PrefKeys::FreeBoostTimes), 0);
    PassUpTo(12);
    Open();
    BoosterButton* booster = Booster();
    ASSERT_NE(Instantiate("Prefabs/AndroidAdBridge"), nullptr);
    AppHintRewardAd::Boost().LoadAd();
    StepSeconds(1);
    ASSERT_TRUE(AppHintRewardAd::Boost().IsLoaded());
    booster->OnBoosterClicked();
    Step();
    EXPECT_TRUE(booster->isAdClick());
    // The player leaves this video early: no reward, no boost, and the click is spent.
    Dispatch(EventName::BOOST_VIDEO_CLOSED);
    EXPECT_FALSE(booster->isAdClick());
    // A later rewarded video of the placement (here the stand-in finishing its test ad, as the
    // flying pig's would) starts no boost on this button.
    StepSeconds(4);
    EXPECT_FALSE(booster->IsBoosting());

    // A video this button started and that paid gives exactly one boost.
    AppHintRewardAd::Boost().LoadAd();
    StepSeconds(1);
    booster->OnBoosterClicked();
    StepSeconds(4);
    EXPECT_TRUE(booster->IsBoosting());
    EXPECT_FALSE(booster->isAdClick());
}

TEST_F(StageHomeTest, AWelcomeBackOffersTheAbsenceOnceAndDoublesItByVideoOnce) {
    PassUpTo(12);
    // Off Android the last quit is ten minutes ago: one tap's worth per 10 s, 60 taps.
    Open();  // the very first check only clears its flag
    EXPECT_EQ(CPlayerPrefs::GetInt("welcome_back_first_time", 1), 0);
    StepSeconds(3);
    EXPECT_EQ(Top<WelcomeBackStageDialog>(), nullptr);

    float perTap = StickUpgradeManager::Instance()->GetHeartCountPerTap();
    Open();
    StepSeconds(2);
    EXPECT_EQ(Top<WelcomeBackStageDialog>(), nullptr);  // 2.5 s after the start
    StepSeconds(1);
    auto* offer = Top<WelcomeBackStageDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FLOAT_EQ(offer->initReward(), perTap * 60);
    EXPECT_EQ(TextOf(offer->initCountText->gameObject()),
              WelcomeBackStageDialog::ConvertHeartsAmountToString(perTap * 60) + " Fans");
    float fans = GameRecord::HeartCount();
    offer->OnVideoClicked();
    DispatchText(EventName::LOGIN_VIDEO_REWARDED);
    Dispatch(EventName::LOGIN_VIDEO_CLOSED);
    EXPECT_FLOAT_EQ(GameRecord::HeartCount(), fans + perTap * 120);
    // During the fly-up neither a second close of the video nor the claim pays again.
    Dispatch(EventName::LOGIN_VIDEO_CLOSED);
    offer->OnClaimClicked();
    EXPECT_FLOAT_EQ(GameRecord::HeartCount(), fans + perTap * 120);
    StepSeconds(2);
    EXPECT_EQ(Top<WelcomeBackStageDialog>(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);

    // The same absence is not offered twice.
    Open();
    StepSeconds(3);
    EXPECT_EQ(Top<WelcomeBackStageDialog>(), nullptr);

    // A new absence: claim pays once, a video pressed after it pays nothing.
    Advance(7200);
    Open();
    StepSeconds(3);
    offer = Top<WelcomeBackStageDialog>();
    ASSERT_NE(offer, nullptr);
    fans = GameRecord::HeartCount();
    offer->OnClaimClicked();
    offer->OnVideoClicked();
    DispatchText(EventName::LOGIN_VIDEO_REWARDED);
    Dispatch(EventName::LOGIN_VIDEO_CLOSED);
    EXPECT_FLOAT_EQ(GameRecord::HeartCount(), fans + offer->initReward());
}

TEST_F(StageHomeTest, ANewPlayersGuideChainFromTheFirstUpgradesToTheNextPlay) {
    PassUpTo(1);
    SetCoins(1000);
    Open();
    auto* guide = Top<StageGuideDialog>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->type(), StageGuideType::ItemUpgrade);
    EXPECT_EQ(OnDisk(std::string(PrefKeys::IsShowStageUpgradeGuide)),
              1);  // offered once, even if left
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(guide->tipTransform->gameObject()->activeSelf());
    EXPECT_FALSE(guide->playButton->gameObject()->activeSelf());
    StageUpgradeButton* button = guide->itemUpgradeButton.Get();
    for (int left = 5; left >= 1; --left) {
        ASSERT_EQ(Top<StageGuideDialog>(), guide) << left;
        GameObject* badge = button->upgradeMark.Get();
        EXPECT_EQ(TextOf(badge->transform().GetChild(0)->gameObject()), std::to_string(left));
        button->OnUpgradeItemClicked();
        Step();
    }
    // The fifth purchase completed the item: the guide is gone, the new item's card stays on
    // screen until the player confirms it.
    EXPECT_EQ(Top<StageGuideDialog>(), nullptr);
    GameObject* cardObject = GameObject::Find("StageItemUpgradedDialog");
    ASSERT_NE(cardObject, nullptr);
    cardObject->GetComponent<StageItemUpgradedDialog>()->OnButtonClicked();
    Step();
    EXPECT_EQ(StickUpgradeManager::Instance()->GetTotalItemUpgradeLevel(), 5);
    EXPECT_EQ(Time::timeScale(), 1);
    StepSeconds(9);
    EXPECT_EQ(Top<StageGuideDialog>(), nullptr);
    StepSeconds(1.5f);
    guide = Top<StageGuideDialog>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->type(), StageGuideType::SecondPlay);
    EXPECT_TRUE(guide->playButton->gameObject()->activeSelf());

    // A later start offers the upgrade guide no more.
    Open();
    EXPECT_EQ(Top<StageGuideDialog>(), nullptr);
}

TEST_F(StageHomeTest, AGuidedPurchaseWithoutCoinsShowsTheCoinsHintOverTheStoppedGame) {
    PassUpTo(1);
    SetCoins(0);
    Open();
    auto* guide = Top<StageGuideDialog>();
    ASSERT_NE(guide, nullptr);
    guide->itemUpgradeButton->OnUpgradeItemClicked();
    Step();
    auto* hint = Top<PlayGameGuideDialog>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Time::timeScale(), 0);
    StepSeconds(0.6f);
    EXPECT_NEAR(hint->dialogContainer->transform().localScale().x, 1, 0.01);
    // Leaving the guide by the back key clears its leftover count from the home badge.
    Dialog::TryCloseDialog();
    Dialog::TryCloseDialog();
    Step();
    EXPECT_EQ(Top<StageGuideDialog>(), nullptr);
    EXPECT_EQ(StickUpgradeManager::Instance()->GetItemUpgradeCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(StageHomeTest, TheBackKeyOnTheStageHomeQuitsWithTheWelcomeBackCeiling) {
    PassUpTo(12);
    Open();
    Input::KeyDown(Key::Back);
    Step();
    EXPECT_TRUE(Application::quitRequested());
    auto told = CallsOf("SetNextWelcomeBackMaxFans");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["args"],
              nlohmann::json::array({WelcomeBackStageDialog::ConvertHeartsAmountToString(
                  WelcomeBackStageDialog::GetWelcomeBackMaxRewardHearts())}));
    EXPECT_NE(told[0]["args"][0], "0");
}

}  // namespace
}  // namespace bm
