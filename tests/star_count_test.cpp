// The chapter's star count on the classic home page: what the chapter holds when the page
// opens, and every change of it while the page shows, such as the stars of a win.
#include <gtest/gtest.h>

#include <string>

#include "data/chapter_info.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "level/hud/star_count_setter.h"
#include "screens/home_controller.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class StarCountTest : public GameScenesFixture {
protected:
    static std::string Shown() {
        GameObject* o = GameObject::Find("HomePage/StarBar/StarCount");
        auto* text = o ? o->GetComponent<Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static int ChapterStars() {
        const ChapterInfo* chapter = GameRecord::CurrentChapter();
        return chapter ? chapter->Star() : -1;
    }
};

TEST_F(StarCountTest, TheHomePageShowsTheChaptersStarsAndFollowsAWin) {
    StartGame();
    HomeController::launchAnimationPlayed = true;
    GameRecord::SetMaxPassedLevel(5);
    GameRecord::SetCurrentLevel(6);
    GameRecord::UpdateStarInfo(6, 2);
    ASSERT_TRUE(LoadScene("Home"));
    Steps(1);
    ASSERT_NE(GameObject::Find("HomePage/StarBar/StarCount")->GetComponent<StarCountSetter>(),
              nullptr);
    ASSERT_EQ(ChapterStars(), 2);
    EXPECT_EQ(Shown(), "2");

    // A better pass of the level, and a first pass of the next one in the same chapter.
    GameRecord::UpdateStarInfo(6, 3);
    EXPECT_EQ(Shown(), "3");
    GameRecord::UpdateStarInfo(7, 1);
    EXPECT_EQ(Shown(), "4");

    // A real win on the level's page, then the way home.
    GameRecord::SetCurrentLevel(8);
    OpenLevel(3);
    DismissLevelGreeting();
    Steps(2);
    ASSERT_NO_FATAL_FAILURE(DrawHintPath());
    for (int i = 0; i < 800 && GameRecord::GetLevelStar(8) == 0; ++i) Steps(1);
    int won = GameRecord::GetLevelStar(8);
    ASSERT_GE(won, 1);
    Dialog::ClearAllDialogs();
    ASSERT_TRUE(LoadScene("Home"));
    Steps(1);
    EXPECT_EQ(Shown(), std::to_string(4 + won));
}

}  // namespace
}  // namespace bm
