// The small spin over a level: it stops on the drawn cell, never before its 24th step, weights
// the hint by the level, and pays its prize once even when the notice that pays it is missing
// or the scene goes first.
#include <gtest/gtest.h>

#include "data/game_record.h"
#include "engine/core/time.h"
#include "framework/dialogs/dialog_util.h"
#include "rewards/small_spin_reward_dialog.h"
#include "rewards/small_spin_reward_item.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

using T = SpinRewardItemType;

class SmallSpinTest : public GameScenesFixture {
protected:
    SmallSpinRewardDialog* Open(int display) {
        StartGame();
        OpenLevel(1);
        DismissLevelGreeting();
        GameRecord::SetCoinsVolume(0);
        GameRecord::SetCurrentLevel(display + 5);
        DialogUtil::ShowDialog(SmallSpinRewardDialog::kName);
        return Spin();
    }
    static SmallSpinRewardDialog* Spin() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* s = dynamic_cast<SmallSpinRewardDialog*>(d)) return s;
        return nullptr;
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
};

TEST_F(SmallSpinTest, TheHintWeighsTwentyBelowLevel40AndFiveFromIt) {
    struct Case {
        int display;
        float hint, fifty, hundred, twoHundred;
    };
    for (Case c : {Case{39, 20, 40, 30, 10}, Case{40, 5, 45, 35, 15}}) {
        auto rows = SmallSpinRewardDialog::Rows(c.display);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0].itemType, T::Hint);
        EXPECT_EQ(rows[0].chance, c.hint);
        EXPECT_EQ(rows[1].chance, c.fifty);
        EXPECT_EQ(rows[2].chance, c.hundred);
        EXPECT_EQ(rows[3].chance, c.twoHundred);
        float total = 0;
        for (auto& r : rows) total += r.chance;
        EXPECT_EQ(total, 100);
    }
}

TEST_F(SmallSpinTest, TheRunStopsOnTheDrawnCellAndItsCoinsArePaidOnce) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        SmallSpinRewardDialog* spin = Open(10);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(Time::timeScale(), 0);
        int target = spin->SpinTargetIndex();
        SpinRewardItemValue prize = spin->ItemValues()[target];
        EXPECT_TRUE(Dialog::TryCloseDialog());
        Steps(1);
        ASSERT_EQ(Spin(), spin) << "the back key does not cut the run short";
        for (int i = 0; i < 600 && spin->IsSpinning(); ++i) Steps(1);
        ASSERT_FALSE(spin->IsSpinning());
        EXPECT_EQ(spin->SelectedItemIndex(), target);
        EXPECT_GE(spin->SwitchCount(), 24);
        EXPECT_TRUE(spin->Items()[target]->Highlighted());
        StepsFor(1);
        // The gift notice hands the prize out; closing it (as its button or the back key does)
        // pays, and the spin goes with it.
        ASSERT_FALSE(Dialog::StackEntries().empty());
        EXPECT_TRUE(
            Dialog::StackEntries().back()->gameObject()->name().rfind("GiftRemindDialog", 0) == 0);
        EXPECT_TRUE(Dialog::TryCloseDialog());
        StepsFor(3);
        EXPECT_EQ(Spin(), nullptr);
        EXPECT_EQ(Time::timeScale(), 1);
        if (IsCoinPack(prize.itemType)) {
            EXPECT_EQ(Coins(), prize.itemValue);
        }
    }
}

TEST_F(SmallSpinTest, ASceneChangeMidRunStillPaysTheCoins) {
    for (int round = 0; round < 4; ++round) {
        SmallSpinRewardDialog* spin = Open(10);
        ASSERT_NE(spin, nullptr);
        SpinRewardItemValue prize = spin->ItemValues()[spin->SpinTargetIndex()];
        StepsFor(0.5f);
        ASSERT_TRUE(LoadScene("LevelList"));
        StepsFor(2);
        EXPECT_EQ(Coins(), IsCoinPack(prize.itemType) ? prize.itemValue : 0);
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

}  // namespace
}  // namespace bm
