// The chosen scene theme in the shipped levels: the ground takes the theme's colour and the
// background its backdrop, on screen, in an ordinary level and in a challenge level; the
// classic theme looks as it always did.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/scene_skin_manager.h"
#include "data/scene_skin_observers.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "framework/navigation/scene_navigator.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

struct ThemeCase {
    SceneSkinType theme;
    const char* name;
    const char* colorBg;   // the plain sprite of the level's own background
    const char* backdrop;  // the picture laid over it, none for the classic theme
};

const ThemeCase kThemes[] = {
    {SceneSkinType::Default, "classic", "Images/Theme/ic_bg", nullptr},
    {SceneSkinType::Sky, "sky", "Images/Theme/ic_sky_color_square", "Images/Theme/ic_theme_sky_bg"},
    {SceneSkinType::Candy, "candy", "Images/Theme/ic_candy_color_square",
     "Images/Theme/ic_theme_candy_bg"},
};

// 0-255 distance per channel.
int Distance(Color a, Color b) {
    auto d = [](float x, float y) { return static_cast<int>(std::lround(std::fabs(x - y) * 255)); };
    return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b)});
}

class SceneThemeTest : public GameScenesFixture {
protected:
    // What the shop stores for a theme bought and chosen: owned, and the one in use.
    static void ChooseInPrefs(SceneSkinType theme) {
        if (theme != SceneSkinType::Default) SceneSkinManager::PaidForSkin(theme);
        CPlayerPrefs::SetInt("current_skin_type", static_cast<int>(theme));
        CPlayerPrefs::Save();
    }
    static SpriteRenderer* SpriteOf(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        return o ? o->GetComponent<SpriteRenderer>() : nullptr;
    }
    Color PixelAtWorld(const Image& shot, Vec2 world) {
        Vec2 r = ToReference(world);
        return shot.Pixel(static_cast<int>(r.x * shot.width / 1080),
                          static_cast<int>(r.y * shot.height / 1920));
    }
    void Shoot(const Image& shot, const std::string& name) {
        fs::path dir = fs::path(BM_BINARY_DIR) / "e2e-shots";
        fs::create_directories(dir);
        EXPECT_TRUE(shot.SavePng(dir / name));
    }
    // The background and ground of the scene in play, as the theme should dress them.
    void ExpectDressedAs(const ThemeCase& c, const std::string& ground) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* bg = SpriteOf("Background(Clone)");
        ASSERT_NE(bg, nullptr) << "no level background";
        EXPECT_EQ(bg->sprite, c.colorBg);
        GameObject* made = GameObject::Find("Background(Clone)/Background(Clone)");
        if (c.backdrop) {
            ASSERT_NE(made, nullptr);
            EXPECT_TRUE(made->activeInHierarchy());
            EXPECT_EQ(made->GetComponent<SpriteRenderer>()->sprite, c.backdrop);
            EXPECT_LT(made->GetComponent<SpriteRenderer>()->sortingOrder, 0)
                << "the backdrop lies beneath the level";
        } else {
            EXPECT_TRUE(!made || !made->activeInHierarchy());
        }
        SpriteRenderer* block = SpriteOf("Level/" + ground);
        ASSERT_NE(block, nullptr);
        EXPECT_NE(block->gameObject()->GetComponent<SceneSkinColorObserver>(), nullptr);
        EXPECT_EQ(block->color, SceneSkinManager::GetStaticObstacleColor(c.theme));
        SpriteRenderer* spikes = SpriteOf("Level/Spikes");
        ASSERT_NE(spikes, nullptr);
        EXPECT_EQ(spikes->color, Color::White()) << "hazards keep their own colours";
    }
};

TEST_F(SceneThemeTest, AShippedLevelShowsTheThemeChosenInTheShopOnScreen) {
    EnableRendering();
    StartGame();
    for (const ThemeCase& c : kThemes) {
        SCOPED_TRACE(c.name);
        ChooseInPrefs(c.theme);
        OpenLevel(1);
        DismissLevelGreeting();
        StepsFor(1);
        ASSERT_NE(SceneSkinManager::Instance(), nullptr);
        EXPECT_EQ(SceneSkinManager::Instance()->CurrentSkinType(), c.theme);
        ExpectDressedAs(c, "Landing");

        auto shot = Capture();
        ASSERT_TRUE(shot);
        Shoot(*shot, std::string("level1_theme_") + c.name + ".png");
        // The landing's top face (the block is 0.4 high at y -3.2) and an empty place.
        Color ground = PixelAtWorld(*shot, {3.0f, -3.1f});
        EXPECT_LE(Distance(ground, SceneSkinManager::GetStaticObstacleColor(c.theme)), 3);
        Color empty = PixelAtWorld(*shot, {-2.0f, -6.5f});
        switch (c.theme) {
            case SceneSkinType::Default:  // the classic paper, as it always was
                EXPECT_LE(Distance(empty, {244 / 255.0f, 241 / 255.0f, 232 / 255.0f}), 2);
                break;
            case SceneSkinType::Sky:
                EXPECT_GT(empty.b, empty.r) << "a sky-blue background";
                break;
            case SceneSkinType::Candy:
                EXPECT_GT(empty.r, empty.g) << "a pink background";
                EXPECT_GT(empty.r, empty.b);
                break;
        }
    }
}

TEST_F(SceneThemeTest, AChallengeLevelFollowsTheThemeAndAChangeInPlayRecoloursIt) {
    StartGame();
    ChooseInPrefs(SceneSkinType::Candy);
    ChallengeInfos& challenges = *ChallengeInfos::Instance();
    challenges.StartChallenge(1);
    GameRecord::SetRemainingCount(1, GameRecord::MaxRemainingCount);
    ASSERT_TRUE(SceneNavigator::GotoChallenge(false));
    Steps(2);
    while (Dialog::TryCloseDialog()) Steps(1);
    StepsFor(0.5f);
    ExpectDressedAs(kThemes[2], "LeftLedge");

    // Chosen while the level is on screen: the ground and background follow at once.
    SceneSkinManager::Instance()->SelectSkin(SceneSkinType::Default, false);
    Steps(1);
    ExpectDressedAs(kThemes[0], "LeftLedge");
    EXPECT_EQ(CPlayerPrefs::GetInt("current_skin_type", -1), 0);
}

}  // namespace
}  // namespace bm
