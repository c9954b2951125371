// The player's road from the splash: play level 6, win it with its solution, the result page
// with its coins, next into level 7, and the level list showing the won level's picture. The
// run leaves the result page and the level list as pictures in the build folder (e2e-shots/).
#include <gtest/gtest.h>

#include <filesystem>

#include "data/c_player_prefs.h"
#include "data/cache_util.h"
#include "data/game_record.h"
#include "data/image_util.h"
#include "data/pref_keys.h"
#include "data/save_records.h"
#include "data/star_infos.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/image.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "framework/navigation/scene_navigator.h"
#include "level/game_controller.h"
#include "level/level_image_cache.h"
#include "rewards/coin_setter.h"
#include "screens/level_element.h"
#include "screens/level_list_controller.h"
#include "screens/win_page_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class WinRoadTest : public GameScenesFixture {
protected:
    static std::string Scene() { return World::Get().activeSceneName(); }
    static WinPageDialog* Page() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* p = dynamic_cast<WinPageDialog*>(d)) return p;
        return nullptr;
    }
    fs::path Shot(const std::string& name) {
        fs::path dir = fs::path(BM_BINARY_DIR) / "e2e-shots";
        fs::create_directories(dir);
        return dir / name;
    }
};

TEST_F(WinRoadTest, FromTheSplashThroughAWinToTheNextLevelAndTheLevelList) {
    LevelImageCache::Instance().ClearForTests();
    StartAndroidSide(android::Mode::Desktop);
    EnableRendering();
    CPlayerPrefs::SetFirstTimePlay(false);  // so no first-launch guide video on the home page
    ASSERT_TRUE(World::Get().LoadSceneNow("Splash"));
    StepsFor(1.5f);
    ASSERT_EQ(Scene(), "HomeNew");
    // The tutorial is behind the player: Play opens level 6 (real id 1).
    GameRecord::SetMaxPassedLevel(5);
    GameRecord::SetCurrentLevel(6);
    float coinsBefore = GameRecord::CoinsVolume();
    TapPixel(540, 1100);
    StepsFor(1);
    ASSERT_EQ(Scene(), "Level1");
    GameObject* levelCoins = GameObject::Find("LevelUI/NavBar/CoinText");
    ASSERT_NE(levelCoins, nullptr);
    EXPECT_EQ(levelCoins->GetComponent<CoinSetter>()->PageName(), "game");
    DismissLevelGreeting();  // the lines reminder
    Steps(2);
    ASSERT_NO_FATAL_FAILURE(DrawHintPath());
    for (int i = 0; i < 800 && !Page(); ++i) Steps(1);
    WinPageDialog* page = Page();
    ASSERT_NE(page, nullptr);
    StepsFor(3);
    int stars = GameRecord::GetLevelStar(6);
    EXPECT_GE(stars, 1);
    EXPECT_EQ(page->ShownStars(), stars);
    EXPECT_EQ(GameRecord::CoinsVolume() - coinsBefore, page->RewardCoin());
    auto resultShot = Capture();
    ASSERT_TRUE(resultShot);
    EXPECT_TRUE(resultShot->SavePng(Shot("result_page.png")));

    // What the win left in the preferences and the star file.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::NewMaxPassedLevel, -1), 6);
    auto saved = CacheUtil<StarInfos>::Load(GameRecord::progressFileName);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->starNumPerLevel.at(StarInfos::Slot(6, GameRecord::TutorialLevelCount())),
              stars);
    std::string winShot = ImageUtil::GetPassedScreenshotFilePath(true, 1);
    ASSERT_TRUE(fs::exists(winShot));
    EXPECT_TRUE(Image::Load(winShot));

    page->OnNextLevelClicked();
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), "Level2");
    EXPECT_EQ(GameRecord::CurrentLevel(), 7);

    // The level list of the chapter, its first cell with the win screenshot.
    SceneNavigator::GotoLevelList(true, 6);
    StepsFor(1.5f);
    ASSERT_EQ(Scene(), "LevelList");
    auto* list = GameObject::Find("Canvas")->GetComponent<LevelListController>();
    ASSERT_NE(list, nullptr);
    LevelElement* first = list->Containers().at(0)->Element();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->screenshotImage->gameObject()->activeSelf());
    EXPECT_EQ(first->screenshotImage->texture, LevelImageCache::Instance().GetCachedImage(winShot));
    StepsFor(0.5f);
    auto listShot = Capture();
    ASSERT_TRUE(listShot);
    EXPECT_TRUE(listShot->SavePng(Shot("level_list.png")));
}

}  // namespace
}  // namespace bm
