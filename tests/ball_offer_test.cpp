// The ball offer card of the result page: shown 1.5 s after a ball gift is laid out, it slides
// in with the ball and its price, asks for the video only once it has slid out, and the page
// hands the ball out when the video rewards.
#include <gtest/gtest.h>

#include "data/ball_manager.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "screens/win_page_dialog.h"
#include "screens/win_page_top_layer.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Drives the win page's gift card through the game's own scenes. OpenPage starts a game, puts the
// player at a suitable level, opens the page with the chosen gift and finds it again on the dialog
// stack. Each test steps time past the delayed entrance, presses one of the card's buttons and
// steps on until the card is inactive. Video results reach the page as events on the shared
// dispatcher, so the test itself decides when they arrive. Records, balls and Reg are shared
// state, so expectations are set against values read or reset just before the press.
class BallOfferTest : public GameScenesFixture {
protected:
    WinPageDialog* OpenPage(GiftType gift) {
        StartGame();
        OpenLevel(1);
        DismissLevelGreeting();
        GameRecord::SetCurrentLevel(14);  // display number 9, a level with a reward button
        GameRecord::SetMaxPassedLevel(14);
        WinPageDialogContext context(true, 40, 0, 2, false, false, false, gift, nullptr);
        DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
        // The page is looked up by type on the stack; null means it did not open, so callers
        // assert before using the result.
        for (Dialog* d : Dialog::StackEntries())
            if (auto* p = dynamic_cast<WinPageDialog*>(d)) return p;
        return nullptr;
    }
};

TEST_F(BallOfferTest, TheCardIsShownAndTakenForAVideo) {
    for (GiftType gift : {GiftType::Ball, GiftType::EffectBall}) {
        SCOPED_TRACE(static_cast<int>(gift));
        WinPageDialog* page = OpenPage(gift);
        ASSERT_NE(page, nullptr);
        WinPageTopLayer* layer = page->winPageTopLayer.Get();
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(page->watchVideoBtn->gameObject()->activeSelf()) << "the card takes its place";
        EXPECT_TRUE(page->HasRewardButton());
        EXPECT_EQ(page->CurGiftType(), gift);
        // 1.4 s stops just short of the delay. The next 1.2 s reach 2.6 s in all, which leaves
        // about 1.1 s for the slide to settle before the position is checked.
        StepsFor(1.4f);
        EXPECT_FALSE(layer->gameObject()->activeSelf());
        StepsFor(1.2f);
        ASSERT_TRUE(layer->gameObject()->activeSelf()) << "1.5 s after the layout";
        EXPECT_NEAR(layer->contentPanel->anchoredPosition().y, 0, 1) << "the card is in";
        EXPECT_NEAR(layer->contentPanel->transform().localRotation(), 0, 0.5f);
        BallType ball = page->SelectBallType();
        EXPECT_EQ(layer->SelectedBall(), ball);
        auto info = BallManager::Instance().GetBallInfo(ball);
        // A ball without an info entry is expected to show the fallback price of 2000.
        EXPECT_EQ(layer->coinText->text, std::to_string(info ? info->CostCoin : 2000));
        EXPECT_EQ(layer->reminderTextInVideoBtn->text, "FREE");

        auto& bus = Reg::Get().EventDispatcher;
        bus.DispatchEvent(EventName::DOUBLE_VIDEO_LOADED);
        ASSERT_TRUE(layer->watchVideoBtn->interactable);
        // Cleared before the press, so that finding it true at the end proves it was set again
        // along the way.
        Reg::Get().isShowShopEntryInGamePage = false;
        layer->watchVideoBtn->onClick.Invoke();
        layer->watchVideoBtn->onClick.Invoke();  // a second press does nothing
        EXPECT_TRUE(layer->Exiting());
        StepsFor(1.5f);
        EXPECT_FALSE(layer->gameObject()->activeSelf()) << "slid out";
        // The reward is sent before the close, and only after the card has gone inactive.
        bus.DispatchEventWith(EventName::DOUBLE_VIDEO_REWARDED, std::string("7"));
        bus.DispatchEvent(EventName::DOUBLE_VIDEO_CLOSED);
        EXPECT_EQ(BallManager::Instance().CurrentBallType(), ball) << "the ball is the player's";
        EXPECT_TRUE(Reg::Get().isShowShopEntryInGamePage);
        // The second gift needs a fresh start: no dialogs left over and the win page's scene
        // replaced.
        Dialog::ClearAllDialogs();
        ASSERT_TRUE(LoadScene("LevelList"));
        Steps(2);
    }
}

TEST_F(BallOfferTest, TheCloseButtonSlidesTheCardOutWithoutAVideo) {
    WinPageDialog* page = OpenPage(GiftType::Ball);
    ASSERT_NE(page, nullptr);
    WinPageTopLayer* layer = page->winPageTopLayer.Get();
    BallType before = BallManager::Instance().CurrentBallType();
    StepsFor(3);
    ASSERT_TRUE(layer->gameObject()->activeSelf());
    EXPECT_TRUE(layer->closeButton->gameObject()->activeSelf());
    // The pointer is read again after the slide-out, which works because the card is deactivated
    // and not destroyed.
    auto* closeImage = layer->closeButton->gameObject()->GetComponent<UiImage>();
    ASSERT_NE(closeImage, nullptr);
    EXPECT_FLOAT_EQ(closeImage->color.a, 1) << "faded in with its growth";
    layer->closeButton->onClick.Invoke();
    StepsFor(1.5f);
    EXPECT_FALSE(layer->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(closeImage->color.a, 0) << "faded out with the card";
    EXPECT_EQ(BallManager::Instance().CurrentBallType(), before);
}

TEST_F(BallOfferTest, TheGuideButtonSlidesTheCardOutAndGoesHomeOneLevelOn) {
    WinPageDialog* page = OpenPage(GiftType::Ball);
    ASSERT_NE(page, nullptr);
    WinPageTopLayer* layer = page->winPageTopLayer.Get();
    StepsFor(3);
    ASSERT_TRUE(layer->gameObject()->activeSelf());
    GameObject* guide = layer->gameObject()->FindChild("Card/GuideButton");
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->activeInHierarchy());
    // Read before the press, since the button is what moves the level on.
    int level = GameRecord::CurrentLevel();
    guide->GetComponent<Button>()->onClick.Invoke();
    StepsFor(0.1f);
    EXPECT_EQ(GameRecord::CurrentLevel(), level) << "nothing moves before the card is out";
    StepsFor(2);
    EXPECT_EQ(GameRecord::CurrentLevel(), level + 1);
    EXPECT_TRUE(World::Get().activeSceneName() == "HomeNew" ||
                World::Get().activeSceneName() == "Home");
}

}  // namespace
}  // namespace bm
