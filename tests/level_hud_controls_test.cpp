// The level bar's shop and pause controls on a shipped level scene: the ink label opens the
// coin shop, the cosmetics-shop button with its pulsing red dot, the pause button with its
// analytics, the back key that hides an open guide mask before it pauses, the eraser, and the
// star meter that falls as ink is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog.h"
#include "framework/effects/fade_up_away.h"
#include "framework/reg.h"
#include "level/game_controller.h"
#include "level/hud/star_progress.h"
#include "rewards/ink_bottles_shop_dialog.h"
#include "rewards/shop_dialog.h"
#include "rewards/shop_helper.h"
#include "screens/pause_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// These tests work on a real level scene and mostly invoke button events or controller methods
// directly, without simulated touches. Results are read from the top of the dialog stack, the
// analytics calls and the scene objects. Global flags such as the shop entry flag must be set
// before the level opens, because the scene start reads them.
class LevelHudControlsTest : public GameScenesFixture {
protected:
    // Level 11: display level 11, no limits; whatever greets it is closed at once.
    GameController* OpenPlainLevel() {
        // The logs are cleared last, after the greeting is gone and the scene has settled, so that
        // what a test finds in them comes from its own actions. The returned controller may be
        // null and is asserted by the callers.
        StartGame();
        OpenLevel(11);
        DismissLevelGreeting();
        Steps(15);
        ClearLogs();
        return GameController::Instance();
    }
    // The path is relative to the navigation bar. A missing object and an object without a Button
    // both give null.
    static Button* ButtonAt(const char* path) {
        GameObject* o = GameObject::Find(std::string("LevelUI/NavBar/") + path);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // The last stack entry is the dialog on top. The dynamic cast also accepts classes derived
    // from D, and an empty stack gives false.
    template <class D>
    static bool TopIs() {
        auto entries = Dialog::StackEntries();
        return !entries.empty() && dynamic_cast<D*>(entries.back());
    }
    static ShopDialog* TopShop() {
        auto entries = Dialog::StackEntries();
        return entries.empty() ? nullptr : dynamic_cast<ShopDialog*>(entries.back());
    }
};

TEST_F(LevelHudControlsTest, TheInkLabelOpensTheCoinShopAndTheShopButtonTheCosmeticsShop) {
    Reg::Get().isShowShopEntryInGamePage = true;
    GameController* controller = OpenPlainLevel();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(Reg::Get().isShowShopEntryInGamePage) << "the scene start used the flag";
    GameObject* ink = GameObject::Find("LevelUI/NavBar/InkButton/InkText");
    ASSERT_NE(ink, nullptr);
    EXPECT_EQ(ink->GetComponent<Text>()->text,
              ShopHelper::FormatInk(false, GameRecord::InkVolume()));

    // The red dot pulses over and over up to 1.2 times its size.
    UiImage* dot = controller->shopButtonRedDot.Get();
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->gameObject()->activeSelf());
    float largest = 0;
    // The pulse is sampled once per step and the largest scale is kept. The peak can fall between
    // two steps, hence the tolerance of 0.02.
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        largest = std::max(largest, dot->transform().localScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.02f);

    Button* shop = controller->shopButton.Get();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    shop->onClick.Invoke();
    Steps(1);
    auto stack = Dialog::StackEntries();
    ASSERT_FALSE(stack.empty());
    EXPECT_NE(dynamic_cast<InkBottlesShopDialog*>(stack.back()), nullptr);
    EXPECT_EQ(Time::timeScale(), 0) << "the level stands still under the shop";
    EXPECT_FALSE(dot->gameObject()->activeSelf()) << "the press stops the red dot";

    Button* inkButton = ButtonAt("InkButton");
    ASSERT_NE(inkButton, nullptr);
    // The ink button is pressed while the cosmetics shop is still open, so this also shows that
    // the coin shop then ends up on top of the stack.
    inkButton->onClick.Invoke();
    Steps(1);
    ASSERT_NE(TopShop(), nullptr);
}

TEST_F(LevelHudControlsTest, WithoutTheFlagTheRedDotStaysHidden) {
    Reg::Get().isShowShopEntryInGamePage = false;
    GameController* controller = OpenPlainLevel();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->shopButtonRedDot.Get(), nullptr);
    // The dot is asserted to exist first, so hidden here really means switched off and not absent
    // from the scene.
    EXPECT_FALSE(controller->shopButtonRedDot->gameObject()->activeSelf());
}

TEST_F(LevelHudControlsTest, PauseReportsTheUnfinishedAttemptAndTheBackKeyHidesGuidesFirst) {
    GameController* controller = OpenPlainLevel();
    ASSERT_NE(controller, nullptr);
    // The flag is switched on by hand so that the pause has something to switch off.
    Reg::Get().videoRecordStatus = true;
    Button* pause = ButtonAt("PauseButton");
    ASSERT_NE(pause, nullptr);
    pause->onClick.Invoke();
    EXPECT_FALSE(Reg::Get().videoRecordStatus) << "pausing switches recording off";
    EXPECT_TRUE(TopIs<PauseDialog>());
    auto sent = CallsOf("sendEvent");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()["args"][0], "level_undone");
    // An ordered JSON type is needed because the plain one sorts its keys, which would hide the
    // order in which they were sent.
    auto params = nlohmann::ordered_json::parse(sent.back()["args"][1].get<std::string>());
    std::vector<std::string> keys;
    for (auto& [key, value] : params.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"ink_used", "level_name", "retry_times", "use_hint_count",
                                        "coin_volume", "line_length", "consume_time"}));

    // Masks shown: each back key hides the first of them, and only then pauses.
    UiImage* shopMask = controller->shopGuideMaskImage.Get();
    UiImage* eraserMask = controller->eraserGuideMaskImage.Get();
    ASSERT_NE(shopMask, nullptr);
    ASSERT_NE(eraserMask, nullptr);
    shopMask->gameObject()->SetActive(true);
    eraserMask->gameObject()->SetActive(true);
    // Since a pause sends an analytics event, the number of calls shows whether a back key press
    // paused the level. It stays the same for the two presses that hide masks and grows by one
    // with the third.
    size_t before = CallsOf("sendEvent").size();
    EXPECT_TRUE(controller->HandleBackEvent());
    EXPECT_FALSE(shopMask->gameObject()->activeSelf());
    EXPECT_TRUE(eraserMask->gameObject()->activeSelf());
    EXPECT_TRUE(controller->HandleBackEvent());
    EXPECT_FALSE(eraserMask->gameObject()->activeSelf());
    EXPECT_EQ(CallsOf("sendEvent").size(), before) << "no pause while a guide was hidden";
    EXPECT_TRUE(controller->HandleBackEvent());
    EXPECT_EQ(CallsOf("sendEvent").size(), before + 1);

    // Once the attempt is decided the back key and the pause button open nothing.
    while (Dialog::TryCloseDialog()) Steps(1);
    controller->_isFreeze = true;
    // The back key still reports itself as handled when it opens nothing.
    EXPECT_TRUE(controller->HandleBackEvent());
    pause->onClick.Invoke();
    EXPECT_FALSE(TopIs<PauseDialog>());
}

TEST_F(LevelHudControlsTest, TheEraserSpendsAHundredCoinsOrOpensTheCoinShop) {
    GameController* controller = OpenPlainLevel();
    ASSERT_NE(controller, nullptr);
    Stroke({{-2, -7}, {-1, -7}, {0, -7}});
    Steps(2);
    ASSERT_FALSE(GameObject::FindGameObjectsWithTag("Line").empty());
    // The balance is set to exactly the price, which tests the boundary: 100 coins are enough and
    // leave 0, so the next click cannot be paid.
    GameRecord::SetCoinsVolume(100);
    // Collects the texts of the floating notes currently under the level UI, skipping notes
    // without a Text.
    auto notes = [] {
        std::vector<std::string> texts;
        for (FadeUpAway* note : GameObject::Find("LevelUI")->GetComponentsInChildren<FadeUpAway>())
            if (Text* text = note->gameObject()->GetComponent<Text>()) texts.push_back(text->text);
        return texts;
    };
    ASSERT_TRUE(notes().empty());
    controller->OnEraserClicked();
    Steps(1);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Line").empty());
    EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), 0);
    EXPECT_EQ(TopShop(), nullptr);
    EXPECT_EQ(notes(), (std::vector<std::string>{"-100"})) << "the cost floats over the HUD";
    controller->OnEraserClicked();
    Steps(1);
    EXPECT_NE(TopShop(), nullptr) << "too few coins: the coin shop";
    EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), 0);
    // The one note is still the "-100" of the first click, which has not yet faded after a single
    // further step.
    EXPECT_EQ(notes().size(), 1u) << "nothing spent, nothing shown";
}

TEST(StarMeterTest, InkUsedSpendsTheThirdsOfTheMeter) {
    // Each third of the meter has its own slope. At 500 ink half of the first third is gone: 0.99
    // - 0.165 = 0.825. At 1500 half of the second is gone: 0.66 - 0.165 = 0.495. Past 2000 the
    // last third runs out over another 2000 ink, so 2500 gives 0.33 * 0.75 = 0.2475 and 4000 gives
    // 0, where it stays.
    struct Case {
        int ink;
        float value;
    };
    // Three-star ink 1000, two-star ink 2000.
    const Case cases[] = {{0, 0.99f},    {500, 0.825f},   {1000, 0.66f}, {1500, 0.495f},
                          {2000, 0.33f}, {2500, 0.2475f}, {4000, 0},     {9000, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(StarProgress::MeterValue(c.ink, 1000, 2000), c.value, 1e-5) << c.ink;
    // Limits a level must not give read as an empty meter instead of dividing by zero.
    EXPECT_EQ(StarProgress::MeterValue(10, 0, 2000), 0);
    // Equal limits leave no ink between three and two stars, so the second third has no length.
    EXPECT_EQ(StarProgress::MeterValue(10, 2000, 2000), 0);
}

TEST_F(LevelHudControlsTest, TheStarMeterFallsWithTheInkOfTheAttempt) {
    GameController* level = OpenPlainLevel();
    ASSERT_NE(level, nullptr);
    GameObject* meterObject = GameObject::Find("LevelUI/NavBar/StarProgress");
    ASSERT_NE(meterObject, nullptr);
    auto* meter = meterObject->GetComponent<StarProgress>();
    ASSERT_NE(meter, nullptr);
    // These are the shipped limits of level 11. The expected value further down is computed from
    // the same two numbers, passed with the three-star limit first.
    EXPECT_EQ(meter->twoStarLen, 180);
    EXPECT_EQ(meter->threeStarLen, 110);
    Slider* slider = meter->slider.Get();
    ASSERT_NE(slider, nullptr);
    // The untouched slider stands at 1, slightly above the 0.99 that the formula gives for zero
    // ink, so the formula takes over with the first ink used.
    EXPECT_FLOAT_EQ(slider->value(), 1) << "full before the first stroke";

    Stroke({{-3, 2}, {-1, 2}, {1, 2}});
    // Some ink must have been charged, or the comparison below would not test a falling meter.
    ASSERT_GT(level->inkUsed, 0);
    EXPECT_NEAR(slider->value(), StarProgress::MeterValue(level->inkUsed, 110, 180), 1e-5);
    EXPECT_LT(slider->value(), 0.99f);
    EXPECT_FALSE(slider->interactable) << "the player cannot drag the meter";
    ASSERT_NE(meter->progressText.Get(), nullptr);
    // The percentage is rounded, not cut off: a value of 0.2475 would read 25%, not 24%.
    EXPECT_EQ(meter->progressText->text,
              std::to_string(static_cast<int>(std::lround(slider->value() * 100))) + "%");
}

}  // namespace
}  // namespace bm
