// The two short-lived offers over the bar: the floating hint bubble, free on the easy levels and
// for a video or coins above them, and the badge above the goal that announces the result
// page's extra reward.
#include <string>

#include "data/c_player_prefs.h"
#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/gift_manager.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/eased.h"
#include "framework/effects/fade_up_away.h"
#include "level/game_controller.h"
#include "level/objects/ping_pong_movers.h"
#include "level/offers/float_hint_anim.h"
#include "platform/platform_utils.h"
#include "rewards/shop_dialog.h"

namespace bm {
namespace {

// The three parts add up to 1.04 units, which ShowFloatRewardAnim adds to the star's y to place
// the badge.
constexpr float kRewardAboveGoal = 0.18f + 0.45f + 0.41f;
// Degrees for the badge's wiggle, played in turn at 0.2 s each, so the whole swing takes 1 s. The
// swings shrink from 30 to 12 and the closing 0 leaves the badge upright.
constexpr float kWiggle[] = {30, -24, 18, -12, 0};
// The result page grants the announced reward through these; without them nothing is announced.
constexpr const char* kSpinDialog = "SpinRewardDialog";
// Asked through DialogUtil::IsAvailable before the badge appears, so the badge never promises a
// reward whose dialog can't open.
constexpr const char* kBundleDialog = "SuperiorBundleDialog";

}  // namespace

// Decides once whether the hint is free and keeps the answer in isFreeUseHint. The bubble is drawn
// from that flag and OnFloatHintClick charges by it, so the price shown and the price taken agree.
void GameController::ShowFloatHint() {
    isFreeUseHint = UserStrategy::IsFloatHintFree();
    GameObject* bubble = floatHintContainer.Get();
    if (!bubble) return;
    bubble->SetActive(true);
    if (FloatHintAnim* anim = floatHintAnim.Get()) {
        // The listener holds the controller weakly, so a click that arrives after the controller
        // is gone does nothing.
        anim->RegisterClickListener([self = Weak<GameController>(this)] {
            if (GameController* c = self.Get()) c->OnFloatHintClick();
        });
        anim->StartAnim(isFreeUseHint);
    }
    PlatformUtils::ReportRealTimeEvent("float_hint", "show",
                                       GameRecord::GetLevelName(currentLevel));
    UserBehaviour::Instance().RecordFloatHintShow(true);
}

// Takes the bubble away first, then settles on one of three outcomes: a free hint, a notice that
// every step is already shown, or a hint paid for with coins. The steps are checked before the
// coins, so a player with nothing left to reveal isn't charged.
void GameController::OnFloatHintClick() {
    StopFloatHintAnim();
    PlatformUtils::ReportRealTimeEvent(
        "float_hint", "click" + std::to_string(ConfigController::GetFloatHintTestStyle()),
        GameRecord::GetLevelName(currentLevel));
    if (isFreeUseHint) {
        HideHintGuide();
        OnHintCost();
    } else if (LevelHintsGainSteps >= static_cast<int>(hintsGroup.size())) {
        PlatformUtils::showToastAndroid("No more steps!");
    } else {
        UseHintWithCoins(FloatHintAnim::kHintCoins);
    }
}

// A balance equal to the price is enough. With less, the shop opens instead and the method returns
// with no coins taken and no hint given.
void GameController::UseHintWithCoins(int coins) {
    if (GameRecord::CoinsVolume() < static_cast<float>(coins)) {
        DialogUtil::ShowDialog(ShopDialog::kName);
        return;
    }
    // The coins go before OnHintCost runs, so the coin_volume it reports is the balance after the
    // payment.
    GameRecord::CostCoins(static_cast<float>(coins));
    if (GameObject* ui = levelUI.Get())
        FadeUpAway::ShowText(&ui->transform(), "-" + std::to_string(coins));
    OnHintCost();
    CPlayerPrefs::SetUsedHint(true);
}

// Used both when the bubble is clicked and when the offers end. Each handle is checked on its own,
// so it may be called when only some of the pieces exist.
void GameController::StopFloatHintAnim() {
    if (GameObject* second = floatHintContainer2.Get()) second->SetActive(false);
    if (GameObject* third = floatHintContainer3.Get()) third->SetActive(false);
    if (FloatHintAnim* anim = floatHintAnim.Get())
        if (anim->gameObject()->activeSelf()) anim->StopAnim();
    if (floatHintEequence) floatHintEequence->Kill();
    if (floatHintShakeEequence) floatHintShakeEequence->Kill();
    if (GameObject* hand = hintGuideHand.Get()) World::Get().Destroy(hand);
    hintGuideHand.Reset();
}

// Picks the reward to announce, then places and animates the badge. The picture follows the gift
// type only if the win page shows its video button; otherwise an available bundle is what the
// badge shows.
void GameController::ShowFloatRewardAnim() {
    GameObject* star = targetStar.Get();
    GameObject* badge = floatRewardContainer.Get();
    UiImage* image = floatRewardImage.Get();
    // The star's position is read only once below, so a star that moves with
    // VerticalRelativeTranslate gets no badge: it would be left behind.
    if (!star || !badge || !image || star->GetComponent<VerticalRelativeTranslate>()) return;
    bool video = GiftManager::Instance().IsShowWinpageVideoButton();
    bool bundle = UserStrategy::IsShowFloatSuperBundle() && DialogUtil::IsAvailable(kBundleDialog);
    isShowFloatSuperBundle = bundle;
    if (!video && !bundle) return;
    mCurGiftType = GiftManager::Instance().GetWinpageGiftType();
    bool spin = mCurGiftType == GiftType::SpinReward || mCurGiftType == GiftType::SpinReward_Box;
    // A spin gift without its dialog no longer counts. With SpinReward_Box, no spin dialog and no
    // bundle, the type becomes None and no badge appears; with a bundle, the badge goes on to show
    // the bundle.
    if (spin && !DialogUtil::IsAvailable(kSpinDialog)) spin = false;
    if (!spin && !bundle) {
        mCurGiftType = GiftType::None;
        return;
    }
    auto* rect = image->gameObject()->GetComponent<RectTransform>();
    auto sized = [rect](float w, float h) {
        if (rect) rect->SetSizeDelta({w, h});
    };
    if (video && spin && mCurGiftType == GiftType::SpinReward_Box) {
        image->sprite = "Images/ic_float_reward_chest";
        sized(54, 52);
    } else if (video && spin) {
        image->sprite = "Images/ic_float_reward_spin";
        sized(52, 56);
    } else {
        image->sprite = "Images/ic_float_super_bundle";
        sized(54, 52);
    }
    Transform& t = badge->transform();
    Vec3 goal = star->transform().position();
    t.SetPosition({goal.x, goal.y + kRewardAboveGoal, t.position().z});
    badge->SetActive(true);
    // Transparent and at zero size before the sequence starts, or the badge would stand there in
    // full during the opening 0.5 s wait.
    image->color.a = 0;
    t.SetLocalScale({0, 0, t.localScale().z});
    auto show = Sequence::Create();
    // Timeline: 0.5 s of waiting, then the 0.15 s fade and the 0.5 s scale start together, then a
    // 1 s hold and 1 s of wiggling, 3 s in all. OutBack carries the scale a little past 1 before
    // it settles.
    show->AppendInterval(0.5f)
        .Append(Tweens::Fade(*image, 1, 0.15f))
        .Join(Eased(Tweens::Scale(t, 1, 0.5f), Ease::OutBack))
        .AppendInterval(1);
    for (float degrees : kWiggle) show->Append(Tweens::LocalRotate(t, degrees, 0.2f));
    // Unscaled time keeps the badge moving while the game time is paused, and the link ends the
    // sequence along with the badge.
    show->SetUnscaledTime().SetLink(badge);
    floatRewardSequence = show;
    PlatformUtils::ReportRealTimeEvent("float_reward", "show",
                                       GameRecord::GetLevelName(currentLevel));
}

void GameController::OnFloatRewardClick() {
    PlatformUtils::showToastAndroid("Get a reward after this level");
    PlatformUtils::ReportRealTimeEvent("float_reward", "click",
                                       GameRecord::GetLevelName(currentLevel));
}

void GameController::HideFloatReward() {
    GameObject* badge = floatRewardContainer.Get();
    UiImage* image = floatRewardImage.Get();
    if (!badge || !badge->activeSelf() || !image) return;
    // The show may still be running; both sequences drive the same alpha and scale, so it has to
    // end before the hide begins.
    if (floatRewardSequence) floatRewardSequence->Kill();
    Transform& t = badge->transform();
    // A show stopped halfway leaves the badge half faded or half grown. Setting the full values
    // makes the hide start from the same state each time.
    image->color.a = 1;
    t.SetLocalScale({1, 1, t.localScale().z});
    auto hide = Sequence::Create();
    hide->AppendInterval(0.2f)
        .Append(Tweens::Fade(*image, 0, 0.15f))
        .Join(Eased(Tweens::Scale(t, 0, 0.5f), Ease::OutBack))
        .AppendCallback([badge = Weak<GameObject>(badge)] {
            // Runs about 0.7 s after the call: 0.2 s of waiting and the 0.5 s scale, which
            // outlasts the fade. Until then the badge stays active.
            if (GameObject* b = badge.Get()) b->SetActive(false);
        });
    hide->SetLink(badge);
    floatRewardHideAnimSequence = hide;
}

}  // namespace bm
