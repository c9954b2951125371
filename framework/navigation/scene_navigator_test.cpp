// The level moves of the navigator: a level outside the catalogue starts level 1, a reload keeps
// the current level and carries the show-hint flag, and a page pausing saves the progress.
#include "framework/navigation/scene_navigator.h"

#include <gtest/gtest.h>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/testing/data_fixture.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "framework/navigation/base_page_controller.h"

namespace bm {
namespace {

class SceneNavigatorTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        GameDataStartup::Run();
        SceneNavigator::ResetForTests();
        World::Get().SetSceneLoader([](const std::string&) { return true; },
                                    [this](const std::string& name) {
                                        loaded_.push_back(name);
                                        return true;
                                    });
    }
    void TearDown() override {
        SceneNavigator::ResetForTests();
        DataFixture::TearDown();
    }
    std::vector<std::string> loaded_;
};

TEST_F(SceneNavigatorTest, LevelsOutsideTheCatalogueStartLevelOne) {
    for (int level : {0, GameRecord::MaxLevelCount() + 1}) {
        SCOPED_TRACE(level);
        GameRecord::SetCurrentLevel(9);
        SceneNavigator::GotoLevel(level, true);
        EXPECT_EQ(GameRecord::CurrentLevel(), 1);
        EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::NewCurrentLevel, 0), 1) << "saved at once";
        EXPECT_TRUE(SceneNavigator::mIsForward);
        Step(1);
        ASSERT_FALSE(loaded_.empty());
        EXPECT_EQ(loaded_.back(), "Level" + std::to_string(GameRecord::GetRealLevelId(1)));
    }
}

TEST_F(SceneNavigatorTest, AReloadKeepsTheCurrentLevelAndCarriesTheHint) {
    GameRecord::SetCurrentLevel(7);
    SceneNavigator::RefreshLevel(8, true);
    Step(1);
    EXPECT_EQ(loaded_,
              std::vector<std::string>{"Level" + std::to_string(GameRecord::GetRealLevelId(8))});
    EXPECT_EQ(GameRecord::CurrentLevel(), 7);
    EXPECT_TRUE(SceneNavigator::mShowHint);
    SceneNavigator::RefreshChallenge(1203, 2, true);
    Step(1);
    EXPECT_EQ(loaded_.back(), "Level1203");
    EXPECT_TRUE(SceneNavigator::mIsChallenge);
    EXPECT_EQ(SceneNavigator::mChallengeRebornIndex, 2);
}

TEST_F(SceneNavigatorTest, APausingPageSavesTheProgressAndHearsTheBackKey) {
    struct Page : BasePageController {
        int backs = 0;
        bool HandleBackEvent() override { return ++backs, true; }
    };
    Page* page = GameObject::Create("Page")->AddComponent<Page>();
    EXPECT_FALSE(Input::multiTouchEnabled());
    GameRecord::SetCurrentLevel(12);
    World::Get().SetApplicationPaused(true);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::NewCurrentLevel, 0), 12);
    World::Get().SetApplicationPaused(false);
    Input::KeyDown(Key::Back);
    Step(2);
    EXPECT_EQ(page->backs, 1);
}

}  // namespace
}  // namespace bm
