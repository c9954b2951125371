/*
 * Holds play from Show until Close, and sells the hint in OnCostButtonClick: check the balance,
 * store the reminder choice, take the coins, announce it through OnHintCost, close.
 */
#include "screens/hint_remind_dialog.h"

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/reg.h"
#include "rewards/shop_dialog.h"

namespace bm {

void HintRemindDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("noRemindYesImage", noRemindYesImage);
}

void HintRemindDialog::Show() {
    Dialog::Show();
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    // The box starts ticked, since noRemindAgain is true by default.
    if (noRemindYesImage) noRemindYesImage->SetActive(noRemindAgain);
    PauseHolds::Hold(this);
}

void HintRemindDialog::OnNoRemindClicked() {
    noRemindAgain = !noRemindAgain;
    if (noRemindYesImage) noRemindYesImage->SetActive(noRemindAgain);
}

void HintRemindDialog::OnCostButtonClick() {
    // Opened by name, nobody checked the balance for us: never let it go below zero.
    if (GameRecord::CoinsVolume() < kCost) {
        // The dialog stays open under its pause hold, so the purchase can be tried again.
        ShopDialog::ShowDialog(false);
        return;
    }
    // The choice is stored only with a purchase; ticking and then closing saves nothing.
    if (noRemindAgain) {
        CPlayerPrefs::SetBool(PrefKeys::ShownCostCoinsForHint, true);
        CPlayerPrefs::Save();
    }
    GameRecord::CostCoins(kCost);
    Reg::Get().OnHintCost.Invoke();
    CPlayerPrefs::SetUsedHint(true);
    Close();
}

void HintRemindDialog::Close() {
    if (tweener) tweener->Kill();
    PauseHolds::Release(this);
    // Close has released the hold, so OnDestroy must not release it a second time.
    resumeGameOnDestroy = false;
    Dialog::Close();
}

void HintRemindDialog::OnDestroy() {
    if (resumeGameOnDestroy) PauseHolds::Release(this);
}

}  // namespace bm
