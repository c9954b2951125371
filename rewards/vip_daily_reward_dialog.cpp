/*
 * Shows a VIP coin reward in one of two layouts and pays it. Show picks the layout from the
 * context's IsFirstReward, fills in the amount and credits the coins straight away. The collect
 * and close buttons then share one path that only plays the coin flight and schedules the closing,
 * so the payment does not depend on a press.
 */
#include "rewards/vip_daily_reward_dialog.h"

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
#include "framework/timer.h"
#include "rewards/notice_coins.h"

namespace bm {
namespace {

void Play(ParticleSystem* particles) {
    if (!particles) return;
    particles->gameObject()->SetActive(true);
    particles->Play();
}

}  // namespace

void VIPDailyRewardDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("coinRewardContainer", coinRewardContainer);
    f("coinsText", coinsText)("coinImage", coinImage)("coinParticleSystem", coinParticleSystem);
    f("mulitpleRewardContainer", mulitpleRewardContainer);
    f("mulitpleRewardCoinText", mulitpleRewardCoinText);
    f("mulitpleRewardCoinImage", mulitpleRewardCoinImage);
    f("mulitpleRewardParticleSystems", mulitpleRewardParticleSystems);
}

void VIPDailyRewardDialog::Show() {
    Dialog::Show();
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    // Without a context this is false and Coin() gives 0, so the single layout appears with "+0"
    // and the early return below skips the payment.
    isMultipleReward = dialogContext && dialogContext->IsFirstReward;
    std::string amount = Format("+{0}", Coin());
    if (isMultipleReward) {
        for (auto& particles : mulitpleRewardParticleSystems) Play(particles.Get());
        if (mulitpleRewardCoinText) mulitpleRewardCoinText->text = amount;
    } else {
        Play(coinParticleSystem.Get());
        if (coinsText) coinsText->text = amount;
    }
    // The two containers get opposite states, so one layout is visible at a time, whatever the
    // template had active.
    if (mulitpleRewardContainer) mulitpleRewardContainer->SetActive(isMultipleReward);
    if (coinRewardContainer) coinRewardContainer->SetActive(!isMultipleReward);
    if (!dialogContext) {
        Log::Warning("VIPDailyRewardDialog shown without its reward");
        return;
    }
    // Credited once per Show; OnReward must not credit again, as it only animates the same amount.
    NoticeCoins::Credit(dialogContext->Coin, dialogContext->Allowance);
    Log::Info(std::string(kName) + " pays " + amount);
    if (isMultipleReward) VipStickman::Unlock();
}

void VIPDailyRewardDialog::OnCollectButtonClick() {
    // Both buttons end up here, so a second press of either one starts no second flight and no
    // second closing timer.
    if (isClicked) return;
    isClicked = true;
    OnReward();
    // Real time: opened over a paused page a game-time second would never pass.
    Timer::ScheduleRealtime(
        1.0f, [this] { Close(); }, this);
}

void VIPDailyRewardDialog::OnReward() {
    // The flight starts from the coin image of the visible layout, or from the origin if the
    // template has no such image. A reward of 0 coins starts no flight.
    const Weak<UiImage>& from = isMultipleReward ? mulitpleRewardCoinImage : coinImage;
    if (Coin() > 0) NoticeCoins::Fly(Coin(), from ? from->transform().position() : Vec3{0, 0, 0});
}

void VIPDailyRewardDialog::Close() {
    if (tweener) tweener->Kill();
    Dialog::Close();
}

void VIPDailyRewardDialog::OnDestroy() {
    // Particles of the first-reward layout are destroyed only if still active, while the single
    // layout's system goes whenever it exists.
    for (auto& particles : mulitpleRewardParticleSystems)
        if (particles && particles->gameObject()->activeSelf())
            World::Get().Destroy(particles->gameObject());
    if (coinParticleSystem) World::Get().Destroy(coinParticleSystem->gameObject());
}

}  // namespace bm
