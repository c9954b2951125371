// The ad-removal offer's guides on the game's assets: the hand points at the free five minutes,
// then, once they are taken, at the close button, and goes with the dialog.
#include <gtest/gtest.h>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_util.h"
#include "rewards/remove_ad_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Runs the real dialog through its own click handlers and, between stepped stretches of time,
// looks for the guide hand among the direct children of one button or the other. The single test
// is one continuous timeline: each wait starts from the state the step before it left, so its
// checks cannot be reordered.
class RemoveAdGuideTest : public GameScenesFixture {};

TEST_F(RemoveAdGuideTest, TheGuideHandPointsAtTheFreeMinutesThenAtTheCloseButton) {
    StartGame();
    GameRecord::SetCoinsVolume(0);
    auto* dialog = static_cast<RemoveAdDialog*>(DialogUtil::ShowDialog(RemoveAdDialog::kName));
    ASSERT_NE(dialog, nullptr);
    // Gives the hand's RectTransform, or null when the button has no such child. The rfind at
    // position 0 is a prefix test, so an object name with a suffix after HintGuideHand is found as
    // well.
    auto hand = [](Component* under) -> RectTransform* {
        Transform& t = under->transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i)->gameObject()->name().rfind("HintGuideHand", 0) == 0)
                return t.GetChild(i)->gameObject()->GetComponent<RectTransform>();
        return nullptr;
    };
    Step();
    EXPECT_EQ(hand(dialog->watchADButton.Get()), nullptr) << "the hand waits for the mask";
    StepSeconds(0.6f);
    RectTransform* onWatch = hand(dialog->watchADButton.Get());
    ASSERT_NE(onWatch, nullptr);
    EXPECT_FLOAT_EQ(onWatch->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(onWatch->anchoredPosition().y, 100);

    dialog->OnVideoBtnClicked();
    // One frame after the free watch neither button has a hand; the second one appears within the
    // following 1.6 seconds.
    Step();
    EXPECT_EQ(hand(dialog->watchADButton.Get()), nullptr);
    EXPECT_EQ(hand(dialog->closeBtn.Get()), nullptr);
    StepSeconds(1.6f);
    RectTransform* onClose = hand(dialog->closeBtn.Get());
    ASSERT_NE(onClose, nullptr);
    EXPECT_FLOAT_EQ(onClose->anchoredPosition().x, 15);
    EXPECT_FLOAT_EQ(onClose->anchoredPosition().y, 80);
    EXPECT_TRUE(dialog->closeBtn->interactable);
    // A weak handle, because the hand is destroyed along with the dialog and the raw onClose
    // pointer must not be used after that.
    Weak<GameObject> shown(onClose->gameObject());
    dialog->OnCloseBtnClicked();
    Step();
    EXPECT_EQ(shown.Get(), nullptr) << "the hand goes with the dialog";
}

}  // namespace
}  // namespace bm
