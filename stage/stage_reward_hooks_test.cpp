// Rare stickmen and the subscriber's stickman handed out by rewards, with or without a stage in
// the scene, land in the stage store and open their wardrobe cells.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "data/c_player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "rewards/notice_coins.h"
#include "rewards/rare_stickman_awards.h"
#include "stage/stickman_showcase_dialog.h"
#include "stage/testing/stage_fixture.h"

namespace bm {
namespace {

class StageRewardHooksTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartGuidedPlayer();
    }
    // Which wardrobe cells can be chosen, by stickman name.
    std::map<std::string, bool> Wardrobe() {
        EXPECT_NE(OpenHome(), nullptr);
        auto* wardrobe = dynamic_cast<StickmanShowcaseDialog*>(
            DialogUtil::ShowDialog(StickmanShowcaseDialog::kName));
        std::map<std::string, bool> open;
        if (!wardrobe) return open;
        for (Transform* child : wardrobe->stickmanContenTransform->transform().children())
            if (auto* cell = child->gameObject()->GetComponent<StickmanDressCell>())
                open[cell->stickUpgradeItem.name] = cell->bgButton->interactable;
        return open;
    }
};

TEST_F(StageRewardHooksTest, ARareStickmanWonInALevelSceneIsUnlockedInTheWardrobe) {
    // No stage in this scene, as on a level's result page.
    ASSERT_EQ(StickUpgradeManager::Instance(), nullptr);
    std::shared_ptr<StickUpgradeItem> won = RareStickmanAwards::Award(true);
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(won->is_rare);
    ASSERT_TRUE(RareStickmanAwards::Id);
    EXPECT_GE(RareStickmanAwards::Id(*won), 1);
    ASSERT_TRUE(RareStickmanAwards::Sprite);
    EXPECT_EQ(RareStickmanAwards::Sprite(*won), "Images/stage/stickman_" + won->name + "_0");
    ASSERT_TRUE(RareStickmanAwards::Unlock);
    RareStickmanAwards::Unlock(*won);
    EXPECT_EQ(OnDisk("stage_unlocked_stickman_" + std::to_string(won->id)), 1);

    auto open = Wardrobe();
    ASSERT_EQ(open.count(won->name), 1u);
    EXPECT_TRUE(open[won->name]);
    for (const auto& [name, selectable] : open)
        if (name != won->name) {
            EXPECT_FALSE(selectable) << name;
        }

    // Once every rare one is won, none is left to give.
    for (const auto& item : StickUpgradeManager::Instance()->GetRareStickmanItems())
        StickUpgradeManager::UnlockStickman(item.id);
    EXPECT_EQ(RareStickmanAwards::Award(true), nullptr);
}

TEST_F(StageRewardHooksTest, TheFirstRareStickmanIsTheOneOfItsLevelAndTheIdsCountFromOne) {
    GameRecord::SetMaxPassedLevel(16);
    for (int level = 0; level < 100; ++level)
        if (GameRecord::GetDisplayLevel(level) == 17) GameRecord::SetCurrentLevel(level);
    ASSERT_EQ(GameRecord::GetDisplayLevel(GameRecord::CurrentLevel()), 17);
    std::shared_ptr<StickUpgradeItem> first = RareStickmanAwards::Award(false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "rocker");
    EXPECT_EQ(RareStickmanAwards::Id(*first), 1);
}

TEST_F(StageRewardHooksTest, TheSubscribersStickmanIsUnlockedWithOrWithoutAStage) {
    VipStickman::Unlock();
    auto open = Wardrobe();
    EXPECT_TRUE(open["king"]);  // the last rare one
    EXPECT_FALSE(open["astro"]);
}

}  // namespace
}  // namespace bm
