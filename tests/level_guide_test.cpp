// The guide card of a level that brings a new object: shown when the level is entered before it
// was ever passed, gone once the first line wakes the world, and not shown again on a retry from
// the result page.
#include <gtest/gtest.h>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "level/game_controller.h"
#include "screens/win_page_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

constexpr int kFirstPortal = 25;

class LevelGuideTest : public GameScenesFixture {
protected:
    static WinPageDialog* Page() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* p = dynamic_cast<WinPageDialog*>(d)) return p;
        return nullptr;
    }
};

TEST_F(LevelGuideTest, TheFirstPortalLevelShowsItsGuideUntilPassedAndNotOnARetry) {
    StartGame();
    int order = GameRecord::GetOrderById(kFirstPortal);
    GameRecord::SetMaxPassedLevel(order - 1);
    OpenLevel(kFirstPortal);
    GameController* level = GameController::Instance();
    ASSERT_NE(level, nullptr);
    GameObject* guide = level->guideObject.Get();
    ASSERT_NE(guide, nullptr) << "the portal's guide card";
    EXPECT_TRUE(guide->activeInHierarchy());
    GameObject* text = guide->FindChild("Card/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<Text>()->text, "Lead the ball into the portal");
    DismissLevelGreeting();
    Steps(2);
    ASSERT_NO_FATAL_FAILURE(DrawHintPath());
    StepsFor(1.2f);
    auto* group = guide->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha, 0.1f) << "faded out once the world woke";
    for (int i = 0; i < 800 && !Page(); ++i) Steps(1);
    WinPageDialog* page = Page();
    ASSERT_NE(page, nullptr) << "the solution wins";
    ASSERT_GE(GameRecord::MaxPassedLevel(), order);
    page->retryBtn->onClick.Invoke();
    StepsFor(1.5f);
    level = GameController::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->currentLevel, order);
    EXPECT_EQ(level->guideObject.Get(), nullptr) << "a passed level shows no guide";
}

TEST_F(LevelGuideTest, ALevelWithoutANewObjectHasNoGuide) {
    StartGame();
    GameRecord::SetMaxPassedLevel(GameRecord::GetOrderById(24) - 1);
    OpenLevel(24);
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->guideObject.Get(), nullptr);
}

}  // namespace
}  // namespace bm
