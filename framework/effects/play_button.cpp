/*
 * Switches a light and coin particles according to what an installed hook says the coins can buy.
 * The check runs at start and again after each coin change, through a delayed call. The bounce is
 * a separate loop that callers start and stop.
 */
#include "framework/effects/play_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "framework/effects/eased.h"
#include "framework/reg.h"
#include "framework/timer.h"

namespace bm {

void PlayButton::Fields(FieldReader& f) {
    f("coinEffectPrefab", coinEffectPrefab)("maskLight", maskLight)("coinEffect", coinEffect);
}

void PlayButton::Start() {
    RefreshHighlight();
    Reg::Get().OnCoinCountChanged.AddListener(this, &PlayButton::OnCoinCountChanged);
    listening_ = true;
}

void PlayButton::OnDestroy() {
    StopBouncingAnim();
    // The flag is set only in Start, so a button destroyed before that has no listener to remove.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().OnCoinCountChanged.RemoveListener(this, &PlayButton::OnCoinCountChanged);
}

void PlayButton::OnCoinCountChanged() {
    Timer::Schedule(
        kRecheckDelay, [this] { RefreshHighlight(); }, this);
}

void PlayButton::RefreshHighlight() {
    // A missing hook and a hook that returns nothing both end up as nullopt, which takes the lit
    // path below.
    std::optional<AffordableUpgrades> upgrades = stageUpgrades ? stageUpgrades() : std::nullopt;
    if (upgrades && (upgrades->stickman > 0 || upgrades->item > 0)) {
        if (maskLight) maskLight->SetActive(false);
        if (coinEffect) coinEffect->Stop();
        return;
    }
    if (maskLight) maskLight->SetActive(true);
    // Particles that are already set or made earlier are reused, so repeated checks don't pile up
    // copies.
    if (!coinEffect && !coinEffectPrefab.empty()) {
        GameObject* made = Templates::Instantiate(coinEffectPrefab, &transform());
        coinEffect = made ? made->GetComponentInChildren<ParticleSystem>() : nullptr;
        if (!coinEffect) Log::Warning("play button: no coin particles in " + coinEffectPrefab);
    }
    if (coinEffect) coinEffect->Play();
}

void PlayButton::PlayBouncingAnim() {
    // Ends the earlier loop first, so two loops never drive the same scale.
    StopBouncingAnim();
    Transform& t = transform();
    bouncingAnim = Sequence::Create();
    bouncingAnim->Append(Eased(Tweens::Scale(t, 1.15f, 0.12f), Ease::Linear))
        .Append(Eased(Tweens::Scale(t, 1, 0.35f), Ease::OutBounce))
        .AppendInterval(1.9f);
    // One cycle lasts 0.12 + 0.35 + 1.9 = 2.37 s.
    bouncingAnim->SetLoops(-1).SetLink(gameObject());
}

void PlayButton::StopBouncingAnim() {
    if (bouncingAnim) bouncingAnim->Kill();
    bouncingAnim.reset();
}

}  // namespace bm
