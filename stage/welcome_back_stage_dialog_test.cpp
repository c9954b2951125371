/*
 * Checks the amount text at its unit boundaries, and the largest offer for several saved stage
 * levels, each with a freshly made store.
 */
#include "stage/welcome_back_stage_dialog.h"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "platform/testing/game_fixture.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {
namespace {

TEST(WelcomeBackStageDialogTest, AmountText) {
    // A float cannot hold 999,999,999 and rounds it to 1,000,000,000, so those two rows test the
    // same value. 999.5 is exact and rounds up to 1,000.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},
        {999.5f, "1,000"},
        {1234.4f, "1,234"},
        {1000000, "1,000,000"},  // not above 1e6: whole fans
        {1000001, "1,000K"},     // 1,000.001 thousands, the decimal rounds away
        {1250000, "1,250K"},
        {1234567, "1,234.6K"},
        {5000000, "5,000K"},
        {999999999, "1,000,000K"},
        {1000000000, "1,000,000K"},  // not above 1e9
        {1500000000, "1,500M"},
        {2345678912.0f, "2,345.7M"},
    };
    for (auto& [amount, text] : cases)
        EXPECT_EQ(WelcomeBackStageDialog::ConvertHeartsAmountToString(amount), text) << amount;
}

class WelcomeBackCeilingTest : public GameFixture {};

TEST_F(WelcomeBackCeilingTest, CeilingIsAnHourOfTapsOrNothingWithoutAStage) {
    EXPECT_EQ(WelcomeBackStageDialog::GetWelcomeBackMaxRewardHearts(), 0.0f);
    // The ceiling is fans per tap x 360, so the rows expect 1, 1.2, 1.2 and 4 fans per tap.
    const struct {
        int item, stickman;
        float ceiling;
    } cases[] = {{0, 0, 360.0f}, {1, 0, 432.0f}, {0, 5, 432.0f}, {5, 25, 1440.0f}};
    for (auto& c : cases) {
        // Levels are written before the store is added, so it finds them however early it reads
        // them.
        PlayerPrefs::SetInt("stage_item_level", c.item);
        PlayerPrefs::SetInt("stage_stickman_level", c.stickman);
        GameObject* stage = GameObject::Create("Stage");
        stage->AddComponent<StickUpgradeManager>();
        EXPECT_FLOAT_EQ(WelcomeBackStageDialog::GetWelcomeBackMaxRewardHearts(), c.ceiling);
        // Destroyed at once, so that no store is left when the next row makes its own.
        World::Get().DestroyImmediate(stage);
        EXPECT_EQ(StickUpgradeManager::Instance(), nullptr);
    }
}

}  // namespace
}  // namespace bm
