/*
 * Exercises coin counters, coin flights, the coin shop and the purchases and videos that pay out
 * coins. The balance tests start from zero coins, trigger a payout, step simulated time and
 * compare the stored balance. Many waits come in pairs: the first reaches the credit, the second
 * would expose a repeated one. The pause tests check instead who may start time again when dialogs
 * close.
 */
#include <gtest/gtest.h>

#include "data/c_player_prefs.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/template/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/add_coin_animation.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/effects/get_move_path.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "rewards/coin_setter.h"
#include "rewards/shop_dialog.h"
#include "rewards/shop_item.h"
#include "rewards/testing/rewards_fixture.h"

namespace bm {
namespace {

class CoinShopTest : public RewardsFixture {
protected:
    // Each call builds its own canvas and counter, so the counter made last is also the newest
    // flight target.
    CoinSetter* MakeCounter() {
        GameObject* canvas = Templates::Instantiate("Dialogs/AddCoinsAnimation");
        GameObject* counter = Templates::Instantiate("Prefabs/CoinCounter", &canvas->transform());
        return counter->GetComponent<CoinSetter>();
    }
    static std::string Label(CoinSetter* c) { return c->gameObject()->GetComponent<Text>()->text; }
    // Drops the fraction, as the counter does before it writes its label.
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    // A store that answers like the desktop stand-in.
    void StartStore() { StartGame(R"({"answers": []})"); }
};

TEST_F(CoinShopTest, CounterCountsUpToTheBalanceAndDropsAtOnce) {
    StartGame();
    GameRecord::SetCoinsVolume(0);
    CoinSetter* counter = MakeCounter();
    Step(2);
    EXPECT_EQ(Label(counter), "");  // no coins: an empty label, not "0"

    GameRecord::AddCoins(1500);
    Time::SetTimeScale(0);  // real time: the count also runs under a modal dialog
    // Half of the 0.5 s count, so the label has to be strictly between the old and the new
    // balance.
    StepSeconds(0.25f);
    int halfway = std::stoi(Label(counter));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1500);
    // 0.25 + 0.3 = 0.55 s is past the 0.5 s duration, where the counter sets the exact balance.
    StepSeconds(0.3f);
    EXPECT_EQ(Label(counter), "1500");

    // A balance below the shown number skips the count, so one frame is enough. The half coin
    // checks that the label and Coins() cut the fraction alike.
    GameRecord::CostCoins(499.5f);
    Step();
    EXPECT_EQ(Label(counter), std::to_string(Coins()));
    Time::SetTimeScale(1);
}

TEST_F(CoinShopTest, FlightCreditsOnceWhenItEndsAndFliesToTheNewestCounter) {
    StartGame();
    GameRecord::SetCoinsVolume(0);
    CoinSetter* page = MakeCounter();
    CoinSetter* dialog = MakeCounter();
    Step();
    EXPECT_EQ(AddCoinsAnimation::Target(),
              dialog->gameObject()->FindChild("CoinImage")->transform().position());
    // Destroying the newer counter takes its icon off the target list, which makes the older
    // counter the target again.
    World::Get().Destroy(dialog->gameObject());
    Step();
    EXPECT_EQ(AddCoinsAnimation::Target(),
              page->gameObject()->FindChild("CoinImage")->transform().position());

    AddCoinsAnimation* flight = AddCoinsAnimation::AddCoins(120, Vec3{0, 0, 0}, true);
    ASSERT_NE(flight, nullptr);
    Step();
    EXPECT_EQ(flight->gameObject()->FindChild("Coins")->transform().childCount(), 3);
    // At 0.5 s the coins are still in the air, and by 1.5 s they have been credited. The extra
    // second after that would show a second credit.
    StepSeconds(0.5f);
    EXPECT_EQ(Coins(), 0);  // not before the coins arrive
    StepSeconds(1.0f);
    EXPECT_EQ(Coins(), 120);
    StepSeconds(1.0f);
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(Label(page), "120");
}

TEST_F(CoinShopTest, FlightCutShortByASceneChangeStillCreditsOnce) {
    StartGame();
    GameRecord::SetCoinsVolume(0);
    MakeCounter();
    Step();
    AddCoinsAnimation::AddCoins(5000, Vec3{0, 0, 0}, true);
    StepSeconds(0.3f);
    EXPECT_EQ(Coins(), 0);
    // The scene changes before the flight has credited anything. The 5000 must still arrive within
    // a few frames, and the later wait shows that it is not added twice.
    World::Get().LoadScene("Elsewhere");
    Step(3);
    EXPECT_EQ(Coins(), 5000);
    StepSeconds(2);
    EXPECT_EQ(Coins(), 5000);
}

TEST(GetMovePathTest, PathEndsOnTheTargetAndBendsUpLeft) {
    // Start and target coincide here. The path must still have its 100 points, and a coordinate
    // that is not a number would compare unequal and fail the loop.
    auto same = GetMovePath::GetDiamondMovePath({1, 1, 0}, {1, 1, 0}, ParticleMoveType::LeftUp);
    ASSERT_EQ(same.size(), 100u);
    for (auto& p : same) EXPECT_EQ(p, (Vec3{1, 1, 0}));
    auto path = GetMovePath::GetDiamondMovePath({0, 0, 0}, {4, 0, 0}, ParticleMoveType::LeftUp);
    EXPECT_EQ(path.back(), (Vec3{4, 0, 0}));
    // The straight line from start to target runs at y = 0, so this ends up as the height of the
    // bend above it.
    float top = 0;
    for (auto& p : path) top = std::max(top, p.y);
    EXPECT_GT(top, 0.2f);  // above the straight line
}

TEST_F(CoinShopTest, RowsShowTheCataloguePacks) {
    StartGame();
    ShopDialog* shop = ShopDialog::ShowDialog(true);
    ASSERT_NE(shop, nullptr);
    Step();
    EXPECT_EQ(Time::timeScale(), 0);
    // Product id, coin label, price label and picture, in the order in which the shop lists its
    // rows.
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> rows = {
        {"coin_pack_1", "+1800", "$0.99", "Images/ic_coins_p1"},
        {"coin_pack_5", "+10000", "$4.99", "Images/ic_coins_p2"},
        {"coin_pack_10", "+22000", "$9.99", "Images/ic_coins_p3"},
        {"coin_pack_20", "+48000", "$19.99", "Images/ic_coins_p4"},
    };
    // Asserted and not merely expected, because the loop below indexes the shop's items by this
    // table.
    ASSERT_EQ(shop->Items().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        ShopItem* item = shop->Items()[i].Get();
        EXPECT_EQ(item->Info().SkuInfo, std::get<0>(rows[i]));
        EXPECT_EQ(item->inkText->text, std::get<1>(rows[i]));
        EXPECT_EQ(item->priceText->text, std::get<2>(rows[i]));
        EXPECT_EQ(item->coinsImage->sprite, std::get<3>(rows[i]));
    }
    EXPECT_EQ(ShopHelper::FormatInk(true, -1), "Unlimited");
    shop->OnCloseClicked();
    Step();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_F(CoinShopTest, BoughtPackCreditsOnceWithTheShopOpen) {
    StartStore();
    GameRecord::SetCoinsVolume(0);
    MakeCounter();
    ShopDialog* shop = ShopDialog::ShowDialog(true);
    ASSERT_NE(shop, nullptr);
    Step();
    shop->Items()[0]->priceButton->onClick.Invoke();
    // One press must send a single request, with the product id as its first argument.
    ASSERT_EQ(CallsOf("buyInk").size(), 1u);
    EXPECT_EQ(CallsOf("buyInk")[0]["args"][0], "coin_pack_1");
    // Four seconds cover both the store's answer and the coin flight. CoinPurchase hears the same
    // answer but stands back while the shop is showing, so the total must stay at 1800 afterwards.
    StepSeconds(4);
    EXPECT_EQ(Coins(), 1800);
    StepSeconds(2);
    EXPECT_EQ(Coins(), 1800);
    EXPECT_TRUE(shop->isActiveAndEnabled());
}

TEST_F(CoinShopTest, BoughtPackCreditsOnceAfterTheShopClosed) {
    StartStore();
    GameRecord::SetCoinsVolume(0);
    CoinSetter* counter = MakeCounter();
    ShopDialog* shop = ShopDialog::ShowDialog(true);
    ASSERT_NE(shop, nullptr);
    Step();
    shop->Items()[0]->priceButton->onClick.Invoke();
    Step();
    // The shop goes while the pack is still waiting, which leaves the credit to the listener in
    // CoinPurchase.
    World::Get().Destroy(shop->gameObject());
    Step();
    // Confirms that the answer has not come yet; otherwise the open shop could have made the
    // credit.
    EXPECT_EQ(Coins(), 0);
    StepSeconds(4);
    EXPECT_EQ(Coins(), 1800);
    EXPECT_EQ(Label(counter), "1800");
    // A shop opened later does not credit the same answer again.
    ShopDialog::ShowDialog(true);
    StepSeconds(2);
    EXPECT_EQ(Coins(), 1800);
}

TEST_F(CoinShopTest, EachRewardedFreeCoinsVideoGrantsTwoHundredOnce) {
    StartGame();
    GameRecord::SetCoinsVolume(0);
    ShopDialog* shop = ShopDialog::ShowDialog(true);
    ASSERT_NE(shop, nullptr);
    Step();
    auto& bus = Reg::Get().EventDispatcher;
    struct Video {
        bool rewarded;
        // The running total and not the gain: a rewarded video adds 200 and an unrewarded one adds
        // nothing, giving 200, 200, 400.
        int coinsAfter;
    };
    for (Video v : {Video{true, 200}, Video{false, 200}, Video{true, 400}}) {
        // The middle case sends the close event alone. A reward left over from the first video
        // would then pay again and show 400 instead of 200.
        if (v.rewarded) bus.DispatchEventWith(EventName::GETINK_VIDEO_REWARDED, std::string());
        bus.DispatchEvent(EventName::GETINK_VIDEO_CLOSED);
        StepSeconds(2.5f);
        EXPECT_EQ(Coins(), v.coinsAfter);
    }
    // Only the two rewarded videos count, not the one closed without a reward.
    EXPECT_EQ(CPlayerPrefs::GetInt("watch_video_ad_count", 0), 2);
}

TEST_F(CoinShopTest, AShopOverAPausedDialogLeavesTimeStoppedOnClose) {
    StartGame();
    // Time is stopped directly here, without a hold in PauseHolds. Closing the shop must not take
    // that for its own pause and start play.
    Time::SetTimeScale(0);
    DialogUtil::ShowDialog("LoadingPanel");  // another dialog still showing
    ShopDialog* shop = ShopDialog::ShowDialog(true);
    Step();
    shop->OnCloseClicked();
    Step();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(CPlayerPrefs::IsFirstOpenShop());
    // The time scale is global, so it is put back before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(CoinShopTest, PlayWaitsForTheShopWhenThePausingDialogBelowItGoesFirst) {
    StartGame();
    Dialog* below = DialogUtil::ShowDialog("LoadingPanel");
    ASSERT_NE(below, nullptr);
    // Play now has two reasons to stand still, this hold and the shop's. Releasing the lower one
    // first must not start time; that happens only when the shop closes as well.
    PauseHolds::Hold(below);  // as a dialog that stops play does
    ShopDialog* shop = ShopDialog::ShowDialog(true);
    Step();
    PauseHolds::Release(below);  // the one below closes itself, the shop still open
    below->Close();
    Step();
    EXPECT_EQ(Time::timeScale(), 0);
    shop->OnCloseClicked();
    Step();
    EXPECT_EQ(Time::timeScale(), 1);
}

// Credit and end event are checked separately. A flight cut short still pays its 300 but sends no
// end event, while one destroyed before its first frame does neither.
TEST_F(CoinShopTest, SelfPlayingFlightCreditsOnceAndNothingBeforeItStarted) {
    struct Case {
        const char* what;
        // Zero destroys the overlay before any frame has run; a positive value destroys it after
        // that many seconds.
        float destroyAfter;  // < 0: never
        int credited;
    };
    for (Case c : {Case{"played to its end", -1, 300}, Case{"cut short", 0.3f, 300},
                   Case{"gone before its start", 0, 0}}) {
        SCOPED_TRACE(c.what);
        // The cases share one running game, so it is started only when that has not happened yet.
        if (!GameDataStartup::done()) StartGame();
        GameRecord::SetCoinsVolume(0);
        int ends = 0;
        // The listener is a plain function pointer and cannot capture, so it reaches the count
        // through this static. It is pointed at the new variable in each case.
        static int* counter = nullptr;
        counter = &ends;
        auto onEnd = +[](const AppEvent<>&) { ++*counter; };
        // The lambda yields the same function in every case, so removing it first keeps one
        // registration and counts an end once.
        Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_ADD_COINS_ANIM_END, onEnd);
        Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_ADD_COINS_ANIM_END, onEnd);
        AddCoinAnimation* anim = AddCoinAnimation::Open(300);
        ASSERT_NE(anim, nullptr);
        // A weak handle can be tested after the overlay is destroyed, which a raw pointer could
        // not.
        Weak<GameObject> overlay(anim->gameObject());
        if (c.destroyAfter == 0) World::Get().Destroy(overlay.Get());
        if (c.destroyAfter > 0) {
            StepSeconds(c.destroyAfter);
            EXPECT_EQ(Coins(), 0);
            World::Get().Destroy(overlay.Get());
        }
        StepSeconds(3);
        EXPECT_EQ(Coins(), c.credited);
        EXPECT_FALSE(overlay);
        EXPECT_EQ(ends, c.destroyAfter < 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace bm
