/*
 * Shows a coin reward, credits it at once and plays the coin flight when the notice is dismissed.
 * Show pops the panel in, starts the particles, begins the pause and books the coins from the
 * dialog context. The collect and close buttons share one handler, which flies the coins at most
 * once and then closes.
 */
#include "rewards/daily_reward_coins_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/format/composite_format.h"
#include "engine/render/particle_system.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "rewards/notice_coins.h"

namespace bm {

void DailyRewardCoinsDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("coinsAmount", coinsAmount)("coins", coins);
    f("particleSystem", particleSystem);
}

void DailyRewardCoinsDialog::Show() {
    Dialog::Show();
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    if (ParticleSystem* particles = particleSystem.Get()) {
        particles->gameObject()->SetActive(true);
        particles->Play();
    }
    // Begun before the context check, so a notice without coins still pauses and Close has a
    // matching pause to end.
    pause_.Begin(this);
    if (!dialogContext) Log::Warning("DailyRewardCoinsDialog shown without its coins");
    if (coinsAmount) coinsAmount->text = Format("+{0}", Coin());
    if (!dialogContext) return;
    NoticeCoins::Credit(dialogContext->Coin, dialogContext->Allowance);
    Log::Info(std::string(kName) + " pays " + Format("+{0}", Coin()));
}

void DailyRewardCoinsDialog::OnCollectButtonClick() {
    // The credit was made in Show; this flag keeps a second tap from repeating the flight.
    if (!flown_) {
        flown_ = true;
        Vec3 from = coins ? coins->transform().position() : Vec3{0, 0, 0};
        if (Coin() > 0) NoticeCoins::Fly(Coin(), from);
    }
    Close();
}

void DailyRewardCoinsDialog::Close() {
    if (tweener) tweener->Kill();
    pause_.End(this);
    Dialog::Close();
}

void DailyRewardCoinsDialog::OnDestroy() {
    // Covers a dialog destroyed without passing through Close.
    pause_.End(this);
    if (ParticleSystem* particles = particleSystem.Get())
        World::Get().Destroy(particles->gameObject());
}

}  // namespace bm
