// Scene themes: the theme in use when a scene wakes, selecting one, and the scene sprites that
// follow it (the background with its backdrop, obstacles in the theme's colours).
#include <gtest/gtest.h>

#include "data/c_player_prefs.h"
#include "data/scene_skin_manager.h"
#include "data/scene_skin_observers.h"
#include "data/testing/data_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/template.h"

namespace bm {
namespace {

using S = SceneSkinType;

// Builds small scenes from JSON templates and reads the results off the sprite renderers.
// DataFixture supplies the preferences, the clock and the log that the tests inspect.
class SceneSkinTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        RegisterDataComponents();
    }
    // A theme manager with the theme sprites, a background and two obstacles following it.
    void MakeScene(bool withManager = true) {
        // The sprites carry full paths while the theme table holds bare names, so the lookup by
        // image name is exercised too.
        nlohmann::json manager = {
            {"name", "Theme"},
            {"components",
             {{{"type", "SceneSkinManager"},
               {"themeSprites",
                {"Images/Theme/ic_bg", "Images/Theme/ic_theme_sky_bg",
                 "Images/Theme/ic_sky_color_square", "Images/Theme/ic_theme_candy_bg",
                 "Images/Theme/ic_candy_color_square"}}}}}};
        nlohmann::json scene = nlohmann::json::array();
        if (withManager) scene.push_back(manager);
        scene.push_back(
            {{"name", "Bg"},
             {"components", {{{"type", "SpriteRenderer"}}, {{"type", "SceneSkinBgObserver"}}}}});
        for (const char* kind : {"StaticObstacle", "DynamicObstacle"})
            scene.push_back({{"name", kind},
                             {"components",
                              {{{"type", "SpriteRenderer"}},
                               {{"type", "SceneSkinColorObserver"}, {"colorType", kind}}}}});
        // A fatal assertion leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Templates::InstantiateScene(Template{"Scenes/ThemeTest", scene}));
        // Callers check colours and sprites at once, so the observers must have started by the
        // time this returns.
        Step();
    }
    // As a scene change does, keeping the objects that outlive scenes.
    static void ClearScene() {
        // Loops over a copy of the root list, since destroying a root changes the list itself.
        for (GameObject* root : std::vector<GameObject*>(World::Get().roots()))
            if (!root->isPersistent()) World::Get().DestroyImmediate(root);
    }
    // Needs a scene with a manager, as the pointer is not checked.
    static SceneSkinManager& Manager() { return *SceneSkinManager::Instance(); }
    static SpriteRenderer* Sprite(const char* name) {
        return GameObject::Find(name)->GetComponent<SpriteRenderer>();
    }
    // Null as long as no backdrop has been made beneath the background.
    static GameObject* Backdrop() {
        Transform* t = GameObject::Find("Bg")->transform().Find("Background(Clone)");
        return t ? t->gameObject() : nullptr;
    }
    static Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
};

TEST_F(SceneSkinTest, TheClassicThemeIsInUseOnAFreshInstall) {
    ASSERT_NO_FATAL_FAILURE(MakeScene());
    EXPECT_EQ(Manager().CurrentSkinType(), S::Default);
    EXPECT_EQ(Sprite("Bg")->sprite, "Images/Theme/ic_bg");
    EXPECT_EQ(Sprite("StaticObstacle")->color, Rgb(137, 196, 187));
    EXPECT_EQ(Sprite("DynamicObstacle")->color, Rgb(246, 179, 127));
    EXPECT_EQ(Backdrop(), nullptr);
    // 7 matches no case of the switch, so the lookup ends at the transparent fallback.
    EXPECT_EQ(Manager().GetColorByType(static_cast<SceneSkinColorType>(7)), Color::Clear());
}

TEST_F(SceneSkinTest, SelectingAThemeRedressesTheSceneAndStoresIt) {
    ASSERT_NO_FATAL_FAILURE(MakeScene());
    std::vector<std::string> told;
    // The listeners are plain function pointers and cannot capture, so they reach the local vector
    // through a static pointer. It is assigned separately because a static is initialised only
    // once.
    static std::vector<std::string>* log = nullptr;
    log = &told;
    Manager().OnSkinBgChanged.AddListener(+[] { log->push_back("bg"); });
    Manager().OnSkinColorChanged.AddListener(+[] { log->push_back("colour"); });

    // The classic theme is already in use, so neither event may fire.
    Manager().SelectSkin(S::Default, false);
    EXPECT_TRUE(told.empty());

    Manager().SelectSkin(S::Sky, false);
    EXPECT_EQ(told, (std::vector<std::string>{"colour", "bg"}));
    EXPECT_EQ(CPlayerPrefs::GetInt("current_skin_type", -1), 1);
    EXPECT_EQ(Sprite("Bg")->sprite, "Images/Theme/ic_sky_color_square");
    EXPECT_EQ(Sprite("StaticObstacle")->color, Rgb(140, 207, 230));
    EXPECT_EQ(Sprite("DynamicObstacle")->color, Rgb(246, 179, 127));
    GameObject* backdrop = Backdrop();
    ASSERT_NE(backdrop, nullptr);
    auto* sprite = backdrop->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sprite, "Images/Theme/ic_theme_sky_bg");
    // The background's own order 0 plus the backdrop's offset of 10.
    EXPECT_EQ(sprite->sortingOrder, 10);
    // The backdrop template has no border: the picture is stretched whole.
    EXPECT_EQ(sprite->drawMode, SpriteDrawMode::Simple);

    Manager().SelectSkin(S::Candy, false);
    // The same object is dressed again for candy; no second one is made.
    EXPECT_EQ(Backdrop(), backdrop);
    EXPECT_EQ(sprite->sprite, "Images/Theme/ic_theme_candy_bg");
    EXPECT_EQ(Sprite("StaticObstacle")->color, Rgb(230, 136, 149));

    Manager().SelectSkin(S::Default, false);
    // The classic theme hides the backdrop but keeps it, so returning to sky shows the same object
    // and the child count stays 1.
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_EQ(Sprite("Bg")->sprite, "Images/Theme/ic_bg");
    Manager().SelectSkin(S::Sky, false);
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_EQ(GameObject::Find("Bg")->transform().childCount(), 1);
}

// The reference ratio is 1080 / 1920 = 0.5625. At 1080 by 2400 the ratio is 0.45, the scale 0.45 /
// 0.5625 = 0.8 and the size 8.64 by 15.36. At 1536 by 2048 the ratio is 0.75, the scale 0.5625 /
// 0.75 = 0.75 and the size 8.1 by 14.4.
TEST_F(SceneSkinTest, TheBackdropFillsTheScreenAtAnyRatio) {
    struct Case {
        int width, height;
        Vec2 size;
    } cases[] = {
        {1080, 1920, {10.8f, 19.2f}}, {1080, 2400, {8.64f, 15.36f}}, {1536, 2048, {8.1f, 14.4f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Screen::Set(c.width, c.height, 420);
        ClearScene();
        ASSERT_NO_FATAL_FAILURE(MakeScene());
        Manager().SelectSkin(S::Candy, false);
        ASSERT_NE(Backdrop(), nullptr);
        Vec2 size = Backdrop()->GetComponent<SpriteRenderer>()->size;
        EXPECT_NEAR(size.x, c.size.x, 1e-4);
        EXPECT_NEAR(size.y, c.size.y, 1e-4);
        // Otherwise the next scene would wake with candy in use and SelectSkin would return early.
        CPlayerPrefs::DeleteAll();
    }
    // The screen size is shared state, so the reference size is put back.
    Screen::Set(1080, 1920, 420);
}

// A gift is stored under its own key with the time of selection, leaving the sky theme's key at 1
// to fall back on.
TEST_F(SceneSkinTest, AGiftThemeHoldsForADayFromTheNextSceneOn) {
    CPlayerPrefs::SetInt("current_skin_type", 1);
    ASSERT_NO_FATAL_FAILURE(MakeScene());
    EXPECT_EQ(Manager().CurrentSkinType(), S::Sky);
    Manager().SelectSkin(S::Candy, true);
    EXPECT_EQ(CPlayerPrefs::GetInt("current_gift_skin_type", -1), 2);
    EXPECT_EQ(CPlayerPrefs::GetInt("last_use_skin_time", -1), kNow);
    EXPECT_EQ(CPlayerPrefs::GetInt("current_skin_type", -1), 1);

    // A day is 86400 seconds: one second less keeps candy, while the full day brings sky back and
    // sets the gift key to 0. Both ages count from kNow, so the second case also needs the first
    // wake to leave the stored time alone.
    struct Case {
        std::int64_t age;
        S inUse;
        int giftKey;
    } cases[] = {{86399, S::Candy, 2}, {86400, S::Sky, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        SetNow(kNow + c.age);
        ClearScene();
        ASSERT_NO_FATAL_FAILURE(MakeScene());
        EXPECT_EQ(Manager().CurrentSkinType(), c.inUse);
        EXPECT_EQ(CPlayerPrefs::GetInt("current_gift_skin_type", -1), c.giftKey);
    }
}

TEST_F(SceneSkinTest, ThemeOwnershipKeysHaveNoSeparator) {
    EXPECT_FALSE(SceneSkinManager::IsPaidForSkin(S::Sky));
    SceneSkinManager::PaidForSkin(S::Sky);
    EXPECT_TRUE(SceneSkinManager::IsPaidForSkin(S::Sky));
    // The theme's name follows the prefix directly.
    EXPECT_EQ(CPlayerPrefs::GetInt("paid_skin_typeSky", 0), 1);
}

// The observers warn and return before applying anything, so the renderers keep their empty sprite
// and white colour.
TEST_F(SceneSkinTest, WithoutAThemeManagerTheSpritesStayAsTheyAre) {
    ASSERT_NO_FATAL_FAILURE(MakeScene(false));
    EXPECT_EQ(Sprite("Bg")->sprite, "");
    EXPECT_EQ(Sprite("StaticObstacle")->color, Color::White());
    EXPECT_TRUE(Logged("no theme manager"));
}

// With no themeSprites the path lookup finds nothing, but the colours come from the fixed table
// and still change.
TEST_F(SceneSkinTest, AThemeSpriteMissingFromTheSceneGivesNoSprite) {
    nlohmann::json scene = {{"name", "Theme"}, {"components", {{{"type", "SceneSkinManager"}}}}};
    ASSERT_TRUE(Templates::InstantiateScene(Template{"Scenes/ThemeTest", scene}));
    Manager().SelectSkin(S::Sky, false);
    EXPECT_EQ(Manager().CurrentBgSprite(), "");
    EXPECT_EQ(Manager().StaticObstacleColor(), Rgb(140, 207, 230));
}

}  // namespace
}  // namespace bm
