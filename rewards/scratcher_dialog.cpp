/*
 * Opens the two scratch cards, deals each its prize and holds the game paused while they are up.
 * Show takes the prize list from GiftManager and passes one entry to each card, which from then on
 * pays by itself; the dialog only waits to be closed, by its button or by an event. Close and
 * OnDestroy both let go of the pause.
 */
#include "rewards/scratcher_dialog.h"

#include "data/gift_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "rewards/scratcher_card_item.h"

namespace bm {

void ScratcherDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("luckyCardItem", luckyCardItem);
    f("dreamCardItem", dreamCardItem);
}

void ScratcherDialog::Show() {
    // Opened without a context, the dialog behaves as if the dream card were not free, so it asks
    // for a video.
    if (!dialogContext) dialogContext.emplace(false, false);
    Dialog::Show();
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    PauseHolds::Hold(this);
    auto prizes = GiftManager::Instance().GetScatcherGiftTypeList();
    if (luckyCardItem) luckyCardItem->SetCardInfo(prizes[0], false);
    if (dreamCardItem) dreamCardItem->SetCardInfo(prizes[1], !dialogContext->IsRewardFree);
    auto& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::EVENT_GO_NEXT_LEVEL, this, &ScratcherDialog::OnCloseEvent);
    bus.AddEventListener(EventName::EVENT_CLOSE_DIALOG, this, &ScratcherDialog::OnCloseEvent);
    listening = true;
}

// The width to height ratio decides: 1080 by 1920 gives 0.56 and keeps both cards, while 1536 by
// 2048 gives 0.75, hides the dream card and shortens the container by 420.
void ScratcherDialog::Start() {
    // Wide screens have room for one card only.
    if (Screen::height() <= 0 ||
        static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) < 0.7f)
        return;
    if (dialogContainer) {
        Vec2 size = dialogContainer->sizeDelta();
        dialogContainer->SetSizeDelta({size.x, size.y - 420});
    }
    if (dreamCardItem) dreamCardItem->gameObject()->SetActive(false);
}

void ScratcherDialog::OnCloseEvent(const AppEvent<>&) {
    Close();
}

void ScratcherDialog::Close() {
    if (tweener) tweener->Kill();
    PauseHolds::Release(this);
    Dialog::Close();
}

void ScratcherDialog::OnDestroy() {
    // Repeated here for a dialog destroyed without passing through Close.
    PauseHolds::Release(this);
    if (!listening || !Reg::exists()) return;
    listening = false;
    auto& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::EVENT_GO_NEXT_LEVEL, this, &ScratcherDialog::OnCloseEvent);
    bus.RemoveEventListener(EventName::EVENT_CLOSE_DIALOG, this, &ScratcherDialog::OnCloseEvent);
}

}  // namespace bm
