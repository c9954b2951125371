// The cosmetics shop opened from a level's HUD: a theme bought there recolours the level, and a
// purchase the player cannot afford opens the coin shop.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "data/game_data_startup.h"
#include "data/game_record.h"
#include "data/scene_skin_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "framework/dialogs/dialog.h"
#include "rewards/ink_bottles_shop_dialog.h"
#include "rewards/shop_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Walks one theme purchase through a running level: the test opens the level, clicks the HUD's
// shop button, tries to buy with too few coins, buys with enough, closes the shop and opens the
// level again. Clicks go straight to the buttons' onClick, and frames are stepped after each so
// that dialogs and colours can settle before they are read. Coins, paid skins and the dialog stack
// are static state shared by the game code and the checks. The obstacle names must be read from
// the scene file before the level is opened, because they are how the test finds a block to
// compare.
class CosmeticsInLevelTest : public GameScenesFixture {
protected:
    // The shipped level 11: its ground blocks take the theme (the theme observers come with
    // the scene start).
    void UseThemedLevel() {
        std::ifstream in(SourceDir() / "assets" / "Scenes" / "Level11.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        for (auto& root : scene)
            if (root.value("name", "") == "Level")
                for (auto& child : root["children"]) {
                    // Skipped first because operator[] on a non-const json would insert a null
                    // "components" key.
                    if (!child.contains("components")) continue;
                    for (auto& c : child["components"])
                        if (c.value("type", "") == "SpriteRenderer" &&
                            c.value("sprite", "") == "Images/Theme/Square") {
                            obstacles.push_back(child["name"]);
                            // One match is enough; without the break, a child with two matching
                            // renderers would be listed twice.
                            break;
                        }
                }
    }
    // Null both for an empty stack and for another dialog on top, so one pointer check tells
    // whether the cosmetics shop is in front.
    static InkBottlesShopDialog* TopCosmeticsShop() {
        auto entries = Dialog::StackEntries();
        return entries.empty() ? nullptr : dynamic_cast<InkBottlesShopDialog*>(entries.back());
    }
    std::vector<std::string> obstacles;
};

TEST_F(CosmeticsInLevelTest, ASkyThemeBoughtFromTheHudRecoloursTheLevel) {
    UseThemedLevel();
    StartGame();
    // Guards the obstacles[0] lookups below.
    ASSERT_FALSE(obstacles.empty());
    // Below the sky theme's price, which the later balance shows to be 2000.
    GameRecord::SetCoinsVolume(1500);
    OpenLevel(11);
    DismissLevelGreeting();
    Steps(5);
    auto* obstacle = GameObject::Find("Level/" + obstacles[0])->GetComponent<SpriteRenderer>();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->color, SceneSkinManager::GetStaticObstacleColor(SceneSkinType::Default));

    GameObject* brush = GameObject::Find("LevelUI/NavBar/ShopEntryContainer/ShopButton");
    ASSERT_NE(brush, nullptr);
    ASSERT_TRUE(brush->activeInHierarchy());
    brush->GetComponent<Button>()->onClick.Invoke();
    Steps(2);
    InkBottlesShopDialog* shop = TopCosmeticsShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Time::timeScale(), 0);

    // Too few coins: the coin shop opens over it and nothing is bought.
    shop->skyThemeCostButton->onClick.Invoke();
    Steps(2);
    auto entries = Dialog::StackEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(dynamic_cast<ShopDialog*>(entries.back()), nullptr);
    EXPECT_FALSE(SceneSkinManager::IsPaidForSkin(SceneSkinType::Sky));
    EXPECT_EQ(GameRecord::CoinsVolume(), 1500);
    Dialog::TryCloseDialog();
    Steps(2);
    // Closing removed the coin shop alone. The same shop object is back on top, so the pointer can
    // be clicked again.
    EXPECT_EQ(TopCosmeticsShop(), shop);
    EXPECT_EQ(Time::timeScale(), 0) << "the cosmetics shop still holds the level";

    // 1500 + 1000 = 2500, and the purchase leaves 2500 - 2000 = 500.
    GameRecord::AddCoins(1000);
    shop->skyThemeCostButton->onClick.Invoke();
    Steps(2);
    EXPECT_EQ(GameRecord::CoinsVolume(), 500);
    EXPECT_TRUE(SceneSkinManager::IsPaidForSkin(SceneSkinType::Sky));
    // This is the renderer fetched before the purchase: the block is recoloured in place, without
    // a reload.
    EXPECT_EQ(obstacle->color, SceneSkinManager::GetStaticObstacleColor(SceneSkinType::Sky));
    GameObject* backdrop = GameObject::Find("Background(Clone)/Background(Clone)");
    ASSERT_NE(backdrop, nullptr) << "the sky shows behind the level at once";
    EXPECT_EQ(backdrop->GetComponent<SpriteRenderer>()->sprite, "Images/Theme/ic_theme_sky_bg");

    Dialog::TryCloseDialog();  // the back key
    Steps(2);
    EXPECT_EQ(TopCosmeticsShop(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);

    // The next attempt starts in the theme the player chose.
    OpenLevel(11);
    Steps(3);
    // Opening the level again builds new objects, so the renderer is looked up afresh.
    obstacle = GameObject::Find("Level/" + obstacles[0])->GetComponent<SpriteRenderer>();
    EXPECT_EQ(obstacle->color, SceneSkinManager::GetStaticObstacleColor(SceneSkinType::Sky));
    EXPECT_EQ(GameObject::Find("Background(Clone)")->GetComponent<SpriteRenderer>()->sprite,
              "Images/Theme/ic_sky_color_square");
}

}  // namespace
}  // namespace bm
