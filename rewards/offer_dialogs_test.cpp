/*
 * Runs the offer and gift dialogs from opening to payment and checks what the player ends up with:
 * coins, daily stamps, themes, ad-free time and a running clock. Most tests start the game with
 * scripted platform answers, press a dialog's handler, then step frames so that the store's answer
 * and the closing can happen. The fixture counts stickman unlocks and records event names, which
 * the tests read beside the stored values.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "data/scene_skin_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "rewards/daily_reward_coins_dialog.h"
#include "rewards/notice_coins.h"
#include "rewards/notification_guide_gift_dialog.h"
#include "rewards/offer_purchase.h"
#include "rewards/remove_ad_dialog.h"
#include "rewards/skin_preview_dialog.h"
#include "rewards/testing/rewards_fixture.h"
#include "rewards/vip_daily_reward_dialog.h"
#include "rewards/vip_offer_dialogs.h"

namespace bm {
namespace {

// The Android side with an active weekly subscription, and a store that confirms purchases.
constexpr const char* kSubscriber = R"({"answers": [
    {"class": "KorvelPlayerActivity", "method": "isWeeklySubscribeUnlocked", "answer": true}]})";

class OfferDialogsTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // The pending purchase is static and would otherwise carry over from an earlier test in
        // the same process.
        OfferPurchase::Drop();
        // The hook is a plain function pointer, so the lambda cannot capture the fixture; that is
        // why the counter is static.
        VipStickman::unlock = [] { ++unlocks; };
        unlocks = 0;
        AppEventDispatcher::SetTraceSink([this](const std::string& type, const std::string&,
                                                const nlohmann::json&) { events.push_back(type); });
    }
    // The sink holds a pointer to this fixture and must be cleared before the fixture goes. The
    // unlock hook and the pending purchase are static, so they are cleared for the next test too.
    void TearDown() override {
        AppEventDispatcher::SetTraceSink(nullptr);
        VipStickman::unlock = nullptr;
        OfferPurchase::Drop();
        RewardsFixture::TearDown();
    }
    // Gives null both for an empty stack and for a top dialog of another type, so a null result
    // does not prove that nothing is open.
    template <class D>
    static D* Top() {
        auto entries = Dialog::StackEntries();
        return entries.empty() ? nullptr : dynamic_cast<D*>(entries.back());
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    int Count(const char* event) const {
        int n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }
    static inline int unlocks = 0;
    std::vector<std::string> events;
};

TEST_F(OfferDialogsTest, TheSubscriptionPaysItsFirstCoinsOnceADayEvenAnsweredAfterTheOfferClosed) {
    StartGame(kSubscriber);
    // The three cases separate the two conditions: closing the offer early must not cost the 500
    // coins, while a stamp from today must bring them down to 0.
    struct Case {
        const char* what;
        bool paidToday;
        bool closeBeforeAnswer;
        int coins;
    } cases[] = {{"first purchase", false, false, 500},
                 {"answered after the offer closed", false, true, 500},
                 {"coins already given today", true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord::SetCoinsVolume(0);
        // A stamp one minute old stands for coins already given, and 0 for coins never given.
        CPlayerPrefs::SetInt(PrefKeys::GetVipRewardCoinTime,
                             c.paidToday ? static_cast<int>(Now()) - 60 : 0);
        auto* offer = static_cast<VIPDialog*>(DialogUtil::ShowDialogWithContext(
            VIPDialog::kName, VIPDialogContext("home_guide", "")));
        ASSERT_NE(offer, nullptr);
        Step();
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_EQ(offer->Source(), "home_guide");
        EXPECT_FALSE(offer->messageText->text.empty());
        offer->OnPayButtonClicked();
        Step();
        // The purchase is remembered outside the dialog, so the answer must still pay after the
        // offer is gone.
        if (c.closeBeforeAnswer) {
            offer->OnCloseButtonClicked();
            Step();
        }
        // Time for the store to answer and for the offer to make way for the notice.
        StepSeconds(2);
        Step(3);
        EXPECT_EQ(Top<VIPDialog>(), nullptr) << "the offer closes on the answer";
        VIPDailyRewardDialog* notice = Top<VIPDailyRewardDialog>();
        EXPECT_EQ(notice != nullptr, c.coins > 0);
        EXPECT_EQ(Coins(), c.coins);
        // The same answer again (a renewal) pays nothing more.
        Reg::Get().EventDispatcher.DispatchEventWith(EventName::PAYMENT_SUCCESSED,
                                                     std::string("week_card"));
        // The first answer used up the pending purchase, so the repeat must leave 500 and not make
        // it 1000.
        StepSeconds(2);
        EXPECT_EQ(Coins(), c.coins);
        // On the VIP notice path the unlock goes with the coins, so the case that pays nothing
        // unlocks nothing either.
        EXPECT_EQ(unlocks, c.coins > 0 ? 1 : 0);
        unlocks = 0;
        // The limit of five keeps a dialog that reopens others from looping forever. What is left
        // is cleared before the time scale is checked, so each case starts with play running.
        for (int i = 0; i < 5 && Dialog::TryCloseDialog(); ++i) Step();
        Dialog::ClearAllDialogs();
        StepSeconds(1.5f);
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(OfferDialogsTest, TheNoAdsGuideSizesItselfAndHandsTheSubscriptionCoinsThroughTheCoinNotice) {
    StartGame(kSubscriber);
    auto* guide = static_cast<NoAdsGuideDialog*>(DialogUtil::ShowDialog(NoAdsGuideDialog::kName));
    ASSERT_NE(guide, nullptr);
    Step();
    // The full height with the VIP part showing; without that part the same container is expected
    // at 650.
    EXPECT_EQ(guide->containerRectTransform->sizeDelta().y, 1350);
    EXPECT_TRUE(guide->vipContainer->activeSelf());
    GameRecord::SetCoinsVolume(0);
    guide->OnPayVIPClick();
    StepSeconds(2);
    Step(3);
    // Paying from this guide ends in the plain coin notice, not the VIP one that the VIP offer
    // shows.
    auto* notice = Top<DailyRewardCoinsDialog>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(unlocks, 1);
    // The day's stamp must be stored along with the coins, or the same day could pay again.
    EXPECT_NE(CPlayerPrefs::GetInt(PrefKeys::GetVipRewardCoinTime, 0), 0);
    Dialog::TryCloseDialog();  // the back key on the notice loses nothing
    StepSeconds(2);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Time::timeScale(), 1);
}

// With the VIP offers switched off by the configuration, the guide shrinks to its no-ads part, and
// paying there closes it and lets play run again without any notice on top.
TEST_F(OfferDialogsTest, WithVipOffersOffTheNoAdsGuideShowsOnlyTheNoAdsPart) {
    StartGame(R"({"answers": [{"class": "KorvelPlayerActivity", "method": "getConfigString",
                               "answer": "{\"disable_vip\": 1}"}]})");
    auto* guide = static_cast<NoAdsGuideDialog*>(DialogUtil::ShowDialog(NoAdsGuideDialog::kName));
    ASSERT_NE(guide, nullptr);
    Step();
    EXPECT_EQ(guide->containerRectTransform->sizeDelta().y, 650);
    EXPECT_EQ(guide->bgRectTransform->sizeDelta().y, 602);
    EXPECT_FALSE(guide->vipContainer->activeSelf());
    guide->OnPayNoAdsButtonClick();
    StepSeconds(2);
    Step(3);
    EXPECT_EQ(Top<NoAdsGuideDialog>(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(OfferDialogsTest, AThemeGiftIsKeptForADayAndGoesOnToTheNextLevel) {
    StartGame();
    GameObject* skins = GameObject::Create("SceneSkinManager");
    auto* manager = skins->AddComponent<SceneSkinManager>();
    // Cleared first so that finding it true later proves that choosing the gift set it.
    Reg::Get().isShowShopEntryInGamePage = false;
    auto* gift = static_cast<SkinPreviewDialog*>(DialogUtil::ShowDialog(SkinPreviewDialog::kName));
    ASSERT_NE(gift, nullptr);
    Step();
    EXPECT_EQ(Time::timeScale(), 0);
    gift->OnTheme2Clicked();
    Step();
    EXPECT_EQ(manager->CurrentSkinType(), SceneSkinType::Candy);
    // The gift changes the current theme without marking it as paid for, which is what allows it
    // to run out.
    EXPECT_FALSE(SceneSkinManager::IsPaidForSkin(SceneSkinType::Candy)) << "a gift, not bought";
    EXPECT_TRUE(Reg::Get().isShowShopEntryInGamePage);
    EXPECT_EQ(Count(EventName::EVENT_GO_NEXT_LEVEL), 1);
    EXPECT_EQ(Time::timeScale(), 1);

    // A day later the player's own theme is back.
    Advance(86400);
    // A fresh manager is made after the day has passed, so the check covers what is read back from
    // the store and not a value kept in the old object.
    World::Get().Destroy(skins);
    Step();
    auto* later = GameObject::Create("SceneSkinManager")->AddComponent<SceneSkinManager>();
    EXPECT_EQ(later->CurrentSkinType(), SceneSkinType::Default);

    // The earlier choice left one next-level event in the list; without clearing, the count of 0
    // below could not hold.
    events.clear();
    gift = static_cast<SkinPreviewDialog*>(DialogUtil::ShowDialog(SkinPreviewDialog::kName));
    Step();
    gift->OnCloseClicked();
    Step();
    EXPECT_EQ(Count(EventName::EVENT_GO_NEXT_LEVEL), 0);
    EXPECT_EQ(later->CurrentSkinType(), SceneSkinType::Default);
}

TEST_F(OfferDialogsTest, TheNotificationGiftPaysTwoHundredOnce) {
    StartGame();
    GameRecord::SetCoinsVolume(0);
    auto* gift = static_cast<NotificationGuideGiftDialog*>(
        DialogUtil::ShowDialog(NotificationGuideGiftDialog::kName));
    ASSERT_NE(gift, nullptr);
    Step();
    gift->OnOKButtonClicked();
    // The second press comes before any frame has run, the moment when only the paid flag stands
    // between 200 coins and 400.
    gift->OnOKButtonClicked();
    StepSeconds(2.5f);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(OfferDialogsTest, TheFreeFiveMinutesAreStoredAtThePressAndSurviveTheBackKey) {
    StartGame();
    ASSERT_TRUE(CPlayerPrefs::IsNoAdsFirstTime());
    auto* dialog = static_cast<RemoveAdDialog*>(DialogUtil::ShowDialog(RemoveAdDialog::kName));
    ASSERT_NE(dialog, nullptr);
    Step();
    EXPECT_EQ(Time::timeScale(), 1) << "it leaves play running";
    EXPECT_FALSE(dialog->noAdForever->activeSelf());
    // On the free first visit the player can neither close by the button nor see the permanent
    // offer; the panel is 758 high, against 1358 on the second visit.
    EXPECT_FALSE(dialog->closeBtn->interactable);
    EXPECT_EQ(dialog->dialogContainer->sizeDelta().y, 758);
    dialog->OnVideoBtnClicked();
    // The minutes are the player's at once, before the clock has turned.
    EXPECT_FALSE(CPlayerPrefs::IsNoAdsFirstTime());
    // Five minutes are 300 seconds, counted from the moment of the press.
    EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), static_cast<int>(Now()) + 300);
    EXPECT_TRUE(CPlayerPrefs::IsInNoAdsTime());
    EXPECT_TRUE(Dialog::TryCloseDialog());  // the back key mid-turn
    StepSeconds(3);
    // The same end after three more seconds of frames shows that closing mid-turn neither takes
    // the minutes back nor adds them again.
    EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), static_cast<int>(Now()) + 300);

    // A second visit: a rewarded video adds five more minutes from the later end.
    dialog = static_cast<RemoveAdDialog*>(DialogUtil::ShowDialog(RemoveAdDialog::kName));
    Step();
    EXPECT_TRUE(dialog->noAdForever->activeSelf());
    EXPECT_EQ(dialog->dialogContainer->sizeDelta().y, 1358);
    auto& bus = Reg::Get().EventDispatcher;
    // A video closed without a reward event before it was skipped, so the end stays at 300 seconds
    // from now.
    bus.DispatchEvent(EventName::NO_ADS_VIDEO_CLOSED);  // skipped: nothing
    EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), static_cast<int>(Now()) + 300);
    bus.DispatchEventWith(EventName::NO_ADS_VIDEO_REWARDED, std::string("20"));
    bus.DispatchEvent(EventName::NO_ADS_VIDEO_CLOSED);
    // The new 300 seconds are added to the stored end, giving 600; counting from now would have
    // given 300 again.
    EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), static_cast<int>(Now()) + 600);
    // Changing scene takes the dialog away, and the minutes must be neither lost nor granted a
    // second time.
    World::Get().LoadScene("Elsewhere");
    StepSeconds(2);
    EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), static_cast<int>(Now()) + 600);
}

TEST_F(OfferDialogsTest, TheVipOfferRestoresThroughTheStoreAndOpensItsPrivacyPage) {
    // The desktop side hands the page to this opener in place of the browser.
    setenv("BM_URL_OPENER", "true", 1);
    StartGame("{}");
    auto* dialog = static_cast<VIPDialog*>(DialogUtil::ShowDialog(VIPDialog::kName));
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->privacyUrl.empty());
    Step();
    // Both are buttons a player sees, bound in the template.
    for (const char* path : {"Container/RestoreButton", "Container/PrivacyButton"}) {
        Transform* button = dialog->transform().Find(path);
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << path;
        auto* widget = button->gameObject()->GetComponent<Button>();
        ASSERT_NE(widget, nullptr) << path;
        // Clicking through the widget's own event checks the binding in the template, which
        // calling the dialog's handler directly would miss.
        widget->onClick.Invoke();
    }
    Step();
    EXPECT_EQ(CallsOf("restorePurchases").size(), 1u);
    auto opened = CallsOf("openUrl");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["args"], nlohmann::json::array({dialog->privacyUrl}));
    // The environment belongs to the whole process, so the opener is removed for the tests that
    // follow.
    unsetenv("BM_URL_OPENER");
}

}  // namespace
}  // namespace bm
