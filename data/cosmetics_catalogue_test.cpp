// The ball and ink catalogues: the item in use across starts and gifts, selection, the shop
// lists, the random gift draws and the ball sprites.
#include <map>

#include <gtest/gtest.h>

#include "data/ball_manager.h"
#include "data/c_player_prefs.h"
#include "data/ink_color_manager.h"
#include "data/owned_items.h"
#include "data/pref_keys.h"
#include "data/testing/data_fixture.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "framework/reg.h"

namespace bm {
namespace {

using B = BallType;
using I = InkColorType;

// The tests fetch the managers through Balls() and Inks() at each use instead of keeping a
// reference, so a call made after Restart() reaches the restored state.
class CosmeticsCatalogueTest : public DataFixture {
protected:
    // As after a restart of the app: the managers restore from the store again.
    static void Restart() {
        BallManager::ResetForTests();
        InkColorManager::ResetForTests();
    }
    static BallManager& Balls() { return BallManager::Instance(); }
    static InkColorManager& Inks() { return InkColorManager::Instance(); }
    // Converts 0 to 255 channels to the 0 to 1 range with full opacity, so 255 becomes 1 and 26
    // becomes about 0.102.
    static Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
};

// With nothing stored, the default ball and black ink are in use and are also the sole items that
// count as paid.
TEST_F(CosmeticsCatalogueTest, AFreshInstallUsesTheDefaultBallAndBlackInk) {
    EXPECT_EQ(Balls().CurrentBallType(), B::Ball);
    EXPECT_EQ(Balls().BallSprite(), "Images/Balls/Ball");
    EXPECT_EQ(Inks().CurrentColorType(), I::Black);
    EXPECT_EQ(Inks().LineColor(), Rgb(26, 26, 26));
    for (const BallInfo& info : Balls().GetBallInfos())
        EXPECT_EQ(info.IsPaid, info.Type == B::Ball) << *BallTypeName(info.Type);
    for (const InkBottleInfo& info : Inks().GetBottleInfos())
        EXPECT_EQ(info.IsPaid, info.ColorType == I::Black) << *InkColorTypeName(info.ColorType);
}

// The expected list is in shop order, which differs from the enumeration order: the default and
// the two fire balls come first, then Ball9.
TEST_F(CosmeticsCatalogueTest, TheBallCatalogueListsEveryBallInShopOrderWithItsPrice) {
    std::vector<std::pair<B, int>> expected{
        {B::Ball, 0},     {B::Ball_Fire, 4000}, {B::Ball_Fire_Purple, 4000},
        {B::Ball9, 500},  {B::Ball1, 1000},     {B::Ball2, 1000},
        {B::Ball5, 1000}, {B::Ball6, 1000},     {B::Ball7, 1000},
        {B::Ball8, 1000}, {B::Ball3, 2000},     {B::Ball4, 2000}};
    // Adds Ball10 to Ball23, whose values are one below their numbers. These 14 entries and the 12
    // above make the 26 balls of the enumeration.
    for (int n = 10; n <= 23; ++n) expected.push_back({static_cast<B>(n - 1), 2000});
    std::vector<std::pair<B, int>> listed;
    for (const BallInfo& info : Balls().GetBallInfos()) {
        listed.push_back({info.Type, info.CostCoin});
        // The qualified name is needed because BallInfo has its own Type, the ball, which hides
        // the Type of its PropItem base.
        EXPECT_EQ(info.PropItem::Type, PropItemType::Blank);
    }
    EXPECT_EQ(listed, expected);

    ASSERT_TRUE(Balls().GetBallInfo(B::Ball13));
    EXPECT_EQ(Balls().GetBallInfo(B::Ball13)->CostCoin, 2000);
    // 26 is the first value past Ball_Fire_Purple, so it tests the upper edge of the lookup.
    EXPECT_EQ(Balls().GetBallInfo(static_cast<B>(26)), std::nullopt);
    EXPECT_TRUE(Balls().GetBallInfo(B::BallTypeStart));  // the markers are inside it
}

TEST_F(CosmeticsCatalogueTest, TheInkCatalogueListsEveryColourWithItsPriceAndLineColour) {
    struct Row {
        I type;
        int price;
        Color line;
    } rows[] = {{I::Black, 0, Rgb(26, 26, 26)},     {I::Red, 500, Rgb(153, 34, 37)},
                {I::Blue, 1000, Rgb(0, 80, 212)},   {I::Orange, 1000, Rgb(236, 106, 23)},
                {I::Green, 2000, Rgb(47, 174, 54)}, {I::Purple, 2000, Rgb(183, 69, 149)}};
    auto infos = Inks().GetBottleInfos();
    // The loop below indexes both lists together, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(infos.size(), std::size(rows));
    for (size_t i = 0; i < infos.size(); ++i) {
        EXPECT_EQ(infos[i].ColorType, rows[i].type);
        EXPECT_EQ(infos[i].CostCoin, rows[i].price);
        EXPECT_EQ(InkColorManager::GetColor(rows[i].type), rows[i].line);
    }
    // A value outside the enumeration still gets a drawable colour, that of black ink.
    EXPECT_EQ(InkColorManager::GetColor(static_cast<I>(9)), Rgb(26, 26, 26));
}

// Ownership has two sources: a stored flag for each item, and the bundle answer from the Android
// side, which covers both fire balls.
TEST_F(CosmeticsCatalogueTest, OwnershipFollowsTheFlagsAndTheBundleOwnsBothFireBalls) {
    BallManager::PaidForBall(B::Ball7);
    InkColorManager::PaidForColor(I::Green);
    EXPECT_EQ(CPlayerPrefs::GetInt("paid_ball_type_Ball7", 0), 1);
    EXPECT_TRUE(Balls().GetBallInfo(B::Ball7)->IsPaid);
    EXPECT_FALSE(Balls().GetBallInfo(B::Ball_Fire)->IsPaid);
    // Index 4 is Green, since the bottles are listed in enumeration order.
    EXPECT_TRUE(Inks().GetBottleInfos()[4].IsPaid);

    StartScript(R"({"answers": [{"class": "KorvelPlayerActivity",
                                 "method": "isSuperiorBundleUnlocked", "answer": true}]})");
    EXPECT_TRUE(Balls().GetBallInfo(B::Ball_Fire)->IsPaid);
    EXPECT_TRUE(Balls().GetBallInfo(B::Ball_Fire_Purple)->IsPaid);
    // The bundle is applied when the item's info is built. The stored flag stays unset, so a
    // caller that needs the bundle counted must ask for the info.
    EXPECT_FALSE(BallManager::IsPaidForBall(B::Ball_Fire));  // no key is written
    EXPECT_FALSE(Balls().GetBallInfo(B::Ball9)->IsPaid);
}

// A gift lasts 86400 seconds, with the end excluded: at 86399 it is still in use and at 86400 the
// chosen item is back.
TEST_F(CosmeticsCatalogueTest, AGiftIsInUseForItsDayAfterARestartThenTheChosenItemReturns) {
    struct Case {
        const char* name;
        std::int64_t age;
        bool giftInUse;
    } cases[] = {
        {"just granted", 0, true}, {"last second", 86399, true}, {"run out", 86400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayerPrefs::DeleteAll();
        SetNow(kNow);
        // Restarting after the store is emptied keeps the managers from carrying the previous
        // case's items into this one.
        Restart();
        // The owned item is chosen before the gift, so there is something to return to when the
        // gift runs out.
        Balls().SelectBall(B::Ball4, false);
        Balls().SelectBall(B::Ball_Fire, true);
        Inks().SelectColor(I::Blue);
        Inks().SelectGiftColor(I::Orange);
        Advance(c.age);
        Restart();
        EXPECT_EQ(Balls().CurrentBallType(), c.giftInUse ? B::Ball_Fire : B::Ball4);
        EXPECT_EQ(Inks().CurrentColorType(), c.giftInUse ? I::Orange : I::Blue);
        // 24 is Ball_Fire. Once the gift has run out, its key holds the default item, 23 for Ball
        // and, in the next check, 0 for Black, which stands for no gift.
        EXPECT_EQ(CPlayerPrefs::GetInt("current_ball_type", -1), c.giftInUse ? 24 : 23);
        EXPECT_EQ(CPlayerPrefs::GetInt("current_gift_color_type", -1), c.giftInUse ? 3 : 0);
    }
}

TEST_F(CosmeticsCatalogueTest, SelectingABallStoresItTellsTheAndroidSideAndRaisesOneEvent) {
    int raised = 0;
    // The listener is passed as a plain function pointer, which cannot capture, so it reaches the
    // local count through this static pointer.
    static int* counter = nullptr;
    counter = &raised;
    Reg::Get().OnBallSpriteChanged.AddListener(+[] { ++*counter; });

    // Choosing the ball already in use must have no effect: no event, no stored key and no call to
    // the Android side.
    Balls().SelectBall(B::Ball, false);  // already in use
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(CPlayerPrefs::HasKey("current_used_ball_type"));
    EXPECT_TRUE(CallsOf("recordUseNewBall").empty());

    Balls().SelectBall(B::Ball12, false);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Balls().BallSprite(), "Images/Balls/ic_ball_12");
    // Stored values are enumeration values, so Ball12 is written as 11.
    EXPECT_EQ(CPlayerPrefs::GetInt("current_used_ball_type", -1), 11);
    EXPECT_EQ(CPlayerPrefs::GetInt("current_ball_type", -1), 23);  // no gift
    EXPECT_EQ(CallsOf("recordUseNewBall").size(), 1u);

    // Moving the clock makes the gift's time differ from the start time, so the check below proves
    // that it was taken at the selection.
    Advance(30);
    Balls().SelectBall(B::Ball3, true);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(CPlayerPrefs::GetInt("current_ball_type", -1), 2);
    EXPECT_EQ(CPlayerPrefs::GetInt("last_use_ball_time", -1), kNow + 30);
    // The gift has its own key and leaves the chosen ball, 11, in place for its return.
    EXPECT_EQ(CPlayerPrefs::GetInt("current_used_ball_type", -1), 11);

    // Choosing an owned ball leaves the running gift, which wins again at the next start.
    Balls().SelectBall(B::Ball12, false);
    // Ball12 was the last ball selected, yet the restart brings back Ball3, because a gift that is
    // still running takes precedence over the stored choice.
    Restart();
    EXPECT_EQ(Balls().CurrentBallType(), B::Ball3);
    // The listener writes to a local of this test, so it must be gone before the test returns.
    Reg::Get().OnBallSpriteChanged.RemoveAllListeners();
}

TEST_F(CosmeticsCatalogueTest, SelectingAColourChangesTheLineColourAndRaisesOneEvent) {
    int raised = 0;
    static int* counter = nullptr;
    counter = &raised;
    Reg::Get().OnBottleColorChanged.AddListener(+[] { ++*counter; });

    // Black is already in use, so neither the normal nor the gift selection may raise an event.
    Inks().SelectColor(I::Black);
    Inks().SelectGiftColor(I::Black);
    EXPECT_EQ(raised, 0);
    Inks().SelectColor(I::Red);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Inks().LineColor(), Rgb(153, 34, 37));
    EXPECT_EQ(CPlayerPrefs::GetInt("current_color_type", -1), 1);
    Inks().SelectGiftColor(I::Green);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Inks().LineColor(), Rgb(47, 174, 54));
    EXPECT_EQ(CPlayerPrefs::GetInt("current_gift_color_type", -1), 4);
    EXPECT_EQ(CPlayerPrefs::GetInt("last_use_color_time", -1), kNow);
    // The gift changed the line colour to green, but the chosen colour is still stored as 1, Red.
    EXPECT_EQ(CPlayerPrefs::GetInt("current_color_type", -1), 1);
    Reg::Get().OnBottleColorChanged.RemoveAllListeners();
}

// Covers a stored value above the range and one below it. Both must fall back to the default item
// and leave a log line that gives the rejected value.
TEST_F(CosmeticsCatalogueTest, AStoredItemOutsideItsEnumerationFallsBackToTheDefault) {
    CPlayerPrefs::SetInt("current_used_ball_type", 99);
    CPlayerPrefs::SetInt("current_color_type", -4);
    Restart();
    EXPECT_EQ(Balls().CurrentBallType(), B::Ball);
    EXPECT_EQ(Balls().BallSprite(), "Images/Balls/Ball");
    EXPECT_EQ(Inks().CurrentColorType(), I::Black);
    EXPECT_TRUE(Logged("stored ball 99"));
    EXPECT_TRUE(Logged("stored ink colour -4"));
}

// The ball pool has 13 entries and neither fire ball. The ink pool has 7 entries for 6 colours
// because Purple is in it twice, which doubles its chance in a draw.
TEST_F(CosmeticsCatalogueTest, TheGiftPoolsCountTheMarkerValuesAgain) {
    EXPECT_EQ(
        Balls().RandomTypeList(),
        (std::vector<B>{B::Ball1, B::Ball3, B::Ball4, B::Ball10, B::Ball11, B::Ball14, B::Ball15,
                        B::Ball16, B::Ball17, B::Ball18, B::Ball19, B::Ball20, B::Ball23}));
    EXPECT_EQ(Inks().RandomTypeList(), (std::vector<I>{I::Black, I::Red, I::Blue, I::Orange,
                                                       I::Green, I::Purple, I::Purple}));
    EXPECT_EQ(BallManager::GetRandomFreeBallType(), B::Ball_Fire);
}

TEST_F(CosmeticsCatalogueTest, RandomGiftsLeaveOutOneEntryOfTheItemInUse) {
    // A fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance from
    // run to run.
    Random::Seed(7);
    constexpr int kDraws = 12000;
    Balls().SelectBall(B::Ball3, false);
    std::map<B, int> balls;
    for (int i = 0; i < kDraws; ++i) ++balls[Balls().GetRandomBallType()];
    EXPECT_EQ(balls.count(B::Ball3), 0u);
    EXPECT_EQ(balls.size(), 12u);
    // Without Ball3, 12 of the 13 entries remain, so 12000 draws give about 1000 each.
    for (auto [type, n] : balls) EXPECT_NEAR(n, kDraws / 12, 150) << *BallTypeName(type);

    Inks().SelectColor(I::Red);
    std::map<I, int> inks;
    for (int i = 0; i < kDraws; ++i) ++inks[Inks().GetRandomInkColorType()];
    EXPECT_EQ(inks.count(I::Red), 0u);
    // Taking out Red leaves 6 entries. Black has one of them, about 2000 draws, and Purple has
    // two, about 4000.
    EXPECT_NEAR(inks[I::Black], kDraws / 6, 150);
    EXPECT_NEAR(inks[I::Purple], kDraws / 3, 150);

    // With Purple in use just one of its two entries is left out, so it can still be drawn, with a
    // chance of 1 in 6. Missing it in 200 draws is practically impossible.
    Inks().SelectColor(I::Purple);
    bool purple = false;
    for (int i = 0; i < 200 && !purple; ++i) purple = Inks().GetRandomInkColorType() == I::Purple;
    EXPECT_TRUE(purple);
}

// The rows sit on the edges: 0 and 22 bound the numbered balls, 23 to 25 are the named ones, and
// 26 and -1 lie just outside.
TEST_F(CosmeticsCatalogueTest, EveryBallHasItsSpriteAndValuesOutsideGetTheDefaultBall) {
    struct Row {
        int value;
        const char* sprite;
    } rows[] = {{0, "Images/Balls/ic_ball_1"},
                {22, "Images/Balls/ic_ball_23"},
                {23, "Images/Balls/Ball"},
                {24, "Images/Balls/BallEffect/fireball"},
                {25, "Images/Balls/BallEffect/fireball_purple"},
                {26, "Images/Balls/Ball"},
                {-1, "Images/Balls/Ball"}};
    for (const Row& row : rows)
        EXPECT_EQ(BallManager::GetBallSprite(static_cast<B>(row.value)), row.sprite) << row.value;
    // Checks that each sprite path leads to a real image file, so a ball added without its picture
    // fails here.
    for (int v = 0; v < kBallTypeCount; ++v)
        EXPECT_TRUE(Resources::ImageFile(BallManager::GetBallSprite(static_cast<B>(v))))
            << BallManager::GetBallSprite(static_cast<B>(v));
}

}  // namespace
}  // namespace bm
