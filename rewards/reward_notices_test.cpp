/*
 * Checks that the coin notices and the bundle offer pay exactly once and restore the time scale.
 * The fixture points the preferences at a temporary file and replaces the stickman unlock with a
 * counter, so payment, day marks and unlocks can be compared from memory and from disk. The notice
 * tests run through the ways of closing in kClosers, and the purchase test lets the store answer
 * before and after the offer is closed. Coins and day marks are reset at the start of each pass,
 * since the passes of a test share one running game.
 */
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "rewards/daily_reward_coins_dialog.h"
#include "rewards/notice_coins.h"
#include "rewards/offer_purchase.h"
#include "rewards/shop_dialog.h"
#include "rewards/superior_bundle_dialog.h"
#include "rewards/testing/rewards_fixture.h"
#include "rewards/vip_daily_reward_dialog.h"

namespace bm {
namespace {

// The ways a notice can go away. The last one presses everything in a row, to catch a second
// payment from a dialog that is already closing.
enum class Closer { CollectButton, CloseButton, BackKey, SceneChange, BothButtonsAndBack };

const char* Name(Closer c) {
    switch (c) {
        case Closer::CollectButton:
            return "collect button";
        case Closer::CloseButton:
            return "close button";
        case Closer::BackKey:
            return "back key";
        case Closer::SceneChange:
            return "scene change";
        case Closer::BothButtonsAndBack:
            return "both buttons and the back key";
    }
    return "";
}

// A new Closer needs an entry here as well as in Name and CloseBy, or the tests will not run it.
constexpr Closer kClosers[] = {Closer::CollectButton, Closer::CloseButton, Closer::BackKey,
                               Closer::SceneChange, Closer::BothButtonsAndBack};

class RewardNoticesTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        prefsFile_ = TempDir() / "prefs.json";
        // The same path is read back by OnDisk, so both have to use prefsFile_.
        PlayerPrefs::Open(prefsFile_);
        OfferPurchase::Drop();
        // The counter is static, so the lambda captures nothing and does not depend on the fixture
        // object. TearDown takes it off again because the hook itself is static too.
        VipStickman::unlock = [] { ++unlocks; };
        unlocks = 0;
    }
    void TearDown() override {
        VipStickman::unlock = nullptr;
        OfferPurchase::Drop();
        RewardsFixture::TearDown();
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    // What a killed process would find on disk.
    nlohmann::json OnDisk() {
        // Reads the file itself and not PlayerPrefs, so a value that was set but not saved does
        // not show. Bad JSON gives a discarded value instead of an exception.
        std::ifstream in(prefsFile_);
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Returns -1 when the file could not be read as an object and 0 when the key is absent, so a
    // failed check tells the two apart. Sections one level down are searched before the top level.
    static int DiskInt(const nlohmann::json& prefs, const char* key) {
        if (!prefs.is_object()) return -1;
        for (const auto& section : prefs)
            if (section.is_object() && section.contains(key) && section[key].is_number())
                return section[key].get<int>();
        if (prefs.contains(key) && prefs[key].is_number()) return prefs[key].get<int>();
        return 0;
    }
    // A template because the button handlers are called on the concrete dialog type, whose methods
    // the two notices share by name only.
    template <class D>
    void CloseBy(D* dialog, Closer closer) {
        switch (closer) {
            case Closer::CollectButton:
                dialog->OnCollectButtonClick();
                break;
            case Closer::CloseButton:
                dialog->OnCloseClicked();
                break;
            case Closer::BackKey:
                EXPECT_TRUE(Dialog::TryCloseDialog());
                break;
            case Closer::SceneChange:
                World::Get().LoadScene("Elsewhere");
                break;
            case Closer::BothButtonsAndBack:
                dialog->OnCollectButtonClick();
                dialog->OnCloseClicked();
                // The result is not checked here, unlike in the back key case: the buttons may
                // already have closed the dialog.
                Dialog::TryCloseDialog();
                break;
        }
        // Leaves time for closing to finish, so the checks that follow see the settled state.
        StepSeconds(3);
    }
    static inline int unlocks = 0;

private:
    std::filesystem::path prefsFile_;
};

TEST_F(RewardNoticesTest, DailyCoinsAreCreditedOnceWithTheirDayHoweverTheNoticeCloses) {
    StartGame();
    for (Closer closer : kClosers) {
        SCOPED_TRACE(Name(closer));
        GameRecord::SetCoinsVolume(100);
        // Back to zero in each pass, otherwise the mark of the previous closer would satisfy the
        // check.
        CPlayerPrefs::SetInt(PrefKeys::GetSuperiorBundleCoinTime, 0);
        auto* notice = DialogUtil::ShowDialogWithContext(
            DailyRewardCoinsDialog::kName,
            DailyRewardCoinsDialogContext(500, "", DailyAllowance::SuperiorBundle));
        ASSERT_NE(notice, nullptr);
        auto* daily = static_cast<DailyRewardCoinsDialog*>(notice);
        Step();
        // The daily notice stops the game while it shows; the matching check for 1 after CloseBy
        // proves that each way out starts it again, a scene change included.
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_EQ(daily->coinsAmount->text, "+500");
        // Credited and marked together, on disk, before any button: a killed process keeps both.
        nlohmann::json disk = OnDisk();
        // 100 coins before plus the 500 of the context.
        EXPECT_EQ(DiskInt(disk, "coins_volume"), 600);
        EXPECT_EQ(DiskInt(disk, "get_superior_bundle_coin_time"), static_cast<int>(Now()));
        CloseBy(daily, closer);
        // Still 600: the closing itself must not credit the coins a second time.
        EXPECT_EQ(Coins(), 600);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(CPlayerPrefs::GetLastRewardCoinGotTime(), static_cast<int>(Now()));
        // Fails only if a dialog counts as showing and the top stack entry is not null.
        EXPECT_FALSE(Dialog::HasDialogShowing() && Dialog::StackEntries().back());
        Dialog::ClearAllDialogs();
    }
}

TEST_F(RewardNoticesTest, ACoinNoticeOpenedWithoutItsCoinsIsRefusedAndPaysNothing) {
    StartGame();
    GameRecord::SetCoinsVolume(100);
    std::vector<std::string> errors;
    // Other log levels are dropped, so a warning cannot upset the count of exactly one error.
    Log::SetSink([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    for (const char* name : {DailyRewardCoinsDialog::kName, VIPDailyRewardDialog::kName}) {
        SCOPED_TRACE(name);
        errors.clear();
        // ShowDialog passes no context, and both notices need one to know their coins.
        EXPECT_EQ(DialogUtil::ShowDialog(name), nullptr);
        Step();
        ASSERT_EQ(errors.size(), 1u);
        // The error names the call that forgot the context.
        EXPECT_NE(errors[0].find("reward_notices_test.cpp"), std::string::npos) << errors[0];
        EXPECT_FALSE(Dialog::HasDialogShowing());
        // The refusal must not leave an instantiated copy behind in the scene either.
        EXPECT_EQ(GameObject::Find(std::string(name) + "(Clone)"), nullptr);
    }
    Log::SetSink({});
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(CPlayerPrefs::GetLastRewardCoinGotTime(), 0);
    // A missing key reads as 0 as well, so this holds whether the mark was never written or is
    // still zero.
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::GetVipRewardCoinTime, 0), 0);
    // With its context the same dialog opens, from its class alone.
    EXPECT_NE(DialogUtil::Show<DailyRewardCoinsDialog>(
                  DailyRewardCoinsDialogContext(500, "", DailyAllowance::SuperiorBundle)),
              nullptr);
    EXPECT_EQ(Coins(), 600);
}

TEST_F(RewardNoticesTest, VipNoticePaysOnceAndMarksOnlyTheAllowanceItPays) {
    StartGame();
    // The flag and the allowance vary together: the daily coins mark the subscriber's day, the
    // first reward marks the bundle's day and also unlocks.
    struct Case {
        const char* what;
        bool first;
        DailyAllowance allowance;
        bool bundleDay, vipDay;
    } cases[] = {
        {"subscriber's daily coins", false, DailyAllowance::VipSubscription, false, true},
        {"first reward of the bundle", true, DailyAllowance::SuperiorBundle, true, false},
    };
    for (const Case& c : cases) {
        // Two cases with five closers each make ten passes.
        for (Closer closer : kClosers) {
            SCOPED_TRACE(std::string(c.what) + ", " + Name(closer));
            GameRecord::SetCoinsVolume(0);
            CPlayerPrefs::SetInt(PrefKeys::GetSuperiorBundleCoinTime, 0);
            CPlayerPrefs::SetInt(PrefKeys::GetVipRewardCoinTime, 0);
            unlocks = 0;
            auto* notice = static_cast<VIPDailyRewardDialog*>(DialogUtil::ShowDialogWithContext(
                VIPDailyRewardDialog::kName,
                VIPDailyRewardDialogContext(c.first, 500, "", c.allowance)));
            ASSERT_NE(notice, nullptr);
            Step();
            // The first-reward flag selects one of two containers, so exactly one of them may be
            // active.
            EXPECT_EQ(notice->IsMultipleReward(), c.first);
            EXPECT_EQ(notice->mulitpleRewardContainer->activeSelf(), c.first);
            EXPECT_EQ(notice->coinRewardContainer->activeSelf(), !c.first);
            EXPECT_EQ(Time::timeScale(), 1);  // it leaves play alone
            CloseBy(notice, closer);
            EXPECT_EQ(Coins(), 500);
            // The first reward unlocks once, even when both buttons and the back key are used.
            EXPECT_EQ(unlocks, c.first ? 1 : 0);
            // Compared as marked or not marked; the exact time is the business of the daily coins
            // test.
            EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::GetSuperiorBundleCoinTime, 0) != 0,
                      c.bundleDay);
            EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::GetVipRewardCoinTime, 0) != 0, c.vipDay);
            Dialog::ClearAllDialogs();
        }
    }
}

TEST_F(RewardNoticesTest, TheBundleGrantsItsFirstCoinsOnceWhereverItWasBoughtAndAnsweredAfter) {
    // Crosses the place of purchase with the moment of the answer, which gives four cases.
    struct Case {
        const char* what;
        bool fromShop;
        bool closeBeforeAnswer;
    } cases[] = {
        {"own dialog, answered while open", false, false},
        {"own dialog, answered after it closed", false, true},
        {"coin shop, answered while open", true, false},
        {"coin shop, answered after it closed", true, true},
    };
    // Each case is a player who does not own the bundle yet: the store confirms, but ownership
    // reads as not bought, so the offer opens again for the next case.
    StartGame(R"({"answers": [{"class": "KorvelPlayerActivity",
                               "method": "isSuperiorBundleUnlocked", "answer": false}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord::SetCoinsVolume(0);
        CPlayerPrefs::SetInt(PrefKeys::GetSuperiorBundleCoinTime, 0);
        unlocks = 0;
        Dialog* offer = nullptr;
        if (c.fromShop) {
            auto* shop = ShopDialog::ShowDialog(true);
            ASSERT_NE(shop, nullptr);
            Step();
            shop->OnSuperBundleButtonClick();
            offer = shop;
        } else {
            auto* bundle = static_cast<SuperiorBundleDialog*>(
                DialogUtil::ShowDialog(SuperiorBundleDialog::kName));
            ASSERT_NE(bundle, nullptr);
            Step();
            EXPECT_EQ(Time::timeScale(), 0);
            bundle->OnPayButtonClick();
            offer = bundle;
        }
        Step();
        // With the buying dialog gone, the grant has to come from something that outlives it.
        if (c.closeBeforeAnswer) {
            offer->Close();
            Step();
        }
        StepSeconds(2);  // the store answers after a second
        Step(3);
        // The shop sells the bundle under a product name and a platform call of its own.
        const char* product = c.fromShop ? "shop_superior_bundle" : "superior_bundle";
        ASSERT_FALSE(CallsOf(c.fromShop ? "payShopSuperiorBundle" : "paySuperiorBundle").empty());
        VIPDailyRewardDialog* notice = nullptr;
        // Null entries drop out, as dynamic_cast of a null pointer gives null. If several notices
        // were stacked, the last one would be kept.
        for (Dialog* d : Dialog::StackEntries())
            if (auto* v = dynamic_cast<VIPDailyRewardDialog*>(d)) notice = v;
        ASSERT_NE(notice, nullptr) << "the first reward's notice shows";
        EXPECT_TRUE(notice->IsMultipleReward());
        // Credited while the notice is still open, before it is closed below.
        EXPECT_EQ(Coins(), 500);
        EXPECT_EQ(unlocks, 1);
        EXPECT_EQ(CPlayerPrefs::GetLastRewardCoinGotTime(), static_cast<int>(Now()));
        // A second answer for the same product (a restore) pays nothing more.
        Reg::Get().EventDispatcher.DispatchEventWith(EventName::PAYMENT_SUCCESSED,
                                                     std::string(product));
        Step();
        EXPECT_TRUE(Dialog::TryCloseDialog());
        StepSeconds(3);
        EXPECT_EQ(Coins(), 500);
        EXPECT_EQ(Time::timeScale(), 1);
        // Closes what is left from this case, with at most five tries so that a dialog that stays
        // open cannot hang the test.
        for (int i = 0; i < 5 && Dialog::TryCloseDialog(); ++i) Step();
        Dialog::ClearAllDialogs();
        Step();
    }
}

// Two ways for the bundle offer to go: closed above a dialog that stopped time itself, where time
// must stay stopped, and destroyed by a scene change, where time must run again.
TEST_F(RewardNoticesTest, ClosingTheBundleOfferLeavesAPausingDialogBelowInCharge) {
    StartGame();
    Dialog* below = DialogUtil::ShowDialog("LoadingPanel");
    ASSERT_NE(below, nullptr);
    Time::SetTimeScale(0);  // stopped by a dialog that does not count its hold
    Dialog* bundle = DialogUtil::ShowDialog(SuperiorBundleDialog::kName);
    ASSERT_NE(bundle, nullptr);
    Step();
    bundle->Close();
    Step();
    EXPECT_EQ(Time::timeScale(), 0);
    below->Close();
    // Undoes the stop set by hand above, so the second half starts from a running game.
    Time::SetTimeScale(1);

    bundle = DialogUtil::ShowDialog(SuperiorBundleDialog::kName);
    Step();
    EXPECT_EQ(Time::timeScale(), 0);
    // Close is not called on this path, so the offer has to release its hold on time when it is
    // destroyed.
    World::Get().LoadScene("Elsewhere");  // gone without closing
    Step(2);
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace bm
