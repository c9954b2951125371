// The hint-cost confirmation opened by name over a shipped level: paying applies the hint and
// remembers the answer of its box; with too few coins it opens the coin shop and takes nothing.
#include <gtest/gtest.h>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "engine/core/time.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "level/game_controller.h"
#include "rewards/shop_dialog.h"
#include "screens/hint_remind_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Reference pixels of the template's controls.
constexpr float kCost[] = {540, 1135};
constexpr float kNoRemind[] = {540, 1290};
constexpr float kClose[] = {885, 605};

// Both tests drive the dialog by taps at fixed pixels, so a moved control in the template needs
// the constants above changed too.
class HintRemindDialogTest : public GameScenesFixture {
protected:
    // Closes the level's greeting before showing the dialog, so that later taps meet this dialog
    // and not a banner. The balance is set after the game data has started. The result is null
    // when the named dialog is missing or of another type, so callers assert it first.
    HintRemindDialog* Open(float coins) {
        StartGame();
        OpenLevel(11);
        DismissLevelGreeting();
        GameRecord::SetCoinsVolume(coins);
        auto* dialog = dynamic_cast<HintRemindDialog*>(DialogUtil::ShowDialog("HintRemindDialog"));
        StepsFor(0.5f);  // the pop-in
        return dialog;
    }
    void Press(const float (&at)[2]) { TapPixel(at[0], at[1]); }
    // Looks at the last stack entry alone: an empty stack, or a shop with another dialog over it,
    // gives false.
    static bool ShopOnTop() {
        auto entries = Dialog::StackEntries();
        return !entries.empty() && dynamic_cast<ShopDialog*>(entries.back());
    }
};

TEST_F(HintRemindDialogTest, PayingAppliesTheHintAndRemembersTheBoxOnlyWhenTicked) {
    for (bool untick : {false, true}) {
        SCOPED_TRACE(untick ? "unticked" : "ticked");
        // The weak handle turns false once the dialog is destroyed, which lets the checks after
        // the tap ask whether it has gone without touching a dead pointer.
        Weak<HintRemindDialog> dialog = Open(500);
        ASSERT_TRUE(dialog);
        ASSERT_NE(dialog->noRemindYesImage.Get(), nullptr);
        EXPECT_TRUE(dialog->noRemindYesImage->activeSelf()) << "the box starts ticked";
        EXPECT_EQ(Time::timeScale(), 0);
        GameController* level = GameController::Instance();
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(level->hasShownHint());
        if (untick) {
            Press(kNoRemind);
            EXPECT_FALSE(dialog->noRemindYesImage->activeSelf());
        }
        Press(kCost);
        EXPECT_FALSE(dialog);
        // 500 coins less the price of 200 leaves 300.
        EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), 300);
        EXPECT_TRUE(level->hasShownHint());
        EXPECT_TRUE(CPlayerPrefs::EverUsedHint());
        // The key must be absent when the box is unticked; the read below, with its default of
        // false, could not tell a stored false from no key.
        EXPECT_EQ(CPlayerPrefs::HasKey(PrefKeys::ShownCostCoinsForHint), !untick);
        EXPECT_EQ(CPlayerPrefs::GetBool(PrefKeys::ShownCostCoinsForHint, false), !untick);
        EXPECT_EQ(Time::timeScale(), 1);
        // The second pass needs clean preferences, or the key saved by the ticked pass would still
        // be there when the unticked one checks for it.
        CPlayerPrefs::DeleteAll();
    }
}

TEST_F(HintRemindDialogTest, TooFewCoinsOpenTheShopAndTakeNothing) {
    // 150 is 50 short of the price of 200 that the paying test shows.
    Weak<HintRemindDialog> dialog = Open(150);
    ASSERT_TRUE(dialog);
    GameController* level = GameController::Instance();
    Press(kCost);
    EXPECT_TRUE(ShopOnTop());
    EXPECT_TRUE(dialog) << "it stays for when the player comes back with coins";
    EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), 150);
    EXPECT_FALSE(level->hasShownHint());
    // The box was still ticked at the tap, so this shows that its answer is stored only with a
    // payment.
    EXPECT_FALSE(CPlayerPrefs::HasKey(PrefKeys::ShownCostCoinsForHint));
    EXPECT_FALSE(CPlayerPrefs::EverUsedHint());

    // Back from the shop, its close button only closes it.
    while (ShopOnTop()) {
        Dialog::TryCloseDialog();
        // Gives the closed shop half a second to leave the stack before the loop looks at the top
        // again.
        StepsFor(0.5f);
    }
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Time::timeScale(), 0);
    Press(kClose);
    Steps(1);
    EXPECT_FALSE(dialog);
    EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), 150);
    EXPECT_FALSE(level->hasShownHint());
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace bm
