/*
 * Exercises the cosmetics shop through its buttons: which cells and theme buttons are visible,
 * what a press costs and selects, and how the dialog pauses play. Apart from the bottle picture
 * test, each test opens the real dialog. Purchase tests set a balance, find a cell by kind and
 * type, invoke its callback and then compare the coins, the managers' ownership records and the
 * cell's own state. One test compares rendered frames, because the moving flames cannot be read
 * from component fields.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/ball_effect_container.h"
#include "data/ball_manager.h"
#include "data/ink_color_manager.h"
#include "data/scene_skin_manager.h"
#include "data/scene_skin_observers.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "rewards/bottle_shop_item.h"
#include "rewards/ink_bottles_shop_dialog.h"
#include "rewards/shop_dialog.h"
#include "rewards/testing/rewards_fixture.h"

namespace bm {
namespace {

class CosmeticsShopTest : public RewardsFixture {
protected:
    // The managers' state outlives a single test object. Without these resets, a ball or colour
    // bought in one test would already be owned in the next.
    void SetUp() override {
        RewardsFixture::SetUp();
        BallManager::ResetForTests();
        InkColorManager::ResetForTests();
    }
    // The cast gives null both when nothing opened and when another kind of dialog came up, so
    // callers test the result. One frame passes before they look at the cells.
    InkBottlesShopDialog* OpenShop() {
        auto* shop = dynamic_cast<InkBottlesShopDialog*>(
            DialogUtil::ShowDialog(InkBottlesShopDialog::kName));
        Step();
        return shop;
    }
    // A button that was never assigned counts as not shown.
    static bool Shown(const Weak<Button>& b) { return b && b->gameObject()->activeSelf(); }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    // Balls and colours have separate enums whose numbers may overlap, so the kind is checked
    // before the number. Spacers are skipped first, as they have neither. Gives null when no cell
    // matches.
    static BottleShopItem* Cell(InkBottlesShopDialog* shop, bool ball, int type) {
        for (auto& item : shop->Items()) {
            if (!item || item->IsBlankItem()) continue;
            if (ball && item->IsBall() && static_cast<int>(item->GetBallType()) == type)
                return item.Get();
            if (!ball && item->IsInkBottle() && static_cast<int>(item->GetColorType()) == type)
                return item.Get();
        }
        return nullptr;
    }
    // Searches the whole stack, because the coin shop opens on top of the cosmetics shop and both
    // are then present.
    static bool IsShopDialogOpen() {
        for (Dialog* d : Dialog::StackEntries())
            if (dynamic_cast<ShopDialog*>(d)) return true;
        return false;
    }
};

TEST_F(CosmeticsShopTest, GridHoldsTheBallsAFullEmptyRowThenTheInksAndPausesPlay) {
    StartGame();
    InkBottlesShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Time::timeScale(), 0);
    const auto& items = shop->Items();
    // The grid is two cells wide. The 26 balls fill rows 0 to 12, the two spacers take up row 13
    // and the six inks follow, 34 cells in all. The title height checked below comes from the same
    // layout: 13 rows of 500 units.
    ASSERT_EQ(items.size(), 26u + 2u + 6u);
    for (int i = 0; i < 26; ++i) EXPECT_TRUE(items[i]->IsBall()) << i;
    EXPECT_TRUE(items[26]->IsBlankItem());
    EXPECT_TRUE(items[27]->IsBlankItem());
    for (int i = 28; i < 34; ++i) EXPECT_TRUE(items[i]->IsInkBottle()) << i;
    // The colour title sits in the empty row, 13 rows below the first.
    EXPECT_FLOAT_EQ(shop->ColorTitleTopMargin(), 13 * 500.0f);

    // The plain ball is owned and selected from the start, so its cell has the selected mark and
    // offers no select button.
    BottleShopItem* plain = Cell(shop, true, static_cast<int>(BallType::Ball));
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->isPaid());
    EXPECT_TRUE(plain->selectedText->activeSelf());
    EXPECT_FALSE(Shown(plain->selectButton));
    BottleShopItem* fire = Cell(shop, true, static_cast<int>(BallType::Ball_Fire));
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(fire->isPaid());
    // Despite its name, this is the button that buys the item for coins; coinText carries the
    // price.
    EXPECT_TRUE(Shown(fire->videoButton));
    EXPECT_EQ(fire->coinText->text, "4000");
    EXPECT_EQ(fire->bottleImage->sprite, BallManager::GetBallSprite(BallType::Ball_Fire));
    // A fire ball shows its flames instead of the still picture.
    EXPECT_FALSE(fire->bottleImage->gameObject()->activeSelf());
    ASSERT_TRUE(fire->ballEffectContainer);
    EXPECT_TRUE(fire->ballEffectContainer->ballEffect);
    BottleShopItem* red = Cell(shop, false, static_cast<int>(InkColorType::Red));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->bottleImage->sprite, "Images/Bottles/ic_bottle_red");
    EXPECT_EQ(red->coinText->text, "500");

    shop->OnCloseClicked();
    Step();
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(CosmeticsShopTest, AFireBallsCellShowsMovingFlamesOnTheCellWhilePlayIsPaused) {
    StartGame();
    InkBottlesShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The test compares pictures, so it cannot go on without a renderer.
    ASSERT_NE(EnableRendering(), nullptr);
    BottleShopItem* fire = Cell(shop, true, static_cast<int>(BallType::Ball_Fire));
    ASSERT_NE(fire, nullptr);
    ASSERT_TRUE(fire->ballEffectContainer);
    GameObject* holder = fire->ballEffectContainer->gameObject();
    // Scrolled to the middle of the screen, as a player would.
    auto onFrame = [](const GameObject* o) {
        // Screen y grows from the bottom while picture rows count from the top. On a screen 1920
        // high, a point at y = 1500 lies in row 420.
        Vec2 s = Canvas::RootOf(o)->WorldToScreen(o->transform().position());
        return Vec2{s.x, static_cast<float>(Screen::height()) - s.y};
    };
    // Moves the content by the cell's distance from row 960. A cell in row 1400 gives +440, and a
    // larger y lifts the content towards the top of the screen.
    shop->scrollContent->SetAnchoredPosition(shop->scrollContent->anchoredPosition() +
                                             Vec2{0, onFrame(holder).y - 960});
    Step();
    Vec2 at = onFrame(holder);
    // The range is loose because the exact row does not matter. The square compared below reaches
    // 70 pixels up and down and has to stay inside the picture.
    ASSERT_GT(at.y, 300);
    ASSERT_LT(at.y, 1600);
    // With game time stopped, a difference between the first two pictures has to come from an
    // animation that does not depend on it.
    EXPECT_EQ(Time::timeScale(), 0);
    auto first = Capture();
    Step(3);
    auto second = Capture();
    // The third picture has the effect hidden and serves as the background against which the ball
    // is recognised.
    holder->SetActive(false);
    auto without = Capture();
    ASSERT_TRUE(first && second && without);
    // Gives the share of differing pixels in the 140 by 140 square around the cell, 19600 in all.
    // A pixel differs when its red, green and blue changes add up to more than 0.1, which ignores
    // slight noise.
    auto changed = [&](const Image& a, const Image& b) {
        int n = 0, all = 0;
        for (int y = static_cast<int>(at.y) - 70; y < static_cast<int>(at.y) + 70; ++y)
            for (int x = static_cast<int>(at.x) - 70; x < static_cast<int>(at.x) + 70; ++x) {
                Color p = a.Pixel(x, y), q = b.Pixel(x, y);
                ++all;
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f) ++n;
            }
        return static_cast<float>(n) / static_cast<float>(all);
    };
    // Of 19600 pixels, more than 3920 must belong to the ball. For the movement between frames, 40
    // changed pixels are enough, since flames may alter only a small part in three frames.
    EXPECT_GT(changed(*first, *without), 0.2f) << "no fire ball on its cell";
    EXPECT_GT(changed(*first, *second), 0.002f) << "the flames stand still";
}

TEST_F(CosmeticsShopTest, BuyingABallOrAColourSpendsItsPriceOwnsAndSelectsIt) {
    struct Case {
        const char* what;
        bool ball;
        int type;
        // The balance before the press. The cases include the exact price and one coin less, where
        // a wrong comparison would show: red costs 500, so 499 must fail.
        int coins;
        bool bought;
    } cases[] = {
        {"ball at its price", true, static_cast<int>(BallType::Ball9), 500, true},
        {"ball with coins to spare", true, static_cast<int>(BallType::Ball3), 2500, true},
        {"ball one coin short", true, static_cast<int>(BallType::Ball1), 999, false},
        {"colour at its price", false, static_cast<int>(InkColorType::Green), 2000, true},
        {"colour one coin short", false, static_cast<int>(InkColorType::Red), 499, false},
    };
    StartGame();
    // The cases run in one game and purchases stay owned, so each uses a ball or colour that no
    // other case buys.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord::SetCoinsVolume(static_cast<float>(c.coins));
        InkBottlesShopDialog* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        BottleShopItem* cell = Cell(shop, c.ball, c.type);
        ASSERT_NE(cell, nullptr);
        // Read before the press, so the expected balance follows from the price the cell itself
        // reports.
        int price = cell->CostCoin();
        cell->videoButton->onClick.Invoke();
        Step();
        if (c.bought) {
            EXPECT_EQ(Coins(), c.coins - price);
            EXPECT_FALSE(IsShopDialogOpen());
            EXPECT_TRUE(cell->isPaid());
            EXPECT_TRUE(cell->selectedText->activeSelf());
            EXPECT_FALSE(Shown(cell->videoButton));
            if (c.ball) {
                EXPECT_TRUE(BallManager::IsPaidForBall(static_cast<BallType>(c.type)));
                EXPECT_EQ(static_cast<int>(BallManager::Instance().CurrentBallType()), c.type);
            } else {
                EXPECT_TRUE(InkColorManager::IsPaidForColor(static_cast<InkColorType>(c.type)));
                EXPECT_EQ(static_cast<int>(InkColorManager::Instance().CurrentColorType()), c.type);
            }
            // One ball and one colour are marked: the other section keeps its own mark.
            int ballsMarked = 0, inksMarked = 0;
            // Buying a ball must not clear the colour's mark, nor the other way round, so the two
            // sections are counted apart.
            for (auto& item : shop->Items()) {
                if (!item || !item->IsSelected()) continue;
                ++(item->IsBall() ? ballsMarked : inksMarked);
            }
            EXPECT_EQ(ballsMarked, 1);
            EXPECT_EQ(inksMarked, 1);
        } else {
            EXPECT_EQ(Coins(), c.coins);
            EXPECT_FALSE(cell->isPaid());
            EXPECT_TRUE(IsShopDialogOpen()) << "the coin shop opens over it";
        }
        // A failed purchase leaves two dialogs open and a successful one leaves one. The limit of
        // five ends the loop even if closing keeps reporting success.
        for (int i = 0; i < 5 && Dialog::TryCloseDialog(); ++i) Step();
        Step();
    }
    // With the dialogs of every case closed, no hold on play may be left behind.
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(CosmeticsShopTest, AnOwnedItemIsChosenWithoutPayingAgain) {
    StartGame();
    // Ownership is recorded before the shop opens, so the cell comes up with its select button
    // instead of a price.
    BallManager::PaidForBall(BallType::Ball5);
    // A balance above zero, so that a charge for choosing the ball would show.
    GameRecord::SetCoinsVolume(100);
    InkBottlesShopDialog* shop = OpenShop();
    BottleShopItem* cell = Cell(shop, true, static_cast<int>(BallType::Ball5));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Shown(cell->selectButton));
    cell->selectButton->onClick.Invoke();
    EXPECT_EQ(BallManager::Instance().CurrentBallType(), BallType::Ball5);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Shown(cell->selectButton));
    // Only one ball can be current. Choosing Ball5 takes the mark off the plain ball, which must
    // offer its select button again.
    BottleShopItem* plain = Cell(shop, true, static_cast<int>(BallType::Ball));
    EXPECT_TRUE(Shown(plain->selectButton));
}

TEST_F(CosmeticsShopTest, ThemesAreBoughtOnceSelectedAtOnceAndRecolourTheScene) {
    StartGame();
    // A scene with a theme manager and one obstacle that follows it.
    GameObject* skins = GameObject::Create("SceneSkinManager");
    skins->AddComponent<SceneSkinManager>();
    GameObject* peg = GameObject::Create("Peg");
    auto* sprite = peg->AddComponent<SpriteRenderer>();
    peg->AddComponent<SceneSkinColorObserver>();
    Step();
    EXPECT_EQ(sprite->color, SceneSkinManager::GetStaticObstacleColor(SceneSkinType::Default));

    // One coin below the theme's price of 2000. The press must leave the theme unpaid and bring up
    // the coin shop.
    GameRecord::SetCoinsVolume(1999);
    InkBottlesShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(shop->classicThemeSelectedButton));
    EXPECT_FALSE(Shown(shop->classicThemeSelectButton));
    EXPECT_TRUE(Shown(shop->skyThemeCostButton));
    EXPECT_FALSE(Shown(shop->skyThemeSelectButton));
    shop->skyThemeCostButton->onClick.Invoke();
    Step();
    EXPECT_FALSE(SceneSkinManager::IsPaidForSkin(SceneSkinType::Sky));
    EXPECT_TRUE(IsShopDialogOpen());
    // Takes away the coin shop on top. The cosmetics shop below it stays open and is used for the
    // second attempt.
    Dialog::TryCloseDialog();
    Step();

    GameRecord::SetCoinsVolume(2000);
    shop->skyThemeCostButton->onClick.Invoke();
    Step();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(SceneSkinManager::IsPaidForSkin(SceneSkinType::Sky));
    EXPECT_EQ(SceneSkinManager::Instance()->CurrentSkinType(), SceneSkinType::Sky);
    // The obstacle has to change colour while the shop is still open, without a reload of the
    // scene.
    EXPECT_EQ(sprite->color, SceneSkinManager::GetStaticObstacleColor(SceneSkinType::Sky));
    EXPECT_TRUE(Shown(shop->skyThemeSelectedButton));
    EXPECT_FALSE(Shown(shop->skyThemeCostButton));
    // The themes now cover the three button states: sky is selected, classic is owned and can be
    // chosen, candy still shows its price.
    EXPECT_TRUE(Shown(shop->classicThemeSelectButton));
    EXPECT_TRUE(Shown(shop->candyThemeCostButton));

    // The balance is zero by now, so this works only if ownership alone decides and no price is
    // asked for again.
    shop->classicThemeSelectButton->onClick.Invoke();
    EXPECT_EQ(sprite->color, SceneSkinManager::GetStaticObstacleColor(SceneSkinType::Default));
    EXPECT_TRUE(Shown(shop->skyThemeSelectButton));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(CosmeticsShopTest, AThemeChosenWhereTheSceneHasNoThemesIsStoredForTheLevels) {
    StartGame();
    SceneSkinManager::PaidForSkin(SceneSkinType::Candy);
    InkBottlesShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Shown(shop->candyThemeSelectButton));
    // No SceneSkinManager has been created in this test so far, so the choice has to be kept
    // somewhere other than in a live manager.
    shop->candyThemeSelectButton->onClick.Invoke();
    shop->OnCloseClicked();
    Step(2);
    GameObject* level = GameObject::Create("SceneSkinManager");
    auto* skins = level->AddComponent<SceneSkinManager>();
    // Read with no frame in between: the stored theme must be in place as soon as the component
    // has been added.
    EXPECT_EQ(skins->CurrentSkinType(), SceneSkinType::Candy);
}

TEST_F(CosmeticsShopTest, OverAPausedDialogItPlacesItsHeadersAndLeavesTimeStopped) {
    StartGame();
    struct Case {
        const char* what;
        bool counted;  // the dialog below holds play the counted way
    } cases[] = {{"counted hold", true}, {"time stopped by hand", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialog* below = DialogUtil::ShowDialog("LoadingPanel");
        ASSERT_NE(below, nullptr);
        // The two ways a dialog can stop time: a hold counted by PauseHolds, or the time scale set
        // directly. The shop must leave both as it found them.
        if (c.counted)
            PauseHolds::Hold(below);
        else
            Time::SetTimeScale(0);
        InkBottlesShopDialog* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        // The ball title's centre lies 800 units plus half its own height below the content's
        // position. With the content at 0 and a title 100 high, that is 0 - 50 - 800 = -850. Time
        // is stopped here, so the placing must not depend on game time.
        float y = shop->scrollContent->anchoredPosition().y;
        EXPECT_FLOAT_EQ(shop->ballTitleRectTransform->anchoredPosition().y,
                        y - shop->ballTitleRectTransform->size().y / 2 - 800);
        shop->OnCloseClicked();
        Step();
        EXPECT_EQ(Time::timeScale(), 0);
        if (c.counted) PauseHolds::Release(below);
        below->Close();
        // Needed after the case that set the scale by hand, where no hold exists whose release
        // could start time again.
        Time::SetTimeScale(1);
        Step();
    }
}

TEST_F(CosmeticsShopTest, BottlePicturesFollowTheColourAndFallBackToBlack) {
    // The last entry casts 42, a number with no bottle of its own, to check the fallback to black.
    const std::pair<InkColorType, const char*> cases[] = {{InkColorType::Black, "black"},
                                                          {InkColorType::Red, "red"},
                                                          {InkColorType::Blue, "blue"},
                                                          {InkColorType::Orange, "orange"},
                                                          {InkColorType::Green, "green"},
                                                          {InkColorType::Purple, "purple"},
                                                          {static_cast<InkColorType>(42), "black"}};
    for (auto [type, name] : cases) {
        EXPECT_EQ(BottleShopItem::GetBottleSprite(type),
                  std::string("Images/Bottles/ic_bottle_") + name);
        // Leaves out 42, which only borrows the black picture and has no file of its own.
        if (static_cast<int>(type) < 6) {
            // Sprite names carry no extension while the files on disk are .svg, so the path is put
            // together separately here.
            auto file = SourceDir() / "assets" / "Images" / "Bottles" /
                        (std::string("ic_bottle_") + name + ".svg");
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
        }
    }
}

}  // namespace
}  // namespace bm
