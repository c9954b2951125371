/*
 * Exercises the stage store against its configuration and the saved preferences, from loading
 * through pricing, buying, choosing a stickman and handing out rare ones. Most tests make a store
 * with MakeStore and raise its counters directly through Buy, while those about coins go through
 * StagePurchase. Restarts are played by destroying the store and making another, which reads its
 * progress back in Awake. Expected values come from the loaded configuration where its content may
 * change, and are written out where the price and multiplier formulas fix them.
 */
#include "stage/stick_upgrade_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "stage/stage_purchase.h"
#include "stage/testing/stage_fixture.h"

namespace bm {
namespace {

using Type = StickUpgradeType;

class StickUpgradeManagerTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartGame();
    }
    // Makes n purchases on a track without coins, as the guides' and the tests' shortcut.
    static void Buy(StickUpgradeManager* store, Type type, int n) {
        // The type matters only for its track, so any item type moves the same counter.
        for (int i = 0; i < n; ++i) store->UpgradeItem(type);
    }
};

// Guards the shipped configuration's shape, which other tests here index into without checking.
TEST_F(StickUpgradeManagerTest, ConfigurationLoadsVenuesTracksAndRareStickmen) {
    StickUpgradeManager* store = MakeStore();
    ASSERT_EQ(StickUpgradeManager::Instance(), store);
    const auto& venues = store->GetStageLevels();
    ASSERT_GE(venues.size(), 3u);
    for (size_t i = 0; i < venues.size(); ++i) {
        // The store finds a venue by taking its number minus one as index, so numbers must match
        // places.
        EXPECT_EQ(venues[i].level, static_cast<int>(i) + 1);
        EXPECT_FALSE(venues[i].name.empty());
        if (i > 0) {
            // Thresholds must rise strictly, or two venues would come due at the same number of
            // fans.
            EXPECT_GT(venues[i].hearts, venues[i - 1].hearts);
        }
    }
    const StickUpgradeConfig& config = store->upgradeConfig();
    ASSERT_FALSE(config.upgrade_items.empty());
    for (const auto& item : config.upgrade_items) EXPECT_FALSE(IsStickmanTrack(item.type));
    for (const auto& item : config.upgrade_stickmen) EXPECT_TRUE(IsStickmanTrack(item.type));
    // More than two rare stickmen, so the one handed out at display level 32 is not the VIP's.
    const auto& rare = store->GetRareStickmanItems();
    ASSERT_GE(rare.size(), 3u);
    for (const auto& item : rare) {
        EXPECT_EQ(item.type, Type::Stickman);
        EXPECT_GT(item.id, 0);
    }
    EXPECT_EQ(store->GetVIPRewardStickmanItem()->id, rare.back().id);
    // The largest fan threshold stays where a float balance still counts single fans.
    EXPECT_LT(venues.back().hearts, 1 << 24);
}

// Covers the three ways to reach the fallback: no file, text that does not parse, and valid text
// without a venue.
TEST_F(StickUpgradeManagerTest, MissingOrBrokenConfigurationGivesOneVenueAndNothingToBuy) {
    auto assets = TempDir() / "broken";
    std::filesystem::create_directories(assets / "Config");
    // Cut off in the middle of the array, so parsing fails, whereas the second file parses and is
    // turned down for its empty list.
    std::ofstream(assets / "Config" / "broken.json") << "{\"stage_config\": {\"levels\": [";
    std::ofstream(assets / "Config" / "empty.json") << "{\"stage_config\": {\"levels\": []}}";
    UseAssets(assets);
    for (const char* config : {"Config/none", "Config/broken", "Config/empty"}) {
        ClearLogs();
        StickUpgradeManager* store = MakeStore(config);
        // Both error messages begin with this text, so one check serves all three cases.
        EXPECT_TRUE(Logged("stage configuration " + std::string(config))) << config;
        EXPECT_EQ(store->GetStageLevels().size(), 1u);
        EXPECT_FALSE(store->GetCurrentUpgradeItem());
        EXPECT_FALSE(store->GetCurrentStickmanUpgradeItem());
        // Plenty of coins, so the zero count below can only come from the empty track.
        SetCoins(1000);
        EXPECT_EQ(store->GetItemUpgradeCount(), 0);
        EXPECT_EQ(StagePurchase::Buy(*store, false), StagePurchase::Result::Finished);
        EXPECT_EQ(store->GetRareStickmanItem(true), nullptr);
        EXPECT_EQ(store->GetCurrentStickmanLevel(), 1);
        // The next round needs a store that loads its own configuration.
        World::Get().DestroyImmediate(store->gameObject());
    }
}

// Also pins the answers outside the venue range: no fans needed below venue 1, the largest value
// past the end, and the nearest venue's record for a number out of range.
TEST_F(StickUpgradeManagerTest, FreshPlayerStartsAtTheBeginningOfEverything) {
    StickUpgradeManager* store = MakeStore();
    EXPECT_EQ(store->GetTotalItemUpgradeLevel(), 0);
    EXPECT_EQ(store->GetTotalStickmanUpgradeLevel(), 0);
    EXPECT_EQ(store->GetStageLevel(), 1);
    EXPECT_EQ(store->GetHeartCountPerTap(), 1.0f);
    // The stickman on stage exists before any purchase, hence 1 where the other types start at 0.
    EXPECT_EQ(store->GetItemUpgradeLevel(Type::Stickman), 1);
    for (Type t : {Type::Stereo, Type::Light, Type::Dancer})
        EXPECT_EQ(store->GetItemUpgradeLevel(t), 0);
    EXPECT_EQ(store->GetCurrentStickmanLevel(), 1);
    EXPECT_EQ(store->GetStageUpgradeHearts(0), 0);
    int venues = static_cast<int>(store->GetStageLevels().size());
    EXPECT_EQ(store->GetStageUpgradeHearts(venues + 1), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(store->GetStageLevelInfo(99).name, store->GetStageLevels().back().name);
    EXPECT_EQ(store->GetStageLevelInfo(-3).name, store->GetStageLevels().front().name);
}

TEST_F(StickUpgradeManagerTest, PricesAreWholeCoinsAndTheCountRunsAcrossItems) {
    StickUpgradeManager* store = MakeStore();
    // 1.5 x 1.1^n rounded up: 1.65 -> 2, 1.815 -> 2, 1.9965 -> 2, 2.196 -> 3, 2.416 -> 3.
    const float item[] = {2, 2, 2, 3, 3};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(StickUpgradeManager::GetStageUpgradeCost(n), item[n - 1]);
    EXPECT_EQ(StickUpgradeManager::GetStickmanUpgradeCost(1), 4.0f);  // 3.85
    // The bounds follow from rounding up after taking off 0.001: the price may lie that little
    // below the raw value, and stays less than one coin above it.
    for (int n = 1; n < 60; ++n) {
        float raw = 1.5f * std::pow(1.1f, static_cast<float>(n));
        float price = StickUpgradeManager::GetStageUpgradeCost(n);
        EXPECT_EQ(price, std::floor(price));
        EXPECT_GE(price, raw - 1e-3f);
        EXPECT_LT(price, raw + 1);
    }
    EXPECT_EQ(store->GetCurrentUpgradeItem()->UnlockCoins, 2.0f);
    // The running totals of the first five prices are 2, 4, 6, 9 and 12. Three coins therefore
    // still buy one, and each exact total buys its last purchase.
    const std::pair<float, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1},
                                           {4, 2}, {6, 3}, {9, 4}, {12, 5}};
    for (auto [coins, count] : cases) {
        SetCoins(coins);
        EXPECT_EQ(store->GetItemUpgradeCount(), count) << coins;
    }
    // Enough for the whole track: the count stops at its end.
    SetCoins(1e7f);
    int purchases = static_cast<int>(store->upgradeConfig().upgrade_items.size()) * 5;
    EXPECT_EQ(store->GetItemUpgradeCount(), purchases);
    // The guide's count wins over the coins until its five purchases are made.
    SetCoins(0);
    store->StartItemUpgradeGuide(5);
    EXPECT_EQ(store->GetItemUpgradeCount(), 5);
    // Each purchase lowers the guide's count, so after five it is 0 and the empty purse decides.
    Buy(store, Type::Stereo, 5);
    EXPECT_EQ(store->GetItemUpgradeCount(), 0);
}

// A type's level moves only when an item is complete, so four purchases change the progress and
// not the level. This relies on the first configured item being a Stereo.
TEST_F(StickUpgradeManagerTest, FifthPurchaseCompletesAnItemAndRaisesFansPerTap) {
    StickUpgradeManager* store = MakeStore();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(store->UpgradeItem(Type::Stereo));
        EXPECT_EQ(store->GetItemUpgradeLevel(Type::Stereo), 0);
        EXPECT_FLOAT_EQ(store->GetItemUpgradeProgress(), 0.2f * static_cast<float>(i));
    }
    EXPECT_TRUE(store->UpgradeItem(Type::Stereo));
    EXPECT_EQ(store->GetItemUpgradeLevel(Type::Stereo),
              store->upgradeConfig().upgrade_items[0].level);
    EXPECT_EQ(store->GetItemUpgradeProgress(), 0.0f);
    EXPECT_EQ(store->GetCurrentUpgradeItem()->NextItemLevel, 2);
    // The item counter goes from 5 to 12 and the stickman counter to 3, which gives (1 + 0.2 x 12)
    // x (1 + 0.04 x 3) = 3.808.
    Buy(store, Type::Light, 7);
    Buy(store, Type::Dancer, 3);
    EXPECT_NEAR(store->GetHeartCountPerTap(), 3.808f, 1e-5f);
}

// Follows the coins and the counters together, since a purchase must not keep one without the
// other.
TEST_F(StickUpgradeManagerTest, BuyingSpendsCoinsAndSurvivesACrashRightAfter) {
    StickUpgradeManager* store = MakeStore();
    SetCoins(5);
    EXPECT_EQ(StagePurchase::Buy(*store, false), StagePurchase::Result::Bought);
    EXPECT_EQ(GameRecord::CoinsVolume(), 3.0f);
    EXPECT_EQ(store->GetTotalItemUpgradeLevel(), 1);
    EXPECT_GT(store->GetHeartCountPerTap(), 1.0f);
    // Exactly the price still buys; then too few coins buy nothing and spend nothing.
    SetCoins(2);
    EXPECT_EQ(StagePurchase::Buy(*store, false), StagePurchase::Result::Bought);
    EXPECT_EQ(GameRecord::CoinsVolume(), 0.0f);
    // The purse is empty and the third purchase costs 2, so neither the coins nor the counter may
    // move.
    EXPECT_EQ(StagePurchase::Buy(*store, false), StagePurchase::Result::TooFewCoins);
    EXPECT_EQ(store->GetTotalItemUpgradeLevel(), 2);
    SetCoins(10);
    EXPECT_EQ(StagePurchase::Buy(*store, true), StagePurchase::Result::Bought);  // 4 coins
    EXPECT_EQ(GameRecord::CoinsVolume(), 6.0f);

    // The process dies before anything else is written.
    Relaunch();
    // Without destroying the old store its counters would still be in memory; the new one can only
    // know what was saved.
    World::Get().DestroyImmediate(store->gameObject());
    EXPECT_EQ(GameRecord::CoinsVolume(), 6.0f);
    store = MakeStore();
    EXPECT_EQ(store->GetTotalItemUpgradeLevel(), 2);
    EXPECT_EQ(store->GetTotalStickmanUpgradeLevel(), 1);
    // Spells the key out, so a change to the stored name, which would lose players' progress,
    // fails here.
    EXPECT_EQ(OnDisk("stage_item_level"), 2);
}

// Coins are set far above any price here, so each refusal must come from the level limit or from
// the end of the track.
TEST_F(StickUpgradeManagerTest, LockedOffersAndFinishedTracksBuyNothing) {
    StickUpgradeManager* store = MakeStore();
    SetCoins(1e6f);
    // The second item needs display level 3; a fresh player has passed none.
    Buy(store, Type::Stereo, 5);
    ASSERT_GT(store->GetCurrentUpgradeItem()->UnlockProgress, 0);
    EXPECT_EQ(StagePurchase::Buy(*store, false), StagePurchase::Result::Locked);
    EXPECT_EQ(GameRecord::CoinsVolume(), 1e6f);
    int purchases = static_cast<int>(store->upgradeConfig().upgrade_items.size()) * 5;
    // The first five purchases are already made; these bring the counter to the exact end of the
    // track, where no offer is left.
    Buy(store, Type::Light, purchases - 5);
    EXPECT_FALSE(store->GetCurrentUpgradeItem());
    EXPECT_EQ(store->GetItemUpgradeCount(), 0);
    EXPECT_EQ(StagePurchase::Buy(*store, false), StagePurchase::Result::Finished);
}

TEST_F(StickUpgradeManagerTest, WardrobeChoiceIsKeptAndAMissingRareIdFallsBackToTheTrack) {
    StickUpgradeManager* store = MakeStore();
    // Ten purchases complete two items, and the search for the newest Stickman starts at the
    // second.
    Buy(store, Type::Dancer, 10);  // the second item is the track's next stickman
    int track = store->GetItemUpgradeLevel(Type::Stickman);
    ASSERT_GT(track, 1);
    EXPECT_EQ(store->GetCurrentStickmanLevel(), track);
    store->SelectStickmanWithLevel(1);
    EXPECT_EQ(store->GetCurrentStickmanLevel(), 1);
    const StickUpgradeItem& rare = store->GetRareStickmanItems()[1];
    store->SelectStickmanWithId(rare.id);
    EXPECT_EQ(store->GetCurrentStickmanLevel(), rare.level);
    CPlayerPrefs::Save();
    // The same choice again writes nothing.
    CPlayerPrefs::SetInt(PrefKeys::StageSelectedStickmanId, 0);
    store->SelectStickmanWithId(rare.id);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::StageSelectedStickmanId, -1), 0);

    // A stored choice the configuration no longer has shows the track's stickman.
    CPlayerPrefs::SetInt(PrefKeys::StageSelectedStickmanId, 999);
    World::Get().DestroyImmediate(store->gameObject());
    ClearLogs();
    store = MakeStore();
    EXPECT_EQ(store->GetCurrentStickmanLevel(), track);
    EXPECT_TRUE(Logged("chosen stickman 999"));
}

// The first rare stickman is unlocked beforehand. Level 17 must still give it on the first pass,
// while every draw must avoid it.
TEST_F(StickUpgradeManagerTest, RewardStickmanAtLevels17And32ElseARandomLockedOne) {
    StickUpgradeManager* store = MakeStore();
    const auto& rare = store->GetRareStickmanItems();
    // Both levels are display levels. A highest passed level equal to the current one still counts
    // as the first pass, as the second case shows.
    struct Case {
        int current, maxPassed;
        int expectedIndex;  // -1: drawn from the locked ones
    };
    // Turns a display level back into a level order by trying orders from 1 up; 0 means none
    // matched.
    auto orderOfDisplay = [](int display) {
        for (int order = 1; order < 400; ++order)
            if (GameRecord::GetDisplayLevel(order) == display) return order;
        return 0;
    };
    const Case cases[] = {{17, 16, 0}, {17, 17, 0},  {17, 20, -1},
                          {32, 31, 1}, {32, 40, -1}, {5, 4, -1}};
    StickUpgradeManager::UnlockStickman(rare[0].id);
    for (const Case& c : cases) {
        int current = orderOfDisplay(c.current), passed = orderOfDisplay(c.maxPassed);
        if (!current || !passed) GTEST_SKIP() << "the level list is too short";
        GameRecord::SetCurrentLevel(current);
        GameRecord::SetMaxPassedLevel(passed);
        auto item = store->GetRareStickmanItem(false);
        ASSERT_NE(item, nullptr);
        if (c.expectedIndex >= 0) {
            EXPECT_EQ(item->id, rare[static_cast<size_t>(c.expectedIndex)].id) << c.current;
        } else {
            EXPECT_FALSE(StickUpgradeManager::IsStickmanUnlocked(item->id)) << c.current;
        }
        // Asking for a random one skips the fixed rewards, even at levels 17 and 32.
        EXPECT_FALSE(StickUpgradeManager::IsStickmanUnlocked(store->GetRareStickmanItem(true)->id));
    }
    // With the whole list unlocked there is nothing to draw, and the answer is null instead of a
    // repeat.
    for (const auto& item : rare) StickUpgradeManager::UnlockStickman(item.id);
    EXPECT_EQ(store->GetRareStickmanItem(true), nullptr);
    // Nothing here calls Save, so finding the flag on disk shows that UnlockStickman writes it out
    // itself.
    EXPECT_EQ(OnDisk(PrefKeys::StageUnlockedStickman(rare.back().id)), 1);
}

}  // namespace
}  // namespace bm
