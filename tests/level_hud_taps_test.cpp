// Presses on the level HUD's buttons on a shipped level scene: a tap or a drag that starts on a
// button never reaches the line painter (no line, no ink, the world stays asleep) while a stroke
// in open space still draws; the coin counters of the level and the level list open the coin
// shop wherever they are tapped, icon or number, and keep six-digit balances clear of the icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/input/input_script.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/quillarc_painter.h"
#include "rewards/shop_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

struct HudPoint {
    const char* path;  // the element under the point
    float x, y;        // reference pixels, origin top left
};

// Below the top bar: the hint, free-coins, record and cosmetics-shop buttons.
const HudPoint kButtonsBelowTheBar[] = {
    {"LevelUI/NavBar/HintButton", 990, 440},
    {"LevelUI/NavBar/FreeButtonContainer/FreeButton", 90, 260},
    {"LevelUI/NavBar/RecordOffButton", 240, 260},
    {"LevelUI/NavBar/ShopEntryContainer/ShopButton", 990, 280},
};

class LevelHudTapsTest : public GameScenesFixture {
protected:
    // Level 11: display level 11, no limits, so no reminder stands in the way.
    void OpenPlainLevel() {
        StartGame();
        OpenLevel(11);
        DismissLevelGreeting();
        Steps(15);
        ASSERT_NE(GameController::Instance(), nullptr);
        ASSERT_NE(QuillarcPainter::Instance(), nullptr);
    }
    // Shows the element with its parents, and checks that the point lies on it.
    static void Reveal(const HudPoint& p) {
        // Found from its root: buttons whose targets are not shipped yet start hidden.
        std::string_view path = p.path;
        size_t slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        ASSERT_NE(root, nullptr) << p.path;
        GameObject* target = root->FindChild(path.substr(slash + 1));
        ASSERT_NE(target, nullptr) << p.path;
        for (GameObject* o = target; o; o = o->parent()) o->SetActive(true);
        auto hits = EventSystem::RaycastAll(InputScript::ToScreen({p.x, p.y}));
        ASSERT_FALSE(hits.empty()) << p.path;
        bool onTarget = false;
        for (GameObject* o = hits.front().object; o; o = o->parent()) onTarget |= o == target;
        EXPECT_TRUE(onTarget) << p.path << " is not under its point";
    }
    void CloseDialogs() {
        while (Dialog::TryCloseDialog()) Steps(1);
        Steps(2);
    }
    static size_t LineCount() { return GameObject::FindGameObjectsWithTag("Line").size(); }
    static bool WorldAsleep() {
        Ball* ball = Ball::Instance();
        Rigidbody2D* body = ball ? ball->MyRigidBody.Get() : nullptr;
        return body && body->IsSleeping() && body->gravityScale() == 0;
    }
    void ExpectCounterOpensTheShop(const std::vector<HudPoint>& points) {
        for (const HudPoint& p : points) {
            Reveal(p);
            TapPixel(p.x, p.y);
            Steps(2);
            EXPECT_TRUE(ShopOpen()) << "a tap on " << p.path;
            CloseDialogs();
        }
    }
    // With big balances the number stays inside its label, right of the coin icon.
    void ExpectCounterKeepsClearOfItsIcon(const std::string& counterPath) {
        for (int balance : {1234, 99999, 999999}) {
            GameRecord::SetCoinsVolume(static_cast<float>(balance));
            Reg::Get().OnCoinCountChanged.Invoke();
            StepsFor(1);
            GameObject* counter = GameObject::Find(counterPath);
            ASSERT_NE(counter, nullptr) << counterPath;
            Text* label = counter->GetComponent<Text>();
            EXPECT_EQ(label->text, std::to_string(balance)) << counterPath;
            EXPECT_TRUE(label->layout().fits) << counterPath << " cuts " << balance;
            Vec3 labelCorners[4], iconCorners[4];
            counter->GetComponent<RectTransform>()->GetWorldCorners(labelCorners);
            counter->FindChild("CoinImage")
                ->GetComponent<RectTransform>()
                ->GetWorldCorners(iconCorners);
            EXPECT_LT(iconCorners[2].x, labelCorners[0].x)
                << counterPath << ": the icon reaches into the number " << balance;
        }
    }
    static bool ShopOpen() {
        auto entries = Dialog::StackEntries();
        return !entries.empty() && dynamic_cast<ShopDialog*>(entries.back()) != nullptr;
    }
};

TEST_F(LevelHudTapsTest, PressesStartingOnHudButtonsNeverDrawWhileOpenSpaceStillDoes) {
    OpenPlainLevel();
    for (const HudPoint& p : kButtonsBelowTheBar) {
        Reveal(p);
        TapPixel(p.x, p.y);
        Steps(3);
        CloseDialogs();
        GameController& controller = *GameController::Instance();
        EXPECT_EQ(controller.inkUsed, 0) << p.path;
        EXPECT_FALSE(QuillarcPainter::Instance()->isPainting()) << p.path;
        if (&p == &kButtonsBelowTheBar[0]) {
            // The hint button's tap is its own: the easy level's hint draws itself, no stroke.
            EXPECT_TRUE(controller.hasShownHint()) << "a tap on " << p.path;
            OpenPlainLevel();
            continue;
        }
        EXPECT_EQ(LineCount(), 0u) << "a tap on " << p.path << " drew";
        EXPECT_TRUE(WorldAsleep()) << "a tap on " << p.path << " woke the world";
    }
    GameController& controller = *GameController::Instance();

    // A press on the hint button that slides off into open space stays the button's.
    const HudPoint& hint = kButtonsBelowTheBar[0];
    TouchDown(hint.x, hint.y);
    Steps(1);
    for (float y = 500; y <= 1100; y += 100) {
        TouchMove(hint.x - (y - 440) / 2, y);
        Steps(1);
    }
    TouchUp(690, 1100);
    Steps(2);
    CloseDialogs();
    EXPECT_EQ(LineCount(), 0u) << "a drag begun on a button drew";
    EXPECT_EQ(controller.inkUsed, 0);
    EXPECT_TRUE(WorldAsleep());

    // The same drag begun in open space draws, charges ink and wakes the world.
    TouchDown(300, 1300);
    Steps(1);
    for (float x = 350; x <= 700; x += 50) {
        TouchMove(x, 1300 + (x - 300) / 4);
        Steps(1);
    }
    TouchUp(700, 1400);
    Steps(2);
    EXPECT_EQ(LineCount(), 1u);
    EXPECT_GT(controller.inkUsed, 0);
    EXPECT_FALSE(WorldAsleep());
}

TEST_F(LevelHudTapsTest, TheLevelCoinCounterOpensTheShopFromItsIconAndItsNumber) {
    OpenPlainLevel();
    ExpectCounterOpensTheShop(
        {{"LevelUI/NavBar/CoinText/CoinImage", 859, 100}, {"LevelUI/NavBar/CoinText", 960, 100}});
    EXPECT_EQ(LineCount(), 0u) << "the taps on the counter drew";
    ExpectCounterKeepsClearOfItsIcon("LevelUI/NavBar/CoinText");
}

TEST_F(LevelHudTapsTest, TheLevelListCoinCounterOpensTheShopFromItsIconAndItsNumber) {
    StartGame();
    ASSERT_TRUE(LoadScene("LevelList"));
    Steps(10);
    ExpectCounterOpensTheShop(
        {{"Canvas/HeadArea/CoinText/CoinImage", 685, 100}, {"Canvas/HeadArea/CoinText", 800, 100}});
    ExpectCounterKeepsClearOfItsIcon("Canvas/HeadArea/CoinText");
}

}  // namespace
}  // namespace bm
