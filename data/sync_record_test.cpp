// The cloud-sync record: built in its member order, merged back item by item.
#include "data/sync_record.h"

#include <gtest/gtest.h>

#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/owned_items.h"
#include "data/testing/data_fixture.h"
#include "data/testing/shipped_levels.h"
#include "engine/prefs/player_prefs.h"

namespace bm {
namespace {

// Runs the data start-up after the base fixture has reset it, so a test begins on a first run's
// state: level 5 passed and 50 coins, as the first test spells out.
class SyncRecordTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        GameDataStartup::Run();
    }
};

// Compares the whole text rather than parsed values, so a change in member order or spacing fails
// too.
TEST_F(SyncRecordTest, TheRecordListsItsMembersInOrder) {
    EXPECT_EQ(GameRecord::GetRecordString(),
              R"({"passed_level":5,"coins":50,"passed_chl_1":0,"passed_chl_2":0,)"
              R"("passed_chl_3":0,"passed_chl_4":0,"score_chl_5":0,"paid_skin_candy":false,)"
              R"("paid_skin_sky":false,"paid_balls":"","paid_colors":""})");

    // The record holds numbers, not names: Ball1 is written as 0, Ball9 as 8, Ball_Fire as 24 and
    // the ink colour Green as 4.
    OwnedItems::PaidForBall(BallType::Ball1);
    OwnedItems::PaidForBall(BallType::Ball9);
    OwnedItems::PaidForBall(BallType::Ball_Fire);
    OwnedItems::PaidForColor(InkColorType::Green);
    OwnedItems::PaidForSkin(SceneSkinType::Sky);
    // The record carries whole coins: 50 less 0.5 is expected to read 49.
    GameRecord::CostCoins(0.5f);
    GameRecord::UpdateMaxScore(5, 77);
    ChallengeInfos::Instance()->RestoreMaxPassedLevel(3, 4);
    EXPECT_EQ(GameRecord::GetRecordString(),
              R"({"passed_level":5,"coins":49,"passed_chl_1":0,"passed_chl_2":0,)"
              R"("passed_chl_3":4,"passed_chl_4":0,"score_chl_5":77,"paid_skin_candy":false,)"
              R"("paid_skin_sky":true,"paid_balls":"0,8,24","paid_colors":"4"})");
}

// Each row gives a record and the highest passed level, current level and coins expected after it.
// Only a record ahead of the local level 5 brings its coins along: 999 coins with level 3 or 5
// leave the balance at 50, while 120 coins with level 12 replace it. Missing or negative coins
// keep 50 even then.
TEST_F(SyncRecordTest, RestoreMerges) {
    // 5 + 20 * 8 = 165 levels. Passing 164 makes 165 current; passing 165 leaves 165 current, as
    // no level follows; 400 is cut to 165.
    constexpr int last = kShippedLevels;
    struct Case {
        const char* name;
        std::string record;
        const char* toast;
        int passed, current, coins;
    } cases[] = {
        {"record behind", R"({"passed_level":3,"coins":999})", "Load successful", 5, 6, 50},
        {"record equal", R"({"passed_level":5,"coins":999})", "Load successful", 5, 6, 50},
        {"record ahead", R"({"passed_level":12,"coins":120})", "Load successful", 12, 13, 120},
        {"ahead to the last level", R"({"passed_level":)" + std::to_string(last) + "}",
         "Load successful", last, last, 50},
        {"one before the last", R"({"passed_level":)" + std::to_string(last - 1) + "}",
         "Load successful", last - 1, last, 50},
        {"beyond the play list", R"({"passed_level":400})", "Load successful", last, last, 50},
        {"negative coins", R"({"passed_level":9,"coins":-30})", "Load successful", 9, 10, 50},
        {"empty text", "", "Load failed", 5, 6, 50},
        {"not JSON", "{passed_level", "Load failed", 5, 6, 50},
        {"not an object", "[12]", "Load failed", 5, 6, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts each row back on a first run: data in memory, preferences and star file go before
        // start-up reads them. Otherwise the row that reaches level 165 would leave the later ones
        // behind the local progress.
        GameDataStartup::ResetForTests();
        PlayerPrefs::DeleteAll();
        std::filesystem::remove(PrimaryFile("/progress.dat"));
        GameDataStartup::Run();
        // Counted after start-up, so the check below holds the restore to exactly one new toast,
        // whatever came before it.
        size_t toastsBefore = CallsOf("showToast").size();
        ClearLogs();
        GameRecord::RestoreRecordData(c.record);
        EXPECT_EQ(GameRecord::MaxPassedLevel(), c.passed);
        EXPECT_EQ(GameRecord::CurrentLevel(), c.current);
        EXPECT_EQ(GameRecord::CoinsVolume(), c.coins);
        auto toasts = CallsOf("showToast");
        // An assertion that stops the test, because back() on an empty list is undefined.
        ASSERT_EQ(toasts.size(), toastsBefore + 1);
        EXPECT_EQ(toasts.back()["args"][0], c.toast);
        bool ok = std::string(c.toast) == "Load successful";
        EXPECT_TRUE(
            Logged(ok ? "Analytics.SE: sync,load,success" : "Analytics.SE: sync,load,failed"));
        // The default of -1 makes a missing key fail instead of passing for a stored level.
        if (c.passed > 5) {
            // Stored, and the star file rebuilt for the new highest level.
            EXPECT_EQ(PlayerPrefs::GetInt("new_max_passed_level", -1), c.passed);
            EXPECT_EQ(PlayerPrefs::GetInt("new_current_level", -1), c.current);
            // The record carries no stars, yet the restored highest level is expected to count
            // three.
            EXPECT_EQ(GameRecord::GetLevelStar(c.passed), 3);
            EXPECT_TRUE(std::filesystem::exists(PrimaryFile("/progress.dat")));
        } else {
            // A record that is behind, equal or unreadable must write no progress. The key is
            // still missing here because start-up on a first run does not store it either.
            EXPECT_FALSE(PlayerPrefs::HasKey("new_max_passed_level"));
        }
    }
}

// A single record with good and bad entries side by side: a bad one must be dropped alone, without
// stopping those after it.
TEST_F(SyncRecordTest, RestoreOwnsItemsAndChallengesItemByItem) {
    ChallengeInfos::Instance()->RestoreMaxPassedLevel(2, 7);
    // In paid_balls, 26 and x are skipped, yet the 25 at the very end must still be granted.
    // Likewise colour 5 is taken and 6 is not.
    GameRecord::RestoreRecordData(
        R"({"passed_level":8,"coins":0,"passed_chl_1":3,"passed_chl_2":4,"passed_chl_3":99,)"
        R"("passed_chl_4":-2,"score_chl_5":55,"paid_skin_candy":true,"paid_skin_sky":false,)"
        R"("paid_balls":"0,24,26,x,-1,25","paid_colors":"5,6"})");
    EXPECT_EQ(GameRecord::CoinsVolume(), 50);  // 0 keeps the balance
    auto* c = ChallengeInfos::Instance();
    EXPECT_EQ(c->GetMaxPassedLevel(1), 3);
    EXPECT_EQ(c->GetMaxPassedLevel(2), 7);   // the local one is higher
    EXPECT_EQ(c->GetMaxPassedLevel(3), 10);  // clamped to the challenge's levels
    EXPECT_EQ(c->GetMaxPassedLevel(4), 0);
    EXPECT_EQ(GameRecord::GetMaxScore(5), 55);
    EXPECT_TRUE(OwnedItems::IsPaidForSkin(SceneSkinType::Candy));
    EXPECT_FALSE(OwnedItems::IsPaidForSkin(SceneSkinType::Sky));
    EXPECT_TRUE(OwnedItems::IsPaidForBall(BallType::Ball1));
    EXPECT_TRUE(OwnedItems::IsPaidForBall(BallType::Ball_Fire));
    EXPECT_TRUE(OwnedItems::IsPaidForBall(BallType::Ball_Fire_Purple));
    EXPECT_FALSE(OwnedItems::IsPaidForBall(BallType::Ball2));
    EXPECT_TRUE(OwnedItems::IsPaidForColor(InkColorType::Purple));
    EXPECT_TRUE(Logged("skipped ball entry '26'"));
    EXPECT_TRUE(Logged("skipped ball entry 'x'"));
    EXPECT_TRUE(Logged("skipped ink colour entry '6'"));
    // Ownership is stored under the item's enum name. The skipped colour 6 must not leave a key of
    // its own.
    EXPECT_TRUE(PlayerPrefs::HasKey("paid_ball_type_Ball_Fire"));
    EXPECT_FALSE(PlayerPrefs::HasKey("paid_color_type_6"));

    // The challenge file was saved with the merge.
    ChallengeInfos::Build(nlohmann::json::array());
    // Build has set the challenges up again, so the instance is fetched anew instead of reading
    // through c, and the 3 has to come from the saved file.
    EXPECT_EQ(ChallengeInfos::Instance()->GetMaxPassedLevel(1), 3);

    // Ownership is never taken away by a later record.
    GameRecord::RestoreRecordData(R"({"passed_level":20,"paid_skin_candy":false,"paid_balls":""})");
    // Level 20 is ahead of the 8 restored before, so this record is really merged; its false and
    // its empty list must still take nothing away.
    EXPECT_TRUE(OwnedItems::IsPaidForSkin(SceneSkinType::Candy));
    EXPECT_TRUE(OwnedItems::IsPaidForBall(BallType::Ball1));
}

// Needs no game state, hence no fixture. The text "many" reads as 0 coins and the number 3 as an
// empty ball list, but a 1 is accepted for a bool and reads true.
TEST(SyncRecordJsonTest, MissingOrMistypedMembersReadEmpty) {
    auto r = SyncRecord::FromJson(R"({"coins":"many","paid_skin_sky":1,"paid_balls":3})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->coins, 0);
    EXPECT_EQ(r->passed_level, 0);
    EXPECT_TRUE(r->paid_skin_sky);
    EXPECT_EQ(r->paid_balls, "");
    EXPECT_FALSE(SyncRecord::FromJson(""));
}

}  // namespace
}  // namespace bm
