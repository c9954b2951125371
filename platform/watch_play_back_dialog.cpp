/*
 * Sells one viewing for coins. Showing the dialog holds the game paused under this dialog's name,
 * and closing it gives the hold back. A paid press takes the coins, closes the dialog and then
 * announces the viewing on the bus; a short balance leads to the coin shop instead and leaves the
 * dialog open.
 */
#include "platform/watch_play_back_dialog.h"

#include "data/game_record.h"
#include "engine/core/log.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {
namespace {

std::function<void()>& ShopOpener() {
    static std::function<void()> openShop;
    return openShop;
}

}  // namespace

void WatchPlayBackDialog::SetShopOpener(std::function<void()> openShop) {
    ShopOpener() = std::move(openShop);
}

void WatchPlayBackDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer);
}

void WatchPlayBackDialog::Show() {
    Dialog::Show();
    isClosed = false;
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    PauseHolds::Hold(this);
}

void WatchPlayBackDialog::OnCostButtonClick() {
    // A balance of exactly 200 is enough and leaves 0.
    if (GameRecord::CoinsVolume() >= kCost) {
        GameRecord::CostCoins(kCost);
        // Copied before Close, so the event does not depend on the dialog's context afterwards.
        WatchCommunityEventType type =
            dialogContext ? dialogContext->Type : WatchCommunityEventType::PlayVideo;
        // Off the stack first: closing pops every dialog above, so the video player that the
        // event opens would leave the stack with it.
        Close();
        Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_WATCH_PLAY_VIDEO, type);
    } else {
        if (ShopOpener())
            ShopOpener()();
        else
            Log::Error("no coin shop to open for the paid watch");
    }
}

void WatchPlayBackDialog::Close() {
    if (tweener) tweener->Kill();
    PauseHolds::Release(this);
    // Tells OnDestroy that the hold is already released. A dialog destroyed without Close still
    // has the flag set and releases it there.
    resumeGameOnDestroy = false;
    isClosed = true;
    Dialog::Close();
}

void WatchPlayBackDialog::OnDestroy() {
    if (resumeGameOnDestroy) PauseHolds::Release(this);
}

}  // namespace bm
